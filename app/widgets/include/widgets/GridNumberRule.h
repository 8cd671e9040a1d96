#pragma once
// The number rule of every numeric box, for a grid's value cells: only the
// keys of a number can be typed, and a text that is still no number ("-",
// "1-2", "1.2.3", a decimal comma's "2827,5"), typed or pasted, is refused
// with one message naming the cell by `cellName` (its row and column
// captions). The cell keeps what it held, the refused text comes back in its
// editor, and a pasted block is taken whole or not at all (TableGrid's cell
// check). `mayBeNegative` is for the values measured in a direction (loads,
// load factors, coordinates); a size, an area or a weight is never below 0.

#include <functional>
#include <string>

namespace fundara {

class MessageService;
class TableGrid;

void TakeOnlyNumbers(TableGrid& grid, MessageService& messages, std::function<std::string(int col, int row)> cellName,
                     bool mayBeNegative = true);

}  // namespace fundara
