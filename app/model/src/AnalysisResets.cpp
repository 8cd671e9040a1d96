/*
 * Puts the input, design and axial records back to a blank state in place. ResetDesignResults
 * keeps the option count and two cage values of the design in use, while ClearDesignResults runs
 * it on a new record and so drops those too.
 */
#include "model/AnalysisResets.h"

#include <utility>

namespace fundara {

void ResetResultArrays(FlexInputRecord& input)
{
    input.iSupportCondition = 0;
    input.rConcElasModulus = 0;
    input.rConstSubgradeModulus = 0;
    input.rSubgradeModA = 0;
    input.rSubgradeModB = 0;
    input.rSubgradeModN = 0;
    input.bUseSubgradeModEquation = 0;
    input.rDefaultMomOfInertia = 0;
    input.rReservedArray1.Redim(0, 0);
    input.rReservedArray2.Redim(0, 0);
    input.rLayerSubgradeModulus.Redim(0, 0);
    input.rLayerMomOfInertia.Redim(0, 0);
}

void ResetDesignResults(DesignResultRecord& design)
{
    design.iSelectedOption = 0;
    design.iReserved4 = 0;
    // The option count is not reset, so the array is sized to match it; a negative count leaves
    // the array alone.
    if (design.iNumOptions >= 0) {
        design.udtOptions.Redim(0, design.iNumOptions);
    }
    // The closer lower ties and the cage length carry over into the next design.
    RebarDesignRecord cleared;
    cleared.iLowerTieNo = design.udtActualDesign.iLowerTieNo;
    cleared.rCageLength = design.udtActualDesign.rCageLength;
    cleared.udtUltCapacity.Redim(0, 0);
    // Assigning the whole record returns its other fields to those of a new one, with no list to
    // keep up.
    design.udtActualDesign = std::move(cleared);
}

void ClearDesignResults(DesignResultRecord& design)
{
    DesignResultRecord none;
    ResetDesignResults(none);
    design = std::move(none);
}

void ResetAxialCapacity(AxialCapacityRecord& axial)
{
    axial.iNumLayers = 0;
    axial.iTipLayer = 0;
    axial.rTotalAxialCapacity = 0;
    axial.rPullOutCapacity = 0;
    AxialParamRecord& p = axial.udtAxialParams;
    p.bConsiderEndBearing = 0;
    p.bProgSkinResistance = 0;
    p.rTipCohesion = 0;
    p.rTipSoilUnitWt = 0;
    p.rTipAngleOfFriction = 0;
    p.rReserved = 0;
    p.rUltEndBearing = 0;
    p.rUltSkinResistance = 0;
    p.rUltPullOutResistance = 0;
    // At 0, EndBearingCounts would deny end bearing under method 0.
    p.rPercEndBearing = 100;
    p.rPercSkinResistance = 100;
    p.bSteelCasing = 0;
    p.rCasingSkinReduction = 0;
    p.rCasingLength = 0;
    p.iCasingTipLayer = 0;
    p.rSkinResistance = 0;
    p.rAllowSkinResistance = 0;
    p.rEndBearing = 0;
}

}  // namespace fundara
