#pragma once

#include "core/BoundedArray.h"

#include <cmath>
#include <cstdint>
#include <exception>

namespace fundara {

// `exceedCode` when a shear of any of combinations 1 … count exceeds the total
// soil resistance by more than 0.1 kN, or the combination cannot be read; 0
// otherwise. Every combination is checked.
template <class Comb>
int16_t CheckShearResistance(const BoundedArray<Comb>& combinations, int16_t count, float totalResistance,
                             int16_t exceedCode)
{
    const double limit = double{totalResistance} + 0.1;
    int16_t code = 0;
    for (int32_t i = 1; i <= count; ++i) {
        try {
            const Comb& comb = combinations[i];
            if (std::fabs(comb.rShearX) > limit || std::fabs(comb.rShearZ) > limit) {
                code = exceedCode;
            }
        } catch (const std::exception&) {
            code = exceedCode;
        }
    }
    return code;
}

}  // namespace fundara
