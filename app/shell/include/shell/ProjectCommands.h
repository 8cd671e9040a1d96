#pragma once
// The life of the one project the program holds: File New, Open, Close, Save
// and Save As with the save question, the recent files and the examples, the
// title that names the open file, the lock on it, and the backup copy that
// the main window's timer writes into the per-user data folder.
//
// Replacing a project is all or nothing: a cancelled dialog or a file that
// cannot be read leaves the project, its file, its lock and the title as they
// were.

#include "model/FileDialog.h"
#include "model/MessageService.h"
#include "shell/ServerShare.h"
#include "shell/ProjectFileLock.h"
#include "shell/RecentFiles.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QTimer;

namespace fundara {

class MainWindow;

inline constexpr const char* kSaveProjectQuestion = "Do you wish to save the Project: ";
inline constexpr const char* kSaveNewProjectQuestion =
    "You have not saved this new project. Do you wish to save this project?";
inline constexpr const char* kFileInUseMessage =
    "The project file is in use by another instance of Veltrane Fundara. It is opened read-only:\n";
inline constexpr const char* kSaveInUseMessage =
    "The project file is in use by another instance of Veltrane Fundara and cannot be saved over. Please choose "
    "another name:\n";
inline constexpr const char* kOpenProcessFailureMessage =
    "There was an unknown error opening file in the File Open Process.";
inline constexpr const char* kSaveFailureMessage = "There was an error saving the file.";
// Followed by the system's reason.
inline constexpr const char* kLockFailureMessage = "There was an unknown error.  ";
// Ends the list of texts a project file cannot keep, asked before a save.
inline constexpr const char* kSaveUnstorableTextsChoice =
    "OK saves the project with \"?\" in place of each of those characters.\n"
    "Cancel saves nothing, so that you can change the texts first.";
inline constexpr const char* kBackupFailureMessage = "The backup copy of the project could not be written.\n";
inline constexpr const char* kNoServerMachineMessage =
    "Unable to locate Examples because server machine name is not available.";
inline constexpr const char* kNoShareNameMessage = "Unable to locate Examples because share name is not available.";
// A recent file or an example that is no longer where the list says: the
// path stands between the two parts.
inline constexpr const char* kMissingRecentFileQuestion =
    "The project file cannot be found. It may have been moved, renamed or deleted:\n";
inline constexpr const char* kRemoveRecentFileQuestion = "\n\nDo you want to remove it from the recent files list?";

// Every 65535 ms the open project is copied to the backup file.
inline constexpr int kBackupIntervalMs = 65535;

class ProjectCommands : public QObject {
    Q_OBJECT
public:
    ProjectCommands(MainWindow& window, MessageService& messages, FileChooser& chooser);
    ~ProjectCommands() override;

    // Connects the File commands, the recent files and the examples of the
    // window's menus, starts the backup timer and joins the window's shutdown.
    void Connect();

    void New();
    // 0 when a file was opened.
    int16_t Open();
    void Close();
    // 0 when the project was saved.
    int16_t Save();
    int16_t SaveAs();
    void OpenRecentFile(int item);
    void OpenExample(int item);
    // File > Import and File > Export of the design interface file.
    void Import();
    void Export();

    // The save question before a project is replaced: 0 to go on, -1 to stop.
    int16_t QuerySaveProject();
    // Saves under `path`, or under a name the save dialog asks for when it is
    // empty. 0 saved, -1 not saved.
    int16_t SaveProjectAs(std::string path);

    // Writes the backup copy; true when it was written.
    bool SaveBackupCopy();
    // "Shaft1.fdr" in the installation's backup folder.
    std::filesystem::path BackupPath();

    const ProjectFileLock& Lock() const { return lock_; }
    bool OpenedReadOnly() const { return openedReadOnly_; }
    std::vector<std::string> RecentFilePaths() const { return recent_.Load(); }
    QTimer& BackupTimer() { return *backupTimer_; }

private:
    int16_t OpenPath(const std::string& path);
    void PrepareProjectDialog();
    void RememberFolder(const std::filesystem::path& folder);
    // A missing recent file is named, and taken off the list when the user agrees.
    void OfferToForgetMissingFile(const std::string& path);
    int16_t WriteProject(const std::string& path);
    void TakeLock(const std::string& path);
    void RestoreLock(const std::filesystem::path& lockedPath, bool wasReadOnly);
    void ShowSaveFailure(const std::string& reason);
    void StartOver(bool showDocument);
    void ShowTitle();
    void UpdateRecentFiles(const std::string& path);
    void LoadRecentFilesMenu();
    std::optional<std::filesystem::path> ExamplesFolder();
    const std::string& ProjectPath() const;
    bool ProjectOpen() const;

    MainWindow& window_;
    MessageService& messages_;
    CommonFileDialog dialog_;
    RecentFiles recent_;
    ProjectFileLock lock_;
    bool openedReadOnly_ = false;      // opened while another instance held its lock
    bool backupFailureShown_ = false;  // once per project
    ServerShare examplesShare_;

    std::vector<QAction*> recentActions_;  // the File menu's "mnuFileMRU(0)" to "(3)"
    QTimer* backupTimer_ = nullptr;
};

}  // namespace fundara
