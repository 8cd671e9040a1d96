/*
 * Checks how the main window passes on report requests and shows a finished report. The fixture
 * replaces the report command with a recorder, so menu and toolbar actions leave item numbers in
 * `asked` and no report has to be made. The viewer test writes its own HTML file, shows it,
 * rewrites it and shows it again.
 */
#include "shell/MainWindow.h"

#include "ShellTestSupport.h"
#include "ShownMainWindow.h"
#include "model/ScriptedMessageService.h"
#include "shell/MainMenu.h"
#include "shell/ReportViewer.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace fundara {
namespace {

class ReportCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::FreshApplicationAndSettings();
        window = testing::ShownMainWindow(messages, pages);
        window->SetReportCommand([this](int16_t item) { asked.push_back(item); });
    }

    static void WriteFile(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        // ASSERT_TRUE leaves only this function, so a test goes on after a failed open. Truncate
        // makes a second write replace the first text whole.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Declared before `window`, so messages and pages are destroyed after the window that was
    // built with them.
    ScriptedMessageService messages;
    DesignPages pages;
    std::unique_ptr<MainWindow> window;
    std::vector<int16_t> asked;
};

TEST_F(ReportCommandsTest, EachItemAsksForItsReportAndPrintForTheStandardOne)
{
    for (const char* item : {"mnuRepType(0)", "mnuRepType(1)", "mnuRepType(2)"})
        window->MenuAction(item)->trigger();
    window->ToolbarClick("Print");
    window->RunCommand(menu_item::kFilePrint);
    // File > Print and the toolbar's Print give the standard report, item 0.
    EXPECT_EQ(asked, (std::vector<int16_t>{0, 1, 2, 0, 0}));
}

TEST_F(ReportCommandsTest, ViewerShowsTheReportAsRewritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Pier 7.html"));
    WriteFile(path, "<html><head><title>Pier 7 design</title></head><body><p>First run</p></body></html>");
    window->ShowReportViewer(path.toStdString());
    ReportViewer* viewer = window->ReportViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->Browser().toPlainText().contains(QStringLiteral("First run")));

    // Same path, new content: the second show must read the file again rather than keep the page
    // it has for that address.
    WriteFile(path, "<html><head><title>Pier 7 design</title></head><body><p>Second run</p></body></html>");
    window->ShowReportViewer(path.toStdString());
    EXPECT_EQ(window->ReportViewerWindow(), viewer);  // one viewer for the program's life
    EXPECT_TRUE(viewer->Browser().toPlainText().contains(QStringLiteral("Second run")));
    EXPECT_FALSE(viewer->Browser().toPlainText().contains(QStringLiteral("First run")));
    EXPECT_EQ(window->Shell().sReportFilePath, path.toStdString());
    // The title comes from the page's title element, not from the file name Pier 7.html.
    EXPECT_EQ(window->DocumentArea()->activeSubWindow()->windowTitle(), QStringLiteral("Pier 7 design"));
    EXPECT_TRUE(testing::SaveScreenshot(*window, QStringLiteral("ReportViewer")));
}

}  // namespace
}  // namespace fundara
