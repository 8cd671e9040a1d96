#include "loadcombs/KorvanUltLoadCombs.h"

#include "CombinationPlan.h"
#include "DesignCodeRouting.h"
#include "ExchangerCombinations.h"
#include "GeneralCombinations.h"
#include "TowerCombinations.h"
#include "loadcombs/LoadCombStatus.h"

#include <limits>

namespace fundara {

using loadcombs::CombinationPlan;
using loadcombs::CombKind;
using loadcombs::DesignCode;
using loadcombs::GenerationInput;
using loadcombs::NamedFactor;
using loadcombs::PlannedCombination;

void KorvanUltLoadCombs::SetCombType(const std::string& combType)
{
    combType_ = combType == "Ult" ? "Ult" : "All";
}

int16_t KorvanUltLoadCombs::CheckLoadCases() const
{
    // A negative count has no cases either.
    if (numCases_ <= 0) return kLoadCombNoCases;
    for (int32_t i = 1; i <= numCases_; ++i) {
        if (loadCases_[i].empty()) return kLoadCombEmptyCaseName;
    }
    return 0;
}

LoadCaseKind KorvanUltLoadCombs::CaseKind(int32_t caseIndex) const
{
    const bool given = loadCaseKinds_.IsAllocated() && caseIndex <= loadCaseKinds_.UBound() &&
                       loadCaseKinds_[caseIndex] != LoadCaseKind::Unknown;
    const LoadCaseKind kind = given ? loadCaseKinds_[caseIndex] : KindFromCaseName(loadCases_[caseIndex]);
    return kind == LoadCaseKind::Unknown ? LoadCaseKind::Other : kind;
}

int16_t KorvanUltLoadCombs::AssignToStructure()
{
    try {
        if (const int16_t status = CheckLoadCases(); status != 0) return status;
        WorkingCopy snapshot{numCases_, BoundedArray<std::string>(numCases_), BoundedArray<LoadCaseKind>(numCases_),
                             codeIndex_, codeVersion_};
        for (int32_t i = 1; i <= numCases_; ++i) {
            snapshot.caseNames[i] = loadCases_[i];
            snapshot.caseKinds[i] = CaseKind(i);
        }
        working_ = std::move(snapshot);
        return 0;
    } catch (const SubscriptOutOfRange&) {
        return kLoadCombSubscriptOutOfRange;
    }
}

int16_t KorvanUltLoadCombs::GetCodeDependentLoadCombs() { return Generate(loadcombs::PlanGeneralCombinations); }
int16_t KorvanUltLoadCombs::GetExchLoadCombinations() { return Generate(loadcombs::PlanExchangerCombinations); }
int16_t KorvanUltLoadCombs::GetTowerLoadCombinations() { return Generate(loadcombs::PlanTowerCombinations); }

int16_t KorvanUltLoadCombs::Generate(PlanMaker makePlan)
{
    const std::optional<DesignCode> code = loadcombs::RouteDesignCode(working_.codeIndex, working_.codeVersion);
    if (!code) return 0;
    try {
        if (const int16_t status = CheckLoadCases(); status != 0) return status;
        // Anything but "Ult" is taken as the unfactored set, as SetCombType stores it.
        const CombKind kind = combType_ == "Ult" ? CombKind::Factored : CombKind::Service;
        const GenerationInput input{*code, kind, working_.caseNames, working_.caseKinds, working_.caseCount,
                                    maxBundleShear_, maxBundleAxial_};
        const CombinationPlan plan = makePlan(input);
        if (plan.combinations.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) {
            return kLoadCombOverflow;
        }
        numCombs_ = static_cast<int16_t>(plan.combinations.size());
        return WriteCombinations(plan);
    } catch (const SubscriptOutOfRange&) {
        return kLoadCombSubscriptOutOfRange;
    }
}

int16_t KorvanUltLoadCombs::WriteCombinations(const CombinationPlan& plan)
{
    int16_t combination = 0;
    for (const PlannedCombination& planned : plan.combinations) {
        ++combination;
        // A factor that cannot be written ends the generation: reporting success
        // would hand out a matrix that lacks it.
        for (const NamedFactor& named : planned.namedFactors) {
            if (const int16_t status = AddCombFactor(combination, named.pattern, named.factor); status != 0) {
                return status;
            }
        }
        // A combination that loads no case still takes its number.
        GrowFactorMatrix(combination);
        for (const loadcombs::CaseFactor& caseFactor : planned.caseFactors) {
            factors_(caseFactor.caseIndex, combination) = caseFactor.factor;
        }
    }
    return 0;
}

void KorvanUltLoadCombs::GrowFactorMatrix(int16_t combination)
{
    // Throws SubscriptOutOfRange when the matrix was made for another case count.
    factors_.RedimPreserve(working_.caseCount, combination);
}

int16_t KorvanUltLoadCombs::AddCombFactor(int16_t combination, const std::string& name, float factor)
{
    try {
        GrowFactorMatrix(combination);
    } catch (const SubscriptOutOfRange&) {
        return kLoadCombSubscriptOutOfRange;
    }
    for (int32_t i = 1; i <= working_.caseCount; ++i) {
        if (loadcombs::NameContains(working_.caseNames[i], name)) factors_(i, combination) = factor;
    }
    return 0;
}

int16_t KorvanUltLoadCombs::GetLoadCombMatrix(BoundedArray2D<float>& combFactors) const
{
    if (!factors_.IsAllocated()) return kLoadCombSubscriptOutOfRange;
    const int32_t combinations = factors_.UBound(2);
    const int32_t cases = factors_.UBound(1);
    BoundedArray2D<float> transposed(combinations, cases);
    for (int32_t i = 1; i <= cases; ++i) {
        for (int32_t c = 1; c <= combinations; ++c) transposed(c, i) = factors_(i, c);
    }
    combFactors = std::move(transposed);
    return 0;
}

}  // namespace fundara
