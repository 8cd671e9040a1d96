#pragma once
// Between the current design's records and the boxes of the shaft and bell
// geometry dialog: what the boxes show when the dialog loads, and the store of
// Apply. All values stay in the design's input units; nothing is converted.

#include "input/GeometryChecks.h"

#include "model/MessageService.h"
#include "model/ProjectState.h"

#include <string>
#include <vector>

namespace fundara {

// The boxes of the current design. An empty name shows the design key; a shape
// factor of 0 shows "1"; the second diameter box shows the caisson wall for a
// steel caisson; the casing box shows the casing only for a drilled shaft with
// the steel casing switched on. `costItems` are the texts of the cost list.
// Lengths are the shortest texts that read back as the stored values, so a
// box that shows them rounded stores them back unchanged.
GeometryBoxes LoadGeometryBoxes(const ProjectState& project, const std::string& designKey,
                                const std::vector<std::string>& costItems);

// The texts of the cost-designation list: one per cost row with the
// unit-length cost method, none otherwise.
std::vector<std::string> CostDesignationItems(const ProjectState& project);

// Writes the boxes into the current design and the project values (the shaft
// type and the type-dependent inertia switch among them: neither changes
// before Apply, so a page left unapplied leaves the design as it was), all or
// nothing: every box is read first, and a box that does not read as a number
// or lies beyond a 32-bit float stores nothing and tells the user. A moment of
// inertia of 0 means "from the section": the type-dependent box is checked,
// the value computed into the boxes and stored. True when stored.
bool StoreShaftGeometry(GeometryBoxes& boxes, const std::vector<std::string>& costItems, ProjectState& project,
                        MessageService& messages);

inline constexpr std::string_view kGeometrySaveErrorMessage = "There was an error saving shaft geometry.";

}  // namespace fundara
