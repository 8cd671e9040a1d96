#pragma once
// Status values of the load-combination generator besides 0 (success).

#include "core/RuntimeError.h"

#include <cstdint>

namespace fundara {

inline constexpr int16_t kLoadCombNoCases = 7001;        // NumCases is 0
inline constexpr int16_t kLoadCombEmptyCaseName = 7005;  // a load-case name is the empty text

// A run-time failure is reported by its own number, as every trap reports it.
inline constexpr int16_t kLoadCombSubscriptOutOfRange = ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange);
inline constexpr int16_t kLoadCombOverflow = ErrorCode(RuntimeErrorNumber::Overflow);

}  // namespace fundara
