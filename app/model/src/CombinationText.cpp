#include "model/CombinationText.h"

#include "core/Numbers.h"

namespace fundara {

namespace {

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string CombinationText(const BoundedArray<LoadCaseRecord>& loads, const BoundedArray<float>& factors,
                            int16_t numLoadCases)
{
    std::string text;
    for (int32_t k = 1; k <= numLoadCases; ++k) {
        const float factor = factors[k];
        if (factor == 0.0f) {
            continue;
        }
        if (!text.empty()) {
            text += kCombinationSeparator;
        }
        if (factor != 1.0f) {
            text += SingleToText(factor);
        }
        text += loads[k].sCase;
    }
    return TrimBlanks(text);
}

}  // namespace fundara
