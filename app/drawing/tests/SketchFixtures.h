#pragma once
// Designs as the foundation sketch reads them after a run: the entered design
// and its SI working copy, with an actual reinforcement design.

#include "model/NumberFormat.h"
#include "model/ProjectState.h"
#include "model/UnitConversion.h"

namespace fundara::test {

struct SketchDesign {
    float diameterFt = 3;
    float lengthFt = 30;
    float bellDiameterFt = 0;
    float bellHeightFt = 0;
    UnitSystem output = English;
    int16_t shaftType = 0;
};

inline ProjectState SketchProject(const SketchDesign& d = {})
{
    constexpr float kFoot = 0.3048F;
    ProjectState project;
    project.iCurrentShaft = 1;
    project.iNumDesigns = 1;
    project.iShaftType = d.shaftType;
    for (ShaftListRecord* list : {&project.udtShafts, &project.udtShaftsSI}) {
        list->iNumShafts = 1;
        list->udtShaft.Redim(0, 1);
    }
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.sShaftName = "P-1";
    design.udtProjectInfo.sCoName = "Harbour Line Engineering";
    design.udtProjectInfo.sProjName = "Substation 12 Gantry";
    DesignParameterRecord& p = design.udtDesignParams;
    p.iInpUnits = English;
    p.iOutUnits = d.output;
    p.iDecimalDisplay = 2;
    p.sNumberFormat = NumberFormatFor(2);
    p.lPlanSketchColor = 0x800000;  // dark blue
    p.lRebarColor = 0x0000C0;       // red
    p.lElevColor = 0;
    p.rConcCover = 3;
    design.rShaftDia = d.diameterFt;
    design.rTotalLength = d.lengthFt;
    design.rBellDia = d.bellDiameterFt;
    design.rLenBell = d.bellHeightFt;
    design.rGradeElevation = 100;
    design.rHtAboveGrade = 1;

    ShaftRecord& si = project.udtShaftsSI.udtShaft[1];
    si.udtDesignParams = p;
    si.udtDesignParams.rConcCover = 3 * 0.0254F;
    si.rShaftDia = d.diameterFt * kFoot;
    si.rTotalLength = d.lengthFt * kFoot;
    si.rBellDia = d.bellDiameterFt * kFoot;
    si.rLenBell = d.bellHeightFt * kFoot;
    si.rGradeElevation = 100 * kFoot;
    si.rHtAboveGrade = kFoot;

    const bool english = d.output == English;
    RebarDesignRecord& bars = project.udtRigidDesign.udtActualDesign;
    bars.iNumLongBars = 10;
    bars.udtLongBar = english ? RebarData{6, 8, 1.0F, 0.79F, 2.67F} : RebarData{6, 25, 25, 491, 0.0378F};
    bars.udtTieBar = english ? RebarData{2, 4, 0.5F, 0.2F, 0.668F} : RebarData{1, 10, 10, 78.5F, 0.00604F};
    bars.rCageLength = english ? 20 : 6;
    bars.iNumTies = 22;
    bars.iRemainTieNo = 20;
    bars.rTieSpacing = english ? 12 : 300;
    return project;
}

// The belled shaft with a rectangular pattern of four anchors, a long note
// and unit costs: every view and box of the sheet in use.
inline ProjectState BelledWithAnchors()
{
    ProjectState project = test::SketchProject({3, 24, 7.5F, 4});
    AnchorLayoutRecord& a = project.udtAnchorLayout;
    a.iAnchorPattern = 0;
    a.iNumAnchorsX = 2;
    a.iNumAnchorsZ = 2;
    a.iNumAnchors = 4;
    a.rSpacingX = 12;
    a.rSpacingZ = 12;
    a.bShowOnSketch = -1;
    a.sAnchorNote = "4 - 1 1/4 in DIA. ANCHOR BOLTS, 36 in EMBEDMENT, 6 in PROJECTION";
    a.udtAnchorXZ.Redim(0, 4);
    a.udtAnchorXZ[1] = {-6, 6};
    a.udtAnchorXZ[2] = {6, 6};
    a.udtAnchorXZ[3] = {-6, -6};
    a.udtAnchorXZ[4] = {6, -6};
    project.udtCostOptions.bUnitCostsEntered = -1;
    project.udtCostOptions.udtUnitCosts.rConcrete = 150;
    project.udtCostOptions.udtUnitCosts.rDrilling = 80;
    project.udtCostOptions.udtUnitCosts.rReinfSteel = 1.2F;
    return project;
}

}  // namespace fundara::test
