// IS 456:2000, 40 and 26.5.3.2: mm, kN, N/mm2; areas per metre of pier.

#include "FiniteStep.h"
#include "ShearFamily.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fundara::tiebar {
namespace {

// Table 20, maximum shear stress tau_c,max by concrete grade. A strength
// between two bands is interpolated between their ends; outside the table
// the value of the highest grade holds.
struct GradeBand {
    double lowestFck;
    double highestFck;
    double maxShearStress;
};
constexpr std::array<GradeBand, 6> kMaxShearStressTable{{
    {0, 15, 2.5},
    {16, 20, 2.8},
    {21, 25, 3.1},
    {26, 30, 3.5},
    {31, 35, 3.7},
    {36, 40, 4.0},
}};
constexpr double kMaxShearStressOutsideTable = 4.0;

constexpr double kMaxTableGrade = 40;         // table 19 ends at "M40 and above"
constexpr double kMaxTableSteelRatio = 3;     // and at "3.00 and above"
constexpr double kMaxAxialFactor = 1.5;       // delta, 40.2.2
constexpr double kMaxSpacing = 300;           // mm, 26.5.3.2(c)
constexpr double kMinimumLinkStress = 0.4;    // N/mm2, 26.5.1.6
constexpr double kPartialFactorSteel = 0.87;  // 0.87 fy

double MaxShearStress(double fck)
{
    for (std::size_t i = 0; i < kMaxShearStressTable.size(); ++i) {
        const GradeBand& band = kMaxShearStressTable[i];
        if (fck >= band.lowestFck && fck <= band.highestFck) {
            return band.maxShearStress;
        }
        if (i + 1 < kMaxShearStressTable.size()) {
            const GradeBand& next = kMaxShearStressTable[i + 1];
            if (fck > band.highestFck && fck < next.lowestFck) {
                const double t = (fck - band.highestFck) / (next.lowestFck - band.highestFck);
                return band.maxShearStress + t * (next.maxShearStress - band.maxShearStress);
            }
        }
    }
    return kMaxShearStressOutsideTable;
}

// Design shear strength tau_c of table 19 in its closed form, pt = 100As/bd.
// Above M40 and above pt = 3 the table keeps its last values, so the formula
// stops there: beyond them it would keep rising while the table does not.
double ConcreteShearStress(double pt, double fck)
{
    if (pt == 0) {
        return 0;
    }
    fck = std::min(fck, kMaxTableGrade);
    pt = std::min(pt, kMaxTableSteelRatio);
    double beta = 0;
    AssignIfFinite(beta, std::max(0.8 * fck / (6.89 * pt), 1.0));
    double tauC = 0;
    AssignIfFinite(tauC, 0.85 * std::sqrt(0.8 * fck) * (std::sqrt(1 + 5 * beta) - 1) / (6 * beta));
    return tauC;
}

class Is456Shear final : public ShearFamily {
public:
    constexpr Is456Shear() = default;

    // 40.2.2: axial compression raises tau_c by delta = 1 + 3Pu/(Ag fck), at
    // most 1.5. The code gives no delta for axial tension: the concrete of a
    // member in tension gets no shear strength.
    double ConcreteShear(const ShearSettings& settings, const PierSection& section,
                         const CaseForces& forces) const override
    {
        if (!section.tensionSteel || forces.axial < 0) {
            return 0;
        }
        const double fck = settings.concreteStrength;
        const double pt = SteelRatioPercent(section);
        double axialFactor = 1;
        if (forces.axial > 0) {
            AssignIfFinite(axialFactor,
                           std::min(1 + 3 * kNewtonsPerKilonewton * forces.axial / (section.grossArea * fck),
                                    kMaxAxialFactor));
        }
        return axialFactor * ConcreteShearStress(pt, fck) * section.webArea / kNewtonsPerKilonewton;
    }

    TieDesign DesignTies(const ShearSettings& settings, const PierSection& section, const CaseForces& forces,
                         double vc) const override
    {
        const double v = forces.shear;
        const double fyd = kPartialFactorSteel * settings.steelYield;
        TieDesign ties;

        // 40.2.3: the nominal shear stress V/bd may not exceed tau_c,max.
        const double maxShear = MaxShearStress(settings.concreteStrength) * section.webArea / kNewtonsPerKilonewton;
        if (v > maxShear) {
            ties.sectionTooSmall = true;
        }
        const double vs = std::max(std::min(v, maxShear) - vc, 0.0);
        const double spacing = std::min({section.h, section.b, kMaxSpacing});
        ties.spacing = spacing;
        ties.shearToTies = vs;

        double minimumArea = 0;  // per tie, 26.5.1.6
        if (v > 0.5 * vc) {
            AssignIfFinite(minimumArea, kMinimumLinkStress * section.b * spacing / fyd);
        }
        double requiredArea = 0;  // per tie, 40.4(a)
        if (v > vc) {
            AssignIfFinite(requiredArea, kNewtonsPerKilonewton * vs * spacing / (fyd * section.d));
        }
        AssignIfFinite(ties.minimumArea, kMmPerMetre * minimumArea / spacing);
        AssignIfFinite(ties.requiredArea, kMmPerMetre * requiredArea / spacing);
        return ties;
    }
};

}  // namespace

const ShearFamily& Is456Family()
{
    static const Is456Shear family;
    return family;
}

}  // namespace fundara::tiebar
