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
// A value the program worked out in single precision (a length converted
// into another unit, a ratio of areas) to the six significant digits every
// single holds exactly, so that the error of its last bit never shows:
// 999.99994 gives "1000", 0.007350001 gives "0.00735", 1066.8 stays "1066.8".
std::string DerivedText(float value);
// An integer in plain decimal.
std::string GeneralText(int16_t value);

// The value rounded once, half to even, to two decimals ("###0.00"): 0.5
// gives "0.50", 8708.9746 gives "8708.97" as the spreadsheet shows it.
// Rounding its seven-digit text ("8708.975") again would give "8708.98".
std::string TwoDecimalText(float value);

// The value with four significant digits and at least two decimals
// (`SignificantPattern`, the workbook's rule too): 0.0129 gives "0.01290".
std::string SignificantText(float value);

// The value in the design's number pattern (sNumberFormat, "###0.00" and the like).
std::string DesignNumberText(float value, std::string_view numberFormat);

}  // namespace fundara::html
