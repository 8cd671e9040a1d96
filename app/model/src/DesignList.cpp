#include "model/DesignList.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <string>

namespace fundara {

void ResizeShaftArray(ShaftListRecord& list, int32_t numDesigns)
{
    const std::optional<int16_t> count = ToInt16(numDesigns);
    if (!count) {
        throw RuntimeError(RuntimeErrorNumber::Overflow,
                           "number of designs " + std::to_string(numDesigns) + " exceeds 16 bits");
    }
    if (*count < 0) {
        throw SubscriptOutOfRange("negative number of designs " + std::to_string(*count));
    }
    list.iNumShafts = *count;
    list.udtShaft.RedimPreserve(*count);
}

namespace {

void ResetAnchorPattern(AnchorBoltRecord& bolts)
{
    // rCircEdgeDist and the bolt list carry over into the next project.
    bolts.iPatternInd = 0;
    bolts.iTotal = 0;
    bolts.iNumXBolts = 0;
    bolts.iNumZBolts = 0;
    bolts.rXEdgeDist = 0;
    bolts.rZEdgeDist = 0;
    bolts.rXSpac = 0;
    bolts.rZSpac = 0;
    bolts.rOffangle = 0;
    bolts.rProj = 0;
    bolts.rGrout = 0;
    bolts.sUserNumTxt.clear();
    bolts.sUserDescTxt.clear();
    bolts.sUserProjTxt.clear();
    bolts.sUserProjDescTxt.clear();
    bolts.sUserSpacDescTxt.clear();
    bolts.bInclABSketch = 0;
    bolts.bTextChanged = 0;
}

void ResetDesign(ShaftRecord& design)
{
    design.sShaftName.clear();
    design.udtProjectInfo.sEngineer.clear();
    design.udtProjectInfo.sChecker.clear();
    design.bWarningsPresent = 0;
    design.rReserved1 = design.rReserved2 = 0;
    design.rShaftDia = 0;
    design.rBellDia = 0;
    design.rLenShaft = 0;
    design.rLenBell = 0;
    design.rGradeElevation = 0;
    design.rHtAboveGrade = 0;
    design.rDepthOfWaterTable = 0;
    design.rWeatheringZone = 0;
    design.rDepthBelowWeatheringZone = 0;
    design.rTotalLength = 0;
    design.rReserved3 = design.rReserved4 = 0;
    design.rShaftShapeFactor = 0;
    design.rReserved5 = design.rReserved6 = design.rReserved7 = design.rReserved8 = 0;
    design.iNumLoadCase = 0;
    design.iNumAllLoadComb = 0;
    design.iNumUltLoadComb = 0;
    design.rRebarCageLength = 0;
    ResetAnchorPattern(design.udtAnchorBolts);
    design.udtLoads.Redim(0, design.iNumLoadCase);
    design.udtAllLoadCombs.Redim(0, design.iNumAllLoadComb);
    design.udtDesAllLoadCombs.Redim(0, design.iNumAllLoadComb);
    design.udtUltLoadCombs.Redim(0, design.iNumUltLoadComb);
    design.udtDesUltLoadCombs.Redim(0, design.iNumUltLoadComb);
    design.udtSoil.iNumLayers = 0;
    design.udtSoil.bProfileChanged = 0;
    design.udtSoil.udtSoilProfile.Redim(0, design.udtSoil.iNumLayers);
    design.udtSoil.udtLayerRect.Redim(0, design.udtSoil.iNumLayers);
    design.udtQuantities = QuantityRecord{};
}

}  // namespace

void ResetShaftRecord(ShaftListRecord& list, int16_t current, MessageService& messages)
{
    if (list.iNumShafts == 0) {
        return;
    }
    try {
        ResetDesign(list.udtShaft[current]);
    } catch (const SubscriptOutOfRange&) {
        messages.Show("There was an unknown error initializing the Shaft parameters.", MessageButtons::Ok);
    }
}

}  // namespace fundara
