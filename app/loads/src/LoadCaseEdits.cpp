#include "loads/LoadCaseEdits.h"

#include "core/RuntimeError.h"
#include "core/Text.h"
#include "loads/CombinationEdits.h"

#include <limits>

namespace fundara {

namespace {

// Runs `work(list[i].rAllFactors)` for every combination of both kinds.
template <class Work>
void ForEveryFactorList(ShaftRecord& design, Work&& work)
{
    for (const CombinationKind kind : {CombinationKind::Unfactored, CombinationKind::Factored}) {
        WithCombinations(design, kind, [&](int16_t count, auto& list) {
            for (int32_t i = 1; i <= count; ++i)
                work(list[i].rAllFactors);
        });
    }
}

}  // namespace

void SetDefaultLoadCases(ShaftRecord& design)
{
    design.iNumLoadCase = static_cast<int16_t>(kDefaultLoadCaseNames.size());
    design.udtLoads.Redim(design.iNumLoadCase);
    for (int32_t i = 1; i <= design.iNumLoadCase; ++i)
        design.udtLoads[i].sCase = std::string(kDefaultLoadCaseNames[static_cast<std::size_t>(i - 1)]);
}

std::string LoadCaseName(std::string_view entered) { return std::string(TrimBlanks(entered)); }

void InsertLoadCase(ShaftRecord& design, int16_t position, const std::string& name)
{
    const int16_t count = design.iNumLoadCase;
    if (count == std::numeric_limits<int16_t>::max())
        throw RuntimeError(RuntimeErrorNumber::Overflow, "too many load cases");
    if (position < 1 || position > count + 1)
        throw SubscriptOutOfRange("no load case position " + std::to_string(position));
    const int16_t newCount = static_cast<int16_t>(count + 1);

    design.udtLoads.RedimPreserve(newCount);
    for (int32_t i = newCount; i > position; --i)
        design.udtLoads[i] = design.udtLoads[i - 1];
    design.udtLoads[position] = LoadCaseRecord{LoadCaseName(name)};

    ForEveryFactorList(design, [&](BoundedArray<float>& factors) {
        factors.RedimPreserve(newCount);
        for (int32_t j = newCount; j > position; --j)
            factors[j] = factors[j - 1];
        factors[position] = 0.0f;
    });
    design.iNumLoadCase = newCount;
}

void DeleteLoadCase(ShaftRecord& design, int16_t position)
{
    const int16_t count = design.iNumLoadCase;
    if (position < 1 || position > count)
        throw SubscriptOutOfRange("no load case " + std::to_string(position));
    const int16_t newCount = static_cast<int16_t>(count - 1);

    for (int32_t i = position; i < count; ++i)
        design.udtLoads[i] = design.udtLoads[i + 1];
    design.udtLoads.RedimPreserve(newCount);

    ForEveryFactorList(design, [&](BoundedArray<float>& factors) {
        factors.RedimPreserve(count);  // a short list reads its missing factors as 0
        for (int32_t j = position; j < count; ++j)
            factors[j] = factors[j + 1];
        factors.RedimPreserve(newCount);
    });
    design.iNumLoadCase = newCount;
}

bool HasLoadCaseNamed(const ShaftRecord& design, std::string_view name)
{
    const std::string_view wanted = TrimBlanks(name);
    for (int32_t i = 1; i <= design.iNumLoadCase; ++i) {
        if (TrimBlanks(design.udtLoads[i].sCase) == wanted)
            return true;
    }
    return false;
}

}  // namespace fundara
