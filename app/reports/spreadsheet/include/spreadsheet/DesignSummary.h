#pragma once
// The design summary near the end of the report: the shaft and its
// reinforcement as designed (the design in use of the current analysis
// basis) and the ultimate capacity of the reinforced section for every
// factored combination, in the output units; the shaft's lengths as entered.
// A page break follows the section.

#include "spreadsheet/ExcelReport.h"

#include <string_view>

namespace fundara {

inline constexpr std::string_view kDesignSummaryError = "There was an error printing pier information.";

// From the title at the first counter's row; both counters end at title + n + 30
// (n factored combinations), with a page break before that row.
bool WriteExcelShaftDesignSection(ExcelReport& report, int16_t& currentRow, int16_t& nextRow);

}  // namespace fundara
