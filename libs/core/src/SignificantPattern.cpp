#include "core/SignificantPattern.h"

#include <algorithm>
#include <cmath>

namespace fundara {

std::string SignificantPattern(double value, int digits, int minDecimals)
{
    int decimals = minDecimals;
    if (value != 0 && std::isfinite(value)) {
        const int firstDigit = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        decimals = std::max(decimals, digits - 1 - firstDigit);
    }
    return "###0." + std::string(static_cast<std::size_t>(decimals), '0');
}

}  // namespace fundara
