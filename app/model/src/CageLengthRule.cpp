/*
 * Decides which rule sets the length of the rebar cage and explains the choice in display lines.
 * CageSetter holds the decision, and both ProgramCageLength and CageRuleLines go through it, so
 * the length and its explanation agree. The rule's lengths are in metres and are converted only
 * for display.
 */
#include "model/CageLengthRule.h"

#include "core/Numbers.h"
#include "model/NumberFormat.h"
#include "model/ProjectState.h"
#include "model/UnitConversion.h"

#include <algorithm>

namespace fundara {

CageSetBy CageSetter(const CageLengthRule& rule, int16_t basis)
{
    // Shear ties come first because they need the cage along the whole shaft, whatever the basis.
    if (rule.shearTies) return CageSetBy::ShearTies;
    // Basis 1 takes the finite element cage even when it is shorter; otherwise the longer cage
    // wins and a tie goes to the rigid one. With 6 m finite element and 8 m rigid, basis 1 gives 6
    // and basis 0 gives 8.
    if (basis == 1 || rule.finiteElementCage > rule.rigidCage) return CageSetBy::FiniteElementBasis;
    return CageSetBy::RigidBasis;
}

float ProgramCageLength(const CageLengthRule& rule, int16_t basis)
{
    switch (CageSetter(rule, basis)) {
    case CageSetBy::ShearTies: return rule.totalLength;
    case CageSetBy::FiniteElementBasis: return rule.finiteElementCage;
    case CageSetBy::RigidBasis: break;
    }
    return rule.rigidCage;
}

std::vector<CageRuleLine> CageRuleLines(const ProjectState& project)
{
    const CageLengthRule& rule = project.cageRule;
    const auto& designs = project.udtShafts.udtShaft;
    // There is nothing to explain before the rule has run or without a current shaft.
    if (!rule.ran || !designs.Contains(project.iCurrentShaft)) return {};
    const DesignParameterRecord& params = designs[project.iCurrentShaft].udtDesignParams;
    const bool english = params.iOutUnits == 0;
    const int16_t decimals = params.iDecimalDisplay;
    const auto length = [&](float metres) {
        const double shown = RoundHalfEven(ConvertValueFromSI(metres, english ? "Foot" : "Meter"), ShownDecimals(decimals));
        return FormatNumber(shown, NumberFormatFor(decimals)) + (english ? " ft" : " m");
    };
    const int16_t basis = project.iAnalysisBasis;
    std::vector<CageRuleLine> lines;
    lines.push_back({"Development Length", rule.developmentLength ? length(*rule.developmentLength)
                                                                  : "none by the code (cage to the tip)"});
    lines.push_back({"Moment Cross-over Depth, Rigid Basis",
                     rule.rigidCrossOver > 0 ? length(rule.rigidCrossOver) : "no sign change (whole shaft)"});
    lines.push_back({"Rigid Basis Cage (cross-over + development length)", length(rule.rigidCage)});
    lines.push_back({"Moment Cross-over Depth, Finite Element Basis", length(rule.finiteElementCage)});
    std::string setBy;
    switch (CageSetter(rule, basis)) {
    case CageSetBy::ShearTies: setBy = "shear ties along the whole shaft"; break;
    case CageSetBy::FiniteElementBasis:
        // Under basis 1 the cage may be the shorter one, so the text does not call it the longer.
        setBy = basis == 1 ? "finite element basis" : "finite element basis (the longer cage)";
        break;
    case CageSetBy::RigidBasis:
        // Here the finite element cage cannot be the longer, so the two are equal or the rigid one
        // is.
        setBy = rule.finiteElementCage == rule.rigidCage ? "both bases (equal cages)" : "rigid basis (the longer cage)";
        break;
    }
    lines.push_back({"Program Cage Set By", setBy + ", " + length(ProgramCageLength(rule, basis))});
    return lines;
}

}  // namespace fundara
