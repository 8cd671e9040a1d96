#include "options/ShownDecimals.h"

#include "model/NumberFormat.h"

#include "core/Numbers.h"

#include <cmath>

namespace fundara::options {

int ShownDecimals(const OptionEntries& entries)
{
    const std::optional<double> decimals = ReadWholeNumber(entries[Box::DecimalDisplay]);
    // A fraction or a number beyond the design's field gives the usual decimals.
    const std::optional<int16_t> field =
        decimals && *decimals == std::trunc(*decimals) ? ToInt16(*decimals) : std::nullopt;
    return fundara::ShownDecimals(field.value_or(int16_t{-1}));
}

}  // namespace fundara::options
