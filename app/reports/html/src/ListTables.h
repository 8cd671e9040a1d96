#pragma once
// The list tables of the design as entered (soil layers, load cases,
// combinations): a navy header cell per column and one row per item with both
// row comments, its number centred, its name on the left and its values on
// the right in two decimals.

#include "reports/html/HtmlTableForm.h"

#include <string>
#include <string_view>

namespace fundara::html {

// "<TH BGCOLOR = navy> <FONT COLOR = white>" directly followed by `text`.
inline std::string NavyHeader(std::string_view text)
{
    return "<TH BGCOLOR = navy> <FONT COLOR = white>" + std::string(text);
}

inline void OpenListRow(HtmlLines& out, int row)
{
    out.Add("<TR>");
    out.Add(std::string(kRowStart));
    out.Cell(kCenterCell, std::to_string(row));
}

inline void CloseListRow(HtmlLines& out)
{
    out.Add("</TR>");
    out.Add(std::string(kRowEnd));
}

}  // namespace fundara::html
