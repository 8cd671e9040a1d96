#pragma once
// The tie design step of the run: the tie area once, then the ties of the
// rigid and of the finite-element basis.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "run/ties/EurocodeShearFactors.h"

namespace fundara {

// The rigid-basis cage (rRebarCageLength of the SI copy) made at least as
// long as the finite-element cage; then DesignTieBarArea, then DesignTieBars
// on basis 0 into udtRigidDesign and on basis 1 into udtFEDesign. A refused tie area (shown by DesignTieBarArea)
// designs no ties: the alternatives keep what the longitudinal design left.
void DesignTieReinforcement(ProjectState& project, const EurocodeShearFactors* euroFactors, float& rFECageLength,
                            MessageService& messages);

// A basis whose design in use has no bars takes the program's selected
// alternative, as the capacity page does when it opens: the sketch, the
// quantities and the reports then show the cage the run designed, not an
// empty one. A design the engineer put in use is kept and takes the required
// shear tie area and spacing of this run; unless the engineer set its ties,
// they are the program ties of the selected alternative laid out along its
// cage, the layout the tie page proposes, so that no page has
// to store a layout of its own when it opens. The run does this before it
// checks the designs in use, so that their bars lie inside the ties they keep.
void TakeProgramDesignAndTiesInUse(ProjectState& project);

}  // namespace fundara
