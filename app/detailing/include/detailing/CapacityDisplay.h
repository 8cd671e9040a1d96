#pragma once
// What the capacity view derives from the section: the steel of a design as
// a percent of the gross section, in the output units (in² or mm²). Whether a
// combination's capacity is adequate is CapacityAdequate (model/DesignFailures.h).

#include "model/AnalysisRecords.h"
#include "model/DesignFailures.h"
#include "model/ShaftRecord.h"

namespace fundara {

// rAreaProvided (in² | mm²) over the gross area of the shaft, in percent; the
// diameter is the SI copy's, in inches for English output and millimetres
// otherwise (π = 3.14159). 0 for a shaft without a diameter.
float ReinforcementPercent(float areaProvided, const ShaftRecord& si);

}  // namespace fundara
