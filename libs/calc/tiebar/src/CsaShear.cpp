// CSA A23.3-94, simplified method of 11.3: mm, kN, N/mm2; areas per metre of
// pier. Vc here is the concrete resistance before phi_c.

#include "FiniteStep.h"
#include "ShearFamily.h"

#include <algorithm>
#include <cmath>

namespace fundara::tiebar {
namespace {

constexpr double kPhiConcrete = 0.6;           // phi_c, 8.4.2
constexpr double kShallowDepth = 300;          // mm, 11.3.5.1
constexpr double kShallowFactor = 0.2;         // 11.3.5.1
constexpr double kMinDeepFactor = 0.1;         // 11.3.5.2
constexpr double kMaxTieShearFactor = 0.8;     // 11.3.4
constexpr double kMaxSpacing = 600;            // mm, 11.2.11
constexpr double kMaxSpacingRatio = 0.7;       // of d, 11.2.11
constexpr double kMinimumAreaFactor = 0.06;    // 11.2.8.4

class CsaShear final : public ShearFamily {
public:
    constexpr CsaShear() = default;

    std::optional<double> StrengthReduction(std::string_view /*codeVersion*/) const override { return kPhiConcrete; }

    // 11.3.5: size effect above d = 300 mm; axial compression does not enter.
    // The simplified method has no term for axial tension: a member in axial
    // tension gets no concrete shear here, the ties carry the whole shear
    // (the general method of 11.4, which would count the tension in the
    // longitudinal strain, is not run).
    double ConcreteShear(const ShearSettings& settings, const PierSection& section,
                         const CaseForces& forces) const override
    {
        if (forces.axial < 0) {
            return 0;
        }
        double factor = kShallowFactor;
        if (section.d > kShallowDepth) {
            AssignIfFinite(factor, std::max(260 / (1000 + section.d), kMinDeepFactor));
        }
        double vc = 0;
        AssignIfFinite(vc, factor * std::sqrt(settings.concreteStrength) * section.webArea / kNewtonsPerKilonewton);
        return vc;
    }

    TieDesign DesignTies(const ShearSettings& settings, const PierSection& section, const CaseForces& forces,
                         double vc) const override
    {
        const double v = forces.shear;
        const double phi = settings.phi;
        const double fc = settings.concreteStrength;
        const double fy = settings.steelYield;
        const double bd = section.webArea;
        TieDesign ties;

        double vs = 0;
        AssignIfFinite(vs, v / phi - vc);
        vs = std::max(vs, 0.0);
        double maxTieShear = 0;
        AssignIfFinite(maxTieShear, kMaxTieShearFactor * std::sqrt(fc) * bd / kNewtonsPerKilonewton);
        if (vs > maxTieShear) {
            vs = maxTieShear;
            ties.sectionTooSmall = true;
        }
        // 11.2.11: both limits halve once V reaches 0.1*phi_c*f'c*bd.
        double spacing = std::min(kMaxSpacing, kMaxSpacingRatio * section.d);
        if (v >= 0.1 * phi * fc * bd / kNewtonsPerKilonewton) {
            spacing = std::min(kMaxSpacing / 2, kMaxSpacingRatio / 2 * section.d);
        }
        ties.spacing = spacing;
        ties.shearToTies = vs;

        // 11.2.8.1: minimum ties once V exceeds half the factored concrete resistance.
        double minimumArea = 0;
        if (v > 0.5 * phi * vc) {
            AssignIfFinite(minimumArea, kMinimumAreaFactor * std::sqrt(fc) * section.b * spacing / fy);
        }
        // 11.3: Vr = phi_c*Vc + phi_s*Av*fy*d/s. Vs above is V/phi_c - Vc, so the
        // ties carry phi_c*Vs; phi_c belongs to the concrete term only.
        double requiredArea = 0;
        if (v > phi * vc) {
            AssignIfFinite(requiredArea,
                           kNewtonsPerKilonewton * phi * vs * spacing / (settings.phiS * fy * section.d));
        }
        AssignIfFinite(ties.minimumArea, kMmPerMetre * minimumArea / spacing);
        AssignIfFinite(ties.requiredArea, kMmPerMetre * requiredArea / spacing);
        return ties;
    }
};

}  // namespace

const ShearFamily& CsaFamily()
{
    static const CsaShear family;
    return family;
}

}  // namespace fundara::tiebar
