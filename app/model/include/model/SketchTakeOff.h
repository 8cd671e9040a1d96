#pragma once
// The take-off of a design's foundation sketch: concrete volume, reinforcement
// weight and the shaft's cost by the project's cost method. It needs no
// drawing: the design run computes it when it completes, and the sketch, the
// interface export and the reports compute it again before they show it, so
// that none of them carries quantities of another design state.

#include "model/ProjectState.h"

#include <optional>
#include <string>

namespace fundara {

struct SketchTakeOff {
    float cost = 0;           // in the currency of the unit costs
    std::string volumeText;   // " C.Y." (English output) or " C.M."
    std::string weightText;   // " LBS" (English output) or " KG"
};

// The actual reinforcement design of the analysis basis iAnalysisBasis names
// (rigid 0, finite element 1); an empty design for any other value.
RebarDesignRecord ActualDesignInUse(const ProjectState& project);

// Computes the take-off of the current design from its SI working copy and the
// reinforcement design in use (the actual design of the basis iAnalysisBasis
// names; none for another basis) and stores it: the quantities into the SI
// copy's udtQuantities, the cost into the current design's element of the
// shaft table's tenth column, which is first sized to hold every design.
//
// Concrete: the straight shaft below the bell plus the bell as a frustum,
// π = 3.14159, in cubic yards (English output) or cubic metres. Steel: the
// bars over the cage length plus each tie as a hoop on the circle of the
// cage, D − 2 × cover. The design run stores bar weights per length and the
// cage length in the output system (lb/ft and ft, or kN/m and m); the hoop
// is taken into that length unit before the three are multiplied, and the
// weights are shown in pounds or kilograms (kgf). A steel caisson has no
// concrete and no cage: its steel is the pipe, π t (D − t) over the whole
// length at the steel unit weight of the design parameters, held in
// rTotalRebarWt. Totals are rounded half to even to the design's decimals.
//
// Cost: the unit costs are entered per the input system's units (ft or m,
// cu yd or m³, lb or kg), so each quantity is priced in those units:
// method 0 prices backfilling, concrete and grouting on the concrete volume,
// drilling on the length below grade, steel on the weight and "other" on the
// whole length; method 1 takes the unit cost of the last row whose
// designation begins the design's cost designation, times the whole length.
// Without unit costs the cost is 0. Unit factors are those of the unit
// conversion (the exact foot, yard and pound).
//
// Nothing when there is no current design or SI copy, or a unit system or
// quantity is outside what can be computed; then nothing is stored.
std::optional<SketchTakeOff> ComputeSketchTakeOff(ProjectState& project);

}  // namespace fundara
