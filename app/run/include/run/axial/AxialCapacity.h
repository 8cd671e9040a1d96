#pragma once
// The axial capacity of the current design: skin resistance, end bearing,
// total allowable capacity, pull-out with the shaft weight, and the settlement
// of every unfactored combination, by direct unit values, by soil parameters
// or by the FHWA drilled-shaft method (O'Neill and Reese 1999,
// FHWA-IF-99-025). A plain function of the design: the run, the soil profile
// dialog and the tests call it alike.
//
// Reads the current design of project.udtShafts in its input units, computes
// in SI working units (m, kN, kPa, kN/m³) and writes its results into
// project.udtAxial in the input units again: forces in kip | kgf | kN,
// effective stresses in psf | kgf/m² | kPa, settlements in in | mm | mm.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "run/axial/FHWAMethod.h"

#include <cstdint>

namespace fundara {

// Project values the axial capacity reads beside the design records.
struct AxialProjectSettings {
    int16_t bUseFHWAMethod = 0;   // -1: skin and end bearing by the FHWA method
    float rCaissonThickness = 0;  // steel caisson wall, in | mm | mm
};

// Returns 0, or the number of the run-time failure that stopped it (5 an
// argument outside its range, such as a friction angle outside 0..50° for the
// tip-soil end bearing or an input unit system outside 0..2; 6 an overflow;
// 9 a list shorter than its count; 11 a division by zero, such as a pull-out
// safety factor of 0). What the steps before the failure stored stays.
// A design without length, diameter or soil layers leaves everything as it
// was and returns 0. `fhwa` keeps the layers and factors of the last FHWA
// computation for the soil profile dialog; a failure of that method clears
// its layers. A cohesionless layer down to the tip without an SPT blow count
// stops the FHWA method with a message naming the layer (code 9). With
// `showEveryFailure` (the Run command) every other failure is shown too,
// "There was an error calculating the axial capacity." with its number.
int16_t ComputeAxialCapacity(ProjectState& project, const AxialProjectSettings& settings, clsFHWAMethod& fhwa,
                             MessageService& messages, bool showEveryFailure = false);

// True when the FHWA method is on and the last axial computation found the
// tip in a cohesive layer while the tip cohesion is 0: the method then gives
// no end bearing.
bool FHWABaseLacksCohesion(const ProjectState& project, const AxialProjectSettings& settings);

}  // namespace fundara
