#pragma once
// What one bar pattern of a circular section gives whatever the load
// eccentricity: its bars, the farthest tension bar, the balanced point and the
// depths at which a bar enters the stress block, and the capacities evaluated
// on it. A bar design evaluates each pattern at many eccentricities; working
// these out again would give the same values, so a column keeps patterns in a
// BarPatternStore, keyed by every property they depend on.

#include "circol/BarLayout.h"
#include "circol/CircColumnResults.h"
#include "circol/CodeParameters.h"
#include "circol/ColumnRecords.h"
#include "circol/NeutralAxisSearch.h"
#include "circol/SectionForces.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fundara {

struct BarPatternKey {
    BarCircle circle;
    int32_t iNumBars = 0;
    SectionProperties section;
    std::optional<CodeParameters> code;
    bool operator==(const BarPatternKey&) const = default;
};

// A capacity evaluated on a pattern, which it started from, with what else
// the evaluation depends on: the exact eccentricity (its bits: a zero's sign
// reaches the moment), the materials and whether the pattern was held. The
// evaluation's end, the results and the orientation it came to, is what a
// new evaluation of the same request would give.
struct KeptCapacity {
    uint32_t eccentricityBits = 0;
    MaterialStrengths materials;
    bool bHoldBarPattern = false;
    CircColumnResults results;
    int16_t iBarOrientation = 0;
};

struct BarPattern {
    BarPatternKey key;
    int16_t iPlaceStatus = 0;     // of the layout, 0 when laid out
    int16_t iBalancedStatus = 0;  // of the farthest bar and the balanced point, 0 when found
    GroupBarInfo bars;
    std::vector<double> rBarX;        // the bars' x, for the trials of the neutral-axis search
    std::vector<double> rJumpDepths;  // depths at which a bar enters the stress block, in order
    SectionTrials trials;             // of the neutral-axis search at its fixed depths
    std::vector<KeptCapacity> capacities;  // evaluated starting from this pattern
    double rYieldStrain = 0;          // of the bars' design yield stress
    // The balanced-point fields of the results.
    int16_t iFarthestTensionBarID = 0;
    float rEffectiveDepth = 0;
    float rBalancedNA = 0;
    float rBalancedEccentricity = 0;
    float rBalancedForcePn = 0;
    float rBalancedMomentMn = 0;
};

}  // namespace fundara
