#pragma once
// The combinations a generation will write, worked out from the case names
// before the factor matrix is touched. A named factor reaches every case whose
// name contains the pattern, letter case ignored; an own-case combination holds
// 1.0 for one case.

#include "DesignCodeRouting.h"

#include "core/BoundedArray.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fundara::loadcombs {

struct NamedFactor {
    std::string pattern;
    float factor;
};

struct PlannedCombination {
    std::vector<NamedFactor> namedFactors;  // applied in this order: a later pattern wins
    int32_t ownCase = 0;                    // 1.. for a case's own combination, 0 for none
};

struct CombinationPlan {
    std::vector<PlannedCombination> combinations;

    void Add(std::vector<NamedFactor> namedFactors) { combinations.push_back({std::move(namedFactors), 0}); }
    void AddOwnCase(int32_t caseIndex) { combinations.push_back({{}, caseIndex}); }
};

struct GenerationInput {
    DesignCode code;
    CombKind kind;
    const BoundedArray<std::string>& caseNames;  // 1..caseCount
    int16_t caseCount;
    int16_t shearBundleNumber;
    int16_t axialBundleNumber;
};

bool NameContains(std::string_view name, std::string_view pattern);
bool AnyCaseNameContains(const GenerationInput& input, std::string_view pattern);
bool NameContainsAny(std::string_view name, std::initializer_list<std::string_view> patterns);

// Every case that the code combinations do not cover gets a combination of its
// own at 1.0, after them and in the order of the cases.
template <class IsOtherCase>
void AppendOwnCaseCombinations(CombinationPlan& plan, const GenerationInput& input, IsOtherCase isOtherCase)
{
    for (int32_t i = 1; i <= input.caseCount; ++i) {
        if (isOtherCase(input.caseNames[i])) plan.AddOwnCase(i);
    }
}

}  // namespace fundara::loadcombs
