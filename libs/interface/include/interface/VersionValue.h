#pragma once
// A version number as the caller chose to give it: whole number, single or
// double precision, Boolean or text. Empty (std::monostate) until set.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace fundara {

using VersionValue = std::variant<std::monostate, bool, int16_t, int32_t, float, double, std::string>;

// The value at single precision, as a file's version is compared with it:
// Empty is 0, true is -1, text is read as a number with a decimal point.
// nullopt when the value is no number or lies outside the single range.
std::optional<float> VersionAsSingle(const VersionValue& value);

}  // namespace fundara
