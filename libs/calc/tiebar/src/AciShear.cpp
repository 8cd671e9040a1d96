// ACI 318 (1995 to 2005) and IBC 2000: inch, pound, psi; areas per foot of pier.
// The pier is a circular shaft whose diameter D is its depth along the shear:
// by ACI 318 11.3.3 the web is bw = D deep d = 0.8 D, and Ag = pi D^2 / 4.

#include "FiniteStep.h"
#include "ShearFamily.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fundara::tiebar {
namespace {

struct AciEdition {
    std::string_view text;
    double phi;                 // shear strength reduction
    bool rootFcMinimumArea;     // Av,min also >= 0.75*sqrt(f'c)*b*s/fy (ACI 318-02 11.5.5.3)
};

// Editions as the callers name them; the comparison is exact.
constexpr std::array<AciEdition, 5> kEditions{{
    {"ACI 318 - 1995", 0.85, false},
    {"ACI 318 - 1999", 0.85, false},
    {"ACI 318 - 2002", 0.75, true},
    {"ACI 318 - 2005", 0.75, true},
    {"IBC - 2000", 0.75, false},
}};

const AciEdition* FindEdition(std::string_view text)
{
    const auto* found = std::find_if(kEditions.begin(), kEditions.end(),
                                     [text](const AciEdition& e) { return e.text == text; });
    return found == kEditions.end() ? nullptr : found;
}

constexpr double kInchesPerFoot = 12;
constexpr double kMaxSpacing = 24;  // in., with d/2 (ACI 318 11.5.4.1)
class AciShear final : public ShearFamily {
public:

    std::optional<double> StrengthReduction(std::string_view codeVersion) const override
    {
        const AciEdition* edition = FindEdition(codeVersion);
        return edition ? std::optional<double>(edition->phi) : std::nullopt;
    }

    // ACI 318 11.3.1.1; in axial compression 11.3.1.2; in axial tension
    // 11.3.2.3, the same in every edition here: 1 + Nu / (500 Ag) with Nu
    // negative, Vc not below 0.
    double ConcreteShear(const ShearSettings& settings, const PierSection& section,
                         const CaseForces& forces) const override
    {
        double axialFactor = 1;
        if (forces.axial > 0) {
            AssignIfFinite(axialFactor, 1 + forces.axial / (2000 * section.grossArea));
        } else if (forces.axial < 0) {
            AssignIfFinite(axialFactor, std::max(1 + forces.axial / (500 * section.grossArea), 0.0));
        }
        double vc = 0;
        AssignIfFinite(vc, 2 * axialFactor * std::sqrt(settings.concreteStrength) * section.webArea);
        return vc;
    }

    TieDesign DesignTies(const ShearSettings& settings, const PierSection& section, const CaseForces& forces,
                         double vc) const override
    {
        const double v = forces.shear;
        const double phi = settings.phi;
        const double fy = settings.steelYield;
        double rootFcBd = 0;
        AssignIfFinite(rootFcBd, std::sqrt(settings.concreteStrength) * section.webArea);

        TieDesign ties;
        double vs = 0;
        AssignIfFinite(vs, v / phi - vc);
        vs = std::max(vs, 0.0);
        if (vs > 8 * rootFcBd) {  // 11.5.6.9
            vs = 8 * rootFcBd;
            ties.sectionTooSmall = true;
        }
        // 11.5.4.3: above 4*sqrt(f'c)*bd both spacing limits are halved.
        double spacing = std::min(section.d / 2, kMaxSpacing);
        if (vs > 4 * rootFcBd) {
            spacing = std::min(section.d / 4, kMaxSpacing / 2);
        }
        ties.spacing = spacing;
        ties.shearToTies = vs;

        double minimumArea = 0;  // per tie, 11.5.5.1 and 11.5.5.3
        if (v > 0.5 * phi * vc) {
            AssignIfFinite(minimumArea, 50 * section.b * spacing / fy);
            const AciEdition* edition = FindEdition(settings.codeVersion);
            if (edition && edition->rootFcMinimumArea) {
                double rootFcMinimum = 0;
                AssignIfFinite(rootFcMinimum, 0.75 * std::sqrt(settings.concreteStrength) * section.b * spacing / fy);
                minimumArea = std::max(minimumArea, rootFcMinimum);
            }
        }
        double requiredArea = 0;  // per tie, 11.5.6.2
        if (v > phi * vc) {
            AssignIfFinite(requiredArea, vs * spacing / (fy * section.d));
        }
        AssignIfFinite(ties.minimumArea, kInchesPerFoot * minimumArea / spacing);
        AssignIfFinite(ties.requiredArea, kInchesPerFoot * requiredArea / spacing);
        return ties;
    }
};

}  // namespace

const ShearFamily& AciFamily()
{
    static const AciShear family;
    return family;
}

}  // namespace fundara::tiebar
