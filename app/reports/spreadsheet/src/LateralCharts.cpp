/*
 * Adds chart sheets that plot one lateral result against depth for the unfactored combinations the
 * graph selection lists. The series hold no numbers: they point at cell ranges of the report
 * sheet, worked out from the last table's title row and the combination number. The constants here
 * must therefore follow the layout of those tables. FormatExcelChartAxes appends a sheet with its
 * axes set, and AddExcelResultChart then names it and adds the series.
 */
#include "spreadsheet/LateralCharts.h"

#include "spreadsheet/LateralQuantity.h"
#include "spreadsheet/ReportLayout.h"
#include "spreadsheet/ReportTables.h"

#include <algorithm>
#include <array>

namespace fundara {

namespace {

// Seven value columns, C to I, stand beside the depths in B; combination 8 starts a second table.
constexpr int kCombinationsPerTable = 7;
constexpr int kTableExtraRows = 8;
// A first data row lies six rows below its table's title.
constexpr int kFirstDataOffset = 6;
// A name longer than this falls back to the prefix alone.
constexpr std::size_t kLongestChartName = 30;
// Excel's limit for the name of a sheet.
constexpr std::size_t kLongestSheetName = 31;
constexpr int kFirstValueColumn = 3;  // C
constexpr int kDepthColumn = 2;       // B

// "Defl. X  LC# 2, 5 & 9"; "... ~ All LCs" for a graph of every position; the
// prefix alone when longer than 30 characters.
std::string GraphName(const std::string& prefix, const std::vector<int16_t>& combinations, bool allPositions)
{
    if (allPositions) return prefix + " ~ All LCs";
    std::string name = prefix + "  LC# ";
    for (std::size_t j = 0; j < combinations.size(); ++j) {
        if (j > 0) name += j + 1 == combinations.size() ? " & " : ", ";
        name += std::to_string(combinations[j]);
    }
    return name.size() > kLongestChartName ? prefix : name;
}

// Worksheets and chart sheets share one set of names in a workbook, so both lists are searched.
bool SheetNameTaken(const sheet::Workbook& workbook, const std::string& name)
{
    return std::any_of(workbook.worksheets.begin(), workbook.worksheets.end(),
                       [&](const sheet::Worksheet& sheet) { return sheet.Name() == name; }) ||
           std::any_of(workbook.chartSheets.begin(), workbook.chartSheets.end(),
                       [&](const sheet::ChartSheet& sheet) { return sheet.name == name; });
}

// `name`, or the first of "name (2)", "name (3)" ... that is free, cut to fit 31 characters.
std::string FreeSheetName(const sheet::Workbook& workbook, const std::string& name)
{
    std::string candidate = name;
    for (int number = 2; SheetNameTaken(workbook, candidate); ++number) {
        const std::string suffix = " (" + std::to_string(number) + ")";
        // Cuts the original name, not the last candidate, so suffixes do not pile up. A
        // 30-character name with " (2)" keeps 27 characters and comes to 31.
        candidate = name.substr(0, kLongestSheetName - suffix.size()) + suffix;
    }
    return candidate;
}

// Positions 1 to 4 filled square, diamond, triangle and circle markers, 5 to 8
// the same hollow, from 9 on none.
sheet::ChartMarker MarkerAt(std::size_t position)
{
    static constexpr std::array<sheet::MarkerShape, 4> kShapes{sheet::MarkerShape::Square, sheet::MarkerShape::Diamond,
                                                               sheet::MarkerShape::Triangle, sheet::MarkerShape::Circle};
    if (position > 8) return {};
    // Position 6 gives shape (6 - 1) % 4 = 1, a diamond, and is hollow because it is above 4.
    return {kShapes[(position - 1) % 4], position > 4};
}

}  // namespace

sheet::ChartSheet& FormatExcelChartAxes(sheet::Workbook& workbook, const std::string& lengthSuffix,
                                        const std::string& title, const std::string& xTitle)
{
    sheet::ChartSheet& chartSheet = workbook.chartSheets.emplace_back();
    sheet::ScatterChart& chart = chartSheet.chart;
    chart.smooth = true;
    chart.title = title;
    chart.xAxis.title = xTitle;
    chart.yAxis.title = "Depth below Grade" + lengthSuffix;
    // Depth grows downwards, so grade is at the top of the chart.
    chart.yAxis.reversed = true;
    for (sheet::ChartAxis* axis : {&chart.xAxis, &chart.yAxis}) axis->majorGridlines = axis->minorGridlines = true;
    return chartSheet;
}

void AddExcelResultChart(ExcelReport& report, const std::string& axis, const std::string& quantityName,
                         const BoundedArray<FlexResults>& results, const ReportGraphSelection& selection,
                         int16_t lastTableTitleRow)
{
    const LateralQuantity* quantity = FindLateralQuantity(quantityName);
    // An unknown quantity name adds no chart and shows no message.
    if (!quantity) return;
    const int16_t code = report.Design().udtDesignParams.iOutUnits;
    const int c = report.Design().iNumAllLoadComb;
    const int n = results[1].iNumNodes;
    // Rounds up: 16 combinations give 22 / 7 = 3 tables. With 21 nodes and the last title on row
    // 158, the first data row is then 158 + 6 - 29 * 2 = 106. No combinations give 0 tables, hence
    // the max below.
    const int tables = (c + kCombinationsPerTable - 1) / kCombinationsPerTable;
    // Continuation tables stand N + 8 rows apart, so the first table's first
    // data row lies that many rows above the last one's for every table before it.
    const int firstDataRow = lastTableTitleRow + kFirstDataOffset - (n + kTableExtraRows) * std::max(tables - 1, 0);
    const std::string prefix = quantity->chartPrefix + axis.substr(0, 1);
    const std::string lengthSuffix = UnitLabel(code, kLateralLengthSuffix);
    const std::string title = LateralResultTitle(*quantity, axis);
    const std::string xTitle = quantity->name + UnitLabel(code, quantity->chartSuffix);
    // The number of places a graph has for combinations. A list that fills them all gets the "All
    // LCs" name.
    const int positions = selection.iGraphCombs.IsAllocated() ? selection.iGraphCombs.UBound(2) : 0;
    const std::string sheetName(kExcelReportSheetName);
    for (int16_t graph = 1; graph <= selection.iNumGraphs; ++graph) {
        const std::vector<int16_t> listed = GraphCombinations(selection, graph);
        std::vector<int16_t> combinations;
        // A number outside 1 to c has no column in the tables, and its series would point at
        // unrelated cells.
        std::copy_if(listed.begin(), listed.end(), std::back_inserter(combinations),
                     [&](int16_t k) { return k >= 1 && k <= c; });
        // Skipped before a sheet is added, so a graph with nothing to plot leaves no empty chart
        // sheet.
        if (combinations.empty()) continue;
        const std::string name =
            FreeSheetName(report.workbook, GraphName(prefix, combinations, static_cast<int>(listed.size()) == positions));
        sheet::ChartSheet& chartSheet = FormatExcelChartAxes(report.workbook, lengthSuffix, title, xTitle);
        chartSheet.name = name;
        // The series share the first table's depth column, including those whose values stand in a
        // later table.
        const sheet::Range depths{firstDataRow, kDepthColumn, firstDataRow + n - 1, kDepthColumn};
        for (std::size_t j = 0; j < combinations.size(); ++j) {
            const int k = combinations[j];
            // Combination 10 gives table 1, the second, and column 3 + 9 % 7 = 5, which is E. With
            // 21 nodes and first data row 106, its values start at row 106 + 29 = 135.
            const int table = (k - 1) / kCombinationsPerTable;
            const int top = firstDataRow + (n + kTableExtraRows) * table;
            const int column = kFirstValueColumn + (k - 1) % kCombinationsPerTable;
            // The marker follows the place in this graph, not the combination number, so one
            // combination can look different in two graphs.
            chartSheet.chart.series.push_back({"Unfactored LC #" + std::to_string(k), sheetName,
                                               {top, column, top + n - 1, column}, depths, MarkerAt(j + 1)});
        }
    }
}

}  // namespace fundara
