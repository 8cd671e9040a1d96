/*
 * Sets up the printed page of the report, writes the heading in its first three rows and gives the
 * chart sheets matching paper and a footer. The chart sheets copy paper and margins from the
 * report's sheet, so that page must be set up first and the charts must already exist. Project
 * names pass through an escaping step before they enter a footer, where an ampersand has a meaning
 * of its own.
 */
#include "spreadsheet/ReportPage.h"

#include "settings/ProgramMessage.h"
#include "settings/SettingsKeys.h"
#include "shell/ProgramVersion.h"

#include <QLocale>

namespace fundara {

namespace {

using sheet::HorizontalAlignment;

constexpr int kReportColumns = 9;  // A to I

int DesktopPaperSize()
{
    // Only the US system selects Letter; metric locales and the UK imperial system get A4.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? sheet::kLetterPaper
                                                                                 : sheet::kA4Paper;
}

// A project text inside a page header or footer: its ampersands doubled (a
// single one starts a code), at most 100 bytes cut at a whole character.
std::string FooterText(std::string text)
{
    constexpr std::size_t kLongest = 100;
    // The limit applies before the ampersands are doubled, so the returned text can be longer than
    // 100 bytes.
    if (text.size() > kLongest) {
        // UTF-8 continuation bytes have 10 as their top bits. If byte 100 is the second half of a
        // character that began at byte 99, the cut moves back to 99 and the whole character is
        // dropped.
        std::size_t end = kLongest;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.resize(end);
    }
    std::string escaped;
    for (const char c : text) {
        escaped += c;
        // A name such as R&D becomes R&&D, which prints as R&D.
        if (c == '&') escaped += '&';
    }
    return escaped;
}

}  // namespace

void SetReportPaper(sheet::PageSetup& page)
{
    page.paperSize = DesktopPaperSize();
    page.landscape = false;
    page.margins = sheet::Margins{0.75, 0.75, 1.0, 1.0, 0.5, 0.5};
}

bool SetupExcelPage(ExcelReport& report)
{
    sheet::Worksheet& sheet = report.Sheet();
    sheet::PageSetup& page = sheet.Page();
    // These are the rows the report header fills, so the heading is repeated on the printed pages.
    page.repeatRows = {{1, 3}};
    page.centerFooter = std::string(kReportFooter);
    page.printGridlines = false;
    SetReportPaper(page);
    // One page wide, with a height of 0 leaving the number of pages down open, so a long report is
    // not shrunk to fit.
    page.fitWidth = 1;
    page.fitHeight = 0;
    sheet::CellFormat reportFont;
    reportFont.font = sheet::Font{"Arial", 8};
    // Every cell of the report and the columns A to I carry the report font,
    // so the empty cells of A1:I500 show it too.
    sheet.SetDefaultFormat(reportFont);
    sheet.SetColumnWidth(1, 1, kFirstColumnWidth);
    sheet.SetColumnWidth(2, kReportColumns, kColumnWidth);
    page.showGridlines = false;
    return true;
}

void PrintChartsOnTheReportsPaper(ExcelReport& report)
{
    const sheet::PageSetup& page = report.Sheet().Page();
    const ShaftRecord& design = report.Design();
    // The leading code selects the font and needs its single ampersand, so the names are escaped
    // one by one and not the finished footer.
    const std::string footer = "&\"Arial,Bold\"" + FooterText(design.udtProjectInfo.sProjName) + " - " +
                               FooterText(design.sShaftName);
    for (sheet::ChartSheet& chart : report.workbook.chartSheets)
        chart.page = {page.paperSize, page.margins, false, footer};
}

void WriteExcelReportHeader(ExcelReport& report, const sheet::Date& today)
{
    sheet::Worksheet& sheet = report.Sheet();
    const ProjectInfoRecord& info = report.Design().udtProjectInfo;
    // Aligned right, a label stands close to its value in the next column.
    const auto label = [&](int row, int column, const char* text) {
        sheet.SetText(row, column, text);
        sheet.SetBold({row, column, row, column});
        sheet.SetHorizontal({row, column, row, column}, HorizontalAlignment::Right);
    };
    const auto bold = [&](int row, int column) { sheet.SetBold({row, column, row, column}); };
    sheet.SetText(1, 1, std::string(settings::kApplicationName));
    bold(1, 1);
    label(1, 4, "Version:");
    sheet.SetText(1, 5, std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                            std::to_string(kVersionRevision));
    bold(1, 5);
    label(1, 8, "Date:");
    sheet.SetDate(1, 9, today);
    bold(1, 9);
    // Centred, the date keeps clear of the frame's right edge.
    sheet.SetHorizontal({1, 9, 1, 9}, HorizontalAlignment::Center);
    sheet.SetText(3, 1, info.sCoName);
    bold(3, 1);
    label(3, 4, "Engineer:");
    sheet.SetText(3, 5, info.sEngineer);
    label(3, 7, "Checker:");
    sheet.SetText(3, 8, info.sChecker);
    // Drawn around rows 1 to 3 and all nine report columns, with row 2 left empty between the two
    // lines of text.
    sheet.SetOutline({1, 1, 3, kReportColumns}, sheet::BorderLine::Medium);
}

}  // namespace fundara
