#pragma once
// The project's shaft table as its grid shows it: ten columns (designation,
// four plan coordinates, top of shaft elevation, diameter, length, bell height
// and cost) and 500 rows, every cell as text. Numbers stand in the table
// exactly as entered; only the row offered from the current design is
// converted, from the SI working copy into the output length unit.

#include "model/MessageService.h"
#include "model/ProjectState.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace fundara {

inline constexpr int kShaftTableColumns = 10;
inline constexpr int kShaftTableRows = 500;

using ShaftTableRowTexts = std::array<std::string, kShaftTableColumns>;

// The header of each column; diameter, length and bell height carry the output
// length unit on a second line ("(Ft)" or "(M)").
std::array<std::string, kShaftTableColumns> ShaftTableHeaders(int16_t outputUnits);
// The headings of the printed table: the coordinates and the top elevation
// carry the output length unit as well, so that the paper says what they are in.
std::array<std::string, kShaftTableColumns> ShaftTablePrintHeaders(int16_t outputUnits);

// Columns 1 to 5 (index 0 to 4) hold text; 6 to 10 hold numbers shown with the
// design's decimals.
inline bool IsShaftTableNumberColumn(int column) { return column >= 5; }

// The rows to show: the stored rows up to the first without a designation, or,
// while the project has no table, one row offered from the current design
// (its name; top of shaft elevation, diameter, length without the bell and
// bell height of the last run, in the output unit; the cost of the last sketch).
std::vector<ShaftTableRowTexts> FillShaftTable(const ProjectState& project);

// Apply: the table becomes the 500 rows of the grid, stored up to the first
// row without a designation. Every other cell must be empty (stored as 0) or
// read as one number; otherwise nothing is stored, the user is told, and the
// answer names the first refused cell (row and column from 0).
struct ShaftTableCell {
    int row;
    int column;
};
std::optional<ShaftTableCell> ApplyShaftTable(const std::vector<ShaftTableRowTexts>& rows, ProjectState& project,
                                              MessageService& messages);

}  // namespace fundara
