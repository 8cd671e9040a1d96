#include "shell/ProjectCommands.h"

#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "project/UnstorableTexts.h"
#include "settings/Installation.h"
#include "settings/ProgramMessage.h"
#include "settings/ProgramPlaces.h"
#include "shell/ServerShare.h"
#include "settings/SettingsKeys.h"
#include "shell/DesktopFile.h"
#include "shell/ExampleProjects.h"
#include "shell/InterfaceExport.h"
#include "shell/InterfaceImport.h"
#include "shell/MainMenu.h"
#include "shell/MainWindow.h"
#include "shell/ProjectFileChecks.h"

#include <QAction>
#include <QTimer>

namespace fundara {

namespace fs = std::filesystem;

namespace {

// Project files first; "*" rather than "*.*", which on this platform would
// hide a file whose name has no point.
constexpr const char* kProjectFilesFilter = "Veltrane Fundara File (*.fdr)|*.fdr|All Files (*)|*";
// The title's blanks between the program's name and the file.
constexpr const char* kTitleGap = "     ";

QString ApplicationTitle()
{
    return QString::fromUtf8(settings::kApplicationName.data(),
                             static_cast<qsizetype>(settings::kApplicationName.size()));
}

// A recent file as a menu caption: its place on the list as its Alt letter,
// then its path, in which an ampersand is no mnemonic.
QString MenuCaption(std::size_t item, const std::string& path)
{
    return QStringLiteral("&%1 %2").arg(item + 1).arg(QString::fromStdString(path).replace(u'&', QStringLiteral("&&")));
}

}  // namespace

ProjectCommands::ProjectCommands(MainWindow& window, MessageService& messages, FileChooser& chooser)
    : window_(window), messages_(messages), dialog_(chooser), recent_(window.Settings())
{
}

ProjectCommands::~ProjectCommands() = default;

const std::string& ProjectCommands::ProjectPath() const
{
    return window_.Project().udtFileHeader.sProjectPath;
}

// After File > Close nothing is open: no design on screen, no file, no changes.
bool ProjectCommands::ProjectOpen() const
{
    return window_.CurrentDesignShown() || !ProjectPath().empty() || window_.Project().flags.bProjectDirty != 0;
}

void ProjectCommands::Connect()
{
    namespace m = menu_item;
    window_.SetCommand(m::kFileNew, [this] { New(); });
    window_.SetCommand(m::kFileOpen, [this] { Open(); });
    window_.SetCommand(m::kFileClose, [this] { Close(); });
    // What the pages show is saved and exported: their unapplied changes settle first.
    window_.SetCommand(m::kFileSave, [this] {
        if (ProjectOpen())
            window_.RunOnSettledPages([this] { Save(); });
    });
    // Save As asks for a name only while a design's document is the active window.
    window_.SetCommand(m::kFileSaveAs, [this] {
        if (window_.ActiveDocument())
            window_.RunOnSettledPages([this] { SaveAs(); });
    });
    window_.SetCommand(m::kImportFile, [this] { Import(); });
    window_.SetCommand(m::kExportFile, [this] { window_.RunOnSettledPages([this] { Export(); }); });
    for (int item = 0; item < kRecentFileCount; ++item) {
        const std::string name = "mnuFileMRU(" + std::to_string(item) + ")";
        recentActions_.push_back(window_.MenuAction(name));
        window_.SetCommand(name, [this, item] { OpenRecentFile(item); });
    }
    for (int item = 0; item < static_cast<int>(kExampleProjects.size()); ++item)
        window_.SetCommand("mnuExample(" + std::to_string(item) + ")", [this, item] { OpenExample(item); });

    window_.SetSaveCommand([this] { return Save(); });
    window_.SetSaveQuestion([this] { return QuerySaveProject(); });
    window_.SetShutdownCommand([this] {
        backupTimer_->stop();
        lock_.Release();
    });

    backupTimer_ = new QTimer(this);
    backupTimer_->setInterval(kBackupIntervalMs);
    connect(backupTimer_, &QTimer::timeout, this, [this] { SaveBackupCopy(); });
    backupTimer_->start();

    LoadRecentFilesMenu();
}

void ProjectCommands::ShowTitle()
{
    const std::string& path = ProjectPath();
    QString title = ApplicationTitle() + QString::fromUtf8(kTitleGap);
    if (!path.empty()) {
        title += QString::fromStdString(path).toUpper();
        if (openedReadOnly_ || IsFileReadOnly(path))
            title += QStringLiteral(" (Read Only)");
    }
    window_.setWindowTitle(title);
}

int16_t ProjectCommands::QuerySaveProject()
{
    const ProjectState& project = window_.Project();
    if (project.flags.bProjectDirty == 0)
        return 0;
    const std::string path = ProjectPath();
    const std::string question = path.empty() ? std::string(kSaveNewProjectQuestion)
                                              : std::string(kSaveProjectQuestion) + path + "?";
    switch (messages_.Show(question, MessageButtons::YesNoCancel, MessageIcon::Question,
                           std::string(settings::kApplicationName))) {
    case MessageAnswer::Yes:
        return SaveProjectAs(path) == 0 ? 0 : -1;
    case MessageAnswer::No:
        // The changes are let go when the project is replaced; a command that
        // then stops leaves them as they are.
        return 0;
    default:
        return -1;
    }
}

// The project starts afresh for New and Close: nothing of the previous
// project's file, lock or changes remains.
void ProjectCommands::StartOver(bool showDocument)
{
    window_.ResetProject();
    ProjectState& project = window_.Project();
    project.udtFileHeader.sProjectPath.clear();
    project.flags.sLastSavedPath.clear();
    project.flags.bProjectDirty = 0;
    lock_.Release();
    openedReadOnly_ = false;
    backupFailureShown_ = false;
    ShowTitle();
    if (showDocument) {
        ForgetDesignParameters(project);
        window_.ShowFreshDocument();
    }
    else
        window_.HideCurrentDocument();
}

void ProjectCommands::New()
{
    if (window_.LeaveProject() != 0)
        return;
    StartOver(true);
}

void ProjectCommands::Close()
{
    if (window_.LeaveProject() != 0)
        return;
    StartOver(false);
}

int16_t ProjectCommands::Open()
{
    if (window_.LeaveProject() != 0)
        return -1;
    PrepareProjectDialog();
    const bool chosen = dialog_.ShowOpen();
    RememberFolder(dialog_.InitDir);
    if (!chosen || dialog_.FileName.empty() || OpenPath(dialog_.FileName) != 0) {
        window_.ShowSettledPagesAgain();
        return -1;
    }
    return 0;
}

// Reads the file into a reset copy of the project, which replaces the project
// only when the whole file was read and its lock taken.
int16_t ProjectCommands::OpenPath(const std::string& path)
{
    const fs::path lockedPath = lock_.Path();
    const bool wasReadOnly = openedReadOnly_;
    try {
        ProjectState opened = window_.Project();
        StartProjectAfresh(opened, messages_);
        if (ReadProjectFile(opened, path, messages_) != 0)
            return -1;
        opened.flags.bProjectDirty = 0;
        TakeLock(path);
        window_.ReplaceProject(std::move(opened));
        backupFailureShown_ = false;
        ShowTitle();
        window_.ShowFreshDocument();
        UpdateRecentFiles(path);
        recent_.MoveRecentFileToTop(path);
        LoadRecentFilesMenu();
        return 0;
    } catch (const std::exception&) {
        // Failing before the project was replaced, the lock goes back to the
        // file the project still names.
        if (ProjectPath() != path)
            RestoreLock(lockedPath, wasReadOnly);
        ShowTitle();
        ShowProgramMessage(messages_, kOpenProcessFailureMessage);
        return -1;
    }
}

void ProjectCommands::TakeLock(const std::string& path)
{
    const LockOutcome outcome = lock_.Lock(path);
    openedReadOnly_ = outcome == LockOutcome::InUse;
    if (openedReadOnly_)
        messages_.Show(std::string(kFileInUseMessage) + path, MessageButtons::Ok, MessageIcon::Exclamation,
                       std::string(settings::kApplicationName));
    // Without its lock the open file is not kept from other programs' writes:
    // the user is told, and the project stays open.
    else if (outcome == LockOutcome::Failed)
        ShowProgramMessage(messages_, kLockFailureMessage + lock_.LastError().message());
}

void ProjectCommands::RestoreLock(const fs::path& lockedPath, bool wasReadOnly)
{
    if (lockedPath.empty())
        lock_.Release();
    else
        lock_.Lock(lockedPath);
    openedReadOnly_ = wasReadOnly;
}

// The Open and Save dialogs start in the open project's folder; without a
// file, in the last folder used, also in an earlier session, or else the
// documents folder (never the folder the program happened to be started from).
void ProjectCommands::PrepareProjectDialog()
{
    dialog_.Filter = kProjectFilesFilter;
    dialog_.FileName.clear();
    if (!ProjectPath().empty()) {
        dialog_.InitDir = fs::path(ProjectPath()).parent_path().string();
        return;
    }
    if (dialog_.InitDir.empty())
        dialog_.InitDir = window_.Settings().GetSetting(settings::LastProjectFolder);
    std::error_code ec;
    if (dialog_.InitDir.empty() || !fs::is_directory(dialog_.InitDir, ec))
        dialog_.InitDir = DocumentsFolder().string();
}

// The folder the project dialog ended in, or of the file saved.
void ProjectCommands::RememberFolder(const fs::path& folder)
{
    if (folder.empty())
        return;
    dialog_.InitDir = folder.string();
    window_.Settings().SaveSetting(settings::LastProjectFolder, dialog_.InitDir);
}

int16_t ProjectCommands::Save()
{
    return SaveProjectAs(ProjectPath());
}

int16_t ProjectCommands::SaveAs()
{
    return SaveProjectAs(std::string());
}

int16_t ProjectCommands::SaveProjectAs(std::string path)
{
    const bool named = !path.empty();
    if (!named) {
        PrepareProjectDialog();
        const bool chosen = dialog_.ShowSave();
        RememberFolder(dialog_.InitDir);
        if (!chosen || dialog_.FileName.empty())
            return -1;
        path = dialog_.FileName;
    }
    try {
        if (!named)
            AddDefaultExtension(path, kProjectFileExtension);
        // A read-only file: No to the question from the dialog puts it once
        // more, and that answer decides.
        int16_t check = FileCheckForReadOnly(path, messages_);
        if (check == kReadOnlyNo && !named)
            check = FileCheckForReadOnly(path, messages_);
        if (check == kReadOnlyNo || check == kReadOnlyCancel)
            return -1;
        if (lock_.HeldElsewhere(path)) {
            messages_.Show(std::string(kSaveInUseMessage) + path, MessageButtons::Ok, MessageIcon::Exclamation,
                           std::string(settings::kApplicationName));
            return named ? SaveProjectAs(std::string()) : -1;
        }
        return WriteProject(path);
    } catch (const std::exception&) {
        ShowSaveFailure({});
        return -1;
    }
}

int16_t ProjectCommands::WriteProject(const std::string& path)
{
    ProjectState& project = window_.Project();
    // Texts the file cannot keep are named before a byte is written, so that
    // the user can go back to them: the project then stays as it is, changed.
    std::vector<std::string> designCaptions;
    for (const DesignNode& design : window_.Designs().Designs())
        designCaptions.push_back(design.text);
    if (!AgreeToUnstorableTexts(project, designCaptions, kSaveUnstorableTextsChoice, messages_))
        return -1;
    const std::string previousPath = ProjectPath();
    const fs::path lockedPath = lock_.Path();
    const bool wasReadOnly = openedReadOnly_;
    // The save replaces the file by a rename; the lock goes with the old file.
    lock_.Release();
    const std::string failure = WriteProjectFile(project, path, messages_);
    if (!failure.empty()) {
        // The project stays with the file it had, marked as changed.
        project.udtFileHeader.sProjectPath = previousPath;
        RestoreLock(lockedPath, wasReadOnly);
        ShowSaveFailure(failure);
        return -1;
    }
    project.flags.sLastSavedPath = path;
    RememberFolder(fs::path(path).parent_path());
    TakeLock(path);
    ShowTitle();
    UpdateRecentFiles(path);
    recent_.MoveRecentFileToTop(path);
    LoadRecentFilesMenu();
    return 0;
}

// One message for a save that did not happen, with the reason when one is known.
void ProjectCommands::ShowSaveFailure(const std::string& reason)
{
    messages_.Show(reason.empty() ? std::string(kSaveFailureMessage) : std::string(kSaveFailureMessage) + "\n" + reason,
                   MessageButtons::Ok, MessageIcon::Exclamation, std::string(settings::kApplicationName));
}

void ProjectCommands::UpdateRecentFiles(const std::string& path)
{
    recent_.Update(path);
    LoadRecentFilesMenu();
}

void ProjectCommands::LoadRecentFilesMenu()
{
    const std::vector<std::string> paths = recent_.Load();
    for (std::size_t item = 0; item < recentActions_.size(); ++item) {
        QAction* action = recentActions_[item];
        const bool listed = item < paths.size();
        action->setText(listed ? MenuCaption(item, paths[item]) : QString());
        action->setData(listed ? QString::fromStdString(paths[item]) : QString());
        action->setVisible(listed);
    }
}

void ProjectCommands::OpenRecentFile(int item)
{
    const std::vector<std::string> paths = recent_.Load();
    if (item < 0 || item >= static_cast<int>(paths.size()))
        return;
    const std::string path = paths[static_cast<std::size_t>(item)];
    if (path == ProjectPath())
        return;
    // A file that is gone is named before anything of the project is touched.
    std::error_code ec;
    if (!fs::exists(path, ec) && !ec) {
        OfferToForgetMissingFile(path);
        return;
    }
    if (window_.LeaveProject() != 0)
        return;
    if (OpenPath(path) != 0)
        window_.ShowSettledPagesAgain();
}

void ProjectCommands::OfferToForgetMissingFile(const std::string& path)
{
    if (messages_.Show(kMissingRecentFileQuestion + path + kRemoveRecentFileQuestion, MessageButtons::YesNo,
                       MessageIcon::Exclamation, std::string(settings::kApplicationName)) != MessageAnswer::Yes)
        return;
    recent_.Remove(path);
    LoadRecentFilesMenu();
}

std::optional<fs::path> ProjectCommands::ExamplesFolder()
{
    const std::string& type = Installation().sInstallType;
    if (type == settings::kInstallTypeServer)
        return CurrentProgramPlaces().installFolder / kExamplesFolderName;
    if (type != settings::kInstallTypeClient)
        return fs::path();
    return ServerShareFolder(kExamplesFolderName, examplesShare_, {kNoServerMachineMessage, kNoShareNameMessage},
                             messages_);
}

void ProjectCommands::OpenExample(int item)
{
    const std::optional<fs::path> folder = ExamplesFolder();
    if (!folder)
        return;
    fs::path path = *folder;
    if (item >= 0 && item < static_cast<int>(kExampleProjects.size()))
        path /= kExampleProjects[static_cast<std::size_t>(item)].fileName;
    UpdateRecentFiles(path.string());
    recent_.MoveRecentFileToTop(path.string());
    LoadRecentFilesMenu();
    OpenRecentFile(0);
}

fs::path ProjectCommands::BackupPath()
{
    return GetBackupFolder(messages_) / kBackupFileName;
}

bool ProjectCommands::SaveBackupCopy()
{
    const fs::path path = BackupPath();
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const std::string failure = WriteBackupCopy(window_.Project(), path);
    if (failure.empty())
        return true;
    if (!backupFailureShown_) {
        backupFailureShown_ = true;
        messages_.Show(std::string(kBackupFailureMessage) + failure, MessageButtons::Ok, MessageIcon::Exclamation,
                       std::string(settings::kApplicationName));
    }
    return false;
}

void ProjectCommands::Import()
{
    ProjectState& project = window_.Project();
    ImportCommandContext context{
        project,
        project.bParametersSet,
        window_.Settings(),
        messages_,
        dialog_,
        CurrentProgramPlaces().userDataFolder,
        {[this] { return !ProjectPath().empty(); },
         [this] {
             if (window_.LeaveProject() != 0) return false;
             StartOver(true);
             return true;
         },
         [this](const std::filesystem::path& path) { return OpenPath(path.string()) == 0; }}};
    RunImportCommand(context);
}

void ProjectCommands::Export()
{
    ProjectState& project = window_.Project();
    ExportCommandContext context{project, project.bParametersSet, window_.Settings(), messages_, dialog_};
    ExportInterfaceFile(0, context);
}

}  // namespace fundara
