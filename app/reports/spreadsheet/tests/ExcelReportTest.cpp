#include "ReportTestSupport.h"

#include "core/RuntimeError.h"
#include "model/ScriptedFileChooser.h"
#include "model/ScriptedMessageService.h"
#include "spreadsheet/GenerateExcelReport.h"
#include "spreadsheet/ReportLayout.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fundara {
namespace {

using testing::FixedSketchPng;
using testing::ReportProject;

class ExcelReportTest : public ::testing::Test {
public:  // the table of cases arranges the fixture
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("excel-report-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder_);
    }

    ExcelReportServices Services()
    {
        return {project_, messages_, state_, {[this] { return resultsCurrent_; }},
                [this] { ++captures_; return sketch_; },
                [this](const std::filesystem::path& file) { opened_.push_back(file); return true; },
                {}, dialog_, folder_ / "Documents"};
    }
    // The user's answer to the next Save dialog.
    void Answer(const std::filesystem::path& file) { chooser_.QueueFile(file.string()); }
    std::vector<std::filesystem::path> Files() const
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) files.push_back(entry.path());
        return files;
    }

    std::filesystem::path folder_;
    ProjectState project_ = ReportProject();
    ScriptedMessageService messages_;
    ReportState state_;
    bool resultsCurrent_ = true;
    std::optional<std::vector<uint8_t>> sketch_ = FixedSketchPng();
    int captures_ = 0;
    std::vector<std::filesystem::path> opened_;
    ScriptedFileChooser chooser_;
    CommonFileDialog dialog_{chooser_};
};

TEST_F(ExcelReportTest, ProposesTheReportBesideTheProjectAndWritesTheChosenFile)
{
    project_.udtFileHeader.sProjectPath = (folder_ / "Pier 7.fdr").string();
    ExcelReportServices services = Services();
    Answer(folder_ / "Pier 7 Report.xlsx");
    const auto file = GenerateExcelReport(services);
    ASSERT_EQ(chooser_.requests.size(), 1u);
    EXPECT_TRUE(chooser_.requests[0].save);
    EXPECT_EQ(chooser_.requests[0].initialFolder, folder_.string());
    EXPECT_EQ(chooser_.requests[0].fileName, "Pier 7 Report.xlsx");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, folder_ / "Pier 7 Report.xlsx");
    EXPECT_EQ(opened_, std::vector{*file});
    EXPECT_EQ(Files(), std::vector{*file});  // no draft left behind
    EXPECT_EQ(captures_, 1);
    EXPECT_TRUE(messages_.Messages().empty());

    // A second report replaces the file the dialog asked about; a name typed
    // without an extension gets ".xlsx".
    Answer(folder_ / "Pier 7 Report.xlsx");
    EXPECT_EQ(GenerateExcelReport(services), folder_ / "Pier 7 Report.xlsx");
    Answer(folder_ / "pier-seven");
    EXPECT_EQ(GenerateExcelReport(services), folder_ / "pier-seven.xlsx");
    EXPECT_EQ(Files().size(), 2u);
}

TEST_F(ExcelReportTest, AProjectNeverSavedIsProposedInTheDocumentsFolder)
{
    project_.udtFileHeader.sProjectPath.clear();
    ExcelReportServices services = Services();
    EXPECT_FALSE(GenerateExcelReport(services));  // cancelled
    ASSERT_EQ(chooser_.requests.size(), 1u);
    EXPECT_EQ(chooser_.requests[0].initialFolder, (folder_ / "Documents").string());
    EXPECT_EQ(chooser_.requests[0].fileName, "Fundara Report.xlsx");
}

TEST_F(ExcelReportTest, CancelWritesNothing)
{
    ExcelReportServices services = Services();
    EXPECT_FALSE(GenerateExcelReport(services));
    EXPECT_EQ(chooser_.requests.size(), 1u);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(captures_, 0);
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_FALSE(state_.bReportRunning);
}

TEST_F(ExcelReportTest, RefusesWithoutResultsStaleResultsOrASketch)
{
    struct Case {
        const char* name;
        std::function<void(ExcelReportTest&)> arrange;
        std::string message;  // empty: none from the report
    };
    const Case cases[] = {
        {"no results", [](ExcelReportTest& t) { t.project_.flags.bDesignRunDone = 0; },
         "Please run the project to generate a report."},
        {"stale results", [](ExcelReportTest& t) { t.resultsCurrent_ = false; }, ""},
        {"a report running", [](ExcelReportTest& t) { t.state_.bReportRunning = true; }, ""},
        {"no sketch", [](ExcelReportTest& t) { t.sketch_.reset(); },
         "There was an unknown error generating a report in Excel."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExcelReportTest::TearDown();
        ExcelReportTest::SetUp();
        project_ = ReportProject();
        resultsCurrent_ = true;
        state_ = {};
        sketch_ = FixedSketchPng();
        messages_.Clear();
        c.arrange(*this);
        const bool wasRunning = state_.bReportRunning;
        ExcelReportServices services = Services();
        Answer(folder_ / "report.xlsx");
        EXPECT_FALSE(GenerateExcelReport(services));
        EXPECT_TRUE(Files().empty());
        EXPECT_TRUE(opened_.empty());
        EXPECT_EQ(state_.bReportRunning, wasRunning);
        if (c.message.empty()) {
            EXPECT_TRUE(messages_.Messages().empty());
        } else {
            ASSERT_EQ(messages_.Messages().size(), 1u);
            EXPECT_EQ(messages_.Messages()[0].text, c.message);
            EXPECT_EQ(messages_.Messages()[0].title, "Veltrane Fundara");
        }
    }
}

TEST_F(ExcelReportTest, AnUnwritableFolderGivesTheFileAndTheReasonAndNoFile)
{
    // A folder that cannot hold files whoever runs the test: its path passes through a plain file.
    std::ofstream(folder_ / "plain") << "x";
    ExcelReportServices services = Services();
    const std::filesystem::path file = folder_ / "plain" / "reports" / "Pier 7 Report.xlsx";
    Answer(file);
    EXPECT_FALSE(GenerateExcelReport(services));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_NE(messages_.Messages()[0].text.find(file.string()), std::string::npos);
    EXPECT_EQ(Files().size(), 1u);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(ExcelReportTest, ADesktopWithoutAProgramIsTold)
{
    ExcelReportServices services = Services();
    services.openReport = [](const std::filesystem::path&) { return false; };
    Answer(folder_ / "Pier 7 Report.xlsx");
    const auto file = GenerateExcelReport(services);
    ASSERT_TRUE(file);
    EXPECT_TRUE(std::filesystem::exists(*file));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_NE(messages_.Messages()[0].text.find(file->string()), std::string::npos);
}

std::vector<uint8_t> BlankPng(int width, int height, int dotsPerMetre)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

TEST(ExcelSketchTest, TheSketchTakesTheRowsOfItsHeightAtOneScaleWithinColumnsAToI)
{
    // Rows of 11.25 pt are 15 pixels; columns A to I are 64 + 8 x 77 = 680
    // pixels. The sketch stands at row 10 (the page break's row 6 and four
    // more); the print area ends on the row below it.
    struct Case {
        const char* name;
        int width, height, dotsPerMetre;
        double scale;
        int rows;
    };
    const Case cases[] = {
        {"at 0.85: 255 pixels high", 400, 300, 3780, 0.85, 17},
        {"one pixel more takes a row more", 400, 301, 3780, 0.85, 18},
        {"a wide sketch fits columns A to I", 1600, 1190, 3780, 680.0 / 1600, 34},
        {"at 192 dpi it is half as large", 400, 300, 7559, 0.85, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectState project = ReportProject();
        testing::OnlySections(project, {16});
        ScriptedMessageService messages;
        const std::optional<sheet::Workbook> book =
            BuildExcelReport({project, messages, {}, BlankPng(c.width, c.height, c.dotsPerMetre), {2026, 12, 17}});
        ASSERT_TRUE(book);
        const sheet::Worksheet& sheet = book->worksheets[0];
        ASSERT_TRUE(sheet.GetPicture());
        EXPECT_EQ(sheet.GetPicture()->row, 10);
        EXPECT_NEAR(sheet.GetPicture()->xScale, c.scale, 1e-3);
        EXPECT_EQ(sheet.GetPicture()->yScale, sheet.GetPicture()->xScale);
        ASSERT_TRUE(sheet.Page().printArea);
        EXPECT_EQ(*sheet.Page().printArea, (sheet::Range{1, 1, 10 + c.rows, 9}));
    }
}

// A custom report without the sketch prints, like one with it, columns A to
// I only, down to its last row.
TEST_F(ExcelReportTest, AReportWithoutTheSketchHasAPrintAreaDownToItsLastRow)
{
    testing::OnlySections(project_, {1});
    ExcelSectionWriters writers;
    writers.project = [](ExcelReport& report, int16_t&, int16_t& nextRow) {
        report.Sheet().SetText(40, 2, "last");
        nextRow = 41;
        return true;
    };
    const auto workbook = BuildExcelReport({project_, messages_, writers, std::nullopt, {2026, 1, 2}});
    ASSERT_TRUE(workbook);
    const sheet::PageSetup& page = workbook->worksheets[0].Page();
    ASSERT_TRUE(page.printArea);
    EXPECT_EQ(*page.printArea, (sheet::Range{1, 1, 40, 9}));
    EXPECT_TRUE(page.repeatRows);
}

TEST_F(ExcelReportTest, ALateralSectionAfterABreakOfItsOwnStaysOnItsPage)
{
    project_ = ReportProject({.lateralNodes = 10});
    testing::OnlySections(project_, {10, 11, 12});
    ExcelSectionWriters writers;
    // The deflections end with a page break of their own.
    writers.lateral = [](ExcelReport& report, int16_t& currentRow, int16_t& nextRow, const std::string& quantity,
                         const ReportGraphGroup&) {
        report.Sheet().SetText(currentRow, 1, quantity);
        nextRow = RowSum(currentRow, 18);
        if (quantity == "Deflections") ExcelPageBreak(report, currentRow, nextRow, 0);
        else currentRow = nextRow;
        return true;
    };
    const auto workbook = BuildExcelReport({project_, messages_, writers, std::nullopt, {2026, 1, 2}});
    ASSERT_TRUE(workbook);
    const sheet::Worksheet& sheet = workbook->worksheets[0];
    // Deflections: break before 6, written at 8; their own break before 26;
    // soil pressures at 28 without another; shear forces after a break before 46.
    EXPECT_EQ(sheet.PageBreaksBefore(), (std::vector{6, 26, 46}));
    EXPECT_EQ(std::get<std::string>(sheet.Find(28, 1)->value), "Soil Pressures");
    EXPECT_EQ(std::get<std::string>(sheet.Find(48, 1)->value), "Shear Forces");
}

TEST_F(ExcelReportTest, TheCapacityWriterIsCalledPerBlockEachAfterItsPageTest)
{
    testing::OnlySections(project_, {8});
    ExcelSectionWriters writers;
    std::vector<int16_t> startRows;
    writers.capacity = [&](ExcelReport&, int16_t& currentRow, int16_t& nextRow, int16_t& iCombsWritten) {
        startRows.push_back(currentRow);
        currentRow = nextRow = RowSum(currentRow, 19);
        iCombsWritten = startRows.size() < 3 ? static_cast<int16_t>(5 * startRows.size()) : 0;
        return true;
    };
    const auto workbook = BuildExcelReport({project_, messages_, writers, std::nullopt, {2026, 1, 2}});
    ASSERT_TRUE(workbook);
    // 6 + 19 = 25 and 25 + 19 = 44 fit; 44 + 19 = 63 breaks before 44.
    EXPECT_EQ(startRows, (std::vector<int16_t>{6, 25, 46}));
    EXPECT_EQ(workbook->worksheets[0].PageBreaksBefore(), (std::vector{44}));
}

TEST_F(ExcelReportTest, ARowBeyondSixteenBitsIsAnError)
{
    ExcelSectionWriters writers;
    writers.soilLayers = testing::TitleEndingAt("Soil", 32760);
    writers.appliedLoads = testing::TitleWriter("Loads", 1);
    testing::OnlySections(project_, {2, 4});
    EXPECT_FALSE(BuildExcelReport({project_, messages_, writers, std::nullopt, {2026, 1, 2}}));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, kUnknownExcelReportError);
}

TEST_F(ExcelReportTest, AFailingWriterEndsTheReportWithItsOwnMessageOnly)
{
    testing::OnlySections(project_, {1, 2});
    ExcelSectionWriters writers;
    writers.project = [](ExcelReport& report, int16_t&, int16_t&) {
        return GuardedSection(report, "The project section failed.", [&]() -> bool {
            throw RuntimeError(RuntimeErrorNumber::DivisionByZero, "test");
        });
    };
    bool soilWritten = false;
    writers.soilLayers = [&](ExcelReport&, int16_t&, int16_t&) { return soilWritten = true; };
    EXPECT_FALSE(BuildExcelReport({project_, messages_, writers, std::nullopt, {2026, 1, 2}}));
    EXPECT_FALSE(soilWritten);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, "The project section failed.");
}

}  // namespace
}  // namespace fundara
