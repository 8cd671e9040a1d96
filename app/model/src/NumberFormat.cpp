#include "model/NumberFormat.h"

namespace fundara {

std::string NumberFormatFor(int16_t decimals)
{
    constexpr int16_t kMostDecimals = 5;
    constexpr int16_t kUsualDecimals = 2;
    if (decimals < 0 || decimals > kMostDecimals) {
        decimals = kUsualDecimals;
    }
    std::string pattern = "###0";
    if (decimals > 0) {
        pattern += '.';
        pattern.append(static_cast<std::size_t>(decimals), '0');
    }
    return pattern;
}

}  // namespace fundara
