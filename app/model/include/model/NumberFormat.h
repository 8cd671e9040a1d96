#pragma once
// The display pattern of a design's numbers (sNumberFormat), from its number
// of decimals (iDecimalDisplay).

#include <cstdint>
#include <string>

namespace fundara {

// 0 "###0", 1 "###0.0" ... 5 "###0.00000"; any other value "###0.00".
std::string NumberFormatFor(int16_t decimals);

}  // namespace fundara
