#include "GeneralCombinations.h"

#include "GeneralCombinationTables.h"

#include <array>

namespace fundara::loadcombs {
namespace {

// Indexed by LoadGroup: the kind of case a group's factor reaches, and the
// factor of a combination row for it.
struct GroupKind {
    LoadCaseKind kind;
    std::optional<float> GroupCombination::*factor;
};

constexpr std::array<GroupKind, 4> kGroups{{
    {LoadCaseKind::Dead, &GroupCombination::dead},
    {LoadCaseKind::Live, &GroupCombination::live},
    {LoadCaseKind::Wind, &GroupCombination::wind},
    {LoadCaseKind::Earthquake, &GroupCombination::earthquake},
}};

using CaseList = std::vector<int32_t>;

CaseList CasesOfKind(const GenerationInput& input, LoadCaseKind kind)
{
    CaseList cases;
    for (int32_t i = 1; i <= input.caseCount; ++i) {
        if (input.caseKinds[i] == kind) cases.push_back(i);
    }
    return cases;
}

bool IsLateral(LoadGroup group) { return group == LoadGroup::Wind || group == LoadGroup::Earthquake; }

// The sets of a group's cases that act together in one copy of its block: the
// dead and the live cases all at once; a wind or an earthquake case alone,
// since "Wind X" and "Wind Z" are one load from two directions, never both. A
// group without cases has no block.
std::vector<CaseList> ActingSets(LoadGroup group, const CaseList& cases)
{
    if (cases.empty()) return {};
    if (!IsLateral(group)) return {cases};
    std::vector<CaseList> sets;
    for (const int32_t i : cases) sets.push_back({i});
    return sets;
}

}  // namespace

CombinationPlan PlanGeneralCombinations(const GenerationInput& input)
{
    const GeneralCodeSet& set = GeneralCodeSetFor(input.code);
    const auto blocks = input.kind == CombKind::Service ? set.service : set.factored;

    std::array<CaseList, kGroups.size()> casesOf;
    for (std::size_t g = 0; g < kGroups.size(); ++g) casesOf[g] = CasesOfKind(input, kGroups[g].kind);

    CombinationPlan plan;
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        const auto group = static_cast<LoadGroup>(g);
        for (const CaseList& acting : ActingSets(group, casesOf[g])) {
            for (const GroupCombination& row : blocks) {
                if (row.group != group) continue;
                std::vector<CaseFactor> factors;
                for (std::size_t k = 0; k < kGroups.size(); ++k) {
                    const std::optional<float>& factor = row.*kGroups[k].factor;
                    if (!factor) continue;
                    for (const int32_t i : k == g ? acting : casesOf[k]) factors.push_back({i, *factor});
                }
                plan.Add(std::move(factors));
            }
        }
    }
    for (int32_t i = 1; i <= input.caseCount; ++i) {
        if (input.caseKinds[i] == LoadCaseKind::Other) plan.AddOwnCase(i);
    }
    return plan;
}

}  // namespace fundara::loadcombs
