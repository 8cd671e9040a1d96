// The axial-capacity driver: submerged layers, effective stresses, tip layers,
// then the skin resistance and end bearing (by direct values or soil
// parameters, or by the FHWA method), the total, the shaft weight and
// pull-out, and last the settlements.

#include "run/axial/AxialCapacity.h"

#include "AxialWork.h"

#include "core/BoundedArray.h"
#include "core/RuntimeError.h"
#include "run/RunMessage.h"
#include "settings/ProgramMessage.h"

#include <exception>
#include <string>

namespace fundara {

namespace {

int16_t AxialFailure(MessageService& messages, const std::exception& error, bool shown)
{
    if (shown) {
        ShowProgramMessage(messages, UnknownErrorText("There was an error calculating the axial capacity.", error));
    }
    if (const auto* numbered = dynamic_cast<const RuntimeError*>(&error)) return numbered->Code();
    return ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange);
}

// The tip layers and the skin resistance say themselves what failed; the
// failure then ends the axial step (a capacity without them would be wrong).
int16_t StepFailure(MessageService& messages, const std::string& text, const std::exception& error, bool shown)
{
    if (shown) ShowProgramMessage(messages, text);
    return FailureNumber(error);
}

std::string SkinFailureWhat(int16_t method)
{
    return method == 1 ? "There was an unknown error calculating casing skin resistance based on alpha/beta method."
                       : "There was an unknown error calculating casing skin resistance.";
}

}  // namespace

int16_t ComputeAxialCapacity(ProjectState& project, const AxialProjectSettings& settings, clsFHWAMethod& fhwa,
                             MessageService& messages, bool showEveryFailure)
{
    using namespace axial;
    try {
        const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
        if (design.rTotalLength <= 0 || design.rShaftDia <= 0 || design.udtSoil.iNumLayers <= 0) return 0;

        AxialWork work = MakeAxialWork(project, settings);
        SetSubmergedLayerFlags(work);
        ComputeEffectiveStresses(work);
        try {
            FindTipLayers(work);
        } catch (const std::exception& error) {
            return StepFailure(messages,
                               ErrorNumberText("There was an error determining the soil layer of the shaft tip or "
                                               "the tip of the steel casing. ",
                                               error),
                               error, showEveryFailure);
        }
        if (work.UsesFHWA()) {
            // The method shows its own failure.
            if (const int16_t code = ComputeAxialByFHWA(work, fhwa, messages)) return code;
        } else {
            try {
                ComputeSkinResistance(work);
            } catch (const std::exception& error) {
                return StepFailure(messages,
                                   DescriptionAndNumberText(SkinFailureWhat(work.params.iAxialCapMethod), error),
                                   error, showEveryFailure);
            }
            ComputeEndBearing(work);
        }
        ComputeTotalAndPullOut(work);
        if (const int16_t code = ComputeSettlement(work)) {
            const auto number = static_cast<RuntimeErrorNumber>(code);
            throw RuntimeError(number, RuntimeErrorDescription(number));
        }
        return 0;
    } catch (const RuntimeError& error) {
        return AxialFailure(messages, error, showEveryFailure);
    } catch (const SubscriptOutOfRange& error) {
        return AxialFailure(messages, error, showEveryFailure);
    }
}

bool FHWABaseLacksCohesion(const ProjectState& project, const AxialProjectSettings& settings)
{
    if (settings.bUseFHWAMethod == 0 || !project.udtShafts.udtShaft.Contains(project.iCurrentShaft)) return false;
    const SoilProfileRecord& soil = project.udtShafts.udtShaft[project.iCurrentShaft].udtSoil;
    const int16_t tip = project.udtAxial.iTipLayer;
    if (tip < 1 || tip > soil.iNumLayers || !soil.udtSoilProfile.Contains(tip)) return false;
    return axial::IsCohesiveSoilName(soil.udtSoilProfile[tip].sName) &&
           project.udtAxial.udtAxialParams.rTipCohesion == 0;
}

}  // namespace fundara
