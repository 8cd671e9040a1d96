#pragma once
// The number texts of the HTML report, all with a decimal point whatever the
// user's locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace fundara::html {

// A single in its shortest general form, at most seven significant digits
// (0.65 gives "0.65", 4000 gives "4000").
std::string GeneralText(float value);
// An integer in plain decimal.
std::string GeneralText(int16_t value);

// The general text brought to two decimals ("###0.00"): 0.5 gives "0.50";
// a value above a million keeps no decimals of its own, 1234567.8 gives
// "1234568.00".
std::string TwoDecimalText(float value);

// The value in the design's number pattern (sNumberFormat, "###0.00" and the like).
std::string DesignNumberText(float value, std::string_view numberFormat);

}  // namespace fundara::html
