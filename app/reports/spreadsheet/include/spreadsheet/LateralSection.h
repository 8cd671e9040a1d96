#pragma once
// The lateral result sections of the report: for one quantity (deflections,
// soil pressures, shear forces, bending moments) the tables of the unfactored
// combinations for loads along X and then along Z, seven combinations a table
// beside the node numbers and depths, continuation tables "(Cont.)" below,
// and after each direction's tables the charts the layout asks for.

#include "spreadsheet/ExcelReport.h"

#include <cstdint>
#include <string>

namespace fundara {

// One table from row `firstRow` with the combinations after `offset`;
// `offset` comes back 7 further when more combinations remain, else 0. False
// after the message of a report out of room for combinations (an offset above
// 400); a failure of the results throws.
bool WriteExcelLateralTable(ExcelReport& report, const std::string& axis, const std::string& quantity,
                            const BoundedArray<FlexResults>& results, int16_t firstRow, int16_t& offset);

// The section of `quantity` from the current row, which the driver put at
// the top of a page; both counters come back at the row where the report
// goes on. False after its message.
bool WriteExcelLateralSection(ExcelReport& report, int16_t& currentRow, int16_t& nextRow, const std::string& quantity,
                              const ReportGraphGroup& graphs);

// The message of a section that failed.
std::string LateralSectionError(const std::string& quantity);

}  // namespace fundara
