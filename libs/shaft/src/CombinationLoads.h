#pragma once
// Loads of each combination as the factored sum of the load cases.

#include "RunTimeChecks.h"
#include "core/BoundedArray.h"
#include "shaft/ShaftErrorCodes.h"

#include <cstdint>

namespace fundara {

template <class Comb, class LoadCase>
int16_t CombineLoadCases(BoundedArray<Comb>& combinations, int16_t numComb, const BoundedArray<LoadCase>& cases,
                         int16_t numCases, int16_t noCombinationsCode, int16_t failureCode)
{
    if (numComb == 0) {
        return noCombinationsCode;
    }
    if (numCases == 0) {
        return ShaftError::NoLoadCases;
    }
    return StepStatus(failureCode, [&]() -> int16_t {
        for (int32_t i = 1; i <= numComb; ++i) {
            Comb& comb = combinations[i];
            comb.rAxialload = comb.rShearX = comb.rMomZ = comb.rShearZ = comb.rMomX = 0;
        }
        for (int32_t i = 1; i <= numComb; ++i) {
            Comb& comb = combinations[i];
            for (int32_t k = 1; k <= numCases; ++k) {
                const double factor = comb.rAllFactors[k];
                const LoadCase& lc = cases[k];
                comb.rAxialload = SingleOrOverflow(comb.rAxialload + factor * lc.rAxialload);
                comb.rShearX = SingleOrOverflow(comb.rShearX + factor * lc.rShearX);
                comb.rMomZ = SingleOrOverflow(comb.rMomZ + factor * lc.rMomZ);
                comb.rShearZ = SingleOrOverflow(comb.rShearZ + factor * lc.rShearZ);
                comb.rMomX = SingleOrOverflow(comb.rMomX + factor * lc.rMomX);
            }
        }
        return 0;
    });
}

}  // namespace fundara
