#include "input/BoxNumbers.h"

#include "model/FieldMessages.h"

#include <algorithm>
#include <charconv>

namespace fundara {

double ReadBox(std::string_view text)
{
    const std::optional<double> value = FieldNumber(text);
    if (!value) throw UnreadableBox{};
    return *value;
}

std::string DoubleToBoxText(double value)
{
    // As "%.15G" writes it (trailing zeros dropped, small and large values as
    // "1.5E-05"), but with a decimal point whatever the user's locale.
    char buffer[40];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, written.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace fundara
