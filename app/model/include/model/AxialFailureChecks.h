#pragma once
// The checks of one unfactored combination that fail a design: the stability
// ratio against the factor of safety against overturning, the base pressure
// against the allowable, the axial load against the allowable axial
// capacity, the net uplift against the pull-out capacity and against its
// factor of safety. The Axial Capacity page's remarks, both reports' remarks,
// the failure record and the run's closing messages all come from this one
// list, so none of them can pass a combination another fails. Values as the
// run left them in the output units; single precision, no tolerance, so a
// value equal to its limit passes.

#include "model/AnalysisRecords.h"
#include "model/CombinationRecords.h"
#include "model/ShaftRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fundara {

// In the order their remarks rank: when several fail, the remark names the
// last.
enum class AxialCheck : int16_t { StabilityRatio, BearingPressure, AxialCapacity, PullOut, UpliftSafety };

// A check that a combination fails: what the combination gives against what
// the check allows or requires.
struct AxialCheckFailure {
    int16_t combination = 0;
    AxialCheck check = AxialCheck::StabilityRatio;
    float value = 0;
    float limit = 0;
    bool operator==(const AxialCheckFailure&) const = default;
};

// The two directions a shaft's base pressure is shown for.
enum class BearingDirection { X, Z };

// End bearing counts with direct values when both the ultimate end bearing
// and its percentage are above 0, with soil parameters when it is considered.
bool EndBearingCounts(const AxialParamRecord& axial);

// The checks combination `combination` fails, in the order of AxialCheck.
// `stored` holds its base pressure, bearing flags and net uplift, `resultant`
// (its design copy) the stability ratio of the resultant moment and the
// applied axial load in output units. A combination the run has not checked
// (no stability ratio stored) fails nothing.
std::vector<AxialCheckFailure> AxialCheckFailures(int16_t combination, const UnfactoredCombRecord& stored,
                                                  const UnfactoredCombRecord& resultant, BearingDirection direction,
                                                  const AxialCapacityRecord& axialOut, const AxialParamRecord& axial,
                                                  const DesignParameterRecord& parameters);

// The remark every table gives a failed check: "SR < All", "Bearing Exc.",
// "Axial Capa Exc.", "Pull-Out Exc.", "SF Uplift < All".
const char* AxialCheckRemark(AxialCheck check);

// The remark of a combination's failures: that of the last, "" for none.
std::string AxialCheckRemark(const std::vector<AxialCheckFailure>& failures);

// One sentence per check that fails, naming the combinations and by how
// much, in the force and pressure units of the output unit system `outUnits`:
// "The stability ratio is below the required factor of safety against
// overturning in unfactored load combination 2 (5.95 against 8.00)."
std::vector<std::string> AxialFailureLines(const std::vector<AxialCheckFailure>& failures, int16_t outUnits);

}  // namespace fundara
