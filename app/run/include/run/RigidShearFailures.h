#pragma once
// Design factored combinations whose rigid analysis failed: the resultant of
// the two shears is at or above the total lateral resistance of the soil, so
// the rigid shaft finds no depth of zero shear and the analysis gives no
// maximum moment (it leaves 0). Such a combination fails the rigid-basis
// design; the pages and reports name it (model/RigidShearFailureText.h).

#include "model/ProjectState.h"

namespace fundara {

// Keeps with the rigid design's results (SetRigidShearFailures) the current
// design's factored combinations (SI working copy, kN) whose resultant shear
// reaches the soil's total resistance (kN).
void RecordRigidShearFailures(ProjectState& project, float totalSoilResistance);

}  // namespace fundara
