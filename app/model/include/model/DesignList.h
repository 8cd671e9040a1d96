#pragma once
// Sizing and resetting the designs of the list of designs.

#include "model/MessageService.h"
#include "model/ShaftRecord.h"

#include <cstdint>

namespace fundara {

// Sets iNumShafts to numDesigns and re-dimensions udtShaft to 0..numDesigns,
// keeping every existing design with its contents; added designs are empty.
// A count beyond 16 bits throws RuntimeError(Overflow) and a negative one
// SubscriptOutOfRange, both before anything changes.
void ResizeShaftArray(ShaftListRecord& list, int32_t numDesigns);

// Empties design `current` of the list for a new project: its name, the two
// engineer names, geometry, counts, loads, combinations, soil layers, anchor
// pattern and quantities. Project information other than the engineer names,
// the design parameters, the anchor circle edge distance, the bolt list and
// the reserved string and integer carry over. Does nothing for an empty list;
// a design that is not in the list gets the reset's failure message.
void ResetShaftRecord(ShaftListRecord& list, int16_t current, MessageService& messages);

}  // namespace fundara
