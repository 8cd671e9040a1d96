#include "spreadsheet/SheetModel.h"

namespace fundara::sheet {

template <class Change>
void Worksheet::ForEachCell(const Range& range, Change change)
{
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            change(At(row, column).format, row, column);
}

Cell& Worksheet::At(int row, int column)
{
    const auto [place, made] = cells_.try_emplace({row, column});
    if (made)
        place->second.format = defaultFormat_;
    return place->second;
}

const Cell* Worksheet::Find(int row, int column) const
{
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? nullptr : &found->second;
}

void Worksheet::SetText(int row, int column, std::string text) { At(row, column).value = std::move(text); }

void Worksheet::SetNumber(int row, int column, double value, std::string numberFormat)
{
    Cell& cell = At(row, column);
    cell.value = value;
    cell.format.numberFormat = std::move(numberFormat);
}

void Worksheet::SetDate(int row, int column, Date date) { At(row, column).value = date; }

void Worksheet::SetFont(const Range& range, const std::string& name, double size)
{
    ForEachCell(range, [&](CellFormat& format, int, int) {
        format.font.name = name;
        format.font.size = size;
    });
}

void Worksheet::SetBold(const Range& range, bool bold)
{
    ForEachCell(range, [&](CellFormat& format, int, int) { format.font.bold = bold; });
}

void Worksheet::SetFontSize(const Range& range, double size)
{
    ForEachCell(range, [&](CellFormat& format, int, int) { format.font.size = size; });
}

void Worksheet::SetFontColor(const Range& range, int32_t color)
{
    ForEachCell(range, [&](CellFormat& format, int, int) { format.font.color = color; });
}

void Worksheet::SetNumberFormat(const Range& range, const std::string& numberFormat)
{
    ForEachCell(range, [&](CellFormat& format, int, int) { format.numberFormat = numberFormat; });
}

void Worksheet::SetTopBorder(const Range& range, BorderLine line)
{
    ForEachCell(range, [&](CellFormat& format, int, int) { format.top = line; });
}

void Worksheet::SetBottomBorder(const Range& range, BorderLine line)
{
    ForEachCell(range, [&](CellFormat& format, int, int) { format.bottom = line; });
}

void Worksheet::SetHorizontal(const Range& range, HorizontalAlignment alignment)
{
    ForEachCell(range, [&](CellFormat& format, int, int) { format.horizontal = alignment; });
}

void Worksheet::SetWrap(const Range& range, bool wrap)
{
    ForEachCell(range, [&](CellFormat& format, int, int) { format.wrap = wrap; });
}

void Worksheet::SetOutline(const Range& range, BorderLine line)
{
    ForEachCell(range, [&](CellFormat& format, int row, int column) {
        if (row == range.firstRow) format.top = line;
        if (row == range.lastRow) format.bottom = line;
        if (column == range.firstColumn) format.left = line;
        if (column == range.lastColumn) format.right = line;
    });
}

void Worksheet::SetGrid(const Range& range, BorderLine line)
{
    ForEachCell(range, [&](CellFormat& format, int, int) {
        format.top = format.bottom = format.left = format.right = line;
    });
}

void Worksheet::SetColumnWidth(int firstColumn, int lastColumn, double width)
{
    for (int column = firstColumn; column <= lastColumn; ++column)
        columnWidths_[column] = width;
}

std::optional<double> Worksheet::ColumnWidth(int column) const
{
    const auto found = columnWidths_.find(column);
    return found == columnWidths_.end() ? std::nullopt : std::optional<double>(found->second);
}

double Worksheet::RowHeight(int row) const
{
    const auto found = rowHeights_.find(row);
    return found == rowHeights_.end() ? kDefaultRowHeight : found->second;
}

std::string ColumnLetters(int column)
{
    std::string letters;
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters;
}

std::string CellName(int row, int column) { return ColumnLetters(column) + std::to_string(row); }

}  // namespace fundara::sheet
