#include "GeneralCombinations.h"

#include "GeneralCombinationTables.h"

#include <algorithm>
#include <array>

namespace fundara::loadcombs {
namespace {

struct GroupName {
    const char* name;
    std::optional<float> GroupCombination::*factor;
};

// Indexed by LoadGroup; also the order in which a combination's factors are
// applied, so a case whose name holds two group names keeps the later factor.
constexpr std::array<GroupName, 4> kGroups{{
    {"Dead", &GroupCombination::dead},
    {"Live", &GroupCombination::live},
    {"Wind", &GroupCombination::wind},
    {"Earthquake", &GroupCombination::earthquake},
}};

// A group counts only for a case of exactly its name (letter case counts);
// its factors still reach every case whose name contains the group name.
bool IsGroupName(const std::string& name)
{
    return std::any_of(kGroups.begin(), kGroups.end(), [&](const GroupName& g) { return name == g.name; });
}

bool GroupPresent(const GenerationInput& input, LoadGroup group)
{
    const char* name = kGroups[static_cast<std::size_t>(group)].name;
    for (int32_t i = 1; i <= input.caseCount; ++i) {
        if (input.caseNames[i] == name) return true;
    }
    return false;
}

}  // namespace

CombinationPlan PlanGeneralCombinations(const GenerationInput& input)
{
    const GeneralCodeSet& set = GeneralCodeSetFor(input.code);
    const auto blocks = input.kind == CombKind::Service ? set.service : set.factored;

    CombinationPlan plan;
    for (const GroupCombination& row : blocks) {
        if (!GroupPresent(input, row.group)) continue;
        std::vector<NamedFactor> factors;
        for (const GroupName& g : kGroups) {
            if (const auto& factor = row.*g.factor) factors.push_back({g.name, *factor});
        }
        plan.Add(std::move(factors));
    }
    AppendOwnCaseCombinations(plan, input, [](const std::string& name) { return !IsGroupName(name); });
    return plan;
}

}  // namespace fundara::loadcombs
