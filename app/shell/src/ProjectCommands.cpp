#include "shell/ProjectCommands.h"

#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "settings/Installation.h"
#include "settings/ProgramMessage.h"
#include "settings/ProgramPlaces.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"
#include "shell/ExampleProjects.h"
#include "shell/InterfaceExport.h"
#include "shell/InterfaceImport.h"
#include "shell/MainWindow.h"
#include "shell/ProjectFileChecks.h"
#include "shell/StringTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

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

// A path as a menu caption: an ampersand is no mnemonic.
QString MenuCaption(const std::string& path)
{
    return QString::fromStdString(path).replace(u'&', QStringLiteral("&&"));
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

void ProjectCommands::Connect()
{
    QMenu* file = window_.FileMenu();
    QAction* exit = window_.ExitAction();
    const auto add = [&](int number, const char* fallback, void (ProjectCommands::*command)()) {
        QAction* action = new QAction(LocalizedText(number, QString::fromUtf8(fallback)), file);
        file->insertAction(exit, action);
        connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
        return action;
    };
    QAction* newAction = add(1001, "&New", &ProjectCommands::New);
    newAction->setShortcut(QKeySequence::New);
    QAction* openAction = new QAction(LocalizedText(1002, QStringLiteral("&Open...")), file);
    openAction->setShortcut(QKeySequence::Open);
    file->insertAction(exit, openAction);
    connect(openAction, &QAction::triggered, this, [this] { Open(); });
    add(1003, "&Close", &ProjectCommands::Close);
    file->insertSeparator(exit);
    QAction* saveAction = new QAction(LocalizedText(1004, QStringLiteral("&Save")), file);
    saveAction->setShortcut(QKeySequence::Save);
    file->insertAction(exit, saveAction);
    connect(saveAction, &QAction::triggered, this, [this] { Save(); });
    QAction* saveAsAction = new QAction(LocalizedText(1005, QStringLiteral("Save &As...")), file);
    file->insertAction(exit, saveAsAction);
    connect(saveAsAction, &QAction::triggered, this, [this] { SaveAs(); });

    file->insertSeparator(exit);
    QMenu* import = new QMenu(LocalizedText(1109, QStringLiteral("&Import")), file);
    connect(import->addAction(LocalizedText(1111, QStringLiteral("Quillon Spanlite Design File"))),
            &QAction::triggered, this, [this] { Import(); });
    file->insertMenu(exit, import);
    // The export is built but, as the program is shipped, its menu stays disabled.
    QMenu* exportMenu = new QMenu(LocalizedText(1110, QStringLiteral("&Export")), file);
    connect(exportMenu->addAction(LocalizedText(1112, QStringLiteral("Veltrane Fundara File"))),
            &QAction::triggered, this, [this] { Export(); });
    file->insertMenu(exit, exportMenu)->setEnabled(false);

    recentSeparator_ = file->insertSeparator(exit);
    recentSeparator_->setVisible(false);
    for (int item = 0; item < kRecentFileCount; ++item) {
        QAction* action = new QAction(file);
        action->setVisible(false);
        file->insertAction(exit, action);
        connect(action, &QAction::triggered, this, [this, item] { OpenRecentFile(item); });
        recentActions_.push_back(action);
    }
    file->insertSeparator(exit);

    QMenu* examples = new QMenu(LocalizedText(1099, QStringLiteral("E&xamples")), &window_);
    window_.menuBar()->insertMenu(window_.menuBar()->actions().value(1), examples);
    for (int item = 0; item < static_cast<int>(kExampleProjects.size()); ++item) {
        const ExampleProject& example = kExampleProjects[static_cast<std::size_t>(item)];
        const QString fallback = QString::fromUtf8(example.caption.data(), static_cast<qsizetype>(example.caption.size()));
        connect(examples->addAction(LocalizedText(example.captionNumber, fallback)), &QAction::triggered, this,
                [this, item] { OpenExample(item); });
    }

    QToolBar* toolBar = window_.ToolBar();
    QAction* first = toolBar->actions().value(0);
    const auto button = [&](QStyle::StandardPixmap icon, int number, const char* fallback, QAction* command) {
        QAction* action = new QAction(window_.style()->standardIcon(icon), LocalizedText(number, QString::fromUtf8(fallback)),
                                      toolBar);
        toolBar->insertAction(first, action);
        connect(action, &QAction::triggered, command, &QAction::trigger);
    };
    button(QStyle::SP_FileIcon, 1029, "New", newAction);
    button(QStyle::SP_DialogOpenButton, 1030, "Open", openAction);
    button(QStyle::SP_DialogSaveButton, 1031, "Save", saveAction);
    toolBar->insertSeparator(first);

    window_.SetSaveCommand([this] { return Save(); });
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
    if (showDocument)
        window_.ShowFreshDocument();
    else
        window_.HideCurrentDocument();
}

void ProjectCommands::New()
{
    if (QuerySaveProject() != 0)
        return;
    StartOver(true);
}

void ProjectCommands::Close()
{
    if (QuerySaveProject() != 0)
        return;
    StartOver(false);
}

int16_t ProjectCommands::Open()
{
    if (QuerySaveProject() != 0)
        return -1;
    dialog_.Filter = kProjectFilesFilter;
    dialog_.FileName.clear();
    if (!dialog_.ShowOpen() || dialog_.FileName.empty())
        return -1;
    return OpenPath(dialog_.FileName);
}

// Reads the file into a reset copy of the project, which replaces the project
// only when the whole file was read.
int16_t ProjectCommands::OpenPath(const std::string& path)
{
    ProjectState opened = window_.Project();
    InitProjectData(opened, messages_);
    if (ReadProjectFile(opened, path, messages_) != 0)
        return -1;
    opened.flags.bProjectDirty = 0;
    window_.ReplaceProject(std::move(opened));
    backupFailureShown_ = false;
    TakeLock(path);
    ShowTitle();
    window_.ShowFreshDocument();
    UpdateRecentFiles(path);
    recent_.MoveRecentFileToTop(path);
    LoadRecentFilesMenu();
    return 0;
}

void ProjectCommands::TakeLock(const std::string& path)
{
    openedReadOnly_ = lock_.Lock(path) == LockOutcome::InUse;
    if (openedReadOnly_)
        messages_.Show(std::string(kFileInUseMessage) + path, MessageButtons::Ok, MessageIcon::Exclamation,
                       std::string(settings::kApplicationName));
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
        dialog_.Filter = kProjectFilesFilter;
        dialog_.FileName.clear();
        if (!dialog_.ShowSave() || dialog_.FileName.empty())
            return -1;
        path = dialog_.FileName;
        AddDefaultExtension(path);
    }
    // A read-only file: No to the question from the dialog puts it once more,
    // and that answer decides.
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
}

int16_t ProjectCommands::WriteProject(const std::string& path)
{
    ProjectState& project = window_.Project();
    const std::string previousPath = ProjectPath();
    const fs::path lockedPath = lock_.Path();
    // The save replaces the file by a rename; the lock goes with the old file.
    lock_.Release();
    if (SaveProjectFile(project, path, messages_) != 0) {
        // The project stays with the file it had.
        project.udtFileHeader.sProjectPath = previousPath;
        if (!lockedPath.empty())
            lock_.Lock(lockedPath);
        return -1;
    }
    project.flags.sLastSavedPath = path;
    TakeLock(path);
    ShowTitle();
    UpdateRecentFiles(path);
    recent_.MoveRecentFileToTop(path);
    LoadRecentFilesMenu();
    return 0;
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
        action->setText(listed ? MenuCaption(paths[item]) : QString());
        action->setData(listed ? QString::fromStdString(paths[item]) : QString());
        action->setVisible(listed);
    }
    if (recentSeparator_)
        recentSeparator_->setVisible(!paths.empty());
}

void ProjectCommands::OpenRecentFile(int item)
{
    const std::vector<std::string> paths = recent_.Load();
    if (item < 0 || item >= static_cast<int>(paths.size()))
        return;
    const std::string path = paths[static_cast<std::size_t>(item)];
    if (path == ProjectPath())
        return;
    if (QuerySaveProject() != 0)
        return;
    OpenPath(path);
}

std::optional<fs::path> ProjectCommands::ExamplesFolder()
{
    const std::string& type = Installation().sInstallType;
    if (type == settings::kInstallTypeServer)
        return CurrentProgramPlaces().installFolder / kExamplesFolderName;
    if (type != settings::kInstallTypeClient)
        return fs::path();
    const auto read = [](std::string_view value, std::string& into) {
        return !into.empty() ||
               RegReadValue(kHkeyLocalMachine, settings::kSetupKey, value, into, kReadAccess) != 0;
    };
    if (!read(settings::kServerMachineValue, serverMachine_)) {
        ShowProgramMessage(messages_, kNoServerMachineMessage);
        return std::nullopt;
    }
    if (!read(settings::kSharenameValue, shareName_)) {
        ShowProgramMessage(messages_, kNoShareNameMessage);
        return std::nullopt;
    }
    return fs::path("//" + serverMachine_) / shareName_ / kExamplesFolderName;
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
    return CurrentProgramPlaces().userDataFolder / kBackupFileName;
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
             if (QuerySaveProject() != 0) return false;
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
