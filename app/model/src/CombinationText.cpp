/*
 * Writes a load combination as its factored load cases, joined by a separator.
 */
#include "model/CombinationText.h"

#include "core/Numbers.h"
#include "core/Text.h"

namespace fundara {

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
        // A factor of 1 is left unwritten: factors 1.2, 0 and 1 on D, L and W give 1.2D and W.
        if (factor != 1.0f) {
            text += SingleToPlainText(factor);
        }
        text += loads[k].sCase;
    }
    return std::string(TrimBlanks(text));
}

}  // namespace fundara
