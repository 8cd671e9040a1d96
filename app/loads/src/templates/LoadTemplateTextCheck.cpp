#include "loads/templates/LoadTemplateTextCheck.h"

#include "loads/CombinationTextCheck.h"

#include <algorithm>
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

}  // namespace

CheckedLoadTemplate CheckLoadTemplateTexts(LoadTemplateLists& lists, MessageService& messages)
{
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
