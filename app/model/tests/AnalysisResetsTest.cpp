#include "model/AnalysisResets.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

RebarDesignRecord FilledRebarDesign()
{
    RebarDesignRecord r;
    r.udtLongBar = {5, 8, 1.0f, 0.79f, 2.67f};
    r.iBarOrientation = 1;
    r.rReserved20 = 1;
    r.rAreaProvided = 9.48f;
    r.rReinfRatio = 0.01f;
    r.iNumLongBars = 12;
    r.rLongBarSpacing = 6;
    r.bTiesUserSet = -1;
    r.udtTieBar = {2, 4, 0.5f, 0.2f, 0.668f};
    r.iUpperTieNo = 3;
    r.rUpperTieSpacing = 3;
    r.iLowerTieNo = 2;
    r.rLowerTieSpacing = 4;
    r.iRemainTieNo = 20;
    r.rTieSpacing = 12;
    r.iNumTies = 22;
    r.rReqTieArea = 1.5f;
    r.rReqTieSpacing = 12;
    r.rCageLength = 25;
    r.iNumUltChecks = 2;
    r.udtUltCapacity.Redim(0, 2);
    r.udtUltCapacity[1] = {100, 200, 50, 80, -1};
    return r;
}

TEST(ResetDesignResults, ClearsTheDesignInUseButItsLowerTiesAndCage)
{
    DesignResultRecord design;
    design.iNumOptions = 3;
    design.iSelectedOption = 2;
    design.iReserved4 = 9;
    design.udtOptions.Redim(0, 3);
    design.udtOptions[2] = FilledRebarDesign();
    design.udtActualDesign = FilledRebarDesign();
    design.udtDesign3 = FilledRebarDesign();

    ResetDesignResults(design);

    EXPECT_EQ(design.iNumOptions, 3);
    EXPECT_EQ(design.iSelectedOption, 0);
    EXPECT_EQ(design.iReserved4, 0);
    ASSERT_EQ(design.udtOptions.UBound(), 3);
    for (const RebarDesignRecord& option : design.udtOptions) {
        EXPECT_EQ(option, RebarDesignRecord{});
    }
    RebarDesignRecord expected;
    expected.iLowerTieNo = 2;
    expected.rCageLength = 25;
    expected.udtUltCapacity.Redim(0, 0);
    EXPECT_EQ(design.udtActualDesign, expected);
    EXPECT_EQ(design.udtDesign3, FilledRebarDesign());
}

TEST(ResetResultArrays, ScalarsZeroAndLayerArraysOneElement)
{
    FlexInputRecord input;
    input.iSupportCondition = 2;
    input.rConcElasModulus = 3600;
    input.rConstSubgradeModulus = 100;
    input.rSubgradeModA = 1;
    input.rSubgradeModB = 2;
    input.rSubgradeModN = 0.5f;
    input.bUseSubgradeModEquation = -1;
    input.rDefaultMomOfInertia = 4;
    input.rLayerSubgradeModulus.Redim(0, 3);
    input.rLayerMomOfInertia.Redim(0, 3);

    ResetResultArrays(input);

    FlexInputRecord expected;
    expected.rReservedArray1.Redim(0, 0);
    expected.rReservedArray2.Redim(0, 0);
    expected.rLayerSubgradeModulus.Redim(0, 0);
    expected.rLayerMomOfInertia.Redim(0, 0);
    EXPECT_EQ(input, expected);
}

TEST(ResetAxialCapacity, ClearsResultsAndSoilValuesKeepsMethodsAndFactors)
{
    AxialCapacityRecord axial;
    axial.iNumLayers = 3;
    axial.iTipLayer = 3;
    axial.rTotalAxialCapacity = 500;
    axial.rPullOutCapacity = 200;
    axial.rSettlement.Redim(0, 2);
    axial.rSettlement[1] = 0.4f;
    AxialParamRecord& p = axial.udtAxialParams;
    p = {1, "Driven", -1, 1, 1, -1, 500, 120, 30, 7, 20000, 800, 600, 3, 2.5f, 2.5f, 100, 50, -1, 20, 10, 2, 400, 300, 250};
    axial.udtBearingFactors.rNc = 9;
    axial.udtUserSkinFactors.Redim(0, 3);

    AxialCapacityRecord expected = axial;
    ResetAxialCapacity(axial);

    expected.iNumLayers = 0;
    expected.iTipLayer = 0;
    expected.rTotalAxialCapacity = 0;
    expected.rPullOutCapacity = 0;
    const AxialParamRecord& kept = expected.udtAxialParams;
    expected.udtAxialParams = {kept.iPileType, kept.sPileTypeText, 0, kept.iAxialCapMethod, kept.iEndBearingMethod,
                               0, 0, 0, 0, 0, 0, 0, 0, kept.rSFEndBearing, kept.rSFSkinFriction, kept.rSFPullOut,
                               100, 100, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(axial, expected);
}

}  // namespace
}  // namespace fundara
