#pragma once
// The whole program put together: the design pages of every dialog folder,
// the main window, the design run and the project commands, connected as the
// program runs them. main() gives it the on-screen message service and file
// choosers; the end-to-end test gives it scripted ones.

#include "model/FileDialog.h"
#include "model/MessageService.h"
#include "options/frmOption.h"
#include "settings/SettingsStore.h"
#include "shell/DesignPages.h"
#include "shell/DesignRunCommand.h"
#include "shell/DesktopFile.h"
#include "shell/MainWindow.h"
#include "shell/ProjectCommands.h"
#include "shell/ScreenBoundWindows.h"
#include "tables/BarTableBuild.h"
#include "widgets/KeyboardFocus.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace fundara {

class LoadTemplateDialog;
class ReportsCommand;
namespace html {
class HtmlReportCommand;
}

class Program {
public:
    // `dialogChooser` serves the file dialogs of the design dialogs.
    Program(MessageService& messages, FileChooser& dialogChooser);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window with its first design and the design run connected.
    MainWindow& CreateWindow();
    // File, Examples and the backup timer; `projectChooser` asks for project files.
    ProjectCommands& ConnectProjectCommands(FileChooser& projectChooser);

    MainWindow& Window() { return *window_; }
    DesignRunCommand& Run() { return *run_; }
    ProjectCommands& Files() { return *files_; }
    // The Reports command; until the menus call it, it is reached through here.
    ReportsCommand& Reports() { return *reports_; }
    html::HtmlReportCommand& HtmlReport() { return *htmlReport_; }
    // How the workbooks (the report, the stiffness results) are shown once written; the desktop's program
    // unless a test looks at the file instead.
    void SetReportOpener(std::function<bool(const std::filesystem::path&)> open) { reportOpener_ = std::move(open); }

private:
    void RegisterPages();

    MessageService& messages_;
    FileChooser& dialogChooser_;
    // Every window beside the main window opens within its screen.
    ScreenBoundWindows screenBound_;
    KeyboardFocus keyboard_;
    DesignPages pages_;
    SettingsStore settings_;
    options::OptionDialogStates optionDialogs_;
    // The design parameters pages hold on to these as long as they live.
    std::unique_ptr<options::OptionsServices> optionServices_;
    RebarCollections rebarCollections_;
    CommonFileDialog fileDialog_;
    std::unique_ptr<LoadTemplateDialog> loadTemplates_;
    // The pages reach the settings, the options' state and the run's special
    // factors until the window is gone; the project commands go before it.
    std::unique_ptr<DesignRunCommand> run_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<ProjectCommands> files_;
    std::unique_ptr<ReportsCommand> reports_;
    std::unique_ptr<html::HtmlReportCommand> htmlReport_;
    std::function<bool(const std::filesystem::path&)> reportOpener_ = OpenWithDesktop;
};

}  // namespace fundara
