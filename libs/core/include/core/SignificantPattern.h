#pragma once
// The display pattern that keeps a small value's significant digits, for the
// values the reports print whose size varies by powers of ten (a section
// inertia of 0.0129 m^4 beside one of 12.6 ft^4).

#include <string>

namespace fundara {

// The pattern "###0.0…" that shows `digits` significant digits of a small
// value and never fewer than `minDecimals` decimals: 0.0129 reads "0.01290"
// rather than "0.01", 12.566 reads "12.57".
std::string SignificantPattern(double value, int digits = 4, int minDecimals = 2);

}  // namespace fundara
