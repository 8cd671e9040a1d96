#pragma once
// The report's first section, rows 6 on: project information, design code and
// unit systems, the concrete, steel, bar size and soil parameters, the
// allowable pressure increases and factors of safety, and the axial capacity
// settings, all as entered in the design's input units. The section ends on
// row 48, 50 or 60 by the axial capacity method; both counters come back 4
// rows below it.

#include "spreadsheet/ExcelReport.h"

#include <string_view>

namespace fundara {

inline constexpr std::string_view kProjectSectionError = "There was an error retrieving general project information.";

bool WriteExcelProjectSection(ExcelReport& report, int16_t& currentRow, int16_t& nextRow);

}  // namespace fundara
