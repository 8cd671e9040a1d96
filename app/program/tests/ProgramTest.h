#pragma once
// The whole program for a test: the real main window with every design
// dialog, the settings and the program's folders in a fresh temporary
// folder with the examples installed, and scripted answers for the message
// boxes and the file dialogs. Commands are given through the menus.

#include "model/ScriptedFileChooser.h"
#include "model/ScriptedMessageService.h"
#include "program/Program.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fundara::options {
class frmOption;
}

namespace fundara::testing {

// The lines of `after` that differ from those of `before` at the same place,
// at most 12 of them, and a line on a different count of `what`.
std::vector<std::string> LineDifferences(const std::vector<std::string>& before,
                                         const std::vector<std::string>& after, const std::string& what);

// The text beside `caption` in the design block of the HTML report of
// `project`, its trailing blanks dropped; "?" when the block lacks it.
std::string HtmlDesignValue(const ProjectState& project, const std::string& caption);

// The value beside `caption` in the design block of the spreadsheet report;
// none when the block lacks it or could not be written.
std::optional<double> SpreadsheetDesignValue(const ProjectState& project, MessageService& messages,
                                             const std::string& caption);

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program started afresh on the same folders and settings, as the
    // user starts it again after Exit.
    void StartProgram();

    MainWindow& Window() { return program_->Window(); }
    ProjectState& Project() { return Window().Project(); }
    ShaftRecord& Design() { return Project().udtShafts.udtShaft[Project().iCurrentShaft]; }
    std::filesystem::path Folder() const;

    // Triggers the menu command reached through the captions of `path`
    // (mnemonics left out), as a click on each would.
    void Choose(const QStringList& path);
    // Selects the current design's node with `text`, as a click in the tree.
    void SelectNode(std::string_view text);
    // The page the current design shows beside its explorer.
    QWidget* Page();
    // Design Parameters shown (null when another page came up).
    options::frmOption* Parameters();
    // A click on the Apply button of a page.
    static void ClickApply(QWidget& page);
    // Run, which must complete.
    void RunToCompletion();
    // The design's window on screen with its explorer tree, as a user sees it.
    bool DesignWindowShown();
    std::vector<std::string> Messages() const;
    // Saves a picture of the main window under the build folder.
    bool SaveScreenshot(const QString& name);

    QTemporaryDir folder_;
    ScriptedMessageService messages_;
    ScriptedFileChooser dialogChooser_;
    ScriptedFileChooser projectChooser_;
    std::unique_ptr<Program> program_;
};

}  // namespace fundara::testing
