#pragma once

#include "CombinationPlan.h"

namespace fundara::loadcombs {

// Tower foundation: operating alone and with wind and earthquake from each
// direction, the same for erection, test, then every other case on its own.
CombinationPlan PlanTowerCombinations(const GenerationInput& input);

}  // namespace fundara::loadcombs
