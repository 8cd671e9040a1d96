#include "model/NumberFormat.h"

#include "core/Numbers.h"

namespace fundara {

namespace {

constexpr int16_t kMostDecimals = 5;
constexpr int16_t kUsualDecimals = 2;

}  // namespace

int ShownDecimals(int16_t decimals)
{
    return decimals < 0 || decimals > kMostDecimals ? kUsualDecimals : decimals;
}

std::string NumberFormatFor(int16_t decimals)
{
    decimals = static_cast<int16_t>(ShownDecimals(decimals));
    std::string pattern = "###0";
    if (decimals > 0) {
        pattern += '.';
        pattern.append(static_cast<std::size_t>(decimals), '0');
    }
    return pattern;
}

ShownRounded ShownRounded::Of(const std::string& text)
{
    const std::optional<double> value = ReadWholeNumber(text);
    const std::optional<float> single = value ? ToSingle(*value) : std::nullopt;
    if (!single || text != SingleToRoundTripText(*single)) return {{}, text};
    const std::string sevenDigits = SingleToText(*single);
    return {sevenDigits == text ? std::string() : sevenDigits, text};
}

}  // namespace fundara
