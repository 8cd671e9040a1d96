#pragma once
// The design factored combinations whose rigid analysis failed (the resultant
// shear at or above the soil's total lateral resistance), and what the pages
// and reports say of them. The list is kept with the rigid design's results,
// in its reserved design record, so that it is saved and read back with the
// results it explains: a reopened project names the cause the run named.

#include "model/ProjectState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fundara {

// The combinations (1..) whose rigid analysis failed, in order; empty when
// the record holds no list for the current design's factored combinations.
std::vector<int16_t> RigidShearFailures(const ProjectState& project);

// Keeps `failed` (1..n, n the current design's factored combinations) with
// the rigid design's results; an empty list leaves the reserved record empty.
void SetRigidShearFailures(ProjectState& project, const std::vector<int16_t>& failed);

// "a", "a and b", "a, b and c": items as a sentence names them.
std::string SentenceList(const std::vector<std::string>& items);

// "3", "3 and 4", "1, 2 and 4": combination numbers as a sentence names them.
std::string NumberList(const std::vector<int16_t>& numbers);

// "" when no combination failed; otherwise the sentence that names them.
std::string RigidShearFailureText(const ProjectState& project);

}  // namespace fundara
