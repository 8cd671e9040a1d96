#pragma once
// The one rule of every numeric box of the input and parameter dialogs, as the
// user hears it: a refused box is named by its caption in the message, so the
// user knows which of twenty boxes to mend. The caption is the one on the form
// (unit included); its colons are dropped ("Shaft Diameter: (Ft)" is named
// "Shaft Diameter (Ft)").

#include "core/Numbers.h"

#include <optional>
#include <string>
#include <string_view>

namespace fundara {

inline constexpr std::string_view kNotANumberMessage = "The value entered is not a number.\nPlease enter a valid value.";
inline constexpr std::string_view kNegativeValueMessage =
    "The value cannot be negative.\nPlease enter a value of 0 or more.";
inline constexpr std::string_view kPositiveValueMessage =
    "The value cannot be 0 or negative.\nPlease enter a value greater than 0.";
inline constexpr std::string_view kEmptyValueMessage = "Please enter a value.";

// The number a box or a grid cell holds: an empty text reads 0; a text that is
// not one whole number (a lone point, two points, "12A", "1-2") or lies beyond
// the range of a 32-bit float, which every numeric field is, reads nothing.
inline std::optional<double> FieldNumber(std::string_view text)
{
    if (text.empty()) return 0.0;
    const std::optional<double> value = ReadWholeNumber(text);
    if (!value || !ToSingle(*value)) return std::nullopt;
    return value;
}

// What keeps the text of a numeric box from being stored, one of the messages
// above; empty when it can be stored. `mayBeNegative` is for the few values
// measured from a datum or in a direction (an elevation, a load, a load
// factor); `required` for a box that no later step fills when it is empty.
inline std::string_view FieldRefusal(std::string_view text, bool mayBeNegative, bool required = false)
{
    if (required && text.empty()) return kEmptyValueMessage;
    const std::optional<double> value = FieldNumber(text);
    if (!value) return kNotANumberMessage;
    if (*value < 0 && !mayBeNegative) return kNegativeValueMessage;
    return {};
}

// The caption of a box as a message names it: without colons and without the
// blanks at either end.
inline std::string FieldName(std::string_view caption)
{
    std::string name;
    for (const char c : caption)
        if (c != ':') name += c;
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    // "Layer Depth (Ft)" rather than "Layer Depth  (Ft)" where the colon stood.
    for (std::size_t at; (at = name.find("  ")) != std::string::npos;) name.erase(at, 1);
    return name;
}

// `message` about the box captioned `caption`: the box's name on a line of its own first.
inline std::string MessageNamingField(std::string_view caption, std::string_view message)
{
    return FieldName(caption) + ":\n" + std::string(message);
}

}  // namespace fundara
