#pragma once
// The capacity check of the design in use between runs: the run's own check
// (the longitudinal design in check mode, the bars inside the design's own
// tie) with what the last run keeps, its finite-element design moments and
// its Eurocode factors. The capacity page checks an edited design with it;
// the tie page checks the design again when its tie size changes, since the
// tie sets the circle the bars lie on.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "run/RunState.h"
#include "run/longitudinal/LongitudinalRebar.h"

#include <cstdint>
#include <functional>

namespace fundara {

// The design run's state the check reads (as long as the page lives).
using RunStateAccess = std::function<RunState&()>;

// The longitudinal design's inputs from the last run's state.
LongitudinalDesignInputs CheckInputsOf(ProjectState& project, RunState& run, MessageService& messages);

// After a complete run, the design in use of the current basis checked again
// as the run checks it (`CheckDesignInUse`), its capacities replaced; its
// bars, ties and layout stay. Nothing is checked without a run's results or
// without the run's state. 0 then, else the status of the check (after its
// own messages).
int16_t RecheckDesignInUse(ProjectState& project, const RunStateAccess& run, MessageService& messages);

}  // namespace fundara
