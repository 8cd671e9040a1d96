/*
 * Turns the project's shaft table into rows of texts for a grid and turns edited texts back into
 * stored numbers. FillShaftTable gives the stored rows or, while none are stored, one row offered
 * from the current design. ApplyShaftTable goes the other way and parses everything before it
 * touches the project. Text rows count from zero while stored rows count from one, and an empty
 * designation marks the end of the table in both directions.
 */
#include "input/ShaftTableContent.h"

#include "input/BoxNumbers.h"
#include "model/FieldMessages.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "model/NumberFormat.h"
#include "model/UnitConversion.h"

namespace fundara {
namespace {

constexpr std::array<std::string_view, kShaftTableColumns> kColumnNames = {
    "Shaft Designation", "North Coordinate", "South Coordinate", "West Coordinate", "East Coordinate",
    "Top of Shaft Elev", "Shaft Diameter",   "Shaft Length",     "Bell Height",     "Cost"};

std::string UnitText(int16_t outputUnits)
{
    if (outputUnits == UnitSystem::English) return "(Ft)";
    if (outputUnits == UnitSystem::Metric || outputUnits == UnitSystem::SI) return "(M)";
    return "";
}

// Feet or metres in one metre; 0 for an unknown unit system.
float LengthFactor(int16_t outputUnits)
{
    if (outputUnits == UnitSystem::English) return ConvertValueFromSI(1, "Foot");
    if (outputUnits == UnitSystem::Metric || outputUnits == UnitSystem::SI) return 1;
    return 0;
}

const DesignParameterRecord* CurrentParams(const ProjectState& project)
{
    const auto& designs = project.udtShafts.udtShaft;
    return designs.Contains(project.iCurrentShaft) ? &designs[project.iCurrentShaft].udtDesignParams : nullptr;
}

class CellWriter {
public:
    explicit CellWriter(int16_t decimals) : pattern_(NumberFormatFor(decimals)) {}
    std::string Number(double value) const { return FormatNumber(value, pattern_); }

private:
    std::string pattern_;
};

ShaftTableRowTexts StoredRow(const ProjectState& project, int32_t i, const CellWriter& cells)
{
    const ShaftTableRow& row = project.udtShaftTable.udtRows[i];
    const ShaftTableColumnsRecord& columns = project.udtShaftTableCols;
    ShaftTableRowTexts texts;
    texts[0] = row.sColumn1;
    // The four coordinates go through SingleToText and so do not follow the number of decimals set
    // for display, unlike the columns below.
    texts[1] = SingleToText(row.rColumn2);
    texts[2] = SingleToText(row.rColumn3);
    texts[3] = SingleToText(row.rColumn4);
    texts[4] = SingleToText(row.rColumn5);
    texts[5] = cells.Number(row.rColumn6);
    // The side array may not reach this row; the cell then stays empty.
    if (columns.rRowShaftDia.Contains(i)) texts[6] = cells.Number(columns.rRowShaftDia[i]);
    texts[7] = cells.Number(row.rShaftLength);
    texts[8] = cells.Number(row.rBellHeight);
    if (columns.rRowColumn10.Contains(i)) texts[9] = cells.Number(columns.rRowColumn10[i]);
    return texts;
}

// The first row, offered from the current design's last run (SI working copy).
ShaftTableRowTexts OfferedRow(const ProjectState& project, const DesignParameterRecord& params,
                              const CellWriter& cells)
{
    ShaftTableRowTexts texts;
    const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    texts[0] = std::string(TrimBlanks(design.sShaftName));
    const auto& working = project.udtShaftsSI.udtShaft;
    if (working.Contains(project.iCurrentShaft)) {
        const ShaftRecord& si = working[project.iCurrentShaft];
        const float f = LengthFactor(params.iOutUnits);
        // The product is formed in double and narrowed to float once. With 100 m grade elevation
        // and 0.5 m above grade, output in feet gives 100.5 times about 3.2808, roughly 329.72.
        auto converted = [&](double metres) { return cells.Number(static_cast<float>(f * metres)); };
        // The column names the top of the shaft: grade elevation plus the
        // shaft's height above grade, in the same unit as the other lengths.
        texts[5] = converted(double(si.rGradeElevation) + si.rHtAboveGrade);
        texts[6] = converted(si.rShaftDia);
        // The shaft length excludes the bell: 12 m in total with a 1.5 m bell gives 10.5 here and
        // 1.5 in the next column for metric output.
        texts[7] = converted(double(si.rTotalLength) - si.rLenBell);
        texts[8] = converted(si.rLenBell);
    }
    const BoundedArray<float>& costs = project.udtShaftTableCols.rRowColumn10;
    if (costs.Contains(project.iCurrentShaft)) texts[9] = cells.Number(costs[project.iCurrentShaft]);
    return texts;
}

std::string RefusalMessage(const std::string& text, int row, int column)
{
    return "The entry \"" + text + "\" in row " + std::to_string(row + 1) + " of the column \"" +
           std::string(kColumnNames[static_cast<size_t>(column)]) + "\" is not a number.\r" +
           "Please enter a valid value.";
}

// How many rows from the top carry a designation.
size_t DesignatedRows(const std::vector<ShaftTableRowTexts>& rows)
{
    // Rows past the table's capacity are ignored, and so is everything below the first gap:
    // designations A, B, empty, D count as 2.
    const size_t limit = std::min(rows.size(), size_t(kShaftTableRows));
    size_t count = 0;
    while (count < limit && !rows[count][0].empty()) ++count;
    return count;
}

}  // namespace

std::array<std::string, kShaftTableColumns> ShaftTableHeaders(int16_t outputUnits)
{
    std::array<std::string, kShaftTableColumns> headers;
    for (size_t i = 0; i < headers.size(); ++i) headers[i] = std::string(kColumnNames[i]);
    const std::string unit = UnitText(outputUnits);
    // Only the diameter, length and bell height name their unit on the grid; the printed headings
    // add it to indices 1 to 5 as well, and the cost at 9 gets none in either.
    for (size_t i = 6; i <= 8; ++i) headers[i] += "\r" + unit;
    return headers;
}

std::array<std::string, kShaftTableColumns> ShaftTablePrintHeaders(int16_t outputUnits)
{
    std::array<std::string, kShaftTableColumns> headers = ShaftTableHeaders(outputUnits);
    const std::string unit = UnitText(outputUnits);
    if (!unit.empty())
        for (size_t i = 1; i <= 5; ++i) headers[i] += "\r" + unit;
    return headers;
}

std::vector<ShaftTableRowTexts> FillShaftTable(const ProjectState& project)
{
    std::vector<ShaftTableRowTexts> rows;
    const DesignParameterRecord* params = CurrentParams(project);
    if (!params) return rows;
    const CellWriter cells(params->iDecimalDisplay);
    const ShaftTableRecord& table = project.udtShaftTable;
    // A count of zero means that nothing has been stored yet, so the design's own figures are
    // offered. ApplyShaftTable sets a count even when no row is designated, after which this offer
    // is no longer made.
    if (table.iNumRows == 0) {
        rows.push_back(OfferedRow(project, *params, cells));
        return rows;
    }
    // After an apply the count is the table's capacity, not the number of filled rows, so the loop
    // relies on the first empty designation to stop. Contains guards against a count larger than
    // the array.
    for (int32_t i = 1; i <= table.iNumRows && table.udtRows.Contains(i); ++i) {
        if (table.udtRows[i].sColumn1.empty()) break;
        rows.push_back(StoredRow(project, i, cells));
    }
    return rows;
}

std::optional<ShaftTableCell> ApplyShaftTable(const std::vector<ShaftTableRowTexts>& rows, ProjectState& project,
                                              MessageService& messages)
{
    const size_t stored = DesignatedRows(rows);
    // First pass: all numbers are parsed into this buffer, so a refused entry leaves the project
    // untouched. Slot 0 of each row stays unused because the designation is text.
    std::vector<std::array<float, kShaftTableColumns>> values(stored);
    for (size_t r = 0; r < stored; ++r) {
        for (int c = 1; c < kShaftTableColumns; ++c) {
            const std::string& text = rows[r][static_cast<size_t>(c)];
            const std::optional<double> value = FieldNumber(TrimBlanks(text));
            if (!value) {
                // For the text abc at r = 2 and c = 6 the message speaks of row 3 and Shaft
                // Diameter, while the returned cell keeps the zero-based pair.
                messages.Show(RefusalMessage(text, int(r), c));
                return ShaftTableCell{int(r), c};
            }
            values[r][static_cast<size_t>(c)] = static_cast<float>(*value);
        }
    }

    ShaftTableRecord& table = project.udtShaftTable;
    ShaftTableColumnsRecord& columns = project.udtShaftTableCols;
    table.iNumRows = kShaftTableRows;
    table.udtRows.Redim(0, kShaftTableRows);
    columns.rRowShaftDia.Redim(0, kShaftTableRows);
    columns.rRowColumn10.Redim(0, kShaftTableRows);
    for (size_t r = 0; r < stored; ++r) {
        const int32_t i = int32_t(r) + 1;
        const auto& v = values[r];
        // The initialiser skips v[6] and v[9]: diameter and cost are kept outside the row record,
        // in the side arrays at the same index.
        table.udtRows[i] = ShaftTableRow{rows[r][0], v[1], v[2], v[3], v[4], v[5], v[7], v[8]};
        columns.rRowShaftDia[i] = v[6];
        columns.rRowColumn10[i] = v[9];
    }
    return std::nullopt;
}

}  // namespace fundara
