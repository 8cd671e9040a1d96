#pragma once
// The project information of a design and the defaults the settings keep for
// it: the last applied company and project texts, and the growing, sorted list
// of client names (section "ProjInfoData" of the per-user settings).

#include "model/ProjectRecords.h"
#include "model/ShaftRecord.h"
#include "settings/SettingsStore.h"

#include <string>
#include <vector>

namespace fundara {

// What the form shows: each text of the record, or, when the record's text is
// empty, the last applied value from the settings. The designer and checker
// have no default and are shown without surrounding blanks.
ProjectInfoRecord ProjectInfoForDisplay(const ProjectInfoRecord& stored, const SettingsStore& settings);

// The stored client names in the list's sorted order.
std::vector<std::string> LoadClientList(const SettingsStore& settings);

// Where a name takes its place in the sorted client list: letters compare
// without regard to case, so "acme" and "Acme" stand together.
void InsertClientSorted(std::vector<std::string>& clients, const std::string& name);

// Apply's store: the texts into the design's record as they stand, the
// defaults and the client list into the settings. A client text not yet listed
// (exact comparison) joins the list.
void SaveProjectInfo(const ProjectInfoRecord& shown, ProjectInfoRecord& record, std::vector<std::string>& clients,
                     SettingsStore& settings);

// The fixed items of the two lists; the user may type any other text.
const std::vector<std::string>& ProjectTypeItems();
const std::vector<std::string>& ProjectCategoryItems();

}  // namespace fundara
