#include "model/NumberFormat.h"

#include "core/Numbers.h"

#include <optional>

namespace fundara {

namespace {

constexpr int16_t kMostDecimals = 5;
constexpr int16_t kUsualDecimals = 2;

// The text of `text`'s value with `decimals` decimals (halves to even), when
// the text holds one number with more decimals than that; nullopt otherwise.
std::optional<std::string> WithDecimals(const std::string& text, int decimals)
{
    const std::optional<double> value = ReadWholeNumber(text);
    if (!value)
        return std::nullopt;
    const bool exponent = text.find_first_of("eE") != std::string::npos;
    const std::size_t point = text.find('.');
    const std::size_t written = point == std::string::npos ? 0 : text.size() - point - 1;
    if (!exponent && written <= static_cast<std::size_t>(decimals))
        return std::nullopt;
    return FormatNumber(RoundHalfEven(*value, decimals), NumberFormatFor(static_cast<int16_t>(decimals)));
}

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

std::string TextWithDecimals(float value, int decimals)
{
    const std::string text = SingleToText(value);
    return WithDecimals(text, decimals).value_or(text);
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
