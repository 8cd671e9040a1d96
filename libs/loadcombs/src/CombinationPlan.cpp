#include "CombinationPlan.h"

#include <algorithm>
#include <cctype>

namespace fundara::loadcombs {

bool NameContains(std::string_view name, std::string_view pattern)
{
    const auto sameLetter = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    };
    return std::search(name.begin(), name.end(), pattern.begin(), pattern.end(), sameLetter) != name.end();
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
