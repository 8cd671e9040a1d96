#include "ProjectTestSupport.h"

#include "DiskFullSteps.h"
#include "InterfaceExchangeTestSupport.h"

#include "model/ComponentClasses.h"
#include "project/ProjectFile.h"
#include "settings/Installation.h"
#include "settings/SettingsStore.h"
#include "shell/DesktopFile.h"
#include "shell/MainMenu.h"
#include "shell/ProjectFileChecks.h"
#include "shell/RecentFiles.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QTimer>

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fundara {
namespace {

namespace fs = std::filesystem;
using testing::kTitleStart;

class ProjectCommandsTest : public testing::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Start();
    }
    void Touch() { Project().flags.bProjectDirty = -1; }
    std::string Upper(const fs::path& path) { return QString::fromStdString(path.string()).toUpper().toStdString(); }
    static std::string Bytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// File-system steps of a file that another program removes as soon as it has
// been written.
class VanishingFileSteps : public FileSystemSteps {
public:
    void WriteNewFile(const fs::path& path, std::span<const uint8_t> bytes, std::optional<fs::perms> mode) override
    {
        SystemFileSteps().WriteNewFile(path, bytes, mode);
    }
    void Replace(const fs::path& from, const fs::path&) override { fs::remove(from); }
};

// A message service whose box cannot be shown for one message.
class FailingMessages : public ScriptedMessageService {
public:
    explicit FailingMessages(std::string failingText) : failingText_(std::move(failingText)) {}
    MessageAnswer Show(const std::string& text, MessageButtons buttons, MessageIcon icon,
                       const std::string& title) override
    {
        if (text.starts_with(failingText_))
            throw std::runtime_error("the message box could not be shown");
        return ScriptedMessageService::Show(text, buttons, icon, title);
    }

private:
    std::string failingText_;
};

TEST_F(ProjectCommandsTest, SaveAsAddsTheExtensionOnlyToAFileNameWithoutAPoint)
{
    fs::create_directories(folder / "my.projects");
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {{"plan", "plan.fdr"},
                 {"plan.old", "plan.old"},
                 {"plan.FDR", "plan.FDR"},
                 {"my.projects/plan", "my.projects/plan.fdr"}};
    for (const auto& c : cases) {
        const fs::path saved = SaveAs(c.typed);
        EXPECT_EQ(saved, folder / c.saved) << c.typed;
        EXPECT_TRUE(fs::exists(folder / c.saved)) << c.typed;
    }
    EXPECT_EQ(Title(), kTitleStart + Upper(folder / "my.projects/plan.fdr"));
    EXPECT_EQ(Project().flags.bDesignRunDone, 0);  // a save vouches for no results
    EXPECT_EQ(Project().flags.bProjectDirty, 0);
    EXPECT_TRUE(program->files->Lock().Held());
}

TEST_F(ProjectCommandsTest, AProjectOpenedReadOnlyAsksBeforeSaving)
{
    const fs::path path = SaveAs("survey.fdr");
    program->files->New();
    EXPECT_EQ(Title(), kTitleStart);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    chooser.QueueFile(path.string());
    ASSERT_EQ(program->files->Open(), 0);
    EXPECT_EQ(Title(), kTitleStart + Upper(path) + " (Read Only)");

    messages.Clear();
    messages.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(program->files->Save(), -1);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kReadOnlyQuestion});

    // From the dialog, No puts the question once more and that answer decides.
    messages.Clear();
    messages.QueueAnswer(MessageAnswer::No);
    messages.QueueAnswer(MessageAnswer::Yes);
    chooser.QueueFile(path.string());
    EXPECT_EQ(program->files->SaveAs(), 0);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kReadOnlyQuestion, kReadOnlyQuestion}));
    EXPECT_FALSE(IsFileReadOnly(path));
    EXPECT_EQ(Title(), kTitleStart + Upper(path));
}

TEST_F(ProjectCommandsTest, RecentFilesKeepFourMostRecentFirst)
{
    RecentFiles recent(program->window->Settings());
    for (const char* path : {"C", "B", "A"}) recent.Update(path);
    ASSERT_EQ(recent.Load(), (std::vector<std::string>{"A", "B", "C"}));
    recent.Update("C");
    recent.MoveRecentFileToTop("C");
    EXPECT_EQ(recent.Load(), (std::vector<std::string>{"C", "A", "B"}));

    recent.Update("D");
    recent.MoveRecentFileToTop("D");
    recent.Update("E");
    EXPECT_EQ(recent.Load(), (std::vector<std::string>{"E", "D", "C", "A"}));
    EXPECT_EQ(program->window->Settings().GetSetting(settings::kRecentFiles, "RecentFile5", "none"), "none");
}

TEST_F(ProjectCommandsTest, SaveAsWithNoDocumentWindowDoesNothing)
{
    program->window->HideCurrentDocument();
    program->window->MenuAction(menu_item::kFileSaveAs)->trigger();
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_TRUE(MessageTexts().empty());

    program->window->ShowCurrentDesign();
    chooser.QueueFile(std::nullopt);
    program->window->MenuAction(menu_item::kFileSaveAs)->trigger();
    EXPECT_EQ(chooser.requests.size(), 1u);  // with a document the dialog asks
}

// The report viewer closed by its close box hands the activation back to the
// design's window below it, so that Save As asks for a name.
TEST_F(ProjectCommandsTest, SaveAsAsksAfterTheReportViewerIsClosed)
{
    const fs::path report = folder / "Pier report.html";
    std::ofstream(report) << "<html><body><p>Report</p></body></html>";
    program->window->ShowReportViewer(report.string());
    QMdiSubWindow* viewer = program->window->DocumentArea()->activeSubWindow();
    ASSERT_NE(viewer, program->window->DocumentFrame("KV 1"));
    viewer->close();
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(program->window->DocumentArea()->activeSubWindow(), program->window->DocumentFrame("KV 1"));

    chooser.QueueFile(std::nullopt);
    program->window->MenuAction(menu_item::kFileSaveAs)->trigger();
    EXPECT_EQ(chooser.requests.size(), 1u);
}

// Without a project file the project dialogs start in the folder last used,
// also after a restart, and before any use in a folder that exists (never the
// working folder a dialog falls back to).
TEST_F(ProjectCommandsTest, OpenAndSaveAsStartInTheLastFolderUsedAfterARestart)
{
    program->files->Open();
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].initialFolder, DocumentsFolder().string());
    EXPECT_TRUE(fs::is_directory(chooser.requests[0].initialFolder));

    fs::create_directories(folder / "site");
    SaveAs("site/pier.fdr");
    program.reset();
    Start();
    program->files->Open();
    program->files->SaveAs();
    ASSERT_EQ(chooser.requests.size(), 4u);
    EXPECT_EQ(chooser.requests[2].initialFolder, (folder / "site").string());
    EXPECT_EQ(chooser.requests[3].initialFolder, (folder / "site").string());
}

TEST_F(ProjectCommandsTest, OpeningAndSavingFillTheRecentFilesMenu)
{
    const fs::path first = SaveAs("first.fdr");
    const fs::path second = SaveAs("second.fdr");
    EXPECT_EQ(program->files->RecentFilePaths(), (std::vector<std::string>{second.string(), first.string()}));
    QStringList shown;
    for (QAction* action : program->window->MenuAction("mnuFile")->menu()->actions())
        if (action->isVisible() && action->text().contains(QString::fromStdString(folder.string())))
            shown << action->text();
    // Each with its place on the list as its Alt letter.
    EXPECT_EQ(shown, (QStringList{"&1 " + QString::fromStdString(second.string()),
                                  "&2 " + QString::fromStdString(first.string())}));

    // Choosing the open project does nothing, not even the save question.
    Touch();
    messages.Clear();
    program->files->OpenRecentFile(0);
    EXPECT_TRUE(messages.Messages().empty());

    messages.QueueAnswer(MessageAnswer::No);
    program->files->OpenRecentFile(1);
    EXPECT_EQ(Project().udtFileHeader.sProjectPath, first.string());
    EXPECT_EQ(program->files->RecentFilePaths(), (std::vector<std::string>{first.string(), second.string()}));
}

TEST_F(ProjectCommandsTest, AMissingExampleGoesToTheTopAndLeavesTheProject)
{
    const fs::path path = SaveAs("current.fdr");
    const std::string title = Title();
    messages.Clear();
    messages.QueueAnswer(MessageAnswer::No);  // keep it in the list
    program->files->OpenExample(2);
    const fs::path example = folder / "install" / "Examples" / "Shaft_with_constant_soil_modulus.fdr";
    EXPECT_EQ(program->files->RecentFilePaths().front(), example.string());
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{kMissingRecentFileQuestion + example.string() + kRemoveRecentFileQuestion});
    EXPECT_EQ(Project().udtFileHeader.sProjectPath, path.string());
    EXPECT_EQ(Title(), title);
    EXPECT_TRUE(program->files->Lock().Held());
}

TEST_F(ProjectCommandsTest, AClientWithoutTheServerNameOpensNoExample)
{
    const fs::path path = SaveAs("client.fdr");
    Installation().sInstallType = settings::kInstallTypeClient;
    messages.Clear();
    program->files->OpenExample(0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNoServerMachineMessage});
    EXPECT_EQ(program->files->RecentFilePaths(), std::vector<std::string>{path.string()});
    EXPECT_EQ(Project().udtFileHeader.sProjectPath, path.string());
}

TEST_F(ProjectCommandsTest, CancelInOpenKeepsTheProject)
{
    const fs::path path = SaveAs("kept.fdr");
    Project().udtShafts.udtShaft[1].sShaftName = "Pier 7";
    Touch();
    messages.QueueAnswer(MessageAnswer::No);
    chooser.QueueFile(std::nullopt);
    EXPECT_EQ(program->files->Open(), -1);
    EXPECT_EQ(Project().udtShafts.udtShaft[1].sShaftName, "Pier 7");
    EXPECT_EQ(Project().udtFileHeader.sProjectPath, path.string());
    EXPECT_EQ(Project().flags.bProjectDirty, -1);
    EXPECT_TRUE(program->files->Lock().Held());

    // A file that cannot be read leaves it too, and says why.
    messages.Clear();
    messages.QueueAnswer(MessageAnswer::No);
    chooser.QueueFile((folder / "nothing.fdr").string());
    EXPECT_EQ(program->files->Open(), -1);
    EXPECT_EQ(MessageTexts().back(), kUnreadableFileMessage);
    EXPECT_EQ(Project().udtShafts.udtShaft[1].sShaftName, "Pier 7");
}

TEST_F(ProjectCommandsTest, ShutdownWithAFailedOrCancelledSaveStaysOpen)
{
    Touch();
    messages.QueueAnswer(MessageAnswer::Yes);
    chooser.QueueFile(std::nullopt);  // the save dialog is cancelled
    EXPECT_FALSE(program->window->close());
    EXPECT_TRUE(program->window->isVisible());

    messages.QueueAnswer(MessageAnswer::Yes);
    chooser.QueueFile((folder / "no such folder" / "plan.fdr").string());
    EXPECT_FALSE(program->window->close());
    EXPECT_TRUE(program->window->isVisible());
    EXPECT_EQ(Project().flags.bProjectDirty, -1);

    messages.QueueAnswer(MessageAnswer::Yes);
    chooser.QueueFile((folder / "plan").string());
    EXPECT_TRUE(program->window->close());
    EXPECT_TRUE(fs::exists(folder / "plan.fdr"));
    EXPECT_FALSE(program->files->Lock().Held());
}

TEST_F(ProjectCommandsTest, TheBackupLeavesPathTitleLockAndChangesAlone)
{
    const fs::path path = SaveAs("bridge.fdr");
    Touch();
    const std::string title = Title();
    EXPECT_EQ(program->files->BackupTimer().interval(), 65535);
    ASSERT_TRUE(program->files->SaveBackupCopy());
    EXPECT_TRUE(fs::exists(folder / "data" / "Shaft1.fdr"));
    EXPECT_EQ(Project().udtFileHeader.sProjectPath, path.string());
    EXPECT_EQ(Project().flags.sLastSavedPath, path.string());
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Project().flags.bProjectDirty, -1);
    EXPECT_EQ(program->files->Lock().Path(), path);

    // A backup that cannot be written says so once for the project.
    fs::remove_all(folder / "data");
    { std::ofstream blocker(folder / "data"); }
    messages.Clear();
    EXPECT_FALSE(program->files->SaveBackupCopy());
    EXPECT_FALSE(program->files->SaveBackupCopy());
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(Project().udtFileHeader.sProjectPath, path.string());
}

TEST_F(ProjectCommandsTest, AClientKeepsItsBackupInItsInstallFolder)
{
    const fs::path client = folder / "client";
    QSettings machine(QSettings::IniFormat, QSettings::SystemScope, "Veltrane Fundara", "Registry");
    machine.setValue(QStringLiteral("Software/Veltrane/Applications/Fundara/Setup/InstallPath"),
                     QString::fromStdString(client.string()));
    machine.sync();
    Installation().sInstallType = settings::kInstallTypeClient;
    SaveAs("tower.fdr");
    messages.Clear();
    ASSERT_TRUE(program->files->SaveBackupCopy());
    EXPECT_TRUE(fs::exists(client / "Shaft1.fdr"));
    EXPECT_FALSE(fs::exists(folder / "data" / "Shaft1.fdr"));
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ProjectCommandsTest, ASecondInstanceIsToldTheFileIsInUse)
{
    const fs::path path = SaveAs("shared.fdr");
    ScriptedMessageService secondMessages;
    ScriptedFileChooser secondChooser;
    testing::ProgramInstance second(secondMessages, secondChooser);
    secondMessages.Clear();
    secondChooser.QueueFile(path.string());
    ASSERT_EQ(second.files->Open(), 0);
    ASSERT_EQ(secondMessages.Messages().size(), 1u);
    EXPECT_EQ(secondMessages.Messages()[0].text, kFileInUseMessage + path.string());
    EXPECT_TRUE(second.files->OpenedReadOnly());
    EXPECT_EQ(second.window->windowTitle().toStdString(), kTitleStart + Upper(path) + " (Read Only)");

    // Its Save does not write over the file the first instance holds.
    const auto before = fs::last_write_time(path);
    secondMessages.Clear();
    secondChooser.QueueFile(std::nullopt);
    EXPECT_EQ(second.files->Save(), -1);
    EXPECT_EQ(secondMessages.Messages()[0].text, kSaveInUseMessage + path.string());
    EXPECT_EQ(fs::last_write_time(path), before);
}

TEST_F(ProjectCommandsTest, AFailedSaveSaysSoAndLeavesTheFileAndTheProjectAsTheyWere)
{
    const fs::path path = SaveAs("levee.fdr");
    const std::string saved = Bytes(path);
    const std::string title = Title();
    Project().udtShafts.udtShaft[1].rShaftDia = 4;
    Touch();
    messages.Clear();
    test::DiskFullSteps diskFull;
    const ScopedFileSystemSteps failing(diskFull);

    EXPECT_EQ(program->files->Save(), -1);
    ASSERT_EQ(MessageTexts().size(), 1u);
    // The system's own words for the reason, in the user's language ("No space left on device").
    const std::string diskFullReason = std::make_error_code(std::errc::no_space_on_device).message();
    EXPECT_EQ(MessageTexts()[0], std::string(kSaveFailureMessage) + "\n" + diskFullReason + ":\n" + path.string());
    EXPECT_EQ(Bytes(path), saved);

    // Under a new name nothing is written and the project keeps its file.
    chooser.QueueFile((folder / "other.fdr").string());
    EXPECT_EQ(program->files->SaveAs(), -1);
    EXPECT_FALSE(fs::exists(folder / "other.fdr"));
    EXPECT_EQ(Project().udtFileHeader.sProjectPath, path.string());
    EXPECT_EQ(Project().flags.bProjectDirty, -1);
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(program->files->Lock().Path(), path);
}

TEST_F(ProjectCommandsTest, ALockThatCannotBeTakenIsReported)
{
    VanishingFileSteps vanishing;
    const ScopedFileSystemSteps removedAtOnce(vanishing);
    const fs::path path = SaveAs("gone.fdr");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(kLockFailureMessage) +
                                                       std::make_error_code(std::errc::no_such_file_or_directory).message()});
    EXPECT_FALSE(program->files->Lock().Held());
    EXPECT_EQ(path, folder / "gone.fdr");  // the project stays open under its name
}

TEST_F(ProjectCommandsTest, AFailureWhileAFileOpensLeavesTheProjectAsItWas)
{
    const fs::path path = SaveAs("shared.fdr");
    // A second instance finds the file in use, and the box that would say so fails.
    FailingMessages secondMessages(kFileInUseMessage);
    ScriptedFileChooser secondChooser;
    testing::ProgramInstance second(secondMessages, secondChooser);
    second.window->Project().udtShafts.udtShaft[1].sShaftName = "Pier 9";
    secondMessages.Clear();
    secondChooser.QueueFile(path.string());

    EXPECT_EQ(second.files->Open(), -1);
    ASSERT_EQ(secondMessages.Messages().size(), 1u);
    EXPECT_EQ(secondMessages.Messages()[0].text, kOpenProcessFailureMessage);
    EXPECT_EQ(second.window->Project().udtShafts.udtShaft[1].sShaftName, "Pier 9");
    EXPECT_EQ(second.window->Project().udtFileHeader.sProjectPath, "");
    EXPECT_FALSE(second.files->Lock().Held());
    EXPECT_EQ(second.window->windowTitle().toStdString().find(Upper(path)), std::string::npos);
}

// A project name and a company name with characters the file cannot keep:
// every way a save starts asks about them, by their captions, before a byte
// is written. Going back leaves the file as it was (or absent), the lock
// held and the project changed; OK writes them with "?" and the project is
// saved.
TEST_F(ProjectCommandsTest, TextsTheFileCannotKeepAreAskedAboutBeforeAnyByteIsWritten)
{
    const fs::path saved = SaveAs("kiln.fdr");
    const std::string savedBytes = Bytes(saved);
    ProjectInfoRecord& info = Project().udtShafts.udtShaft[1].udtProjectInfo;
    info.sProjName = "中文 ℃";
    info.sCoName = "Brücke ℃";
    const fs::path copy = folder / "kiln copy.fdr";
    const struct {
        const char* route;
        std::function<void()> start;
        bool saveQuestion;  // the route first asks whether to save
        bool choosesFile;
    } routes[] = {
        {"Save", [&] { program->window->MenuAction(menu_item::kFileSave)->trigger(); }, false, false},
        {"Save As", [&] { program->window->MenuAction(menu_item::kFileSaveAs)->trigger(); }, false, true},
        {"Close", [&] { program->window->MenuAction(menu_item::kFileClose)->trigger(); }, true, false},
        {"New", [&] { program->window->MenuAction(menu_item::kFileNew)->trigger(); }, true, false},
        {"Open", [&] { program->window->MenuAction(menu_item::kFileOpen)->trigger(); }, true, false},
        {"Exit", [&] { EXPECT_FALSE(program->window->close()); }, true, false},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        Touch();
        messages.Clear();
        if (r.saveQuestion)
            messages.QueueAnswer(MessageAnswer::Yes);
        messages.QueueAnswer(MessageAnswer::Cancel);
        if (r.choosesFile)
            chooser.QueueFile(copy.string());
        r.start();

        ASSERT_FALSE(MessageTexts().empty());
        const std::string asked = MessageTexts().back();
        EXPECT_EQ(asked, "These texts hold characters that a project file cannot keep:\n\nCompany Name\nProject Name"
                         "\n\n" + std::string(kSaveUnstorableTextsChoice));
        EXPECT_EQ(Bytes(saved), savedBytes);
        EXPECT_FALSE(fs::exists(copy));
        EXPECT_EQ(Project().flags.bProjectDirty, -1);
        EXPECT_EQ(Project().udtFileHeader.sProjectPath, saved.string());
        EXPECT_EQ(info.sProjName, "中文 ℃");
        EXPECT_TRUE(program->files->Lock().Held());
        EXPECT_TRUE(program->window->DocumentFrame("KV 1")->isVisible());
    }

    messages.Clear();
    messages.QueueAnswer(MessageAnswer::Ok);
    program->window->MenuAction(menu_item::kFileSave)->trigger();
    EXPECT_EQ(Project().flags.bProjectDirty, 0);
    ProjectState fromFile = Project();  // the reader replaces every record it reads
    ASSERT_EQ(ReadProjectFile(fromFile, saved, messages), 0);
    EXPECT_EQ(fromFile.udtShafts.udtShaft[1].udtProjectInfo.sProjName, "?? ?");
    EXPECT_EQ(fromFile.udtShafts.udtShaft[1].udtProjectInfo.sCoName, "Brücke ?");
}

TEST_F(ProjectCommandsTest, NewAndCloseStartAProjectWithoutAFile)
{
    SaveAs("old.fdr");
    Project().udtShafts.udtShaft[1].rShaftDia = 3;
    program->files->New();
    EXPECT_EQ(Project().udtShafts.udtShaft[1].rShaftDia, 0);
    EXPECT_EQ(Project().udtFileHeader.sProjectPath, "");
    EXPECT_EQ(Title(), kTitleStart);
    EXPECT_FALSE(program->files->Lock().Held());

    Touch();
    messages.QueueAnswer(MessageAnswer::Cancel);
    program->files->Close();
    EXPECT_TRUE(program->window->DocumentFrame("KV 1")->isVisible());
    messages.QueueAnswer(MessageAnswer::No);
    program->files->Close();
    EXPECT_FALSE(program->window->DocumentFrame("KV 1")->isVisible());
    EXPECT_EQ(Project().flags.bProjectDirty, 0);
}

// New and the import start from what a fresh session starts from: the files
// they save are the same, byte for byte, after a project whose design
// parameters, tables, costs and choices were all in use.
TEST_F(ProjectCommandsTest, NewAndImportTakeNothingFromTheProjectBefore)
{
    RegisterComponentClasses();
    const fs::path interfaceFile = folder / "pier.xml";
    std::ofstream(interfaceFile) << testing::InterfaceFileText({});
    const fs::path imported = folder / "data" / "ShaftImp1.fdr";
    const auto importBytes = [&] {
        chooser.QueueFile(interfaceFile.string());
        program->files->Import();
        const std::string bytes = Bytes(imported);
        fs::remove(imported);
        return bytes;
    };
    const auto newProjectBytes = [&] {
        const fs::path saved = SaveAs("new.fdr");
        const std::string bytes = Bytes(saved);
        fs::remove(saved);
        return bytes;
    };
    const std::string freshNew = newProjectBytes();
    program->files->New();
    const std::string freshImport = importBytes();
    ASSERT_FALSE(freshImport.empty());

    testing::InstallExamples(folder / "install");
    messages.QueueAnswer(MessageAnswer::No);
    program->files->OpenExample(0);
    ProjectState& used = Project();
    ASSERT_FALSE(used.udtFileHeader.sProjectPath.empty());
    used.udtAxial.udtAxialParams.rPercEndBearing = 40;
    used.udtCostOptions.sCostDesignation = "KV-9";
    used.bTypeDepMomOfInertia = -1;
    used.iShaftType = 2;
    used.rCaissonThickness = 12.5f;
    Touch();

    messages.QueueAnswer(MessageAnswer::No);
    program->files->New();
    EXPECT_EQ(newProjectBytes(), freshNew);
    program->files->New();
    EXPECT_EQ(importBytes(), freshImport);
    EXPECT_EQ(Project().udtAxial.udtAxialParams.rPercEndBearing, 100);
    EXPECT_EQ(Project().bTypeDepMomOfInertia, 0);
}

}  // namespace
}  // namespace fundara
