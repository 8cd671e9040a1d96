#pragma once
// The SI working copies that a design run computes on: the list of designs
// (only the current design converted), the lateral-analysis input and the
// axial-capacity record. The records as entered are never changed.

#include "model/ProjectState.h"

#include <cstdint>

namespace fundara {

// Copies udtShafts, udtFlexInput and udtAxial into their SI working copies and
// converts them; also sets rAnchorYieldStrengthSI and rLastTotalLengthSI, and
// replaces the current design's allowable net bearing pressure in the SI copy
// by the allowable end bearing spread over the base (bell, else shaft).
// Returns 0, or the number of the run-time failure that stopped it (5 a unit
// system code outside 0..2, 6 an overflow, 9 an array shorter than its count
// or a current design outside the list, 11 a base diameter of 0); what was
// converted before the failure stays converted.
int16_t ConvertInputToSI(ProjectState& project);

// The steps of ConvertInputToSI, each converting its record in place.

// Converts design `current` of the list from its input units. Throws
// RuntimeError or SubscriptOutOfRange on failure; returns 0 otherwise.
int16_t ConvertShaftRecordToSI(ShaftListRecord& shafts, int16_t current, float& rLastTotalLengthSI);

// Converts the lateral input from the units of `design` (its layer count
// bounds the per-layer loops). Returns 0 or the failure's number.
int16_t ConvertFlexInputToSI(FlexInputRecord& flexInput, const ShaftRecord& design);

// Converts the axial record from the units of `design` (its unfactored
// combination count bounds the settlements). Returns 0 or the failure's number.
int16_t ConvertAxialRecordToSI(AxialCapacityRecord& axial, const ShaftRecord& design);

}  // namespace fundara
