#pragma once
// Emptying the open project so that a new one can start or a file can be read
// into it. `InitProjectData` alone is no return to the built-in defaults: the
// current design's geometry, loads, combinations, soil, anchors and every
// result are cleared, while its design parameters, the project information
// other than the two names, the bar, anchor and cost tables and several
// project-wide settings stay; `StartProjectAfresh` leaves none of them.

#include "model/MessageService.h"
#include "model/ProjectState.h"

#include <cstdint>
#include <functional>

namespace fundara {

// The reset of New, Open, Close, a recent file, an example and the import.
// `resetRunState` empties what the design run keeps for the project outside
// these records (the finite-element design moments and cage length of the last
// run, the FHWA method's base values); it may be empty. 0, or -1 after the
// message "There was an error initializing structures.".
int16_t InitProjectData(ProjectState& project, MessageService& messages,
                        const std::function<void()>& resetRunState = {});

// The project as the program starts it, for New, Close, Open, a recent file,
// an example and the import: nothing of the project before remains (its
// design parameters, bar, anchor and cost tables, flags, project-wide choices
// or other designs), only the count of designs and the current one, whose
// documents stay open; then the reset above, as at start-up. A new or opened
// project so starts from the user's defaults and its file alone, the same in
// any session. 0, or -1 after the reset's message.
int16_t StartProjectAfresh(ProjectState& project, MessageService& messages,
                           const std::function<void()>& resetRunState = {});

// A new project starts from the user's default design parameters, not from
// those of the project before it: the current design's parameters read as
// never stored (no longitudinal bar limit, no concrete strength) and the
// project's as never set, so that the design parameters page shows the
// user's defaults in every box and a run takes them.
void ForgetDesignParameters(ProjectState& project);

// The anchor-layout part of the reset: the pattern, the counts, distances and
// flags, the note and the per-anchor lists; the pier data, the bar layout and
// the conflict criterion carry over.
void InitAnchorBoltData(AnchorLayoutRecord& layout);

}  // namespace fundara
