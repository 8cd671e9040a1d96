// The per-pier, per-load-case flow shared by the code families, and the
// properties that shape it.

#include "TiebarTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace fundara::testing {
namespace {

const ShaftPier kAci{DesignCode::American, "ACI 318 - 2005", 36, 3, 4000, 60000, 0};
const ShaftPier kBs{DesignCode::British, "BSI 8110 - 1985", 900, 75, 30, 460, 2000};

void ExpectNoTies(const udtTieBarArea& result, int32_t loadCase)
{
    EXPECT_EQ(result.vVs[loadCase], 0);
    EXPECT_EQ(result.vSpacing[loadCase], 0);
    EXPECT_EQ(result.vAvMin[loadCase], 0);
    EXPECT_EQ(result.vAv[loadCase], 0);
}

TEST(TiebarFlow, CaseWithoutShearReportsOnlyTheConcreteShear)
{
    KorvanTiebarArea tiebar = MakeTiebar(kAci);
    const udtTieBarArea result = Design(tiebar, kAci, {{0, 0, 0}});
    EXPECT_NEAR(result.vVc[1], 131145.98, 0.01);  // 2*sqrt(4000)*36*(0.8*36)
    ExpectNoTies(result, 1);
}

// BS 8110, CP 65, the simplified method of CSA A23.3-94 and IS 456 give the
// concrete of a member in axial tension no shear strength; ACI 318 and
// Eurocode 2 reduce it by their own rules (see the worked examples).
TEST(TiebarFlow, AxialTensionLeavesNoConcreteShearWhereTheCodeGivesNone)
{
    for (const DesignCode code :
         {DesignCode::British, DesignCode::Canadian, DesignCode::Indian, DesignCode::Singapore}) {
        ShaftPier pier = kBs;
        pier.code = code;
        KorvanTiebarArea tiebar = MakeTiebar(pier);
        const udtTieBarArea result = Design(tiebar, pier, {{-100, 400, 0}, {0, 400, 0}});
        EXPECT_EQ(result.vVc[1], 0) << static_cast<int>(code);
        EXPECT_GT(result.vVc[2], 0) << static_cast<int>(code);
    }
}

// Cases the caller counts but does not give carry no load.
TEST(TiebarFlow, LargestCaseCountEnds)
{
    KorvanTiebarArea tiebar = MakeTiebar(kAci);
    udtGroupMoments moments;
    udtLoadInfo loads = LoadsOf(kAci, {{0, 200000, 0}}, moments);
    loads.iNumUltLoads = INT16_MAX;
    double fc = kAci.fc;
    const udtTieBarArea result = tiebar.CalcTiebarArea(loads, fc, kAci.fy, kAci.cover, 1, 0)[1];
    ASSERT_EQ(result.vAv.UBound(), INT16_MAX);
    EXPECT_NEAR(result.vAv[1], 0.941116, 1e-6);
    EXPECT_EQ(result.vAv[INT16_MAX], 0);
}

TEST(TiebarFlow, UnknownFamilyReturnsZeros)
{
    ShaftPier pier = kAci;
    pier.code = static_cast<DesignCode>(7);
    KorvanTiebarArea tiebar = MakeTiebar(pier);
    const udtTieBarArea result = Design(tiebar, pier, {{0, 200000, 0}});
    EXPECT_EQ(result.vVc[1], 0);
    ExpectNoTies(result, 1);
}

TEST(TiebarFlow, BritishCubeStrengthAboveFortyIsCappedAndWrittenBack)
{
    KorvanTiebarArea tiebar = MakeTiebar(kBs);
    udtGroupMoments moments;
    const udtLoadInfo loads = LoadsOf(kBs, {{0, 800, 0}}, moments);
    double fcu = 50;
    const udtTieBarArea atFifty = tiebar.CalcTiebarArea(loads, fcu, kBs.fy, kBs.cover, 1, 1)[1];
    EXPECT_EQ(fcu, 40);
    double forty = 40;
    const udtTieBarArea atForty = tiebar.CalcTiebarArea(loads, forty, kBs.fy, kBs.cover, 1, 1)[1];
    EXPECT_EQ(atFifty, atForty);
}

// A 36 x 24 in. pier: shear along X works on h = 36, b = 24 with the moment
// about Z; shear along Z on h = 24, b = 36 with the moment about X.
TEST(TiebarFlow, DirectionChoosesDepthShearAndMoment)
{
    KorvanTiebarArea tiebar = MakeTiebar(kAci);
    udtLoadInfo loads;
    loads.iNumUltLoads = 1;
    loads.iNumPiers = 1;
    loads.tPierLoads.Redim(1, 1);
    udtPierLoads& pier = loads.tPierLoads[1];
    pier.rPierXDim = 36;
    pier.rPierZDim = 24;
    for (BoundedArray<double>* values : {&pier.vAxialLoad, &pier.vShearX, &pier.vShearZ}) {
        values->Redim(1, 1);
    }
    pier.vShearX[1] = -200000;  // the sign of the shear does not matter
    double fc = 4000;

    // ACI 318 takes the pier's dimension along the shear as the diameter of a
    // circle: bw = D, d = 0.8 D (11.3.3).
    const udtTieBarArea alongX = tiebar.CalcTiebarArea(loads, fc, 60000, 3, 0, 0)[1];
    EXPECT_NEAR(alongX.vVc[1], 2 * std::sqrt(4000.0) * 36 * 28.8, 1e-6);
    EXPECT_GT(alongX.vAv[1], 0);

    const udtTieBarArea alongZ = tiebar.CalcTiebarArea(loads, fc, 60000, 3, 1, 0)[1];
    EXPECT_NEAR(alongZ.vVc[1], 2 * std::sqrt(4000.0) * 24 * 19.2, 1e-6);
    ExpectNoTies(alongZ, 1);
}

TEST(TiebarFlow, MomentAboutZEnhancesBritishShearAlongX)
{
    KorvanTiebarArea tiebar = MakeTiebar(kBs);
    udtGroupMoments moments;
    udtLoadInfo loads = LoadsOf(kBs, {{1000, 0, 0}}, moments);
    std::swap(loads.tPierLoads[1].vShearX, loads.tPierLoads[1].vShearZ);
    loads.tPierLoads[1].vShearX[1] = 760;
    moments.tMoments[1].vMomZ[1] = 1500;
    tiebar.GetPierMoments(moments);
    double fcu = 30;
    const udtTieBarArea result = tiebar.CalcTiebarArea(loads, fcu, kBs.fy, kBs.cover, 0, 1)[1];
    // V'c = 517.1 kN as with the moment about X: minimum links, not designed ones.
    EXPECT_EQ(result.vVs[1], 0);
    EXPECT_NEAR(result.vAv[1], 899.55, 0.01);
}

TEST(TiebarFlow, PierFlagsStartAfreshEachCall)
{
    KorvanTiebarArea tiebar = MakeTiebar(kBs);
    Design(tiebar, kBs, {{0, 3200, 0}});
    ASSERT_EQ(tiebar.bIncreasePierSize().LBound(), 0);
    EXPECT_EQ(tiebar.bIncreasePierSize()[0], 0);
    EXPECT_EQ(tiebar.bIncreasePierSize()[1], -1);
    Design(tiebar, kBs, {{0, 800, 0}});
    EXPECT_EQ(tiebar.bIncreasePierSize()[1], 0);
}

// Table 3.7 of BS 8110 omits links only below half vc; on the upper bound
// minimum and designed links coincide (both carry 0.4 N/mm2).
TEST(TiebarFlow, BritishShearOnABoundGetsLinks)
{
    KorvanTiebarArea tiebar = MakeTiebar(kBs);
    const double vc = Design(tiebar, kBs, {{0, 400, 0}}).vVc[1];
    const udtTieBarArea result = Design(tiebar, kBs, {{0, 0.5 * vc, 0}, {0, vc + 0.4 * 648000 / 1000, 0}});
    for (int32_t l : {1, 2}) {
        EXPECT_EQ(result.vSpacing[l], 540) << l;
        EXPECT_NEAR(result.vAv[l], 899.55, 0.01) << l;
    }
}

TEST(TiebarFlow, MissingTensionSteelLeavesNoConcreteShear)
{
    KorvanTiebarArea tiebar = MakeTiebar(kBs);
    tiebar.SetTensionSteelArea(BoundedArray<float>(0, 0));
    EXPECT_EQ(Design(tiebar, kBs, {{0, 400, 0}}).vVc[1], 0);
}

// Without tension steel Eurocode 2 keeps vmin = 0.035*1.527^1.5*sqrt(30) = 0.3617 N/mm2
// (k = 1 + sqrt(200/720) with d = 0.8 D), the other families have no concrete shear.
TEST(TiebarFlow, ZeroTensionSteelLeavesEurocodeAtItsMinimum)
{
    for (const DesignCode code : {DesignCode::British, DesignCode::Singapore, DesignCode::Indian, DesignCode::Euro}) {
        ShaftPier pier = kBs;
        pier.code = code;
        pier.tensionSteel = 0;
        KorvanTiebarArea tiebar = MakeTiebar(pier);
        const double expected = code == DesignCode::Euro ? 0.361749 * 648 : 0;
        EXPECT_NEAR(Design(tiebar, pier, {{0, 400, 0}}).vVc[1], expected, 1e-3) << static_cast<int>(code);
    }
}

// An edition text none of the five (here without the blanks of "ACI 318 - 2005")
// is refused, on a new object and on one that has designed before, and nothing
// of the object or of the caller's strength changes.
TEST(TiebarFlow, UnknownAciEditionIsRefused)
{
    for (const DesignCode code : {DesignCode::American, DesignCode::IBC}) {
        ShaftPier pier = kAci;
        pier.code = code;
        pier.version = "ACI 318-05";
        KorvanTiebarArea fresh = MakeTiebar(pier);
        udtGroupMoments moments;
        const udtLoadInfo loads = LoadsOf(pier, {{0, 200000, 0}}, moments);
        double fc = pier.fc;
        try {
            fresh.CalcTiebarArea(loads, fc, pier.fy, pier.cover, 1, 0);
            ADD_FAILURE() << "accepted an unknown edition";
        } catch (const TiebarAreaRefused& refusal) {
            EXPECT_EQ(refusal.Code(), kUnknownCodeEdition);
        }
        EXPECT_EQ(fc, pier.fc);
    }

    KorvanTiebarArea reused = MakeTiebar(kAci);
    Design(reused, kAci, {{0, 200000, 0}});
    const BoundedArray<int16_t> flags = reused.bIncreasePierSize();
    reused.SetCodeVersion("ACI 318 - 2008");
    EXPECT_THROW(Design(reused, kAci, {{0, 200000, 0}}), TiebarAreaRefused);
    EXPECT_EQ(reused.bIncreasePierSize(), flags);
}

// f'c = 6400 psi: 0.75*sqrt(f'c) = 60 psi exceeds 50 psi, so ACI 318-05 asks
// 12*60*36/60000 = 0.432 in2/ft where IBC 2000 keeps 12*50*36/60000 = 0.36.
TEST(TiebarFlow, IbcTakesTheReducedPhiAndOnlyTheFiftyPsiMinimum)
{
    ShaftPier aci = kAci;
    aci.fc = 6400;
    ShaftPier ibc = aci;
    ibc.code = DesignCode::IBC;
    ibc.version = "IBC - 2000";
    KorvanTiebarArea aciTiebar = MakeTiebar(aci);
    KorvanTiebarArea ibcTiebar = MakeTiebar(ibc);
    const udtTieBarArea aciResult = Design(aciTiebar, aci, {{0, 200000, 0}});
    const udtTieBarArea ibcResult = Design(ibcTiebar, ibc, {{0, 200000, 0}});
    EXPECT_NEAR(aciResult.vAvMin[1], 0.432, 1e-9);
    EXPECT_NEAR(ibcResult.vAvMin[1], 0.36, 1e-9);
    EXPECT_EQ(ibcResult.vVs[1], aciResult.vVs[1]);  // both at phi = 0.75
}

TEST(TiebarFlow, EurocodeUserSpacingIsTakenAsGiven)
{
    const ShaftPier pier{DesignCode::Euro, "EURO 2 - 2004", 900, 75, 30, 500, 2000};
    for (const float spacing : {250.0f, 500.0f}) {
        KorvanTiebarArea tiebar = MakeTiebar(pier);
        tiebar.SetMaxPierTransReinftSpacing(spacing);
        const udtTieBarArea result = Design(tiebar, pier, {{0, 600, 0}});
        EXPECT_EQ(result.vSpacing[1], spacing);
        EXPECT_NEAR(result.vAv[1], 2129.63, 0.01);  // the area per metre does not depend on s
    }
}

TEST(TiebarFlow, EurocodeFactorsTakeRecommendedValuesOnAssignment)
{
    KorvanTiebarArea tiebar;
    EXPECT_EQ(tiebar.ConcMaterialSafetyFactorPersistent(), 0);
    tiebar.SetMaxDesignShearStressFactorVrdmax(-1);
    tiebar.SetConcShearStrengthReductionFactorv(0);
    tiebar.SetMinShearResistanceVmin(0);
    tiebar.SetConcMaterialSafetyFactorPersistent(0);
    tiebar.SetLongTermCompStrengthEffectFactorAlphaCc(0);
    EXPECT_EQ(tiebar.MaxDesignShearStressFactorVrdmax(), 0.5f);
    EXPECT_EQ(tiebar.ConcShearStrengthReductionFactorv(), 0.6f);
    EXPECT_EQ(tiebar.MinShearResistanceVmin(), 0.035f);
    EXPECT_EQ(tiebar.ConcMaterialSafetyFactorPersistent(), 1.5f);
    EXPECT_EQ(tiebar.LongTermCompStrengthEffectFactorAlphaCc(), 1.0f);
    tiebar.SetConcMaterialSafetyFactorPersistent(-1.4f);
    EXPECT_EQ(tiebar.ConcMaterialSafetyFactorPersistent(), -1.4f);
}

// CSA A23.3 11.2.11 with d = 1200 - 100 = 1100 mm: 0.35d = 385 mm, so 300 mm governs.
TEST(TiebarFlow, CanadianDeepSectionKeepsThreeHundredMillimetres)
{
    const ShaftPier pier{DesignCode::Canadian, "CSA A23.3 - 94", 1200, 75, 30, 400, 0};
    KorvanTiebarArea tiebar = MakeTiebar(pier);
    EXPECT_EQ(Design(tiebar, pier, {{0, 3000, 0}}).vSpacing[1], 300);
}

TEST(TiebarFlow, DegenerateInputsYieldFiniteResults)
{
    ShaftPier noDepth = kBs;
    noDepth.cover = 900;  // d = -25 mm
    ShaftPier noSteel = kAci;
    noSteel.fy = 0;
    ShaftPier negativeStrength = kBs;
    negativeStrength.code = DesignCode::Indian;
    negativeStrength.fc = -20;
    for (const ShaftPier& pier : {noDepth, noSteel, negativeStrength}) {
        KorvanTiebarArea tiebar = MakeTiebar(pier);
        tiebar.SetGammaM(0);
        const udtTieBarArea result = Design(tiebar, pier, {{100, 400, 50}});
        for (const BoundedArray<double>* field :
             {&result.vVc, &result.vVs, &result.vSpacing, &result.vAvMin, &result.vAv}) {
            EXPECT_TRUE(std::isfinite((*field)[1]));
        }
    }
}

}  // namespace
}  // namespace fundara::testing
