/*
 * Gives project tests a shown main window wired to its commands, working in a temporary folder
 * instead of a real installation. SetUp points the settings and program places there, Start then
 * builds the window, and SaveAs, Title and Project work only after Start because they go through
 * `program`. The scripted messages and file answers outlive the program, since TearDown drops it
 * first.
 */
#include "ProjectTestSupport.h"

#include "ShellTestSupport.h"
#include "settings/Installation.h"
#include "settings/ProgramPlaces.h"
#include "settings/SettingsKeys.h"
#include "shell/ExampleProjects.h"

#include <random>

namespace fundara::testing {

namespace fs = std::filesystem;

ProgramInstance::ProgramInstance(MessageService& messages, FileChooser& chooser)
{
    window = std::make_unique<MainWindow>(messages, pages);
    run = std::make_unique<DesignRunCommand>(*window, messages);
    run->Connect();
    files = std::make_unique<ProjectCommands>(*window, messages, chooser);
    files->Connect();
    window->resize(1100, 760);
    window->show();
}

ProgramInstance::~ProgramInstance()
{
    // Reverse of construction: both command objects were built on *window, so the window goes
    // last.
    files.reset();
    run.reset();
    window.reset();
}

void ProjectTest::SetUp()
{
    FreshApplicationAndSettings();
    folder = fs::temp_directory_path() / ("fundara-project-" + std::to_string(std::random_device()()));
    fs::create_directories(folder / "install");
    SetProgramPlaces({folder / "install", folder / "data", folder / "tmp"});
}

void ProjectTest::TearDown()
{
    // The program goes while its folder still exists.
    program.reset();
    Installation() = {};
    // Gives the owner access back in case a test took it away, as remove_all throws when it can't
    // delete.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
}

ProgramInstance& ProjectTest::Start()
{
    program = std::make_unique<ProgramInstance>(messages, chooser);
    Installation().sInstallType = settings::kInstallTypeServer;
    // Drops messages from startup, so a test counts only its own.
    messages.Clear();
    return *program;
}

fs::path ProjectTest::SaveAs(const std::string& name)
{
    // The answer is queued first because the save takes its path from the chooser.
    chooser.QueueFile((folder / name).string());
    EXPECT_EQ(program->files->SaveAs(), 0);
    return Project().udtFileHeader.sProjectPath;
}

void InstallExamples(const fs::path& install)
{
    const fs::path examples = install / kExamplesFolderName;
    fs::create_directories(examples);
    for (const ExampleProject& example : kExampleProjects)
        fs::copy_file(fs::path(FUNDARA_EXAMPLES_DIR) / example.fileName, examples / example.fileName,
                      fs::copy_options::overwrite_existing);
}

void PrepareExampleInstallation(const fs::path& folder)
{
    FreshApplicationAndSettings();
    const fs::path install = folder / "install";
    InstallExamples(install);
    fs::create_directories(folder / "data");
    SetProgramPlaces({install, folder / "data", folder / "tmp"});
}

std::vector<std::string> ProjectTest::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const ScriptedMessageService::Shown& shown : messages.Messages()) texts.push_back(shown.text);
    return texts;
}

}  // namespace fundara::testing
