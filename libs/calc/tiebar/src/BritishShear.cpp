// BS 8110-1:1985 and CP 65-1:1999 (links in columns through 3.8.4.6 and
// table 3.7): mm, kN, N/mm2; areas per metre of pier. The two codes differ
// only in the two constants of the design concrete shear stress.

#include "FiniteStep.h"
#include "ShearFamily.h"

#include <algorithm>
#include <cmath>

namespace fundara::tiebar {
namespace {

// vc = c1 * (100As/bd)^(1/3) * (400/d)^(1/4) * (fcu/c2)^(1/3) / gammaM
struct ConcreteShearConstants {
    double c1;
    double c2;
};
constexpr ConcreteShearConstants kBs8110{0.79, 25};  // BS 8110 table 3.8
constexpr ConcreteShearConstants kCp65{0.84, 30};    // CP 65 table 3.9

constexpr double kMaxCubeStrength = 40;       // fcu in the vc formula, N/mm2
constexpr double kMaxSteelRatio = 3;          // 100As/bd
constexpr double kMaxShearStress = 5;         // N/mm2, 3.4.5.2
constexpr double kMinimumLinkStress = 0.4;    // N/mm2 carried by minimum links
constexpr double kPartialFactorSteel = 0.87;  // 0.87 fyv
constexpr double kMaxLinkSpacingRatio = 0.75; // of d, 3.4.5.5

class BritishShear final : public ShearFamily {
public:
    explicit constexpr BritishShear(ConcreteShearConstants constants) : constants_(constants) {}

    std::optional<double> StrengthCap() const override { return kMaxCubeStrength; }

    // Table 3.8 / 3.9. The codes give the concrete of a member in axial
    // tension no shear strength (3.4.5.12 enhances vc for compression only),
    // so it has none here.
    double ConcreteShear(const ShearSettings& settings, const PierSection& section,
                         const CaseForces& forces) const override
    {
        if (!section.tensionSteel || forces.axial < 0) {
            return 0;
        }
        const double steelRatio = std::min(SteelRatioPercent(section), kMaxSteelRatio);
        double depthRatio = 0;
        AssignIfFinite(depthRatio, 400 / section.d);
        depthRatio = std::max(depthRatio, 1.0);

        double vc = 0;
        AssignIfFinite(vc, constants_.c1 * std::cbrt(steelRatio) * std::pow(depthRatio, 0.25) *
                               std::cbrt(settings.concreteStrength / constants_.c2) / settings.gammaM);
        return vc * section.webArea / kNewtonsPerKilonewton;
    }

    TieDesign DesignTies(const ShearSettings& settings, const PierSection& section, const CaseForces& forces,
                         double vc) const override
    {
        const double v = forces.shear;
        const double bd = section.webArea;
        TieDesign ties;

        // 3.4.5.2: v may not reach the smaller of 0.8*sqrt(fcu) and 5 N/mm2.
        double maxStress = 0;
        AssignIfFinite(maxStress, std::min(0.8 * std::sqrt(settings.concreteStrength), kMaxShearStress));
        const double maxShear = maxStress * bd / kNewtonsPerKilonewton;
        if (v >= maxShear) {
            ties.sectionTooSmall = true;
        }
        const double designShear = std::min(v, maxShear);

        // 3.4.5.12 (through 3.8.4.6): axial compression enhances vc by
        // 0.6 N V h / (Ac M), with V h / M at most 1; h is the section's depth
        // along the shear, the diameter, not the effective depth.
        double enhanced = vc;
        if (forces.moment != 0) {
            double shearSpanRatio = 0;
            AssignIfFinite(shearSpanRatio, v * section.h / (kMmPerMetre * forces.moment));
            shearSpanRatio = std::min(shearSpanRatio, 1.0);
            AssignIfFinite(enhanced, vc + 0.6 * forces.axial * shearSpanRatio * bd / section.grossArea);
        }
        enhanced = std::max(enhanced, 0.0);

        // Table 3.7: below half vc no links; up to vc + 0.4 minimum links; above
        // that links for the shear beyond vc.
        if (designShear < 0.5 * enhanced) {
            return ties;
        }
        const double spacing = kMaxLinkSpacingRatio * section.d;
        const double fyv = kPartialFactorSteel * settings.steelYield;
        double areaPerLink = 0;
        if (designShear <= enhanced + kMinimumLinkStress * bd / kNewtonsPerKilonewton) {
            AssignIfFinite(areaPerLink, kMinimumLinkStress * section.b * spacing / fyv);
        } else {
            ties.shearToTies = designShear - enhanced;
            AssignIfFinite(areaPerLink, kNewtonsPerKilonewton * ties.shearToTies * spacing / (fyv * section.d));
        }
        ties.spacing = spacing;
        AssignIfFinite(ties.requiredArea, kMmPerMetre * areaPerLink / spacing);
        return ties;
    }

private:
    ConcreteShearConstants constants_;
};

}  // namespace

const ShearFamily& Bs8110Family()
{
    static const BritishShear family(kBs8110);
    return family;
}

const ShearFamily& Cp65Family()
{
    static const BritishShear family(kCp65);
    return family;
}

}  // namespace fundara::tiebar
