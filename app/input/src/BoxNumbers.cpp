#include "input/BoxNumbers.h"

#include "model/FieldMessages.h"

#include <cstdio>

namespace fundara {

std::optional<double> BoxNumber(std::string_view text) { return FieldNumber(text); }

double ReadBox(std::string_view text)
{
    const std::optional<double> value = BoxNumber(text);
    if (!value) throw UnreadableBox{};
    return *value;
}

std::string DoubleToBoxText(double value)
{
    // "%G" drops trailing zeros and writes small and large values as "1.5E-05".
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

}  // namespace fundara
