#include "model/StoredNumber.h"

#include "core/Numbers.h"
#include "model/SettingsKeys.h"

#include <charconv>

namespace fundara {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// from_chars reads in the C locale whatever the process locale is.
double StoredToDouble(std::string_view text)
{
    std::string_view number = Trimmed(text);
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error == std::errc::invalid_argument || end != number.data() + number.size())
        throw RuntimeError(RuntimeErrorNumber::TypeMismatch, "Type mismatch");
    if (error == std::errc::result_out_of_range)
        throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
    return value;
}

}  // namespace

int16_t StoredToInt16(std::string_view text)
{
    const auto value = ToInt16(StoredToDouble(text));
    if (!value)
        throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
    return *value;
}

float StoredToSingle(std::string_view text)
{
    const auto value = ToSingle(StoredToDouble(text));
    if (!value)
        throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
    return *value;
}

int16_t StoredToFlag(std::string_view text) { return text == settings::kTrue ? -1 : 0; }

std::string Int16ToStored(int16_t value) { return std::to_string(value); }

std::string SingleToStored(float value) { return SingleToText(value); }

}  // namespace fundara
