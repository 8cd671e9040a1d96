#pragma once
// The check of a template's combination texts against its own load case
// names, which the template dialog runs on every template it reads. The check
// may correct the combination lists in place (dropping empty texts, asking the
// user to mend a text that names an unknown load case, writing the separators
// in their standard form) and builds the records a design receives.

#include "loads/templates/LoadTemplateLists.h"
#include "model/CombinationRecords.h"
#include "model/MessageService.h"

#include <functional>

namespace fundara {

struct CheckedLoadTemplate {
    // Every remaining text names known load cases: the template can be applied.
    bool complete = false;
    // The check dropped, rewrote or corrected a text: the file is written back.
    bool changed = false;
    // Records 1..count of the lists as the check left them: the text and one
    // factor per load case (rAllFactors 0..number of load cases).
    BoundedArray<UnfactoredCombRecord> allowable;
    BoundedArray<FactoredCombRecord> ultimate;
};

using LoadTemplateCheck = std::function<CheckedLoadTemplate(LoadTemplateLists& lists, MessageService& messages)>;

}  // namespace fundara
