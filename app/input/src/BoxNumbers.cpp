#include "input/BoxNumbers.h"

#include "model/FieldMessages.h"

#include <algorithm>
#include <array>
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
    // As "%.15G" in the C locale: trailing zeros dropped, small and large
    // values as "1.5E-05"; never the desktop's decimal comma.
    std::array<char, 40> buffer{};
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    std::string text(buffer.data(), written.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace fundara
