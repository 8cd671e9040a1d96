#pragma once
// Status values of the load-combination generator besides 0 (success) and the
// run-time error numbers of core/RuntimeError.h.

#include <cstdint>

namespace fundara {

inline constexpr int16_t kLoadCombNoCases = 7001;        // NumCases is 0
inline constexpr int16_t kLoadCombEmptyCaseName = 7005;  // a load-case name is the empty text

}  // namespace fundara
