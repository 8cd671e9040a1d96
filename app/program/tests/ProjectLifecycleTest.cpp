// The life of the project and of its pages as the user leads it: a page left
// with changes settles with its own project before another takes its place,
// every way the project is left asks the save question, a page that
// cannot store its changes stays whichever way it is left, and a recent file
// that has gone is named.

#include "ProgramTest.h"

#include "options/frmOption.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "shell/MainMenu.h"
#include "shell/PageLeave.h"
#include "shell/ProjectCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <iterator>

namespace fundara {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBellExample = "Shaft with bell ~ Imperial Units";
constexpr const char* kWithoutBellExample = "Shaft without bell ~ SI Units";
constexpr const char* kDesignParametersQuestion =
    "The data on dialog Design Parameters has changed since the last save.\rTo save changes, click Yes. Save Changes?";

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProjectLifecycleTest : public testing::ProgramTest {
protected:
    fs::path Example(const char* fileName) const { return Folder() / "install" / "Examples" / fileName; }
    QMdiSubWindow* Frame() { return Window().DocumentFrame("KV 1"); }
    std::vector<uint8_t> Records() { return EncodeProjectFile(Project()).bytes; }

    void TypeInto(QLineEdit* line, const char* text)
    {
        ASSERT_NE(line, nullptr);
        line->selectAll();
        line->del();
        QTest::keyClicks(line, QString::fromLatin1(text));
    }
    QLineEdit* PageBox(const char* name) { return Page()->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // The project name typed on Project Information, applied or left on the page.
    void EditProjectName(const char* name, bool apply)
    {
        SelectNode("Project Information");
        TypeInto(PageBox("txtProjname"), name);
        if (apply)
            Page()->findChild<QPushButton*>(QStringLiteral("cmdApply"))->click();
    }
    std::string SaveQuestion() const
    {
        return std::string(kSaveProjectQuestion) + Example("Shaft_with_bell.fdr").string() + "?";
    }
    // The close box at the right end of the menu bar, which a maximised
    // document puts there, clicked as the user does.
    void ClickMenuBarCloseBox()
    {
        QWidget* controls = Window().menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(controls, nullptr);
        ASSERT_TRUE(controls->isVisible());
        const QPoint closeBox(controls->width() - 4, controls->height() / 2);
        QTest::mouseClick(controls, Qt::LeftButton, Qt::NoModifier, closeBox);
        QApplication::processEvents();
    }
};

// A Design Parameters page left with a changed f'c over the SI example, then
// File > Open of the metric example: the page settles with the SI example
// (its question, then that project's save question) before the dialog, and
// nothing of it reaches the metric example, whatever the answers.
TEST_F(ProjectLifecycleTest, AnUnappliedPageStaysWithItsOwnProject)
{
    const fs::path opened = Example("Shaft_with_constant_soil_modulus.fdr");
    const std::string openedBytes = FileBytes(opened);
    const struct {
        MessageAnswer page;
        MessageAnswer project;  // Cancel when the project is not asked about
        float firstFileConcrete;
    } cases[] = {{MessageAnswer::No, MessageAnswer::Cancel, 20.0f},
                 {MessageAnswer::Yes, MessageAnswer::No, 20.0f},
                 {MessageAnswer::Yes, MessageAnswer::Yes, 35.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page) * 10 + static_cast<int>(c.project));
        Choose({"Examples", kWithoutBellExample});
        ASSERT_EQ(Design().udtDesignParams.rConcStrength, 20.0f);
        SelectNode("Design Parameters");
        auto* parameters = dynamic_cast<options::frmOption*>(Page());
        ASSERT_NE(parameters, nullptr);
        TypeInto(parameters->BoxControl(options::Box::ConcStr)->lineEdit(), "35");
        messages_.Clear();

        messages_.QueueAnswer(c.page);
        if (c.project != MessageAnswer::Cancel)
            messages_.QueueAnswer(c.project);
        projectChooser_.QueueFile(opened.string());
        Choose({"File", "Open..."});
        ASSERT_EQ(Project().udtFileHeader.sProjectPath, opened.string());
        std::vector<std::string> asked{kDesignParametersQuestion};
        if (c.project != MessageAnswer::Cancel)
            asked.push_back(std::string(kSaveProjectQuestion) + Example("Shaft_without_bell.fdr").string() + "?");
        EXPECT_EQ(Messages(), asked);
        ProjectState fromFile = Project();
        InitProjectData(fromFile, messages_);
        ASSERT_EQ(ReadProjectFile(fromFile, opened, messages_), 0);

        // Any topic: nothing of the SI example's page reaches the metric one.
        messages_.Clear();
        SelectNode("Project Information");
        EXPECT_EQ(Records(), EncodeProjectFile(fromFile).bytes);
        // Its parameters page shows and leaves the metric example's own.
        const ShaftListRecord designs = Project().udtShafts;
        SelectNode("Design Parameters");
        parameters = dynamic_cast<options::frmOption*>(Page());
        ASSERT_NE(parameters, nullptr);
        EXPECT_NE(parameters->BoxControl(options::Box::ConcStr)->currentText(), QStringLiteral("35"));
        SelectNode("Project Information");
        EXPECT_EQ(Project().udtShafts, designs);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(Project().flags.bProjectDirty, 0);
        EXPECT_EQ(FileBytes(opened), openedBytes);

        ProjectState first = Project();
        InitProjectData(first, messages_);
        ASSERT_EQ(ReadProjectFile(first, Example("Shaft_without_bell.fdr"), messages_), 0);
        EXPECT_EQ(first.udtShafts.udtShaft[1].udtDesignParams.rConcStrength, c.firstFileConcrete);
    }
}

// A new project's parameters page, untouched, stores the parameters it shows
// when it closes: into the new project, with nothing there to ask about (the
// user changed nothing), never into the example opened over it.
TEST_F(ProjectLifecycleTest, ANewProjectsPageSettlesBeforeAnExampleOpens)
{
    Choose({"File", "New"});
    SelectNode("Design Parameters");
    ASSERT_NE(dynamic_cast<options::frmOption*>(Page()), nullptr);
    const fs::path example = Example("Shaft_with_bell.fdr");
    const std::string exampleBytes = FileBytes(example);
    ProjectState expected = Project();
    InitProjectData(expected, messages_);
    ASSERT_EQ(ReadProjectFile(expected, example, messages_), 0);
    messages_.Clear();

    Choose({"Examples", kBellExample});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    ASSERT_EQ(Project().udtFileHeader.sProjectPath, example.string());
    SelectNode("Project Information");
    EXPECT_EQ(Records(), EncodeProjectFile(expected).bytes);
    EXPECT_EQ(FileBytes(example), exampleBytes);
}

// The maximised document's own close box, in the menu bar: one question, the
// page's. Cancel keeps the window and the edit, No closes the window without
// it; the project stays open as it was.
TEST_F(ProjectLifecycleTest, TheMaximisedDocumentsCloseBoxAsksThePagesQuestionOnly)
{
    Choose({"Examples", kBellExample});
    const std::string stored = Design().udtProjectInfo.sProjName;
    EditProjectName("Bridge 12", false);
    Frame()->showMaximized();
    QApplication::processEvents();
    const std::string question = UnappliedEditsQuestion("Project Information");
    messages_.Clear();

    messages_.QueueAnswer(MessageAnswer::Cancel);
    ClickMenuBarCloseBox();
    EXPECT_EQ(Messages(), std::vector<std::string>{question});
    EXPECT_TRUE(Frame()->isVisible());
    ASSERT_NE(PageBox("txtProjname"), nullptr);
    EXPECT_EQ(PageBox("txtProjname")->text(), QStringLiteral("Bridge 12"));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("MaximisedDocumentKeptAfterCancel")));

    messages_.Clear();
    messages_.QueueAnswer(MessageAnswer::No);
    ClickMenuBarCloseBox();
    EXPECT_EQ(Messages(), std::vector<std::string>{question});
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_EQ(Design().udtProjectInfo.sProjName, stored);
    EXPECT_EQ(Project().flags.bProjectDirty, 0);
}

// A name left on its page when the program is closed: the page asks first,
// so that the question about the project covers what it applied.
TEST_F(ProjectLifecycleTest, AnEditLeftOnAPageIsAskedAboutBeforeTheProgramEnds)
{
    Choose({"Examples", kBellExample});
    EditProjectName("Bridge 12", false);
    messages_.Clear();
    messages_.QueueAnswer(MessageAnswer::Yes);     // apply the page's changes
    messages_.QueueAnswer(MessageAnswer::Cancel);  // the unsaved changes
    EXPECT_FALSE(Window().close());
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages().back(), kUnsavedChangesQuestion);
    EXPECT_EQ(Design().udtProjectInfo.sProjName, "Bridge 12");
    ASSERT_NE(PageBox("txtProjname"), nullptr);
    EXPECT_EQ(PageBox("txtProjname")->text(), QStringLiteral("Bridge 12"));
}

// Every way of leaving the project asks the project's question; Cancel
// keeps the window, its page and the edit. The document's own close (its
// close box, Ctrl+F4) leaves the project open with the edit, still to be
// saved.
TEST_F(ProjectLifecycleTest, EveryWayTheProjectIsLeftAsksToSave)
{
    const fs::path other = Example("Shaft_without_bell.fdr");
    enum class Asked { Nothing, SaveProject, Shutdown };
    const struct {
        const char* way;
        std::function<void()> close;
        Asked asked;
    } ways[] = {
        {"close box", [this] { Frame()->close(); }, Asked::Nothing},
        {"Ctrl+F4",
         [this] { QTest::keyClick(Window().CurrentDocument()->Explorer().Tree(), Qt::Key_F4, Qt::ControlModifier); },
         Asked::Nothing},
        {"Close All Windows", [this] { Window().RunCommand(menu_item::kCloseAllWindows); }, Asked::SaveProject},
        {"main window", [this] { Window().close(); }, Asked::Shutdown},
        {"File > Close", [this] { Choose({"File", "Close"}); }, Asked::SaveProject},
        {"File > New", [this] { Choose({"File", "New"}); }, Asked::SaveProject},
        {"File > Open", [this, other] { projectChooser_.QueueFile(other.string()); Choose({"File", "Open..."}); },
         Asked::SaveProject},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        Choose({"Examples", kBellExample});
        EditProjectName("Bridge 12", true);
        messages_.Clear();
        if (w.asked != Asked::Nothing)
            messages_.QueueAnswer(MessageAnswer::Cancel);
        w.close();
        QApplication::processEvents();
        EXPECT_EQ(Design().udtProjectInfo.sProjName, "Bridge 12");
        EXPECT_TRUE(Window().isVisible());
        if (w.asked == Asked::Nothing) {
            EXPECT_EQ(Messages(), std::vector<std::string>{});
            EXPECT_FALSE(Frame()->isVisible());
            EXPECT_NE(Project().flags.bProjectDirty, 0);
            Window().ShowCurrentDesign();
        } else {
            const std::string question =
                w.asked == Asked::Shutdown ? std::string(kUnsavedChangesQuestion) : SaveQuestion();
            EXPECT_EQ(Messages(), std::vector<std::string>{question});
            EXPECT_TRUE(DesignWindowShown());
            ASSERT_NE(PageBox("txtProjname"), nullptr);
            EXPECT_EQ(PageBox("txtProjname")->text(), QStringLiteral("Bridge 12"));
        }
        messages_.QueueAnswer(MessageAnswer::No);
        Choose({"File", "Close"});
    }
}

// An actual design that cannot be checked keeps its page and what was typed
// whichever way the engineer tries to leave it: another tab, another topic,
// another project.
TEST_F(ProjectLifecycleTest, AFailedUpdateCapacityKeepsThePageOnEveryRoute)
{
    Choose({"Examples", kBellExample});
    Choose({"Run"});
    SelectNode("Actual Rebar Design");
    QLineEdit* bars = PageBox("txtLongNumBars");
    ASSERT_NE(bars, nullptr);
    TypeInto(bars, "3");
    QWidget* const page = Page();
    QTabBar* tabs = Window().CurrentDocument()->Explorer().TabRow();
    ASSERT_EQ(tabs->count(), 2);
    const int tab = tabs->currentIndex();
    const auto leaveByTab = [tabs, tab] {
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1 - tab).center());
    };
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"tab", leaveByTab},
        {"topic", [this] { SelectNode("Load Cases"); }},
        {"File > New", [this] { Choose({"File", "New"}); }},
        {"close box", [this] { Frame()->close(); }},
        {"main window", [this] { Window().close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        messages_.Clear();
        messages_.QueueAnswer(MessageAnswer::Yes);  // update the capacity
        w.leave();
        QApplication::processEvents();
        EXPECT_EQ(Messages().back(), "Please enter at least 4 bars");
        EXPECT_EQ(Page(), page);
        EXPECT_EQ(bars->text(), QStringLiteral("3"));
        EXPECT_EQ(tabs->currentIndex(), tab);
        EXPECT_TRUE(Frame()->isVisible());
    }
}

// A recent file that was moved is named, before any question about the open
// project, and leaves the list when the user agrees.
TEST_F(ProjectLifecycleTest, AMovedRecentFileIsNamedAndTakenOffTheList)
{
    const fs::path moved = Folder() / "moved.fdr";
    fs::copy_file(Example("Shaft_with_bell.fdr"), moved);
    projectChooser_.QueueFile(moved.string());
    Choose({"File", "Open..."});
    Choose({"Examples", kBellExample});
    EditProjectName("Bridge 12", true);
    fs::rename(moved, Folder() / "elsewhere.fdr");
    // Second on the list, its place its Alt letter.
    const QString movedCaption = "2 " + QString::fromStdString(moved.string());
    const auto recentShown = [this, movedCaption] {
        for (QAction* action : Window().MenuAction("mnuFile")->menu()->actions())
            if (action->isVisible() && QString(action->text()).remove(u'&') == movedCaption)
                return true;
        return false;
    };
    ASSERT_TRUE(recentShown());
    const std::string question = std::string(kMissingRecentFileQuestion) + moved.string() + kRemoveRecentFileQuestion;

    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        messages_.Clear();
        messages_.QueueAnswer(answer);
        Choose({"File", movedCaption});
        EXPECT_EQ(Messages(), std::vector<std::string>{question});
        EXPECT_EQ(Project().udtFileHeader.sProjectPath, Example("Shaft_with_bell.fdr").string());
        EXPECT_EQ(Design().udtProjectInfo.sProjName, "Bridge 12");
        EXPECT_EQ(recentShown(), answer == MessageAnswer::No);
    }
    EXPECT_EQ(Window().Settings().GetSetting(settings::kRecentFiles, "RecentFile2", "none"), "");
    EXPECT_EQ(program_->Files().RecentFilePaths(), std::vector<std::string>{Example("Shaft_with_bell.fdr").string()});
}

// The platform's keys for Save, Open and New (Ctrl+S, Ctrl+O and Ctrl+N here)
// reach the File menu's commands with the keyboard on a page's box: each is
// bound once, or Qt would fire none.
TEST_F(ProjectLifecycleTest, TheStandardKeysSaveOpenAndStartANewProject)
{
    const fs::path saved = Folder() / "pier.fdr";
    Choose({"Examples", kBellExample});
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Save As..."});
    EditProjectName("Bridge 12", true);
    ASSERT_NE(Project().flags.bProjectDirty, 0);
    const auto press = [this](QKeySequence::StandardKey key) {
        Window().activateWindow();
        SelectNode("Project Information");
        QLineEdit* box = PageBox("txtProjname");
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QApplication::processEvents();
        QTest::keySequence(box, QKeySequence(key));
        QApplication::processEvents();
    };

    press(QKeySequence::Save);
    EXPECT_EQ(Project().flags.bProjectDirty, 0);
    EXPECT_NE(FileBytes(saved).find("Bridge 12"), std::string::npos);

    const fs::path other = Example("Shaft_without_bell.fdr");
    projectChooser_.QueueFile(other.string());
    press(QKeySequence::Open);
    EXPECT_EQ(Project().udtFileHeader.sProjectPath, other.string());

    press(QKeySequence::New);
    EXPECT_EQ(Project().udtFileHeader.sProjectPath, "");
    EXPECT_TRUE(DesignWindowShown());
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace fundara
