#include "options/ShownDecimals.h"

#include "model/NumberFormat.h"

#include "core/Numbers.h"

#include <algorithm>

namespace fundara::options {

namespace {

constexpr int kUsualDecimals = 2;
constexpr int kMostDecimals = 5;

}  // namespace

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

int ShownDecimals(const OptionEntries& entries)
{
    const std::optional<double> decimals = ReadWholeNumber(entries[Box::DecimalDisplay]);
    if (!decimals || *decimals != static_cast<int>(*decimals) || *decimals < 0 || *decimals > kMostDecimals)
        return kUsualDecimals;
    return static_cast<int>(*decimals);
}

}  // namespace fundara::options
