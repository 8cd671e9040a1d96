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

// The report's paper: the paper of this desktop's locale (Letter where US
// customary units are the measure, A4 elsewhere), portrait, margins of 0.75 in
// left and right, 1 in top and bottom, 0.5 in to the header and the footer.
void SetReportPaper(sheet::PageSetup& page);

// Print titles, footer, the report's paper, margins, portrait one page wide,
// the report font on A1:I500, column widths, no grid lines. False after its
// message.
bool SetupExcelPage(ExcelReport& report);

// Every chart sheet of the workbook prints portrait on the report worksheet's
// paper and margins, with the project's and the design's names as its footer.
void PrintChartsOnTheReportsPaper(ExcelReport& report);

// Rows 1 to 3 of the report.
void WriteExcelReportHeader(ExcelReport& report, const sheet::Date& today);

}  // namespace fundara
