#pragma once
// The user's default design parameters in the per-user settings store: each
// box's text is stored as it stands and read back unchanged; values that
// depend on the unit system have one key per system (SettingsKeys.h), whose
// defaults are the program's built-in values. The bar tables, the size limits
// and the unit costs belong to the hosted tabs (HostedTabs.h).

#include "model/ShaftRecord.h"
#include "options/OptionEntries.h"
#include "settings/SettingsStore.h"

#include <cstdint>

namespace fundara::options {

// Fills the entries from the stored defaults and returns the unit system they
// were read for (the stored "InpUnits"). A stored unit system, output system
// or shaft type that is not one of its buttons throws RuntimeError; the
// entries filled so far keep their values.
int16_t LoadOptionDefaults(const SettingsStore& store, OptionEntries& entries);

// Writes the entries as the user's defaults, under the keys of the chosen
// input unit system, and gives the design its unit systems, code family and
// edition. The Eurocode factors are written only for a Eurocode design, so
// that applying another design never replaces the user's factors.
void SaveOptionDefaults(SettingsStore& store, const OptionEntries& entries, DesignParameterRecord& params);

// Puts the family and the edition the entries choose into the design.
void StoreDesignCode(const OptionEntries& entries, DesignParameterRecord& params);

}  // namespace fundara::options
