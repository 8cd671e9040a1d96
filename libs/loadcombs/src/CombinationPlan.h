#pragma once
// The combinations a generation will write, worked out from the case names
// before the factor matrix is touched. A named factor reaches every case whose
// name contains the pattern, letter case ignored; a case factor reaches one
// case by its number (an own-case combination holds 1.0 for one case).

#include "DesignCodeRouting.h"
#include "loadcombs/LoadCaseKind.h"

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

struct CaseFactor {
    int32_t caseIndex;  // 1..
    float factor;
};

struct PlannedCombination {
    std::vector<NamedFactor> namedFactors;  // applied in this order: a later pattern wins
    std::vector<CaseFactor> caseFactors;    // applied after the named factors
};

struct CombinationPlan {
    std::vector<PlannedCombination> combinations;

    void Add(std::vector<NamedFactor> namedFactors) { combinations.push_back({std::move(namedFactors), {}}); }
    void Add(std::vector<CaseFactor> caseFactors) { combinations.push_back({{}, std::move(caseFactors)}); }
    void AddOwnCase(int32_t caseIndex) { combinations.push_back({{}, {{caseIndex, 1.0f}}}); }
};

struct GenerationInput {
    DesignCode code;
    CombKind kind;
    const BoundedArray<std::string>& caseNames;  // 1..caseCount
    const BoundedArray<LoadCaseKind>& caseKinds;  // 1..caseCount, never Unknown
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
