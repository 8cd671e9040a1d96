#pragma once
// How the report's values become cells. A value shown through a number
// pattern is stored as the number its shown text reads as, with the pattern as
// the cell's number format, so that the sheet shows what the report means and
// still computes with it (12.345 through "###0.00" holds 12.35). A value in
// general form holds the number of its text of at most seven significant
// digits (0.65f holds 0.65, not 0.649999976). Texts of the project (names,
// descriptions) are always text cells: "=1+1" is no formula and "00123" no
// number.

#include "spreadsheet/SheetModel.h"

#include <string>
#include <string_view>

namespace fundara::sheet {

void WritePatternValue(Worksheet& sheet, int row, int column, double value, std::string_view pattern);
void WriteGeneralValue(Worksheet& sheet, int row, int column, float value);
void WriteProjectText(Worksheet& sheet, int row, int column, std::string text);

}  // namespace fundara::sheet
