#include "reports/html/HtmlNumbers.h"

#include "core/Numbers.h"

#include <cmath>

namespace fundara::html {

std::string GeneralText(float value)
{
    return SingleToText(value);
}

std::string DerivedText(float value)
{
    if (value == 0 || !std::isfinite(value))
        return SingleToText(value);
    constexpr int kExactDigits = 6;
    const int firstDigit = static_cast<int>(std::floor(std::log10(std::fabs(double{value}))));
    return SingleToText(static_cast<float>(RoundHalfEven(value, kExactDigits - 1 - firstDigit)));
}

std::string GeneralText(int16_t value)
{
    return std::to_string(value);
}

std::string TwoDecimalText(float value)
{
    return FormatNumber(value, "###0.00");
}

std::string DesignNumberText(float value, std::string_view numberFormat)
{
    return FormatNumber(value, numberFormat);
}

}  // namespace fundara::html
