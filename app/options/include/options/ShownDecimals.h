#pragma once
// A value the program computed (a unit conversion) can carry more decimals
// than the design shows: 3000 psi is 20.684273 MPa. The box shows it with the
// design's number of decimals, 20.68; the value itself stays what Apply
// stores, unless the engineer types another.

#include "options/OptionEntries.h"

#include <optional>
#include <string>

namespace fundara::options {

// The text of `text`'s value with `decimals` decimals (halves to even), when
// the text holds one number with more decimals than that; nullopt otherwise.
std::optional<std::string> WithDecimals(const std::string& text, int decimals);

// The number of decimals the entries ask for (the usual 2 when the box holds
// no whole number from 0 to 5).
int ShownDecimals(const OptionEntries& entries);

// Whether the box holds a quantity in the design's units (a strength, weight,
// length, pressure or modulus), whose value a unit switch converts.
bool IsUnitBox(Box box);

}  // namespace fundara::options
