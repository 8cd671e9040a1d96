#pragma once

#include "CombinationPlan.h"

namespace fundara::loadcombs {

// The design code's blocks for the groups present (Dead, Live, Wind,
// Earthquake, in that order), then every other case on its own.
CombinationPlan PlanGeneralCombinations(const GenerationInput& input);

}  // namespace fundara::loadcombs
