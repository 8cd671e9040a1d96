// The printed shaft table read back from its PDF: every number and heading
// word whole on one line, the headings and the title block on every page, the
// paper and its orientation.

#include "InputTestProject.h"
#include "input/ShaftTablePrint.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace fundara {
namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "fundara_input_print_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

QString PdfPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
    return QStringLiteral(FUNDARA_SCREENSHOT_DIR "/") + name;
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page (from 1), as poppler reads it.
QString PageText(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf,
                                             QStringLiteral("-")});
}

struct PdfPages {
    int count = 0;
    double width = 0;   // points
    double height = 0;
};

PdfPages PdfInfo(const QString& pdf)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    PdfPages pages;
    const auto pagesMatch = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    const auto sizeMatch = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (pagesMatch.hasMatch()) pages.count = pagesMatch.captured(1).toInt();
    if (sizeMatch.hasMatch()) {
        pages.width = sizeMatch.captured(1).toDouble();
        pages.height = sizeMatch.captured(2).toDouble();
    }
    return pages;
}

ShaftTableRowTexts Row(const std::string& designation)
{
    return {designation, "4512345.678", "4512300.125", "612345.987", "612399.5", "-1234.56", "3.50", "42.25",
            "0.00", "12345.67"};
}

class ShaftTablePrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
        design.udtProjectInfo.sCoName = "Harbour Consulting";
        design.udtProjectInfo.sProjName = "Substation North";
    }

    // Prints on A4 portrait as the printer dialog leaves it.
    std::string PrintTo(const QString& pdf, const ShaftTablePrintout& printout)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setOutputFileName(pdf);
        return PrintShaftTable(printer, printout);
    }

    ProjectState project = testing::OneDesignProject(0, 0);
};

TEST_F(ShaftTablePrint, NumbersAndHeadingsStayWholeOnTheTitledPage)
{
    const QString pdf = PdfPath(QStringLiteral("ShaftTable_Printed.pdf"));
    const ShaftTablePrintout printout =
        MakeShaftTablePrintout(project, {Row("T1"), Row("Transformer Pier T2"), Row("")}, "2026-12-18");
    EXPECT_EQ(printout.rows.size(), 2u);  // up to the first row without a designation
    ASSERT_EQ(PrintTo(pdf, printout), "");

    const PdfPages pages = PdfInfo(pdf);
    EXPECT_EQ(pages.count, 1);
    // A4 whichever way the table needed it.
    EXPECT_NEAR(std::min(pages.width, pages.height), 595, 1);
    EXPECT_NEAR(std::max(pages.width, pages.height), 842, 1);
    const QString text = PageText(pdf, 1);
    for (const char* whole : {"4512345.678", "4512300.125", "612345.987", "612399.5", "-1234.56", "12345.67",
                              "Designation", "Coordinate", "Diameter", "Cost", "Harbour Consulting",
                              "Substation North", "SHAFT TABLE", "Date: 2026-12-18", "Page 1 of 1"})
        EXPECT_TRUE(text.contains(QLatin1String(whole))) << whole << "\n" << text.toStdString();
    // The coordinates and the top elevation say their unit: eight "(Ft)" headings.
    EXPECT_EQ(text.count(QStringLiteral("(Ft)")), 8) << text.toStdString();
}

TEST_F(ShaftTablePrint, WideTablesTurnTheTableLandscapeOrTakeASmallerType)
{
    QPrinter printer(QPrinter::HighResolution);
    // A PDF printer, as the program's "Print to File (PDF)": the same metrics
    // on every machine, whatever printers it has.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const ShaftTablePrintout narrow =
        MakeShaftTablePrintout(project, {{"A", "1", "2", "3", "4", "5", "3", "40", "0", "100"}}, "");
    const ShaftTablePageSetting portrait = FitShaftTable(printer, narrow);
    EXPECT_EQ(portrait.orientation, QPageLayout::Portrait);
    EXPECT_TRUE(portrait.fits);

    // Wider than a portrait page at the largest type, in any font.
    const ShaftTablePrintout wide =
        MakeShaftTablePrintout(project, {Row("Transformer Pier T2 at the north end of the substation yard")}, "");
    const ShaftTablePageSetting turned = FitShaftTable(printer, wide);
    EXPECT_TRUE(turned.orientation == QPageLayout::Landscape || turned.fontPoints < portrait.fontPoints);
    EXPECT_TRUE(turned.fits);

    // A designation longer than any page: it wraps, the numbers do not.
    std::string endless = "Pier";
    for (int k = 0; k < 40; ++k) endless += " of the north transformer yard beside the access road";
    const ShaftTablePrintout longName = MakeShaftTablePrintout(project, {Row(endless)}, "");
    EXPECT_FALSE(FitShaftTable(printer, longName).fits);
    const QString pdf = PdfPath(QStringLiteral("ShaftTable_LongDesignation.pdf"));
    ASSERT_EQ(PrintTo(pdf, longName), "");
    const QString text = PageText(pdf, 1);
    for (const char* whole : {"4512345.678", "612345.987", "-1234.56", "12345.67"})
        EXPECT_TRUE(text.contains(QLatin1String(whole))) << whole << "\n" << text.toStdString();
}

TEST_F(ShaftTablePrint, EveryPageCarriesTheTitleBlockAndTheHeadings)
{
    std::vector<ShaftTableRowTexts> rows;
    for (int k = 1; k <= 150; ++k) rows.push_back(Row("P" + std::to_string(k)));
    const QString pdf = PdfPath(QStringLiteral("ShaftTable_ManyRows.pdf"));
    ASSERT_EQ(PrintTo(pdf, MakeShaftTablePrintout(project, rows, "2026-12-18")), "");
    const PdfPages pages = PdfInfo(pdf);
    ASSERT_GE(pages.count, 2);
    QString all;
    for (int page = 1; page <= pages.count; ++page) {
        const QString text = PageText(pdf, page);
        all += text;
        for (const QString& expected : {QStringLiteral("Designation"), QStringLiteral("Substation North"),
                                        QStringLiteral("Page %1 of %2").arg(page).arg(pages.count)})
            EXPECT_TRUE(text.contains(expected)) << "page " << page << ": " << expected.toStdString();
    }
    // Every row printed once.
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("\\bP150\\b"))));
    EXPECT_EQ(all.count(QStringLiteral("4512345.678")), 150);
}

TEST_F(ShaftTablePrint, APrintThatCannotBeWrittenSaysWhy)
{
    const QString pdf = QDir::temp().filePath(QStringLiteral("no folder of this name/Shaft Table.pdf"));
    const std::string failure = PrintTo(pdf, MakeShaftTablePrintout(project, {Row("T1")}, ""));
    EXPECT_NE(failure.find("does not exist"), std::string::npos) << failure;
}

}  // namespace
}  // namespace fundara
