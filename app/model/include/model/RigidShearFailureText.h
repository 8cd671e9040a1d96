#pragma once
// What the pages and reports say of the design factored combinations whose
// rigid analysis failed (ProjectState::iRigidShearFailures).

#include "model/ProjectState.h"

#include <string>

namespace fundara {

// "3", "3 and 4", "1, 2 and 4": combination numbers as a sentence names them.
std::string NumberList(const std::vector<int16_t>& numbers);

// "" when no combination failed; otherwise the sentence that names them.
std::string RigidShearFailureText(const ProjectState& project);

}  // namespace fundara
