#pragma once
// What the report's tables share: the finished look of a table's header
// block, the row counter step, the blue section titles, the unit labels
// chosen by a unit system code, and the value cells of a table.

#include "model/UnitConversion.h"
#include "spreadsheet/ExcelReport.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace fundara {

// Blue, bold, size 10: the title of a section.
inline constexpr int32_t kSectionTitleColor = 0x0000FF;
// What says that a design fails: red, in the same order.
inline constexpr int32_t kFailureColor = 0xFF0000;

// Why a design fails, in bold red size 8 over rows `firstRow` to `lastRow`
// merged across A to I and wrapped, the rows made tall enough that the
// printed page shows every word (a long text in one cell is cut at the
// print area's edge).
void WriteFailureNote(sheet::Worksheet& sheet, int firstRow, int lastRow, const std::string& text);

// Formats the header block whose units row is `row`: a thin rule above and a
// double rule below the units row from A to `lastColumn`, the units row 1.2
// times as tall, rows row - 1 and row centred, bold, size 8 over A to J, and
// A(row - 2):A(row - 1) aligned left. `row` comes back as the row after the
// units row. A step that would address a row above the sheet is passed over.
void FormatExcelTable(ExcelReport& report, int16_t& row, int16_t lastColumn);

// One row on (a counter of 32767 is a run-time overflow).
void IncrementCounter(int16_t& row);

// A section's title at column A of `row`.
void WriteSectionTitle(sheet::Worksheet& sheet, int row, const std::string& title);

// The label of a unit system code; empty for a code outside 0..2.
std::string UnitLabel(int16_t code, const PerSystem<const char*>& labels);

// Texts into `row` from `firstColumn` on, one column each; an empty text leaves its cell alone.
void WriteHeaderRow(sheet::Worksheet& sheet, int row, int firstColumn, std::initializer_list<std::string> texts);

// "Unfactored Load Combinations" over the `count` combination columns from C
// of a table titled at `titleRow`: merged across row title + 2 for three or
// more, else as one cell over C(title + 1):E(title + 2); bold, size 8,
// centred; a thin rule under row title + 2 over the combination columns.
void WriteCombinationsLabel(sheet::Worksheet& sheet, int titleRow, int count);

// A block of values shown through `pattern`, right-aligned, size 8, not bold,
// with the pattern as the cells' number format.
void FormatValueBlock(sheet::Worksheet& sheet, const sheet::Range& range, const std::string& pattern);
// A block of row labels, left-aligned, size 8, not bold.
void FormatLabelBlock(sheet::Worksheet& sheet, const sheet::Range& range);

}  // namespace fundara
