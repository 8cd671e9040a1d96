#pragma once
// How the design run set the program's reinforcement cage, so that the
// engineer can check it: the cage of the rigid basis is the deepest sign
// change of the design factored moments plus the development length of the
// bars (never past the tip); the rigid basis then takes the finite-element
// cage where that is longer, since below its depth of zero shear the rigid
// analysis no longer describes the shaft; the finite-element basis's cage
// reaches where its moments die out; where the shear asks for ties, the cage
// runs the whole shaft.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fundara {

struct ProjectState;

// The lengths of the last run of this session, m below the shaft top; a
// project read from a file has none until it is run.
struct CageLengthRule {
    bool ran = false;
    std::optional<float> developmentLength;  // none: the code gives these bars no length (the whole shaft)
    float rigidCrossOver = 0;                // 0: no design factored moment changes sign
    float rigidCage = 0;                     // cross-over + development length, at most the shaft
    float finiteElementCage = 0;             // where the finite-element moments die out
    bool shearTies = false;                  // the shear asks for ties along the whole shaft
    float totalLength = 0;
    bool operator==(const CageLengthRule&) const = default;
};

enum class CageSetBy { RigidBasis, FiniteElementBasis, ShearTies };

// What set the program cage of `basis` (0 rigid, 1 finite element), and how
// long that cage is, m.
CageSetBy CageSetter(const CageLengthRule& rule, int16_t basis);
float ProgramCageLength(const CageLengthRule& rule, int16_t basis);

// The lines that show the rule for the current analysis basis, in the output
// length unit (ft | m) at the design's decimals, as the capacity page and
// both reports print them; none before a run of this session.
struct CageRuleLine {
    std::string caption;
    std::string value;  // with its unit
};
std::vector<CageRuleLine> CageRuleLines(const ProjectState& project);

}  // namespace fundara
