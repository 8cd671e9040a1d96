#pragma once
// What Apply does in the input dialogs beyond their own store: the project is
// marked changed (so the save question guards the edit), the dialog's node is
// marked as entered, and, where the input changes the results, every result
// node is marked out of date.

#include "input/GeometryStore.h"
#include "input/ProjectInfo.h"
#include "input/ShaftTableContent.h"

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "shell/ExplorerNodes.h"
#include "shell/ShellProjectState.h"

#include <string_view>
#include <vector>

namespace fundara {

// What an input page changes when it applies.
struct InputApplyTarget {
    ProjectState& project;
    ShellProjectState& shell;
    ExplorerNodes& nodes;
    MessageService& messages;
};

// The geometry checks, the question before a change of type drops values of
// the old type, then the store (the type with it); on success the values of
// the old type are dropped, layer inertias taken from the old section follow
// the new one, and the results are out of date:
// every result node loses its image and check, "Results" shows image 4 and
// "Shaft/Bell Geometry" image 3. False (nothing stored, nothing marked) when a
// check or the store refused.
bool ApplyShaftGeometry(GeometryBoxes& boxes, const std::vector<std::string>& costItems,
                        InputApplyTarget target);

// Stores the project information and its defaults; "Project Information"
// shows image 3. The results keep their marks: the texts change no number.
void ApplyProjectInfo(const ProjectInfoRecord& shown, std::vector<std::string>& clients, SettingsStore& settings,
                      InputApplyTarget target);

// Stores the shaft table; the project is marked changed so that the table is
// saved. Answers the refused cell, as ApplyShaftTable.
std::optional<ShaftTableCell> ApplyShaftTableRows(const std::vector<ShaftTableRowTexts>& rows,
                                                  InputApplyTarget target);

inline constexpr std::string_view kSaveDataErrorMessage = "There was an error saving data.";

}  // namespace fundara
