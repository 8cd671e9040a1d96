#pragma once
// The example projects that ship with the program, built from their
// engineering description: each a complete design that the design run takes
// through every step without a message.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "settings/SettingsStore.h"

#include <cstddef>

namespace fundara::examples {

// The project of example `index` (the order of the Examples menu), with its
// design parameters from the built-in defaults of its unit system. The
// settings store must be a fresh one: the defaults are read from it.
ProjectState BuildExample(std::size_t index, SettingsStore& store, MessageService& messages);

}  // namespace fundara::examples
