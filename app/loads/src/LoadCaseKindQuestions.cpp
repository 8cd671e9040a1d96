#include "loads/LoadCaseKindQuestions.h"

#include "core/Text.h"
#include "loads/LoadTexts.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace fundara {

LoadCaseKind KindFromAnswer(const std::string& answer)
{
    const std::string_view word = TrimBlanks(answer);
    struct Choice {
        std::string_view word;
        LoadCaseKind kind;
    };
    constexpr std::array<Choice, 5> kChoices{{{"Dead", LoadCaseKind::Dead},
                                              {"Live", LoadCaseKind::Live},
                                              {"Wind", LoadCaseKind::Wind},
                                              {"Earthquake", LoadCaseKind::Earthquake},
                                              {"Own", LoadCaseKind::Other}}};
    // The letter alone or the word it starts, as far as it is typed ("w", "Wind").
    for (const Choice& choice : kChoices) {
        if (!word.empty() && word.size() <= choice.word.size() &&
            EqualsIgnoringCase(word, choice.word.substr(0, word.size())))
            return choice.kind;
    }
    return LoadCaseKind::Unknown;
}

std::optional<BoundedArray<LoadCaseKind>> AskLoadCaseKinds(ShaftRecord& design, MessageService& messages)
{
    const int16_t numCases = std::max<int16_t>(design.iNumLoadCase, 0);
    BoundedArray<LoadCaseKind> kinds(numCases);
    for (int32_t j = 1; j <= numCases; ++j) {
        LoadCaseRecord& loadCase = design.udtLoads[j];
        if (KindFromCaseName(loadCase.sCase) != LoadCaseKind::Unknown)
            continue;
        kinds[j] = static_cast<LoadCaseKind>(loadCase.iKindGiven);
        while (kinds[j] == LoadCaseKind::Unknown) {
            const std::optional<std::string> answer = messages.Input(load_texts::LoadCaseKindPrompt(loadCase.sCase),
                                                                     std::string(load_texts::kLoadCaseKindTitle));
            if (!answer)
                return std::nullopt;
            kinds[j] = KindFromAnswer(*answer);
        }
        loadCase.iKindGiven = static_cast<int16_t>(kinds[j]);
    }
    return kinds;
}

int16_t FirstCaseOfUnknownKind(const ShaftRecord& design)
{
    for (int16_t j = 1; j <= design.iNumLoadCase; ++j) {
        const LoadCaseRecord& loadCase = design.udtLoads[j];
        if (KindFromCaseName(loadCase.sCase) == LoadCaseKind::Unknown && loadCase.iKindGiven == 0)
            return j;
    }
    return 0;
}

}  // namespace fundara
