#include "spreadsheet/ReportValues.h"

#include "core/Numbers.h"

#include <algorithm>

namespace fundara::sheet {

namespace {

// The number a shown text stands for: grouping commas dropped, a trailing
// percent sign divides by 100.
std::optional<double> ShownNumber(std::string text)
{
    std::erase(text, ',');
    const bool percent = !text.empty() && text.back() == '%';
    if (percent) text.pop_back();
    const std::optional<double> number = ReadWholeNumber(text);
    if (!number) return std::nullopt;
    return percent ? *number / 100 : *number;
}

}  // namespace

void WritePatternValue(Worksheet& sheet, int row, int column, double value, std::string_view pattern)
{
    const std::string shown = FormatNumber(value, pattern);
    if (const std::optional<double> number = ShownNumber(shown))
        sheet.SetNumber(row, column, *number, std::string(pattern));
    else
        sheet.SetText(row, column, shown);
}

void WriteGeneralValue(Worksheet& sheet, int row, int column, float value)
{
    const std::string shown = SingleToText(value);
    if (const std::optional<double> number = ReadWholeNumber(shown))
        sheet.SetNumber(row, column, *number);
    else
        sheet.SetText(row, column, shown);
}

void WriteProjectText(Worksheet& sheet, int row, int column, std::string text)
{
    sheet.SetText(row, column, std::move(text));
}

}  // namespace fundara::sheet
