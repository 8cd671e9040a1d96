#pragma once

#include "CombinationPlan.h"

namespace fundara::loadcombs {

// The design code's blocks for the kinds of load present (dead, live, wind,
// earthquake, in that order), then every case of another load on its own.
CombinationPlan PlanGeneralCombinations(const GenerationInput& input);

}  // namespace fundara::loadcombs
