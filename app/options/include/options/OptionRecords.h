#pragma once
// The dialog's entries and the design's records: showing a design's stored
// parameters, and storing the entries back into the design and the project's
// side records (the lateral input, the axial options). The bar-size limits,
// the anchor strength, the bar tables and the costs are the hosted tabs'.
// Values stay in the design's input units.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "options/OptionEntries.h"
#include "run/longitudinal/EurocodeDesignFactors.h"
#include "settings/SettingsStore.h"

#include <cstdint>

namespace fundara::options {

// Fills the entries from the current design and the project's side records.
// A Eurocode design shows the factors of the run (ShownEurocodeFactors), so a
// design reopened from its file shows the user's factors, never zeros.
// Throws SubscriptOutOfRange for a design index outside the designs.
void ShowDesignParameters(const ProjectState& project, const SpecialFactorsInstance& objSpecialFactors,
                          const SettingsStore& store, OptionEntries& entries);

// Stores the entries into the current design and the side records, filling
// the few empty boxes that have a rule (decimals, axial safety factors,
// colours) in the entries as well. Every numeric box must already have passed
// the checks (ValidateDesignParameters); a text that is no number throws
// RuntimeError before the field it belongs to is written.
void StoreDesignParameters(OptionEntries& entries, ProjectState& project);

// A box's text as the record keeps it: single precision, or a 16-bit integer
// rounded half to even. Throws RuntimeError (type mismatch, overflow).
float StoredSingle(const std::string& text);
int16_t StoredInt16(const std::string& text);

}  // namespace fundara::options
