#pragma once
// Before the default combinations are made, the engineer says the kind of
// every load case whose name does not (KindFromCaseName): dead, live, wind,
// earthquake, or a load of its own that the defaults hold alone at 1.0. No
// case is left to a guess.

#include "core/BoundedArray.h"
#include "loadcombs/LoadCaseKind.h"
#include "model/MessageService.h"
#include "model/ShaftRecord.h"

#include <optional>
#include <string>

namespace fundara {

// The kind of each load case 1..iNumLoadCase: Unknown where the name says it,
// the engineer's answer elsewhere. Each case is asked about once: the answer
// stays with the case (LoadCaseRecord::iKindGiven), for the unfactored and the
// factored defaults alike, until the case is renamed. Nothing when the
// engineer cancels a question (the answers given before it are kept). An
// answer that names no kind asks again.
std::optional<BoundedArray<LoadCaseKind>> AskLoadCaseKinds(ShaftRecord& design, MessageService& messages);

// The first case whose kind neither its name says nor the engineer gave;
// 0 when there is none.
int16_t FirstCaseOfUnknownKind(const ShaftRecord& design);

// The kind an answer names: its first letter D, L, W, E or O (own), letter
// case and blanks around it ignored ("w", "Wind", " earthquake "); Unknown for
// anything else.
LoadCaseKind KindFromAnswer(const std::string& answer);

}  // namespace fundara
