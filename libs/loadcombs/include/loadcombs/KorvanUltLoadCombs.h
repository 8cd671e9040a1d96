#pragma once
// Default load combinations from the names (or kinds) of a design's load cases: the
// unfactored ("All") and factored ("Ult") combinations of the design codes, and
// those of heat-exchanger and tower foundations. The result is a factor matrix,
// one factor per load case and combination, handed out combination first.
//
// Use one object per generation: set the inputs, AssignToStructure, one of the
// three generations, then NumCombs and GetLoadCombMatrix. Every method returns
// 0, kLoadCombNoCases, kLoadCombEmptyCaseName or a RuntimeErrorNumber.

#include "core/BoundedArray.h"
#include "loadcombs/LoadCaseKind.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fundara {

namespace loadcombs {
struct CombinationPlan;
struct GenerationInput;
}  // namespace loadcombs

class KorvanUltLoadCombs {
public:
    // "All" or "Ult"; any other text is stored as "All". Empty until assigned.
    const std::string& CombType() const { return combType_; }
    void SetCombType(const std::string& combType);

    // Numbers n of the governing bundle-pull cases, named "Bundle Pull<n>".
    int16_t MaxBundleAxialExchanger() const { return maxBundleAxial_; }
    void SetMaxBundleAxialExchanger(int16_t number) { maxBundleAxial_ = number; }
    int16_t MaxBundleShearExchanger() const { return maxBundleShear_; }
    void SetMaxBundleShearExchanger(int16_t number) { maxBundleShear_ = number; }

    // Kept for the callers; the generations find the kinds of load from the case names.
    int16_t MultBundleCaseExists() const { return multBundleCaseExists_; }
    void SetMultBundleCaseExists(int16_t flag) { multBundleCaseExists_ = flag; }
    int16_t BundlePullOnEqpExists() const { return bundlePullOnEqpExists_; }
    void SetBundlePullOnEqpExists(int16_t flag) { bundlePullOnEqpExists_ = flag; }
    int16_t EQonEqpExists() const { return eqOnEqpExists_; }
    void SetEQonEqpExists(int16_t flag) { eqOnEqpExists_ = flag; }
    int16_t WindOnEqpExists() const { return windOnEqpExists_; }
    void SetWindOnEqpExists(int16_t flag) { windOnEqpExists_ = flag; }

    // Edition text, e.g. "ACI 318 - 2002"; no value until assigned.
    const std::optional<std::string>& CodeVersion() const { return codeVersion_; }
    void SetCodeVersion(const std::string& codeVersion) { codeVersion_ = codeVersion; }

    // 0 ACI 318, 1 BS 8110, 2 CSA A23.3, 3 IBC, 4 Eurocode 2, 5 IS 456, 6 CP 65.
    int16_t CodeIndex() const { return codeIndex_; }
    void SetCodeIndex(int16_t codeIndex) { codeIndex_ = codeIndex; }

    // Load-case names; elements 1..NumCases are read, element 0 is not.
    const BoundedArray<std::string>& LoadCases() const { return loadCases_; }
    void SetLoadCases(const BoundedArray<std::string>& loadCases) { loadCases_ = loadCases; }

    // The kinds the engineer gave to cases whose names say none (elements
    // 1..NumCases); a case left Unknown, or beyond the array, takes the kind
    // its name says (KindFromCaseName), and a name that says none is a load of
    // its own. The code combinations read the kinds; the equipment ones the names.
    const BoundedArray<LoadCaseKind>& LoadCaseKinds() const { return loadCaseKinds_; }
    void SetLoadCaseKinds(const BoundedArray<LoadCaseKind>& kinds) { loadCaseKinds_ = kinds; }

    int16_t NumCombs() const { return numCombs_; }
    void SetNumCombs(int16_t numCombs) { numCombs_ = numCombs; }
    int16_t NumCases() const { return numCases_; }
    void SetNumCases(int16_t numCases) { numCases_ = numCases; }

    // Resizes combFactors to (0..combinations, 0..cases) and copies the factors
    // into it from index 1; leaves it untouched when no combination exists.
    int16_t GetLoadCombMatrix(BoundedArray2D<float>& combFactors) const;

    // Takes the snapshot of NumCases, LoadCases, CodeIndex and CodeVersion that
    // the generations work from.
    int16_t AssignToStructure();

    int16_t GetCodeDependentLoadCombs();
    int16_t GetExchLoadCombinations();
    int16_t GetTowerLoadCombinations();

private:
    using PlanMaker = loadcombs::CombinationPlan (*)(const loadcombs::GenerationInput&);

    int16_t Generate(PlanMaker makePlan);
    int16_t CheckLoadCases() const;
    LoadCaseKind CaseKind(int32_t caseIndex) const;
    int16_t WriteCombinations(const loadcombs::CombinationPlan& plan);
    void GrowFactorMatrix(int16_t combination);
    int16_t AddCombFactor(int16_t combination, const std::string& name, float factor);

    std::string combType_;
    int16_t maxBundleAxial_ = 0;
    int16_t maxBundleShear_ = 0;
    int16_t multBundleCaseExists_ = 0;
    int16_t bundlePullOnEqpExists_ = 0;
    int16_t eqOnEqpExists_ = 0;
    int16_t windOnEqpExists_ = 0;
    std::optional<std::string> codeVersion_;
    int16_t codeIndex_ = 0;
    BoundedArray<std::string> loadCases_;
    BoundedArray<LoadCaseKind> loadCaseKinds_;
    int16_t numCombs_ = 0;
    int16_t numCases_ = 0;

    // Snapshot taken by AssignToStructure.
    struct WorkingCopy {
        int16_t caseCount = 0;
        BoundedArray<std::string> caseNames;
        BoundedArray<LoadCaseKind> caseKinds;  // resolved: never Unknown
        int16_t codeIndex = 0;
        std::optional<std::string> codeVersion;
    } working_;

    // Cell (case, combination); only the combination range grows, so a matrix
    // made for another case count cannot be extended.
    BoundedArray2D<float> factors_;
};

}  // namespace fundara
