#pragma once
// The number rules every layer shares: rounding half to even, the leading-number
// parse of a text, the display patterns, the text of a single-precision value,
// and checked narrowing conversions. Texts are read and written with a decimal
// point whatever the user's locale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fundara {

// Rounds half to even, to a whole number or to `decimals` places
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value, int decimals = 0);

// The number at the start of a text: blanks are skipped, then an optional sign,
// digits, a decimal point and an exponent are read as far as they go.
// "1.3x" gives 1.3, "" and "abc" give 0. A number beyond the double range,
// however long its exponent ("1e400", "1e5000"), gives ±infinity, which the
// checked conversions below refuse; one below it gives 0.
double LeadingNumber(std::string_view text);
// The same, and in `length` how many characters of the text the number and the
// blanks inside and after it took (0 when the text does not begin with one).
double LeadingNumber(std::string_view text, std::size_t& length);

// The whole text as one number: blanks around it, an optional sign, digits
// with an optional decimal point and exponent ("2.5", "-0.75", "1E+07").
// nullopt for anything else, including "inf", "nan", digit grouping and a
// decimal comma ("2,5" is no number, never 25). Beyond the double range it
// gives ±infinity, as LeadingNumber does.
std::optional<double> ReadWholeNumber(std::string_view text);

// Formats a value with a display pattern: '0' a digit always shown, '#' a digit
// shown when significant, ',' in the integer part groups thousands, '.' the
// decimal point, a trailing '%' multiplies by 100. Other characters are copied.
// Examples: "###0.00", "#,###.00", "#0.##", "0.00%".
std::string FormatNumber(double value, std::string_view pattern);

// The shortest text of a single-precision value with at most seven significant
// digits (0.65f gives "0.65"); from 1E+07 on and below 1E-05 in exponent form.
std::string SingleToText(float value);

// The decimal a single stands for: the value of its shortest text that reads
// back as the same single (1E+12 for 999999995904f, 1599998.4 for
// 1599998.375f), for a display pattern that shows more digits than a single
// holds, so that it shows what the single's text shows; a value that needs
// seven digits or fewer is that of its SingleToText.
double SingleAsDecimal(float value);

// SingleToText without the exponent form (1E+07 gives "10000000", 1E-06
// "0.000001"), for texts whose readers split at a "+" or a "-".
std::string SingleToPlainText(float value);

// The shortest text that reads back as the same single-precision value: at
// most nine significant digits (3.14159274f gives "3.1415927", 16777215f
// "1.6777215E+07"), laid out as SingleToText; a value that needs seven digits or
// fewer gives the same text as SingleToText.
std::string SingleToRoundTripText(float value);

// Values up to half a unit in the last place above the largest single still
// round to it ("3.4028235E+38" is its shortest text); from this one on they
// round to infinity.
inline constexpr double kFirstOverflowingSingle = 0x1.ffffffp+127;

// Narrowing conversions that report what C++ would let pass silently.
// nullopt for NaN, infinity or a value outside the target's range; the 16-bit
// and 32-bit integer conversions round half to even first.
// Inline: the engineering narrows every stored value through it, many times
// a section evaluation.
inline std::optional<float> ToSingle(double value)
{
    if (!(value > -kFirstOverflowingSingle && value < kFirstOverflowingSingle)) return std::nullopt;  // NaN fails both
    return static_cast<float>(value);
}

// The same, for code that traps run-time errors: a value outside single
// precision throws RuntimeError(Overflow).
[[noreturn]] void ThrowSingleOverflow();
inline float SingleOrOverflow(double value)
{
    const std::optional<float> single = ToSingle(value);
    if (!single) ThrowSingleOverflow();
    return *single;
}

std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

}  // namespace fundara
