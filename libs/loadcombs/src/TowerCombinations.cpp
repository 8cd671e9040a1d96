#include "TowerCombinations.h"

#include "EquipmentFactorTables.h"

namespace fundara::loadcombs {
namespace {

bool IsOtherCase(const std::string& name)
{
    return !NameContainsAny(name, {"Oper", "Wind", "EQ", "Test", "Erec"});
}

}  // namespace

CombinationPlan PlanTowerCombinations(const GenerationInput& input)
{
    const EquipmentFactorSet& f = EquipmentFactorsFor(input.code, input.kind);
    const bool wind = AnyCaseNameContains(input, "Wind");
    const bool quake = AnyCaseNameContains(input, "EQ");
    const auto windRows = f.WindRows();
    const auto quakeRows = f.QuakeRows();

    CombinationPlan plan;
    // The lateral rows follow the wind and earthquake cases alone: without a
    // case of the condition they carry the lateral load only.
    for (std::string_view condition : {"Oper", "Erec"}) {
        if (AnyCaseNameContains(input, condition)) plan.Add({{std::string(condition), f.alone}});
        if (wind) AppendLateralRows(plan, {{condition}}, {"E-W Wind", "N-S Wind", "Diag Wind"}, windRows);
        if (quake) AppendLateralRows(plan, {{condition}}, {"E-W EQ", "N-S EQ", "Diag EQ"}, quakeRows);
    }
    if (AnyCaseNameContains(input, "Test")) plan.Add({{"Test", f.alone}});
    AppendOwnCaseCombinations(plan, input, IsOtherCase);
    return plan;
}

}  // namespace fundara::loadcombs
