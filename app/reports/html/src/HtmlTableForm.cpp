#include "reports/html/HtmlTableForm.h"

namespace fundara::html {

void HtmlLines::Heading(std::string_view heading)
{
    Add("<P class = \"TTitle Section\">");
    Add(std::string(heading));
    Add("</P>");
}

void HtmlLines::OpenTable(TableBorder border)
{
    Add("<DIV class=Main ALIGN = CENTER >");
    Add("<!-- start of table definition -->");
    Add(border == TableBorder::Navy
            ? "<TABLE BORDER=1 BORDERCOLORLIGHT = navy BORDERCOLORDARK = navy WIDTH=90% CELLSPACING = 0 >"
            : "<TABLE BORDER=0 WIDTH=90% CELLSPACING = 0 >");
}

void HtmlLines::CloseTable()
{
    Add("</TABLE>");
    Add("<!-- end of table definition -->");
    Add("</DIV>");
}

void HtmlLines::OpenHeaderRow()
{
    Add("<TR>");
    Add("<!-- start of first header row line definition -->");
}

void HtmlLines::CloseHeaderRow(bool endComment)
{
    Add("</TR>");
    if (endComment) Add("<!-- end of header row definition -->");
}

void HtmlLines::Cell(std::string_view tag, std::string_view content)
{
    std::string line(tag);
    line += content;
    line += " </TD>";
    Add(std::move(line));
}

}  // namespace fundara::html
