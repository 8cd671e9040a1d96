// The HTML report in the program: the Reports menu's item reaches it, and
// results of another project never make a report.

#include "ProjectTestSupport.h"
#include "drawing/SketchWindow.h"
#include "reports/html/HtmlReportCommand.h"
#include "spreadsheet/ReportShellServices.h"
#include "spreadsheet/ReportsCommand.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace fundara::html::test {
namespace {

namespace fs = std::filesystem;

// Runs the HTML report inside the started program, with example projects opened and designed as a
// user would do it. The Reports command passes its HTML item on to the HTML command, and both work
// on one report state, so one can tell that the other is busy. The tests follow a menu call
// through to the viewer's list, and measure the sketch captured from the real window.
class HtmlReportProgramTest : public fundara::testing::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        // The examples and the data folder are put in place before the program starts.
        fundara::testing::InstallExamples(folder / "install");
        fs::create_directories(folder / "data");
        Start();
        MainWindow& window = *program->window;
        program->pages.Register(DesignPage::Sketch, [this](const DesignPageContext&) -> QWidget* {
            return new frmSketch([](DrawingSurface&) -> int16_t { return 0; }, [](QPrinter&) { return false; },
                                 messages);
        });
        // The last lambda looks up html when the menu item is chosen, not now. It is still null
        // here, so no report may be started before the next statement has run.
        reports = std::make_unique<ReportsCommand>(ReportCommandServices{
            Project(), messages, window.Settings(), MakeReportShell(window, messages),
            [&window] { return CaptureDesignSketch(window); }, {}, {}, dialog, folder, &window, [this] { html->Run(); }});
        // Takes the state owned by the Reports command, so it must be created after it and
        // released before it.
        html = std::make_unique<HtmlReportCommand>(HtmlReportServices{
            Project(), messages, reports->State(), MakeReportShell(window, messages), dialog, folder,
            [&window] { return CaptureDesignSketch(window); },
            [this](const fs::path& file) { shown.push_back(file); }});
    }
    void TearDown() override
    {
        // Reverse order of creation: html uses the state inside reports, and both hold references
        // to the main window, so they go before the base class tears down.
        html.reset();
        reports.reset();
        ProjectTest::TearDown();
    }

    CommonFileDialog dialog{chooser};
    std::unique_ptr<ReportsCommand> reports;
    std::unique_ptr<HtmlReportCommand> html;
    std::vector<fs::path> shown;
};

TEST_F(HtmlReportProgramTest, ResultsOfAnotherProjectMakeNoReport)
{
    program->files->OpenExample(0);
    program->run->Run();
    ASSERT_EQ(Project().flags.bDesignRunDone, -1);
    chooser.QueueFile((folder / "first").string());
    // Item 2 is the one that ends in html->Run(), as the path in the viewer's list shows.
    reports->mnuRepType(2);
    EXPECT_EQ(shown, std::vector<fs::path>{folder / "first.html"});
    EXPECT_TRUE(MessageTexts().empty());

    // Opening another example leaves the first one's results behind, and the command must treat
    // them as no results.
    program->files->OpenExample(1);
    messages.Clear();
    chooser.QueueFile((folder / "second").string());
    reports->mnuRepType(2);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(kNoResultsForReport)});
    // The one request is the first report's, as the list was not cleared: the second attempt
    // stopped before the dialog, and the name queued for it was not used.
    EXPECT_EQ(chooser.requests.size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "second.html"));
    EXPECT_EQ(shown.size(), 1u);
}

// The report carries the sketch at one size, whatever the size of the window
// (and the screen) it was made from.
TEST_F(HtmlReportProgramTest, TheReportsSketchHasOneSizeOnEveryScreen)
{
    program->files->OpenExample(0);
    program->run->Run();
    ASSERT_EQ(Project().flags.bDesignRunDone, -1);
    // One window smaller and one larger than the picture in width; a capture that followed the
    // window would give two different sizes.
    for (const QSize window : {QSize(1024, 768), QSize(1600, 1000)}) {
        program->window->resize(window);
        const std::optional<std::vector<uint8_t>> png = CaptureDesignSketch(*program->window);
        ASSERT_TRUE(png.has_value());
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(png->data(), static_cast<int>(png->size()), "PNG"));
        EXPECT_EQ(picture.size(), QSize(1056, 816)) << window.width();
    }
}

}  // namespace
}  // namespace fundara::html::test
