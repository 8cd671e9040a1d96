#pragma once
// Node, element and degree-of-freedom counts as the 16-bit records hold them.

#include <cstdint>

namespace fundara::lateral {

// Throws RuntimeError(Overflow) for a count outside 0..32767.
int16_t StoreCount(int64_t value);

}  // namespace fundara::lateral
