#pragma once
// The bar table the longitudinal design works from: the output unit system
// chooses the English (in, in²) or the metric (mm, mm²) table, of bars or of
// anchor bolts serving as bars; the design works on a copy in m and m² and
// writes the unconverted rows into its results.

#include "core/BoundedArray.h"
#include "model/ProjectState.h"
#include "model/UnitConversion.h"
#include "rebarinfo/RebarData.h"

#include <cstdint>

namespace fundara::longitudinal {

struct BarTables {
    BoundedArray<RebarData> source;   // as the project holds it, in the output units
    BoundedArray<RebarData> working;  // the same rows in m and m²
    BoundedArray<RebarData> ties;     // the output system's bars in m and m², where every tie is found
    int16_t iLongMaxSize = 0;         // largest permitted longitudinal size of this table's system
    int16_t iLongMinSize = 0;         // smallest permitted longitudinal size of this table's system
};

// The first row 1.. of the table whose iSize equals size; 0 when none.
int16_t FirstRowOfSize(const BoundedArray<RebarData>& table, int16_t size);

// The tables of the output system. Ties are always bars, also when anchors
// serve as longitudinal bars.
BarTables PrepareBarTables(const ProjectState& project, const DesignParameterRecord& params, UnitSystem outUnits);

}  // namespace fundara::longitudinal
