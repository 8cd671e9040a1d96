#include "input/BoxNumbers.h"

#include "model/FieldMessages.h"

#include <cctype>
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
    // As "%.15G" writes it (trailing zeros dropped, "1.5E-05"), but with the
    // point whatever the desktop's locale: a German desktop wrote "3,976",
    // which the box then refused.
    char buffer[40];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string text(buffer, end);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace fundara
