#pragma once
// The user's defaults for a project whose design parameters were never set:
// the current design's parameters, the lateral and axial settings, the anchor
// yield strength and the bar tables come from the settings store (or their
// built-in values), and the values used are written back for next time.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "settings/SettingsStore.h"

#include <cstdint>

namespace fundara {

// Does its work only while bParametersSet is 0, then sets it to -1. The flag
// belongs to the program, not to a project: a new project does not clear it.
// Returns 0, or -1 after showing why a stored value could not be used; the
// flag then stays 0 so that the next run tries again.
int16_t SetDesignParameters(ProjectState& project, int16_t& bParametersSet, SettingsStore& store,
                            MessageService& messages);

}  // namespace fundara
