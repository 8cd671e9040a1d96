#pragma once
// The FHWA method's values under the axial capacity block of the project
// section: the method's name, per layer its α or β, SPT blow count, length
// and the part excluded from side resistance, and the base's soil value,
// qmax and reduction (input units, as the axial capacity stores them).

#include "run/axial/FHWAReport.h"
#include "spreadsheet/SheetModel.h"

#include <cstdint>
#include <string>

namespace fundara {

// Writes from `firstRow` on; returns the last row written.
int WriteFHWABlock(sheet::Worksheet& sheet, int firstRow, const FHWACapacityValues& values, int16_t inputUnits,
                   const std::string& pattern);

}  // namespace fundara
