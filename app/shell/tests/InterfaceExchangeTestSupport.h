#pragma once
// What the interface import and export tests share: a user who answers the
// file dialog from a script, interface files written from a few lines of
// description, and a project with the user's settings in a temporary folder.

#include "SettingsTestFolder.h"

#include "model/ProjectState.h"
#include "model/ScriptedFileChooser.h"
#include "model/ScriptedMessageService.h"
#include "settings/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fundara::testing {

struct FileLoadCase {
    std::string name;
    std::string shearX, shearY, shearZ, momentX, momentZ;
};

struct FilePier {
    std::string name;
    std::string xDim = "3";
    std::string zDim = "20";
    std::vector<FileLoadCase> loads = {};
};

struct InterfaceFile {
    std::string toAppVersion = "2.3";
    std::string system = "English";
    // Unit elements left out when empty, so that the reader's defaults apply.
    std::string length, force, moment;
    std::vector<std::vector<FilePier>> foundations{{FilePier{"P1"}}};
};

std::string InterfaceFileText(const InterfaceFile& file);

class ExchangeTest : public SettingsTestFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `file` into the test folder and returns its path.
    std::string WriteInterfaceFile(const InterfaceFile& file, const std::string& name = "in.xml");
    std::vector<std::string> MessageTexts() const;

    ProjectState project;
    int16_t parametersSet = -1;
    ScriptedMessageService messages;
    ScriptedFileChooser chooser;
    CommonFileDialog dialog{chooser};
    std::unique_ptr<SettingsStore> settings;
};

}  // namespace fundara::testing
