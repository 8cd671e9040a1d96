// EN 1992-1-1:2004, 6.2: mm, kN, N/mm2; areas per metre of pier. Ties are
// vertical links with the strut at 45 degrees (cot theta = 1); fywd =
// fyk / gammaS with the design's gammaS (2.4.2.4, 1.15 recommended).

#include "FiniteStep.h"
#include "ShearFamily.h"

#include <algorithm>
#include <cmath>

namespace fundara::tiebar {
namespace {

constexpr double kMaxK = 2;                   // 6.2.2(1)
constexpr double kMaxSteelRatio = 2;          // 100*rho_l, 6.2.2(1)
constexpr double kRecommendedCRdcTimesGammaC = 0.18;
constexpr double kLeverArmRatio = 0.9;        // z = 0.9 d, 6.2.3(1)
constexpr double kMaxSpacing = 400;           // mm, 9.5.3(3)
constexpr double kAxialStressFactor = 0.15;   // k1, 6.2.2(1), the recommended value

// vRd,c of a section without shear reinforcement, 6.2.2(1) (N/mm2).
double ConcreteShearStress(const ShearSettings& settings, const PierSection& section)
{
    const EurocodeFactors& f = settings.euro;
    const double fck = settings.concreteStrength;
    double k = kMaxK;
    if (section.d > 0) {
        AssignIfFinite(k, std::min(1 + std::sqrt(200 / section.d), kMaxK));
    }
    double vMin = 0;
    AssignIfFinite(vMin, f.vMinCoefficient * std::pow(k, 1.5) * std::sqrt(fck));
    double cRdc = f.cRdc;
    if (cRdc <= 0) {
        AssignIfFinite(cRdc, kRecommendedCRdcTimesGammaC / f.gammaC);
    }
    const double steelRatio = std::min(SteelRatioPercent(section), kMaxSteelRatio);
    double vRdc = 0;
    AssignIfFinite(vRdc, cRdc * k * std::cbrt(steelRatio * fck));
    return std::max(vRdc, vMin);
}

// vRd,max / z*b with vertical links and theta = 45 degrees, 6.2.3(3) (N/mm2).
double MaxShearStress(const ShearSettings& settings)
{
    const EurocodeFactors& f = settings.euro;
    const double fck = settings.concreteStrength;
    double stress = 0;
    AssignIfFinite(stress, f.nuCoefficient * (1 - fck / 250) * f.vrdMaxFactor * f.alphaCc * fck / f.gammaC);
    return stress;
}

class EurocodeShear final : public ShearFamily {
public:
    constexpr EurocodeShear() = default;

    // 6.2.2(1). Axial tension adds k1 sigma_cp with sigma_cp = NEd / Ac
    // negative to both terms, VRd,c not below 0; axial compression is not
    // counted (its k1 sigma_cp would raise VRd,c).
    double ConcreteShear(const ShearSettings& settings, const PierSection& section,
                         const CaseForces& forces) const override
    {
        if (!section.tensionSteel) {
            return 0;
        }
        double stress = ConcreteShearStress(settings, section);
        if (forces.axial < 0) {
            double axialStress = 0;
            AssignIfFinite(axialStress, kNewtonsPerKilonewton * forces.axial / section.grossArea);
            stress = std::max(stress + kAxialStressFactor * axialStress, 0.0);
        }
        return stress * section.webArea / kNewtonsPerKilonewton;
    }

    TieDesign DesignTies(const ShearSettings& settings, const PierSection& section, const CaseForces& forces,
                         double vc) const override
    {
        const double v = forces.shear;
        const double leverArm = kLeverArmRatio * section.d;
        TieDesign ties;

        const double maxShear = MaxShearStress(settings) * section.b * leverArm / kNewtonsPerKilonewton;
        if (v > maxShear) {
            ties.sectionTooSmall = true;
        }
        double spacing = settings.euro.userSpacing;
        if (spacing <= 0) {
            spacing = std::min({section.h, section.b, kMaxSpacing});
        }
        ties.spacing = spacing;

        // 6.2.1(5), 6.2.3(3): once V exceeds VRd,c the links carry the whole
        // design shear, VRd,s = Asw/s * z * fywd.
        double areaPerTie = 0;
        if (v > vc) {
            ties.shearToTies = std::min(v, maxShear);
            const double fywd = settings.steelYield / settings.euro.gammaS;
            AssignIfFinite(areaPerTie, kNewtonsPerKilonewton * ties.shearToTies * spacing / (leverArm * fywd));
        }
        AssignIfFinite(ties.requiredArea, kMmPerMetre * areaPerTie / spacing);
        return ties;
    }
};

}  // namespace

const ShearFamily& EurocodeFamily()
{
    static const EurocodeShear family;
    return family;
}

}  // namespace fundara::tiebar
