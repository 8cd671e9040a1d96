#pragma once
// The charts of the lateral results: one chart sheet per graph of the
// layout's unfactored selection of a quantity and direction, an XY scatter
// chart of the quantity (horizontal) against the depth below grade (downwards)
// with one smoothed curve per combination of the graph, its series over the
// cells of the section's tables on the report sheet.

#include "spreadsheet/ExcelReport.h"

#include <cstdint>
#include <string>

namespace fundara {

// The charts of the graphs of `selection` (the layout's unfactored graphs of
// `quantity` along `axis`, "X-Axis" or "Z-Axis") after the direction's
// tables, the last of which has its title at `lastTableTitleRow`.
// A combination beyond the design's combinations (a graph kept from before
// some were deleted) is left out; a graph left without one gets no chart. A
// sheet name already taken gets " (2)", " (3)" ...
void AddExcelResultChart(ExcelReport& report, const std::string& axis, const std::string& quantity,
                         const BoundedArray<FlexResults>& results, const ReportGraphSelection& selection,
                         int16_t lastTableTitleRow);

// A chart sheet with the report's chart look: smoothed scatter lines with
// markers, `title`, the legend at the right, `xTitle` on the horizontal axis
// and the depth below grade (with `lengthSuffix`) downwards on the vertical.
sheet::ChartSheet& FormatExcelChartAxes(sheet::Workbook& workbook, const std::string& lengthSuffix,
                                        const std::string& title, const std::string& xTitle);

}  // namespace fundara
