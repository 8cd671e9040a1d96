#pragma once
// The printed shaft table: a title block on every page (company, project,
// "SHAFT TABLE", the date, the page), the column headings repeated on every
// page, and the filled rows. A number is never broken across lines: every
// column is as wide as its widest text, and a table too wide for the page in
// portrait turns the page to landscape and then takes a smaller type.

#include "input/ShaftTableContent.h"

#include <QPageLayout>

#include <string>
#include <vector>

class QPrinter;

namespace fundara {

struct ShaftTablePrintout {
    std::string companyName;
    std::string projectName;
    std::string dateText;
    // A heading's lines are separated by '\r', as the grid's are.
    std::array<std::string, kShaftTableColumns> headers;
    std::vector<ShaftTableRowTexts> rows;  // up to the first without a designation
};

// The printout of the page's rows for the current design of `project`.
ShaftTablePrintout MakeShaftTablePrintout(const ProjectState& project, const std::vector<ShaftTableRowTexts>& rows,
                                          std::string dateText);

// How the table is set on the printer's paper.
struct ShaftTablePageSetting {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double fontPoints = 0;
    // Whether every column holds its widest text on one line; when not even the
    // smallest type fits, the designation column wraps its words.
    bool fits = false;
};

ShaftTablePageSetting FitShaftTable(QPrinter& printer, const ShaftTablePrintout& printout);

// Prints the table on `printer` (set up by the printer dialog); empty when it
// was printed, else why not, in words for the user.
std::string PrintShaftTable(QPrinter& printer, const ShaftTablePrintout& printout);

}  // namespace fundara
