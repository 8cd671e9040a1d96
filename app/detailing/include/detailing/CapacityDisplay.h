#pragma once
// What the capacity view derives from the stored checks and the section:
// whether a combination's capacity is adequate, and the steel of a design as
// a percent of the gross section. Output units throughout (kip, kip-ft | kgf,
// kgf-m | kN, kN-m; in² or mm²).

#include "model/AnalysisRecords.h"
#include "model/ShaftRecord.h"

namespace fundara {

// Every applied value that is not 0 must be reached: allowed / applied >= 1,
// taken in single precision, so a ratio of exactly 1 passes. A combination
// with neither an axial load nor a moment is adequate.
bool CapacityAdequate(const UltCapacityCheck& check);

// rAreaProvided (in² | mm²) over the gross area of the shaft, in percent; the
// diameter is the SI copy's, in inches for English output and millimetres
// otherwise (π = 3.14159). 0 for a shaft without a diameter.
float ReinforcementPercent(float areaProvided, const ShaftRecord& si);

}  // namespace fundara
