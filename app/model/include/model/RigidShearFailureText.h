#pragma once
// What the pages and reports say of the design factored combinations whose
// rigid analysis failed (ProjectState::iRigidShearFailures).

#include "model/ProjectState.h"

#include <string>

namespace fundara {

// "" when no combination failed; otherwise the sentence that names them.
std::string RigidShearFailureText(const ProjectState& project);

}  // namespace fundara
