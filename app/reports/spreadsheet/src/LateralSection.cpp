/*
 * Writes one lateral quantity of the report as tables and charts, first for the X axis and then
 * for the Z axis. A direction takes as many tables as its load combinations need, seven to a
 * table, and offset carries the number already written from one table to the next until it comes
 * back as 0. The two row counters belong to the caller and move down with the tables, so the
 * directions must run in order. A table that returns false ends the section at once.
 */
#include "spreadsheet/LateralSection.h"

#include "core/RuntimeError.h"
#include "spreadsheet/CapacitySection.h"
#include "spreadsheet/LateralCharts.h"
#include "spreadsheet/LateralQuantity.h"
#include "spreadsheet/ReportTables.h"
#include "spreadsheet/ReportValues.h"

#include <algorithm>

namespace fundara {

namespace {

constexpr int16_t kCombinationsPerTable = 7;
// Title, label, headings, units and the empty rows around the data rows.
constexpr int16_t kTableExtraRows = 8;
// A continuation table that would end this many rows or more below the page's
// first row begins a new page.
constexpr int kContinuationPageRows = 50;

// Ends the page before `breakRow`, two rows above `nextRow`: the next table
// keeps its place at `nextRow`, now the page's first row.
void BreakAboveNextTable(ExcelReport& report, int16_t& currentRow, int16_t nextRow, int16_t rows)
{
    // With 20 nodes, a table at row 1 has data down to row 26 at most and the next table starts at
    // row 29, so the break row is 27, the first free row.
    int16_t breakRow = RowSum(nextRow, -2);
    ExcelPageBreak(report, currentRow, breakRow, rows);
}

// The tables of one direction and their charts; the counters come back at
// the row after the last table, on a new page when the direction needed more
// than one table.
bool WriteDirection(ExcelReport& report, int16_t& currentRow, int16_t& nextRow, const std::string& quantity,
                    const std::string& axis, const BoundedArray<FlexResults>& results,
                    const ReportGraphSelection& selection)
{
    // The node count of the first combination sizes the tables of the whole direction, so results
    // must hold an element 1.
    const int16_t n = results[1].iNumNodes;
    const int16_t tableRows = RowSum(n, kTableExtraRows);
    nextRow = RowSum(currentRow, tableRows);
    int16_t offset = 0;
    do {
        if (offset > 0) {
            // If the page and its 29-row table both start at row 1, the next table at row 30 would
            // end 58 rows down, so the page is broken first. With 19 rows the sum is 38 and both
            // tables share the page.
            if (RowSum(nextRow, tableRows) - report.iPageFirstRow >= kContinuationPageRows)
                BreakAboveNextTable(report, currentRow, nextRow, tableRows);
            else
                currentRow = nextRow;
            nextRow = RowSum(currentRow, tableRows);
        }
        if (!WriteExcelLateralTable(report, axis, quantity, results, currentRow, offset)) return false;
    } while (offset != 0);
    // The chart comes before the counters move on, while currentRow is still the first row of the
    // last table.
    if (selection.iNumGraphs >= 1) AddExcelResultChart(report, axis, quantity, results, selection, currentRow);
    if (report.Design().iNumAllLoadComb > kCombinationsPerTable)
        BreakAboveNextTable(report, currentRow, nextRow, tableRows);
    else
        currentRow = nextRow;
    return true;
}

}  // namespace

std::string LateralSectionError(const std::string& quantity)
{
    return "There was an error writing the " + quantity + " of the lateral analysis to the report.";
}

bool WriteExcelLateralTable(ExcelReport& report, const std::string& axis, const std::string& quantityName,
                            const BoundedArray<FlexResults>& results, int16_t firstRow, int16_t& offset)
{
    const LateralQuantity* quantity = FindLateralQuantity(quantityName);
    if (!quantity) throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "no lateral quantity " + quantityName);
    // Checked before any cell of the table is written, so a refused table leaves no partial rows.
    if (offset > kMaxCombinationsBefore) {
        ShowIncompleteReport(report);
        offset = 0;
        return false;
    }
    sheet::Worksheet& sheet = report.Sheet();
    const int16_t code = report.Design().udtDesignParams.iOutUnits;
    const int16_t c = report.Design().iNumAllLoadComb;
    // Sixteen combinations give three tables of 7, 7 and 2 value columns. With none, m is 0 and
    // just the two left columns remain.
    const int m = std::clamp(c - offset, 0, int{kCombinationsPerTable});
    const int16_t r = firstRow;
    const FlexResults& first = results[1];
    const int16_t nodes = first.iNumNodes;

    WriteSectionTitle(sheet, r, LateralResultTitle(*quantity, axis) + (offset > 0 ? "  (Cont.)" : ""));
    WriteCombinationsLabel(sheet, r, m);
    sheet.SetText(r + 3, 1, quantity->perElement ? "Element" : "Node");
    sheet.SetText(r + 3, 2, quantity->perElement ? "Mid-Depth" : "Depth");
    const std::string valueLabel = UnitLabel(code, quantity->valueLabel);
    for (int j = 1; j <= m; ++j) {
        sheet.SetText(r + 3, j + 2, "LC #" + std::to_string(offset + j));
        if (!valueLabel.empty()) sheet.SetText(r + 4, j + 2, valueLabel);
    }
    if (const std::string depthLabel = UnitLabel(code, kLateralDepthLabel); !depthLabel.empty())
        sheet.SetText(r + 4, 2, depthLabel);
    int16_t units = RowSum(r, 4);
    FormatExcelTable(report, units, static_cast<int16_t>(m + 2));
    sheet.SetHorizontal({r + 3, 1, r + 3, 1}, sheet::HorizontalAlignment::Right);
    // The range begins at the empty row under the units; the first data row is r + 6.
    const sheet::Range data{r + 5, 1, RowSum(r + 5, nodes), m + 2};
    sheet.SetFontSize(data, 8);
    sheet.SetHorizontal(data, sheet::HorizontalAlignment::Right);

    const int16_t rows = LateralTableRows(*quantity, first);
    for (int16_t i = 1; i <= rows; ++i) {
        const int row = RowSum(r + 5, i);
        sheet.SetNumber(row, 1, i);
        sheet::WritePatternValue(sheet, row, 2, LateralRowDepth(*quantity, first, i), quantity->depthPattern);
        // The results are counted from 1 across all tables, so offset + j is the combination named
        // in the heading of the column.
        for (int j = 1; j <= m; ++j)
            sheet::WritePatternValue(sheet, row, j + 2, quantity->value(results[offset + j], i),
                                     quantity->valuePattern);
    }
    // For 16 combinations offset runs 0, 7, 14 and then 0, which ends the caller's loop. Exactly 7
    // give 0 at once, so no empty continuation table follows.
    offset = c - offset > kCombinationsPerTable ? RowSum(offset, kCombinationsPerTable) : 0;
    return true;
}

bool WriteExcelLateralSection(ExcelReport& report, int16_t& currentRow, int16_t& nextRow, const std::string& quantity,
                              const ReportGraphGroup& graphs)
{
    // A direction that ran out of room for combinations has shown its own message.
    return GuardedSection(report, LateralSectionError(quantity), [&] {
        const ProjectState& project = report.project;
        if (!WriteDirection(report, currentRow, nextRow, quantity, "X-Axis", project.udtAllFlexResultsX,
                            graphs.udtAllX) ||
            !WriteDirection(report, currentRow, nextRow, quantity, "Z-Axis", project.udtAllFlexResultsZ,
                            graphs.udtAllZ))
            return false;
        nextRow = currentRow;
        return true;
    });
}

}  // namespace fundara
