#pragma once
// The soil checks of one unfactored combination that fail a design: the net
// uplift against the pull-out capacity and its factor of safety, and the
// base pressure against the allowable. Values as the run left them in the
// output units; single precision, no tolerance, so a value equal to its
// limit passes.

#include "model/AnalysisRecords.h"
#include "model/CombinationRecords.h"
#include "model/ShaftRecord.h"

namespace fundara {

// End bearing counts with direct values when both the ultimate end bearing
// and its percentage are above 0, with soil parameters when it is considered.
bool EndBearingCounts(const AxialParamRecord& axial);

// |net uplift| above |pull-out capacity|.
bool PullOutExceeded(const UnfactoredCombRecord& stored, const AxialCapacityRecord& axialOut);

// Pull-out over uplift below the required factor of safety (both above 0).
bool UpliftSafetyShort(const UnfactoredCombRecord& stored, const AxialCapacityRecord& axialOut,
                       const DesignParameterRecord& parameters);

// The base pressure of the X (or Z) check above the allowable, where end bearing counts.
bool BearingExceeded(const UnfactoredCombRecord& stored, bool x, const AxialParamRecord& axial);

}  // namespace fundara
