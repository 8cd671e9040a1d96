#pragma once
// The printed page of the report worksheet and the header block at its top:
// rows 1 to 3 with the program, its version, the date, the company, the
// engineer and the checker, framed, repeated on every printed page.

#include "spreadsheet/ExcelReport.h"

namespace fundara {

inline constexpr std::string_view kPageSetupError = "There was an error formating the page in Excel.";
// The centred footer: "Page k of n" in Arial Bold.
inline constexpr std::string_view kReportFooter = "&\"Arial,Bold\"Page &P of &N";
inline constexpr double kFirstColumnWidth = 8.38;
inline constexpr double kColumnWidth = 10.33;

// Print titles, footer, margins, portrait one page wide, the report font on
// A1:I500, column widths, no grid lines. False after its message.
bool SetupExcelPage(ExcelReport& report);

// Rows 1 to 3 of the report.
void WriteExcelReportHeader(ExcelReport& report, const sheet::Date& today);

}  // namespace fundara
