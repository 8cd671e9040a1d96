#pragma once
// Results are held in single precision; a value that does not fit is a failed step.

#include "core/Numbers.h"

namespace fundara {

inline bool StoreSingle(float& field, double value)
{
    const auto single = ToSingle(value);
    if (single) {
        field = *single;
    }
    return single.has_value();
}

}  // namespace fundara
