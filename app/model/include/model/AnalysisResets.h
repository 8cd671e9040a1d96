#pragma once
// What a new project clears in the program-wide analysis records. Settings
// that carry over into the next project (methods, safety factors, bearing
// factors, the tie layout's lower ties and cage length) are left alone.

#include "model/AnalysisRecords.h"

namespace fundara {

// Every scalar of the lateral input 0; the two reserved arrays and the two
// per-layer arrays dimensioned 0..0.
void ResetResultArrays(FlexInputRecord& input);

// iSelectedOption and iReserved4 0; udtOptions dimensioned afresh 0..iNumOptions
// (left as it was when iNumOptions is negative); every field of udtActualDesign
// 0 except iLowerTieNo and rCageLength, with udtUltCapacity 0..0; udtDesign3
// untouched.
void ResetDesignResults(DesignResultRecord& design);

// No reinforcement design at all, as a new project holds it: what a design
// without a cage (a steel caisson) keeps, so that nothing of an earlier
// concrete design is reported, priced or drawn for it.
void ClearDesignResults(DesignResultRecord& design);

// The layer counts, the computed capacities and the soil and casing values of
// the axial record 0. The pile type, the methods, the safety factors, the
// bearing factors, the settlements and the skin-factor lists carry over. The
// end bearing and the skin resistance are counted in full (100 %): with 0 %
// a new design would report an axial capacity of 0 from a run that completed.
void ResetAxialCapacity(AxialCapacityRecord& axial);

}  // namespace fundara
