#include "loads/templates/LoadTemplateApply.h"

#include "core/Numbers.h"
#include "loads/LoadCaseEdits.h"

#include <optional>

namespace fundara {

namespace {

std::optional<int16_t> CountOf(const std::vector<std::string>& entries)
{
    return ToInt16(static_cast<double>(entries.size()));
}

// The records 0..count; a kind without entries gets the single element 0.
template <class Record>
std::optional<BoundedArray<Record>> RecordsFor(const BoundedArray<Record>& checked, int16_t count)
{
    if (count == 0)
        return BoundedArray<Record>(0);
    if (!checked.IsAllocated() || checked.LBound() != 0 || checked.UBound() != count)
        return std::nullopt;
    return checked;
}

}  // namespace

bool ApplyLoadTemplate(const LoadTemplateLists& lists, const CheckedLoadTemplate& checked, ShaftRecord& design)
{
    const std::optional<int16_t> numLoadCases = CountOf(lists.loadCases);
    const std::optional<int16_t> numAllowable = CountOf(lists.allowableCombinations);
    const std::optional<int16_t> numUltimate = CountOf(lists.ultimateCombinations);
    if (!numLoadCases || !numAllowable || !numUltimate)
        return false;
    auto allowable = RecordsFor(checked.allowable, *numAllowable);
    auto ultimate = RecordsFor(checked.ultimate, *numUltimate);
    if (!allowable || !ultimate)
        return false;

    BoundedArray<LoadCaseRecord> loads(*numLoadCases);
    for (int16_t i = 1; i <= *numLoadCases; ++i)
        loads[i].sCase = LoadCaseName(lists.loadCases[static_cast<std::size_t>(i - 1)]);

    design.iNumLoadCase = *numLoadCases;
    design.iNumAllLoadComb = *numAllowable;
    design.iNumUltLoadComb = *numUltimate;
    design.udtLoads = std::move(loads);
    design.udtAllLoadCombs = std::move(*allowable);
    design.udtUltLoadCombs = std::move(*ultimate);
    return true;
}

}  // namespace fundara
