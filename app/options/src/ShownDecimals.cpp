#include "options/ShownDecimals.h"

#include "model/NumberFormat.h"

#include "core/Numbers.h"

#include <cmath>

namespace fundara::options {

int ShownDecimals(const OptionEntries& entries)
{
    const std::optional<double> decimals = ReadWholeNumber(entries[Box::DecimalDisplay]);
    // Anything but a whole number the design can hold gives the usual decimals.
    const bool whole = decimals && *decimals >= 0 && *decimals <= 5 && *decimals == std::trunc(*decimals);
    return fundara::ShownDecimals(whole ? static_cast<int16_t>(*decimals) : int16_t{-1});
}

}  // namespace fundara::options
