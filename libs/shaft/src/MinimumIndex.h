#pragma once

#include "core/BoundedArray.h"

#include <cstdint>

namespace fundara {

// Index of the smallest of values(start + step) … values(last + step), starting
// from values(start) as the first candidate; ties keep the earlier index.
// Returns 0, or 2018 when an element is missing or step is 0; `index` then
// holds the last index it took (0 when the first element was missing).
int16_t FindMinIndex(const BoundedArray<float>& values, int16_t last, int16_t start, int16_t step, int16_t& index);

}  // namespace fundara
