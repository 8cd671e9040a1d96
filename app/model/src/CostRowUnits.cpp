#include "model/CostRowUnits.h"

#include "core/Numbers.h"
#include "core/UnitDefinitions.h"

#include <string>

namespace fundara {

namespace {

// The sizes of the units from their definitions, in double: the single-precision
// factors of the unit table would turn 30 in into 761.9999 mm.
constexpr PerSystem<double> kDiameterUnitSize{units::kInch, units::kMillimetre, units::kMillimetre};
constexpr PerSystem<double> kLengthUnitSize{units::kFoot, units::kMetre, units::kMetre};

}  // namespace

void ConvertCostRow(ShaftCostRow& row, UnitSystem from, UnitSystem to)
{
    if (from == to)
        return;
    row.rCostDiameter =
        SingleOrOverflow(row.rCostDiameter * (kDiameterUnitSize.For(from) / kDiameterUnitSize.For(to)));
    // An amount per length converts inversely to the length.
    row.rUnitCost = SingleOrOverflow(row.rUnitCost * (kLengthUnitSize.For(to) / kLengthUnitSize.For(from)));
    if (row.sUnit == kCostRowUnits.For(from))
        row.sUnit = std::string(kCostRowUnits.For(to));
}

}  // namespace fundara
