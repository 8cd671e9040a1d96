#pragma once
// The results of a design run, computed in SI working units, brought into the
// output unit system of the current design (iOutUnits) for the views, charts
// and reports. An output system code outside 0..2 converts nothing.

#include "model/ProjectState.h"

#include <cstdint>
#include <string_view>

namespace fundara {

// Fills udtAllCombResults, udtDesAllCombResults and udtUltCombResults with the
// output-unit load totals of the current design's combinations, writes the
// results of its four combination arrays in udtShafts from udtShaftsSI in
// output units and converts rLastTotalLengthSI to the output length unit.
// Returns 0. A combination or station array shorter than its count throws
// SubscriptOutOfRange, a failed conversion RuntimeError; what was converted
// before stays converted.
int16_t ConvertResultsFromSI(ProjectState& project);

// Rebuilds the four output arrays of lateral results from their SI arrays and
// copies them with the combination counts into udtFlexResultSet. Returns 0;
// throws as ConvertDiagramsFromSI does.
int16_t ConvertAllDiagramsFromSI(ProjectState& project);

// Makes `target` a copy of `source` and converts, for combinations 1 to the
// count of `design` that `kind` names ("All" unfactored, "Ult" factored, any
// other none), the node depths, subgrade moduli, spring constants, spring
// forces, deflections, soil pressures, bending moments and element shears.
// Throws SubscriptOutOfRange for a result shorter than its node or element
// count and RuntimeError for a failed conversion.
void ConvertDiagramsFromSI(const ShaftRecord& design, std::string_view kind,
                           const BoundedArray<FlexResults>& source, BoundedArray<FlexResults>& target);

// Makes `target` a copy of udtAxialSI and converts its forces, settlements,
// unit resistances, tip soil values, casing length and effective stresses.
// Returns 0, or the number of the run-time failure that stopped it; the
// fields converted before the failure stay converted.
int16_t ConvertDesignRecordFromSI(const ProjectState& project, AxialCapacityRecord& target);

}  // namespace fundara
