#include "settings/StoredNumber.h"

#include "core/Numbers.h"
#include "settings/SettingsKeys.h"

#include <cmath>
#include <optional>

namespace fundara {

namespace {

// Read with a point whatever the process locale is.
double StoredToDouble(std::string_view text)
{
    const std::optional<double> value = ReadWholeNumber(text);
    if (!value)
        throw RuntimeError(RuntimeErrorNumber::TypeMismatch, "Type mismatch");
    if (!std::isfinite(*value))
        throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
    return *value;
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

// Every digit the single holds, so that a value read back is the value
// written: a bar area of 0.6013204 in² kept at seven digits came back a unit
// in its last place away, and the designs with it.
std::string SingleToStored(float value) { return SingleToRoundTripText(value); }

}  // namespace fundara
