#pragma once
// A design whose code changes keeps factored combinations made with the old
// code's load factors (ACI's 1.2D + 1.6W under CP 65 or EN 1992) unless the
// engineer replaces them: the Apply that changes the code asks.

#include "model/MessageService.h"
#include "model/ProjectState.h"

#include <cstdint>
#include <string>

namespace fundara {

// The question, naming the new code and edition.
std::string ReplaceFactoredCombinationsQuestion(const DesignParameterRecord& params);

// Asks whether the factored combinations of design `designIndex` should be
// replaced by the default combinations of its (new) code. Yes builds them,
// asking the kind of any load case its name does not give, replaces the
// list and recomputes its totals; No keeps the combinations as they are.
// Nothing is asked of a design without load cases or factored combinations.
// When no combination could be built, or a kind question was cancelled, the
// engineer is told the combinations stay. True when they were replaced.
bool OfferCodeDefaultCombinations(ProjectState& project, int16_t designIndex, MessageService& messages);

}  // namespace fundara
