#include "reports/html/HtmlNumbers.h"

#include "core/Numbers.h"

namespace fundara::html {

std::string GeneralText(float value)
{
    return SingleToText(value);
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
