#pragma once
// The Run command: the current design from its input record through the
// checks, the axial capacity, the SI working copy, the shaft object and its
// analysis chain, into the output units, the explorer's marks and the
// project's results flag.

#include "run/DesignRunContext.h"

#include <cstdint>

namespace fundara {

// Runs the current design. Every refusal and failure is shown to the user;
// the results flag is set only by a run that reached its end, and a run that
// began to overwrite stored results and then failed clears it.
void RunDesign(DesignRunContext& run);

// The analysis chain on the loaded shaft object: the three rigid-shaft
// analyses with their codes shown, the result stores and the later steps.
// Returns 0 when the chain ran to its end, the code of a step that ended it,
// or -1 after an unexpected failure (shown here).
int16_t RunShaftAnalysis(DesignRunContext& run);

}  // namespace fundara
