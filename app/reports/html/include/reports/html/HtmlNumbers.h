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

// The value rounded once, half to even, to two decimals ("###0.00"): 0.5
// gives "0.50", 8708.9746 gives "8708.97" as the spreadsheet shows it.
// Rounding its seven-digit text ("8708.975") again would give "8708.98".
std::string TwoDecimalText(float value);

// The value in the design's number pattern (sNumberFormat, "###0.00" and the like).
std::string DesignNumberText(float value, std::string_view numberFormat);

}  // namespace fundara::html
