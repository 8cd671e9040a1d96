#pragma once
// The axial capacity, bearing pressure and stability checks of the unfactored
// combinations, in the design's output units: blocks of 19 rows with at most
// seven combinations side by side (columns C to I) and the quantities in rows
// below them: applied and allowable axial load, net uplift, pull-out capacity
// (negative), settlement, bearing pressure against the allowable, the
// overturning safety factor against the required one, and a remark naming the
// first check a combination fails.

#include "spreadsheet/ExcelReport.h"

#include <cstdint>
#include <string_view>

namespace fundara {

inline constexpr std::string_view kCapacitySectionError = "There was an error retrieving the bearing capacity information.";
inline constexpr std::string_view kIncompleteReportError =
    "An unknown error occurred while writing data to the spreadsheet and the report is incomplete. "
    "Please try generating a new report.";
inline constexpr std::string_view kIncompleteReportTitle = "Excel Report Error";
// The most combinations written before a block or a lateral table may still begin.
inline constexpr int16_t kMaxCombinationsBefore = 400;

// One block from the title at the first counter's row; both counters end at
// title + 19. `iCombsWritten` (0 for the first block) comes back as the
// combinations written so far while more remain, else 0.
bool WriteExcelCapacitySection(ExcelReport& report, int16_t& currentRow, int16_t& nextRow, int16_t& iCombsWritten);

// The message of a report that ran out of room for combinations.
void ShowIncompleteReport(ExcelReport& report);

}  // namespace fundara
