#include "PointNumber.h"

#include "core/Numbers.h"

namespace fundara {

std::optional<float> ReadPointNumber(std::string_view text)
{
    const std::optional<double> value = ReadWholeNumber(text);
    return value ? ToSingle(*value) : std::nullopt;
}

}  // namespace fundara
