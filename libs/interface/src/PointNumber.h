#pragma once
// Numbers of the interface file. They travel between machines, so they are
// read and written with a decimal point whatever the user's regional settings.

#include <optional>
#include <string_view>

namespace fundara {

// The whole text as a number: optional blanks, an optional sign, digits with
// an optional decimal point, an optional exponent ("2.5", "-0.75", "1E+07").
// nullopt for anything else, including digit grouping and a decimal comma:
// "2,5" must not become 25 or 2.5 by guesswork. Also nullopt outside the
// single-precision range.
std::optional<float> ReadPointNumber(std::string_view text);

}  // namespace fundara
