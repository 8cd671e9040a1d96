#include "input/BoxNumbers.h"

#include "model/FieldMessages.h"

#include <cstdio>

namespace fundara {

double ReadBox(std::string_view text)
{
    const std::optional<double> value = FieldNumber(text);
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
