#pragma once

#include "CombinationPlan.h"

namespace fundara::loadcombs {

// Heat-exchanger foundation: operating, operating with wind and earthquake,
// erection, bundle pull, erection with wind and earthquake, test, then every
// other case on its own.
CombinationPlan PlanExchangerCombinations(const GenerationInput& input);

}  // namespace fundara::loadcombs
