#include "model/CostRowUnits.h"

#include "core/Numbers.h"
#include "model/UnitNames.h"

#include <string>

namespace fundara {

void ConvertCostRow(ShaftCostRow& row, UnitSystem from, UnitSystem to)
{
    if (from == to)
        return;
    // The size of a system's unit of one kind, in SI working units.
    const auto size = [](const UnitNamesBySystem& names, UnitSystem system) {
        return static_cast<double>(UnitFactor(names.For(system)));
    };
    row.rCostDiameter =
        SingleOrOverflow(row.rCostDiameter * (size(kSmallLengthUnits, from) / size(kSmallLengthUnits, to)));
    // An amount per length converts inversely to the length.
    row.rUnitCost = SingleOrOverflow(row.rUnitCost * (size(kLengthUnits, to) / size(kLengthUnits, from)));
    if (row.sUnit == kCostRowUnits.For(from))
        row.sUnit = std::string(kCostRowUnits.For(to));
}

}  // namespace fundara
