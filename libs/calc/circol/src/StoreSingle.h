#pragma once
// Results are held in single precision; a value that does not fit is a failed step.

#include "core/BoundedArray.h"
#include "core/Numbers.h"

#include <cstdint>

namespace fundara {

inline bool StoreSingle(float& field, double value)
{
    const auto single = ToSingle(value);
    if (single) {
        field = *single;
    }
    return single.has_value();
}

// Runs one step; an index outside the bar array fails it with the step's code.
template <class Step>
int16_t Guarded(int16_t failure, Step&& step)
{
    try {
        return step();
    } catch (const SubscriptOutOfRange&) {
        return failure;
    }
}

}  // namespace fundara
