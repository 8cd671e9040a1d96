/*
 * Starts the whole program on a temporary folder and works it through its menus, explorer tree and
 * page buttons. SetUp prepares the application, the settings and the examples before StartProgram
 * builds the window, and TearDown undoes the shared installation state. Commands end by processing
 * pending events, so a test can read the window or the project straight afterwards. The free
 * functions fetch single values from the two kinds of report and compare lists of lines.
 */
#include "ProgramTest.h"

#include "core/NumericLocale.h"
#include "model/ComponentClasses.h"
#include "options/frmOption.h"
#include "reports/html/HtmlReportDocument.h"
#include "settings/Installation.h"
#include "settings/ProgramPlaces.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/ExampleProjects.h"
#include "shell/ExplorerState.h"
#include "spreadsheet/DesignSummary.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace fundara::testing {

namespace fs = std::filesystem;

std::string HtmlDesignValue(const ProjectState& project, const std::string& caption)
{
    const std::vector<std::string> lines = html::WriteHtmlReport({project, "", 0, 0, {}});
    // The whole line has to match, blanks included; the value is expected in the cell on the line
    // after it.
    const auto row = std::find(lines.begin(), lines.end(), "<TD ALIGN = LEFT >" + caption + " </TD>");
    if (row == lines.end() || row + 1 == lines.end()) return "?";
    const std::string& cell = *(row + 1);
    const std::size_t open = cell.find('>') + 1;
    // Steps back from the closing tag over the blanks. In "<TD>35 </TD>" open is 4 and the tag
    // starts at 7, so the search runs from 6 back to 5 and two characters remain. A blank cell
    // ends at the opening tag's '>' and gives an empty text.
    const std::size_t end = cell.find_last_not_of(' ', cell.find('<', open) - 1);
    return cell.substr(open, end + 1 - open);
}

std::optional<double> SpreadsheetDesignValue(const ProjectState& project, MessageService& messages,
                                             const std::string& caption)
{
    sheet::Workbook book;
    book.worksheets.assign(1, sheet::Worksheet("Fundara Report"));
    ExcelReport report{book, project, messages};
    int16_t current = 60;
    int16_t next = 0;
    if (!WriteExcelShaftDesignSection(report, current, next)) return std::nullopt;
    for (const auto& [at, cell] : book.worksheets[0].Cells()) {
        const auto* text = std::get_if<std::string>(&cell.value);
        if (text && *text == caption) {
            // The value is in column 4 of the caption's row. The first matching caption decides:
            // if that cell is absent or holds no number, the search ends with none.
            const sheet::Cell* value = book.worksheets[0].Find(at.first, 4);
            const double* number = value ? std::get_if<double>(&value->value) : nullptr;
            return number ? std::optional<double>(*number) : std::nullopt;
        }
    }
    return std::nullopt;
}

void ProgramTest::SetUp()
{
    // Static because QApplication keeps references to argc and argv for as long as it lives, which
    // here is beyond any one test.
    static int argc = 1;
    static char name[] = "fundara_program_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process, as Qt tears its devices down there.
    static QApplication* const app = new QApplication(argc, argv);
    // Has to follow the application's construction, since on Unix QApplication takes up the user's
    // locale.
    KeepNumbersLocaleIndependent();  // as main() does
    Q_UNUSED(app);
    RegisterComponentClasses();  // as main() does
    ASSERT_TRUE(folder_.isValid());
    const fs::path root = Folder();
    // Settings and folders are redirected before StartProgram, so the program finds the temporary
    // ones from its first read.
    UseSettingsFolders(root / "user", root / "machine");
    SetProgramPlaces({root / "install", root / "data", root / "tmp"});
    const fs::path examples = root / "install" / kExamplesFolderName;
    fs::create_directories(examples);
    for (const ExampleProject& example : kExampleProjects)
        fs::copy_file(fs::path(FUNDARA_EXAMPLES_DIR) / example.fileName, examples / example.fileName);

    StartProgram();
}

void ProgramTest::StartProgram()
{
    // Destroyed before its successor is built; assignment alone would construct the new program
    // while the old one still lived.
    program_.reset();
    program_ = std::make_unique<Program>(messages_, dialogChooser_);
    MainWindow& window = program_->CreateWindow();
    program_->ConnectProjectCommands(projectChooser_);
    Installation().sInstallType = settings::kInstallTypeServer;
    window.resize(1100, 760);
    window.show();
    QApplication::processEvents();
    // Drops whatever was reported during the start, so a test sees the messages of its own steps.
    messages_.Clear();
}

void ProgramTest::TearDown()
{
    program_.reset();
    // This record outlives the test; without the reset the next one would inherit the install type
    // set in StartProgram.
    Installation() = {};
}

fs::path ProgramTest::Folder() const
{
    return fs::path(folder_.path().toStdString());
}

void ProgramTest::Choose(const QStringList& path)
{
    // Starts from the menu bar and goes one menu deeper for each caption: {"File", "Open..."}
    // finds File here, then searches File's own actions. The path needs at least one caption, as
    // the last action found is triggered.
    QList<QAction*> actions = Window().menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        found = nullptr;
        for (QAction* action : actions)
            if (action->isVisible() && action->text().remove(u'&') == caption)
                found = action;
        ASSERT_NE(found, nullptr) << caption.toStdString();
        if (found->menu()) {
            // Gives the menu its chance to refresh its entries, as opening it would, before they
            // are read.
            emit found->menu()->aboutToShow();
            actions = found->menu()->actions();
        }
    }
    // Triggering a disabled action does nothing, so without this check the command would silently
    // not run.
    ASSERT_TRUE(found->isEnabled()) << path.join(" > ").toStdString();
    found->trigger();
    QApplication::processEvents();
}

void ProgramTest::SelectNode(std::string_view text)
{
    DocumentWindow* document = Window().CurrentDocument();
    ASSERT_NE(document, nullptr);
    const ExplorerNode* node = FindNode(document->Nodes(), text);
    ASSERT_NE(node, nullptr) << text;
    document->SelectNode(FindNodeIndex(document->Nodes(), text));
    QApplication::processEvents();
}

options::frmOption* ProgramTest::Parameters()
{
    SelectNode("Design Parameters");
    return dynamic_cast<options::frmOption*>(Page());
}

void ProgramTest::ClickApply(QWidget& page)
{
    for (QPushButton* button : page.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Apply"))
            button->click();
    QApplication::processEvents();
}

void ProgramTest::RunToCompletion()
{
    // The status is read as soon as the command returns, so the run has to be finished by then.
    Choose({"Run"});
    ASSERT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")))
        << Window().RunStatusText().toStdString();
}

std::vector<std::string> LineDifferences(const std::vector<std::string>& before,
                                         const std::vector<std::string>& after, const std::string& what)
{
    std::vector<std::string> differences;
    if (before.size() != after.size())
        differences.push_back(std::to_string(before.size()) + " " + what + " became " + std::to_string(after.size()));
    // Compares up to the shorter length. With 3 lines before and 5 after, the count is reported
    // and the first 3 pairs are compared, but the 2 extra lines are not listed. The count entry
    // takes one of the 12 places.
    for (size_t i = 0; i < std::min(before.size(), after.size()) && differences.size() < 12; ++i)
        if (before[i] != after[i])
            differences.push_back(before[i] + "  became  " + after[i]);
    return differences;
}

QWidget* ProgramTest::Page()
{
    DocumentWindow* document = Window().CurrentDocument();
    return document ? document->HostedPage() : nullptr;
}

bool ProgramTest::DesignWindowShown()
{
    DocumentWindow* document = Window().CurrentDocument();
    return document && document->isVisible() && document->Explorer().Tree()->isVisible() &&
           document->Explorer().Tree()->topLevelItemCount() == 1;
}

std::vector<std::string> ProgramTest::Messages() const
{
    std::vector<std::string> texts;
    for (const ScriptedMessageService::Shown& shown : messages_.Messages()) texts.push_back(shown.text);
    return texts;
}

bool ProgramTest::SaveScreenshot(const QString& name)
{
    QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
    // save() reports failure by returning false, which also covers a folder that could not be
    // made.
    return Window().grab().save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}

}  // namespace fundara::testing
