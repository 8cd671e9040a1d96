#pragma once
// The units of a row of the shaft cost table: its shaft diameter in in | mm |
// mm, its cost per unit length of shaft per ft | per m | per m, and the text
// of that length unit that each system gives a row typed without one.

#include "model/ProjectRecords.h"
#include "model/UnitConversion.h"

#include <string_view>

namespace fundara {

inline constexpr PerSystem<std::string_view> kCostRowUnits{"LF", "LM", "LM"};

// `row`, entered in the units of `from`, in the units of `to`. A unit text that
// is the one `from` gives follows the cost to the unit of `to`; any other text
// is the user's own and stays. Throws RuntimeError(Overflow) for a value beyond
// single precision.
void ConvertCostRow(ShaftCostRow& row, UnitSystem from, UnitSystem to);

}  // namespace fundara
