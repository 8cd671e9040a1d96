// Moving load cases and combinations in and out of the object. The allowable
// and factored lists are dimensioned and filled the same way; only their
// counts and the code for an empty list differ.

#include "shaft/ShaftErrorCodes.h"
#include "shaft/cDrilledShaft.h"

#include "RunTimeChecks.h"

namespace fundara {
namespace {

template <class Comb>
int16_t RedimCombinations(int16_t numLoadCase, int16_t numComb, int16_t noCombinationsCode,
                          BoundedArray<Comb>& working, BoundedArray<Comb>& design)
{
    if (numLoadCase == 0) {
        return ShaftError::NoLoadCases;
    }
    if (numComb == 0) {
        return noCombinationsCode;
    }
    return StepStatus(ShaftError::RunTimeFailure, [&]() -> int16_t {
        working.Redim(0, numComb);
        design.Redim(0, numComb);
        // Only the working list receives factors; the design list is derived.
        for (int32_t i = 1; i <= numComb; ++i) {
            working[i].rAllFactors.Redim(0, numLoadCase);
        }
        return 0;
    });
}

template <class Comb>
int16_t PopulateCombination(int16_t numLoadCase, int16_t numComb, int16_t noCombinationsCode, int16_t iloadcomb,
                            const BoundedArray<std::string>& names, const BoundedArray<float>& factors,
                            BoundedArray<Comb>& working)
{
    if (numComb == 0) {
        return noCombinationsCode;
    }
    return StepStatus(ShaftError::RunTimeFailure, [&]() -> int16_t {
        Comb& comb = working[iloadcomb];
        comb.sComb = names[iloadcomb];
        for (int32_t k = 1; k <= numLoadCase; ++k) {
            comb.rAllFactors[k] = factors[k];
        }
        return 0;
    });
}

}  // namespace

int16_t cDrilledShaft::RedimLoadCases()
{
    if (mNumLoadCase == 0) {
        return ShaftError::RunTimeFailure;
    }
    return StepStatus(ShaftError::RunTimeFailure, [&]() -> int16_t {
        udtLoadCaseIn.Redim(0, mNumLoadCase);
        return 0;
    });
}

int16_t cDrilledShaft::PopulateLoadCases(const BoundedArray<std::string>& sCases,
                                         const BoundedArray<float>& rAxialload, const BoundedArray<float>& rShearX,
                                         const BoundedArray<float>& rMomZ, const BoundedArray<float>& rShearZ,
                                         const BoundedArray<float>& rMomX)
{
    if (mNumLoadCase == 0) {
        return ShaftError::NoLoadCases;
    }
    return StepStatus(ShaftError::RunTimeFailure, [&]() -> int16_t {
        udtLoadCaseIn.Redim(0, mNumLoadCase);
        for (int32_t k = 1; k <= mNumLoadCase; ++k) {
            LoadCaseStruct& entry = udtLoadCaseIn[k];
            entry.sCase = sCases[k];
            entry.rAxialload = rAxialload[k];
            entry.rShearX = rShearX[k];
            entry.rMomZ = rMomZ[k];
            entry.rShearZ = rShearZ[k];
            entry.rMomX = rMomX[k];
        }
        return 0;
    });
}

void cDrilledShaft::GetLoadCases(int16_t iloadcase, std::string& sCase, float& rAxialload, float& rShearX,
                                 float& rMomZ, float& rShearZ, float& rMomX) const
{
    const LoadCaseStruct& entry = udtLoadCaseIn[iloadcase];
    sCase = entry.sCase;
    rAxialload = entry.rAxialload;
    rShearX = entry.rShearX;
    rMomZ = entry.rMomZ;
    rShearZ = entry.rShearZ;
    rMomX = entry.rMomX;
}

int16_t cDrilledShaft::RedimAllLoadCombs()
{
    return RedimCombinations(mNumLoadCase, mNumAllLoadComb, ShaftError::NoAllowableCombinations, udtAllLoadCombIn,
                             udtDesAllLoadCombIn);
}

int16_t cDrilledShaft::PopulateAllLoadCombs(int16_t iloadcomb, const BoundedArray<std::string>& sComb,
                                            const BoundedArray<float>& rAllFactors)
{
    return PopulateCombination(mNumLoadCase, mNumAllLoadComb, ShaftError::NoAllowableCombinations, iloadcomb, sComb,
                               rAllFactors, udtAllLoadCombIn);
}

void cDrilledShaft::GetAllLoadCombs(int16_t iComb, std::string& sComb, BoundedArray<float>& rAllFactors) const
{
    const AllLoadCombStruct& comb = udtAllLoadCombIn[iComb];
    BoundedArray<float> factors(0, mNumLoadCase);
    for (int32_t k = 1; k <= mNumLoadCase; ++k) {
        factors[k] = comb.rAllFactors[k];
    }
    sComb = comb.sComb;
    rAllFactors = std::move(factors);
}

int16_t cDrilledShaft::RedimUltLoadCombs()
{
    return RedimCombinations(mNumLoadCase, mNumUltLoadComb, ShaftError::NoFactoredCombinations, udtUltLoadCombIn,
                             udtDesUltLoadCombIn);
}

int16_t cDrilledShaft::PopulateUltLoadCombs(int16_t iloadcomb, const BoundedArray<std::string>& sComb,
                                            const BoundedArray<float>& rAllFactors)
{
    return PopulateCombination(mNumLoadCase, mNumUltLoadComb, ShaftError::NoFactoredCombinations, iloadcomb, sComb,
                               rAllFactors, udtUltLoadCombIn);
}

}  // namespace fundara
