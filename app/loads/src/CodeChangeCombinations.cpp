#include "loads/CodeChangeCombinations.h"

#include "loads/CombinationEdits.h"
#include "loads/DefaultCombinations.h"
#include "loads/LoadCaseKindQuestions.h"
#include "settings/ProgramMessage.h"
#include "settings/SettingsKeys.h"

namespace fundara {

namespace {

constexpr const char* kCombinationsKept = "The factored load combinations are kept as they are.";

std::string CodeName(const DesignParameterRecord& params)
{
    return params.sCodeVersion.empty() ? params.sCodeType : params.sCodeVersion;
}

}  // namespace

std::string ReplaceFactoredCombinationsQuestion(const DesignParameterRecord& params)
{
    return "The design code is now " + CodeName(params) +
           ".\nReplace the factored load combinations by the default combinations of " + CodeName(params) +
           "?\nNo keeps the factored load combinations as they are.";
}

bool OfferCodeDefaultCombinations(ProjectState& project, int16_t designIndex, MessageService& messages)
{
    if (!project.udtShafts.udtShaft.Contains(designIndex))
        return false;
    ShaftRecord& design = project.udtShafts.udtShaft[designIndex];
    if (design.iNumLoadCase <= 0 || design.iNumUltLoadComb <= 0)
        return false;
    if (messages.Show(ReplaceFactoredCombinationsQuestion(design.udtDesignParams), MessageButtons::YesNo,
                      MessageIcon::Question, std::string(settings::kApplicationName)) != MessageAnswer::Yes)
        return false;
    // A case without a name cannot be asked about; the build then names it.
    const auto caseKinds = FirstUnnamedLoadCase(design) == 0
                               ? AskLoadCaseKinds(design, messages)
                               : std::optional<BoundedArray<LoadCaseKind>>(BoundedArray<LoadCaseKind>());
    if (!caseKinds) {
        ShowProgramMessage(messages, kCombinationsKept);
        return false;
    }
    const DefaultCombinationBuild build = BuildDefaultCombinations(design, CombinationKind::Factored, *caseKinds);
    if (build.numCombs <= 0) {
        ShowProgramMessage(messages, NoDefaultCombinationsText(design, build) + "\n" + kCombinationsKept);
        return false;
    }
    ApplyDefaultCombinations(design, CombinationKind::Factored, build);
    RecomputeCombinationTotals(project, designIndex, CombinationKind::Factored);
    return true;
}

}  // namespace fundara
