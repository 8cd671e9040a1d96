#include "spreadsheet/ReportTables.h"

#include <algorithm>

namespace fundara {

namespace {

constexpr int kHeaderColumns = 10;  // A to J, whatever the table's width
constexpr double kUnitsRowGrowth = 1.2;

}  // namespace

void FormatExcelTable(ExcelReport& report, int16_t& row, int16_t lastColumn)
{
    sheet::Worksheet& sheet = report.Sheet();
    const int units = row;
    if (units >= 1 && lastColumn >= 1) {
        const sheet::Range rule{units, 1, units, lastColumn};
        sheet.SetTopBorder(rule, sheet::BorderLine::Thin);
        sheet.SetBottomBorder(rule, sheet::BorderLine::Double);
        sheet.SetRowHeight(units, sheet.RowHeight(units) * kUnitsRowGrowth);
    }
    if (units - 1 >= 1) {
        const sheet::Range header{units - 1, 1, units, kHeaderColumns};
        sheet.SetHorizontal(header, sheet::HorizontalAlignment::Center);
        sheet.SetFontSize(header, 8);
        sheet.SetBold(header);
    }
    if (units - 2 >= 1) sheet.SetHorizontal({units - 2, 1, units - 1, 1}, sheet::HorizontalAlignment::Left);
    row = RowSum(units, 1);
}

void IncrementCounter(int16_t& row) { row = RowSum(row, 1); }

void WriteSectionTitle(sheet::Worksheet& sheet, int row, const std::string& title)
{
    sheet.SetText(row, 1, title);
    const sheet::Range cell{row, 1, row, 1};
    sheet.SetBold(cell);
    sheet.SetFontSize(cell, 10);
    sheet.SetFontColor(cell, kSectionTitleColor);
}

std::string UnitLabel(int16_t code, const PerSystem<const char*>& labels)
{
    const std::optional<UnitSystem> system = AsUnitSystem(code);
    return system ? labels.For(*system) : "";
}

void WriteHeaderRow(sheet::Worksheet& sheet, int row, int firstColumn, std::initializer_list<std::string> texts)
{
    int column = firstColumn;
    for (const std::string& text : texts) {
        if (!text.empty()) sheet.SetText(row, column, text);
        ++column;
    }
}

void WriteCombinationsLabel(sheet::Worksheet& sheet, int titleRow, int count)
{
    constexpr int kFirstColumn = 3;  // C
    const int last = kFirstColumn + count - 1;
    const sheet::Range label = count >= 3 ? sheet::Range{titleRow + 2, kFirstColumn, titleRow + 2, last}
                                          : sheet::Range{titleRow + 1, kFirstColumn, titleRow + 2, 5};
    sheet.Merge(label);
    sheet.SetText(label.firstRow, kFirstColumn, "Unfactored Load Combinations");
    const sheet::Range text{label.firstRow, kFirstColumn, label.firstRow, kFirstColumn};
    sheet.SetBold(text);
    sheet.SetFontSize(text, 8);
    sheet.SetHorizontal(text, sheet::HorizontalAlignment::Center);
    if (count > 0) sheet.SetBottomBorder({titleRow + 2, kFirstColumn, titleRow + 2, last}, sheet::BorderLine::Thin);
}

void FormatValueBlock(sheet::Worksheet& sheet, const sheet::Range& range, const std::string& pattern)
{
    if (range.lastRow < range.firstRow) return;
    sheet.SetHorizontal(range, sheet::HorizontalAlignment::Right);
    sheet.SetFontSize(range, 8);
    sheet.SetBold(range, false);
    sheet.SetNumberFormat(range, pattern);
}

void FormatLabelBlock(sheet::Worksheet& sheet, const sheet::Range& range)
{
    if (range.lastRow < range.firstRow) return;
    sheet.SetHorizontal(range, sheet::HorizontalAlignment::Left);
    sheet.SetFontSize(range, 8);
    sheet.SetBold(range, false);
}

void WriteFailureNote(sheet::Worksheet& sheet, int firstRow, int lastRow, const std::string& text)
{
    // About 120 characters of bold 8-point text fill A to I on the page; a
    // line of it takes the default row height.
    constexpr std::size_t kCharactersPerLine = 120;
    const sheet::Range note{firstRow, 1, lastRow, 9};
    sheet.SetText(firstRow, 1, text);
    sheet.Merge(note);
    sheet.SetWrap(note);
    sheet.SetBold(note);
    sheet.SetFontSize(note, 8);
    sheet.SetFontColor(note, kFailureColor);
    const std::size_t lines = (text.size() + kCharactersPerLine - 1) / kCharactersPerLine;
    const int rows = lastRow - firstRow + 1;
    const double height = std::max(sheet::kDefaultRowHeight, static_cast<double>(lines) * sheet::kDefaultRowHeight / rows);
    for (int row = firstRow; row <= lastRow; ++row) sheet.SetRowHeight(row, height);
}

}  // namespace fundara
