// The main window's menus reaching the real pages and the report commands.

#include "ProgramTest.h"

#include "shell/DocumentTree.h"
#include "shell/DocumentWindow.h"
#include "shell/ExplorerState.h"
#include "shell/MainMenu.h"
#include "shell/ReportViewer.h"

#include <QAction>
#include <QApplication>
#include <QTextBrowser>

namespace fundara {
namespace {

namespace fs = std::filesystem;

using MenuRoutingTest = testing::ProgramTest;

// Each check compares a count in the design before and after a menu item is triggered. The menu
// action always exists, so a changed count shows that the page on screen took the command, and an
// unchanged one that no page did.
TEST_F(MenuRoutingTest, PopupItemsReachTheLoadPagesShown)
{
    Choose({"Examples", "Shaft with bell ~ Imperial Units"});
    SelectNode("Load Cases");
    const int16_t cases = Design().iNumLoadCase;
    // Queued before the trigger, so that the text is already waiting when the command asks for it.
    messages_.QueueInput("Snow");
    Window().MenuAction("mnuLC(0)")->trigger();
    EXPECT_EQ(Design().iNumLoadCase, cases + 1);

    // The combination items reach only the page they belong to.
    const int16_t unfactored = Design().iNumAllLoadComb;
    const int16_t factored = Design().iNumUltLoadComb;
    Window().MenuAction("mnuAllComb(0)")->trigger();
    EXPECT_EQ(Design().iNumAllLoadComb, unfactored);
    SelectNode("Unfactored Load Combinations");
    Window().MenuAction("mnuAllComb(0)")->trigger();
    // The factored item is triggered while the unfactored page is still shown. Of the two triggers
    // only the first may count: unfactored rises by one, factored stays as read above.
    Window().MenuAction("mnuUltComb(0)")->trigger();
    EXPECT_EQ(Design().iNumAllLoadComb, unfactored + 1);
    EXPECT_EQ(Design().iNumUltLoadComb, factored);
}

// Both reports go to the same path from a single run, and only the project name differs between
// them. The name therefore tells whether the viewer reloaded the file or still shows the earlier
// text.
TEST_F(MenuRoutingTest, ReportsRefuseWithoutARunAndTheViewerShowsEachHtmlReportAfresh)
{
    Choose({"Examples", "Shaft with bell ~ Imperial Units"});
    Window().ToolbarClick("Print");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please run the project to generate a report."});
    messages_.Clear();

    Choose({"Run"});
    const fs::path report = Folder() / "pier.html";
    Design().udtProjectInfo.sProjName = "First pier";
    dialogChooser_.QueueFile(report.string());
    Choose({"Reports", "Html Report"});
    ReportViewer* viewer = Window().ReportViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->Browser().toPlainText().contains(QStringLiteral("First pier")));

    Design().udtProjectInfo.sProjName = "Second pier";
    // The path is the one already on show, so a viewer that took an unchanged path for an
    // unchanged report would keep the first name.
    dialogChooser_.QueueFile(report.string());
    messages_.QueueAnswer(MessageAnswer::Yes);  // should the report be written over
    Choose({"Reports", "Html Report"});
    EXPECT_EQ(Window().ReportViewerWindow(), viewer);
    EXPECT_TRUE(viewer->Browser().toPlainText().contains(QStringLiteral("Second pier")));
    EXPECT_FALSE(viewer->Browser().toPlainText().contains(QStringLiteral("First pier")));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("HtmlReportViewer")));
}

// The viewer outlives the project it showed a report of, open or closed by
// its close box: after File > Close and the project opened again, the next
// report is on screen, not an empty frame.
TEST_F(MenuRoutingTest, TheReportOfAReopenedProjectIsShown)
{
    const fs::path project = Folder() / "pier.fdr";
    const fs::path report = Folder() / "pier.html";
    // Both paths are shared by the two passes. The second pass finds the files the first one
    // wrote, which is why the answers about writing over are queued only if the file exists.
    for (const bool viewerClosed : {false, true}) {
        SCOPED_TRACE(viewerClosed ? "viewer closed first" : "viewer left open");
        Choose({"Examples", "Shaft with bell ~ Imperial Units"});
        projectChooser_.QueueFile(project.string());
        if (fs::exists(project))
            messages_.QueueAnswer(MessageAnswer::Yes);  // should the project be written over
        // Saved before the run and before the name is changed, so the file holds neither. After
        // reopening, the project has to be run again before it can give a report.
        Choose({"File", "Save As..."});
        Choose({"Run"});
        Design().udtProjectInfo.sProjName = "First pier";
        dialogChooser_.QueueFile(report.string());
        if (fs::exists(report))
            messages_.QueueAnswer(MessageAnswer::Yes);
        Choose({"Reports", "Html Report"});
        ReportViewer* viewer = Window().ReportViewerWindow();
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(viewer->Browser().toPlainText().contains(QStringLiteral("First pier")));
        if (viewerClosed)
            viewer->parentWidget()->close();

        messages_.QueueAnswer(MessageAnswer::No);  // no save on closing
        Choose({"File", "Close"});
        projectChooser_.QueueFile(project.string());
        Choose({"File", "Open..."});
        Choose({"Run"});
        Design().udtProjectInfo.sProjName = "Reopened pier";
        dialogChooser_.QueueFile(report.string());
        messages_.QueueAnswer(MessageAnswer::Yes);
        Choose({"Reports", "Html Report"});
        EXPECT_EQ(Window().ReportViewerWindow(), viewer);
        // Both widgets are checked because in Qt a child that was hidden itself stays hidden when
        // its parent is shown again: the viewer could be visible around an empty area.
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_TRUE(viewer->Browser().isVisible());
        EXPECT_TRUE(viewer->Browser().toPlainText().contains(QStringLiteral("Reopened pier")));
        EXPECT_FALSE(viewer->Browser().toPlainText().contains(QStringLiteral("First pier")));
        messages_.Clear();
    }
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("HtmlReportViewerReopened")));
}

// Each result view carries the name of its form, so that a reader of the
// form's description finds its window (and an accessibility tool names it).
TEST_F(MenuRoutingTest, ResultViewsCarryTheirFormNames)
{
    Choose({"Examples", "Shaft with bell ~ Imperial Units"});
    Choose({"Run"});
    ExplorerNodes& nodes = Window().CurrentDocument()->Nodes();
    int16_t parent = 0;
    struct View {
        std::string_view parent;
        std::string_view node;
        const char* form;
    };
    // The parent belongs to the key: the node text kUnfactoredCombinations occurs under two
    // parents and opens a different form under each.
    const View views[] = {
        {node_text::kRigidAnalysis, node_text::kAxialCapacity, "frmBearCap"},
        {node_text::kBendingMoments, node_text::kUnfactoredMoments, "frmMaxMoment"},
        {node_text::kLateralDeflections, node_text::kUnfactoredCombinations, "frmFlexResults"},
        {node_text::kStiffnessAnalysisResults, node_text::kUnfactoredCombinations, "frmFlexAnalysis"},
    };
    for (const View& view : views) {
        const int16_t index = FindChildNodeIndex(nodes, view.parent, view.node, parent);
        // An index of 0 or below counts as not found and ends the test before anything is selected
        // with it.
        ASSERT_GT(index, 0) << view.form;
        Window().CurrentDocument()->SelectNode(index);
        QApplication::processEvents();
        ASSERT_NE(Page(), nullptr) << view.form;
        EXPECT_EQ(Page()->objectName().toStdString(), view.form);
    }
}

}  // namespace
}  // namespace fundara
