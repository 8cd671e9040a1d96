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

}  // namespace fundara
