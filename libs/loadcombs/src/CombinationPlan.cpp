#include "CombinationPlan.h"

#include "core/Text.h"

namespace fundara::loadcombs {

bool NameContains(std::string_view name, std::string_view pattern)
{
    return ContainsIgnoringCase(name, pattern);
}

bool AnyCaseNameContains(const GenerationInput& input, std::string_view pattern)
{
    for (int32_t i = 1; i <= input.caseCount; ++i) {
        if (NameContains(input.caseNames[i], pattern)) return true;
    }
    return false;
}

bool NameContainsAny(std::string_view name, std::initializer_list<std::string_view> patterns)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [name](std::string_view pattern) { return NameContains(name, pattern); });
}

}  // namespace fundara::loadcombs
