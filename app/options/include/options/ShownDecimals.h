#pragma once
// The boxes of the dialog that show a value with the design's decimals
// (WithDecimals of app/model), and how many decimals that is.

#include "options/OptionEntries.h"

namespace fundara::options {

// The number of decimals the entries ask for (the usual 2 when the box holds
// no whole number from 0 to 5).
int ShownDecimals(const OptionEntries& entries);

// Whether the box holds a quantity in the design's units (a strength, weight,
// length, pressure or modulus), whose value a unit switch converts.
bool IsUnitBox(Box box);

}  // namespace fundara::options
