#pragma once
// A main window with the project commands and the design run connected, the
// settings and the program's folders in a fresh temporary folder, and a file
// dialog whose answers the test scripts.

#include "model/ScriptedFileChooser.h"
#include "model/ScriptedMessageService.h"
#include "shell/DesignRunCommand.h"
#include "shell/MainWindow.h"
#include "shell/ProjectCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace fundara::testing {

// One instance of the program.
struct ProgramInstance {
    ProgramInstance(MessageService& messages, FileChooser& chooser);
    ~ProgramInstance();
    DesignPages pages;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<DesignRunCommand> run;
    std::unique_ptr<ProjectCommands> files;
};

class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ProgramInstance& Start();
    ProjectState& Project() { return program->window->Project(); }
    std::string Title() const { return program->window->windowTitle().toStdString(); }
    // Saves the open project as `name` in the test folder through Save As.
    std::filesystem::path SaveAs(const std::string& name);
    std::vector<std::string> MessageTexts() const;

    std::filesystem::path folder;
    ScriptedMessageService messages;
    ScriptedFileChooser chooser;
    std::unique_ptr<ProgramInstance> program;
};

// Copies the example projects into the Examples folder of the installation
// folder `install` (FUNDARA_EXAMPLES_DIR names the source tree's examples).
void InstallExamples(const std::filesystem::path& install);

// A fresh application and settings, the example projects installed in
// `folder`/install and the program's data and temporary folders beside them:
// the start of a program that runs the examples outside a test fixture.
void PrepareExampleInstallation(const std::filesystem::path& folder);

inline constexpr const char* kTitleStart = "Veltrane Fundara     ";

}  // namespace fundara::testing
