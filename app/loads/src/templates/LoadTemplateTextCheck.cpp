#include "loads/templates/LoadTemplateTextCheck.h"

#include "core/Text.h"
#include "loads/CombinationTextCheck.h"
#include "loads/LoadTexts.h"
#include "settings/ProgramMessage.h"

#include <algorithm>
#include <string>
#include <utility>

namespace fundara {

namespace {

// The check keeps each text as it was typed in its record and writes the
// standard form into the list; the design takes the text the dialog shows.
template <class Record>
void TakeListedTexts(BoundedArray<Record>& records, const std::vector<std::string>& texts)
{
    if (!records.IsAllocated())
        return;
    const auto count = std::min<std::size_t>(texts.size(), static_cast<std::size_t>(std::max(records.UBound(), 0)));
    for (std::size_t k = 1; k <= count; ++k)
        records[static_cast<int32_t>(k)].sComb = texts[k - 1];
}

// The first load case (1..) of the template without a name, 0 when all have one.
std::size_t FirstUnnamedCase(const LoadTemplateLists& lists)
{
    for (std::size_t j = 0; j < lists.loadCases.size(); ++j)
        if (TrimBlanks(lists.loadCases[j]).empty())
            return j + 1;
    return 0;
}

// The first load case name of the template that no combination text can
// carry, or nothing.
const std::string* FirstUnnameableCase(const LoadTemplateLists& lists)
{
    for (const std::string& name : lists.loadCases)
        if (!CombinationsCanName(name))
            return &name;
    return nullptr;
}

}  // namespace

// A case without a name can be named by no combination text, and a design
// given it could not have its default combinations made: such a template is
// refused with its message, as one whose texts cannot be mended.
CheckedLoadTemplate CheckLoadTemplateTexts(LoadTemplateLists& lists, MessageService& messages)
{
    if (const std::size_t unnamed = FirstUnnamedCase(lists); unnamed != 0) {
        ShowProgramMessage(messages, "Load case " + std::to_string(unnamed) +
                                         " of the template has no name. The template cannot be loaded: every "
                                         "load case of a template needs a name.");
        return {};
    }
    // A name the combination texts cannot hold ("W+X", "2Snow") would give
    // the design a case that its combinations misread and that no template
    // saved from it could carry: the grid refuses such a name, and so does
    // the template, whole.
    if (const std::string* unnameable = FirstUnnameableCase(lists)) {
        ShowProgramMessage(messages, "The template cannot be loaded.\r" +
                                         load_texts::UnnameableLoadCaseMessage(std::string(TrimBlanks(*unnameable))));
        return {};
    }
    TemplateLoadLists checkedLists{std::move(lists.loadCases), std::move(lists.allowableCombinations),
                                   std::move(lists.ultimateCombinations)};
    CombinationCheckResult result = ErrorCheckXMLFile(checkedLists, messages);
    lists = {std::move(checkedLists.loadCases), std::move(checkedLists.allowableCombinations),
             std::move(checkedLists.ultimateCombinations)};

    CheckedLoadTemplate checked;
    checked.complete = result.outcome == CombinationCheckOutcome::Unchanged ||
                       result.outcome == CombinationCheckOutcome::Changed;
    checked.changed = result.outcome == CombinationCheckOutcome::Changed;
    if (checked.complete) {
        checked.allowable = std::move(result.records.udtAllLoadCombs);
        checked.ultimate = std::move(result.records.udtUltLoadCombs);
        TakeListedTexts(checked.allowable, lists.allowableCombinations);
        TakeListedTexts(checked.ultimate, lists.ultimateCombinations);
    }
    return checked;
}

}  // namespace fundara
