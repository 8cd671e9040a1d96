#pragma once
// Import of a design interface file: pier 1 of foundation 1 of the file
// becomes design 1 of a new project, which is saved under a name of its own
// in the per-user data folder and then opened as the current project.
//
// The File menu calls RunImportCommand; the steps that belong to the main
// window (closing the document, the save question and the reset, opening the
// saved project) come in as ImportShellSteps.

#include "interface/InterfaceRecords.h"
#include "model/FileDialog.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "model/UnitConversion.h"
#include "settings/SettingsStore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fundara {

// The version of this program that a file must be meant for (its
// ToApplication version): files for older versions are refused by the reader.
inline constexpr double kImportToAppVersion = 2.3;

inline constexpr std::string_view kImportNeedsNewProjectMessage = "Please open a new project for file import.";
inline constexpr std::string_view kImportSucceededMessage = "Interface file loaded successfully.";
// Ends the list of imported texts a project file cannot keep.
inline constexpr std::string_view kImportUnstorableTextsChoice =
    "OK imports the design with \"?\" in place of each of those characters.\nCancel imports nothing.";
inline constexpr std::string_view kImportFileFilter = "XML Files (*.xml)|*.xml|All files(*.*)|*.*";

// The reports of one list of the reader's pier error record: "Pier(s) " and
// each listed pier position followed by ",", then what is wrong with
// `element`. True when the list named a pier and the message was shown.
bool ReportMissingPierElement(const BoundedArray<int16_t>& piers, std::string_view element,
                              MessageService& messages);
bool ReportInvalidPierValue(const BoundedArray<int16_t>& piers, std::string_view element,
                            MessageService& messages);

// Reports every list of the record (missing elements, then invalid values,
// then load cases that cannot be read). True when any list named a pier.
bool CheckPierErrors(const PierErrors& errors, MessageService& messages);

// Shows the message of a reader's code. False when the code ends the import.
bool ReportInterfaceReadCode(int16_t code, MessageService& messages);

// The unit system named by the file's "SystemOfInterfaceUnits", compared with
// case: "English" 0, "Metric" 1, "SI" 2; any other text 0.
UnitSystem ImportedUnitSystem(const std::string& system);

// Design 1 from pier 1 of foundation 1 of `data`: the pier's name, its X
// dimension as the shaft diameter, its Z dimension as the length below the
// neglected zone and its load cases (axial load from the shear along the
// file's Y axis), each value converted from the units the file's unit table
// names into the design's input units of `system`. Every other field is
// empty. Nothing after the messages that say why: a negative dimension, a
// unit this program cannot convert, a missing pier or load case, a value
// beyond single precision.
std::optional<ShaftRecord> CopyInterfaceToDesign(const EngineeringDesignInfoXML& data, UnitSystem system,
                                               MessageService& messages);

// The first of ShaftImp1.fdr, ShaftImp2.fdr, ... that does not exist in `folder`.
std::filesystem::path FreeImportProjectPath(const std::filesystem::path& folder);

// What an import brought in: the project saved, the pier that became design 1
// and the file's other piers, which a project of one design leaves out, by
// their names.
struct ImportedProject {
    std::filesystem::path path;
    std::string pierTaken;
    std::vector<std::string> piersLeftOut;
};

// The message of a successful import: the project file it was saved as and,
// for a file of several piers, which pier was taken and which were left out.
std::string ImportSucceededMessage(const ImportedProject& imported);

// Reads `fileName` and makes its first pier design 1 of `project`, the only
// design. The design's input and output units follow the file's unit system,
// which also becomes the user's default ("InpUnits", "OutUnits"); its decimals
// are the user's "DecimalDisplay" and its code the user's code and edition,
// those the next run designs to, so that the status bar names them from the
// start. `bParametersSet` (the flag of the design run) is cleared so that the
// next run loads the remaining parameters from the user's defaults of that
// unit system. The project is then saved under
// FreeImportProjectPath(importFolder), never over an existing file.
// What was saved, or nothing after the messages that say why; a refused file
// leaves the project as it was, a failed save leaves it imported but unsaved.
// Run-time failures (the interface object, the settings) are thrown.
std::optional<ImportedProject> ImportInterfaceFile(ProjectState& project, int16_t& bParametersSet,
                                                   const std::string& fileName,
                                                   const std::filesystem::path& importFolder, SettingsStore& settings,
                                                   MessageService& messages);

// What the import asks of the main window.
struct ImportShellSteps {
    // True when a project file is open: the import needs a new project.
    std::function<bool()> projectFileOpen;
    // Closes the current design's document, asks to save the project (Cancel
    // shows the design again) and resets it (InitProjectData). False to stop.
    std::function<bool()> closeAndResetProject;
    // Opens the saved import project as File > Open does (the reader, the
    // document and its explorer marks, the caption, the recent files). False
    // when it could not be opened, after its own messages.
    std::function<bool(const std::filesystem::path&)> openProject;
};

struct ImportCommandContext {
    ProjectState& project;
    int16_t& bParametersSet;  // the design run's flag
    SettingsStore& settings;
    MessageService& messages;
    CommonFileDialog& fileDialog;
    std::filesystem::path importFolder;  // the per-user data folder
    ImportShellSteps shell;
};

// File > Import > the interface file. True when the imported project is open;
// it then counts as changed and has no results until it is run.
bool RunImportCommand(ImportCommandContext& context);

}  // namespace fundara
