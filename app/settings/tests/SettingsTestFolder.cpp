/*
 * Redirects the settings, the registry hives and the program's places into a new temporary folder
 * before a test, and removes the folder afterwards. The installation record is shared by the whole
 * process, so it is cleared at both ends to keep one test's results from reaching the next.
 */
#include "SettingsTestFolder.h"

#include "settings/Installation.h"
#include "settings/ProgramPlaces.h"
#include "settings/SettingsStore.h"

#include <QSettings>

#include <random>

namespace fundara::testing {

void SettingsTestFolder::SetUp()
{
    std::random_device random;
    // The random number keeps test processes running at the same time out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("fundara-settings-" + std::to_string(random()));
    userDataFolder_ = root_ / "data";
    tempFolder_ = root_ / "tmp";
    std::filesystem::create_directories(root_ / "user");
    std::filesystem::create_directories(root_ / "machine");
    UseSettingsFolders(root_ / "user", root_ / "machine");
    SetProgramPlaces({root_ / "install", userDataFolder_, tempFolder_});
    Installation() = {};
}

void SettingsTestFolder::TearDown()
{
    Installation() = {};
    std::filesystem::remove_all(root_);
}

void SettingsTestFolder::SetMachineValue(const std::string& keyPath, const std::string& valueName,
                                         const std::string& text)
{
    QSettings machine(QSettings::IniFormat, QSettings::SystemScope, "Veltrane Fundara", "Registry");
    QString group = QString::fromStdString(keyPath);
    // QSettings separates groups with a slash, so the registry path's backslashes are converted to
    // give nested groups.
    group.replace(u'\\', u'/');
    machine.setValue(group + u'/' + QString::fromStdString(valueName), QString::fromStdString(text));
    // Writes the value to the file now, so that code reading it next finds it.
    machine.sync();
}

}  // namespace fundara::testing
