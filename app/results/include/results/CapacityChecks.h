#pragma once
// The axial capacity and stability checks of one unfactored combination as
// the "Bearing Capacity" view lists them: the twelve rows of a combination's
// column (applied and allowable axial load, settlement, uplift against the
// pull-out capacity, base pressure against the allowable, overturning against
// resisting and restoring moment and the stability ratio) and its remark. A
// shaft is round: its overturning check is that of the resultant of the two
// planes' moments, whichever direction the pressures are shown for. Values are those
// the run left in the output units; comparisons are made in single precision
// with no tolerance, so a value equal to its limit passes.

#include "model/AxialFailureChecks.h"
#include "model/ProjectState.h"

#include <string>

namespace fundara {

// X: moments about Z, pressures and the bearing flag of the X check; Z the others.
enum class CapacityLayout { X, Z };

// What the "Axial Capacity" view says above its grids when End Bearing or
// Skin Resistance Percent Considered is 0: which of them, that the allowable
// axial capacity counts none of it, and where they are set. Empty when both
// count.
std::string ZeroPercentagesNote(const AxialParamRecord& axial);

struct CapacityColumn {
    float appliedAxialLoad = 0;
    float allowableAxialCapacity = 0;
    float settlement = 0;
    float netUplift = 0;
    float pullOutCapacity = 0;  // shown as a negative number
    float bearingPressure = 0;  // the run's, whether or not end bearing counts
    float allowableBearingPressure = 0;
    float overturningMoment = 0;
    float resistingMoment = 0;
    // The moment of the vertical loads about the base's edge (net axial load,
    // shaft and soil weight) that the ratio adds to the soil's:
    // S.R. = (resisting + restoring) / overturning. 0 without overturning.
    float restoringMoment = 0;
    float stabilityRatio = 0;
    float allowableStabilityRatio = 0;
    std::string remark;  // empty when every check passes
};

// Combination i of `stored` (the rigid results), `resultant` (its design copy,
// the check of the resultant moment) and `output` (its forces in output
// units). The settlement list must hold combination i.
CapacityColumn CapacityColumnOf(CapacityLayout layout, const UnfactoredCombRecord& stored,
                                const UnfactoredCombRecord& resultant, const UnfactoredCombRecord& output,
                                float settlement,
                                const AxialCapacityRecord& axialOut, const AxialParamRecord& axial,
                                const DesignParameterRecord& parameters);

// The remark of one combination (model/AxialFailureChecks.h), the one its
// failure record and both reports give: the last of the checks it fails —
// the stability ratio of the resultant below the allowable ("SR < All"), the
// base pressure of the layout's direction exceeded where end bearing counts
// ("Bearing Exc."), the axial load of the design copy above the capacity
// ("Axial Capa Exc."), the uplift above the pull-out capacity ("Pull-Out
// Exc."), the pull-out capacity over the uplift below the required factor
// ("SF Uplift < All"); empty when it fails none.
std::string CapacityRemark(CapacityLayout layout, const UnfactoredCombRecord& stored,
                           const UnfactoredCombRecord& resultant, const AxialCapacityRecord& axialOut,
                           const AxialParamRecord& axial, const DesignParameterRecord& parameters);

}  // namespace fundara
