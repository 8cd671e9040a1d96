// Submerged layers, effective stresses, tip layers and skin resistance.

#include "AxialDesigns.h"
#include "AxialWork.h"

#include "IndependentUnits.h"

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

namespace fundara::testing {
namespace {

namespace u = independent_units;
constexpr double kPi = 3.14159;

PhysicalLayer Clay(double thickness, double cohesion, double unitWeight = 18, double userAlpha = 0)
{
    return {"Clay", thickness, 0, cohesion, unitWeight, 0, userAlpha, 0};
}

TEST(SoilParameterFactors, AlphaAndBetaOfTheWorkedValues)
{
    EXPECT_NEAR(axial::SoilParameterAlpha(0, 50, 50), 0.4, 1e-12);
    // 0.4 x 10^0.45 = 1.13 is limited to 1.0.
    EXPECT_NEAR(axial::SoilParameterAlpha(0, 500, 50), 1.0, 1e-12);
    EXPECT_NEAR(axial::SoilParameterAlpha(1, 50, 50), 0.5, 1e-12);
    EXPECT_NEAR(axial::SoilParameterBeta(30), 0.2887, 1e-4);
    EXPECT_EQ(axial::SoilParameterBeta(0), 0);
}

TEST(SoilParameterFactors, NegativeEffectiveStressIsRefusedNotRaisedToAPower)
{
    EXPECT_THROW(axial::SoilParameterAlpha(0, -5, 50), RuntimeError);
}

// Water table at 6 m cuts layer 2 (4 to 10 m) below its middle; the tip at
// 15 m lies in layer 3 of 5. Hand calculation with γw = 9.81 kN/m³.
TEST(EffectiveStresses, WaterTableBelowALayersMiddleAndTipInsideTheProfile)
{
    PhysicalDesign d;
    d.lengthBelowZone = 15;
    d.waterDepth = 6;
    d.layers = {Clay(4, 50, 18), Clay(6, 50, 20), Clay(10, 50, 19), Clay(5, 50, 19), Clay(5, 50, 19)};
    AxialRun run(d, UnitSystem::SI);
    run.project.udtAxial.udtComputedSkinFactors[4].rEffStress = 123;
    ASSERT_EQ(run.Run(), 0);

    const auto& factors = run.project.udtAxial.udtComputedSkinFactors;
    EXPECT_NEAR(factors[1].rEffStress, 36, 1e-4);
    EXPECT_NEAR(factors[2].rEffStress, 72 + 20 * 3 - 9.81 * 1, 1e-4);
    EXPECT_NEAR(factors[3].rEffStress, 72 + 120 - 9.81 * 4 + 2.5 * (19 - 9.81), 1e-3);
    EXPECT_EQ(factors[4].rEffStress, 123);  // below the tip: not touched
    EXPECT_EQ(run.project.udtAxial.udtUserSkinFactors[2].rEffStress, factors[2].rEffStress);
    EXPECT_EQ(factors[1].bSubmerged, 0);
    EXPECT_EQ(factors[2].bSubmerged, -1);
    EXPECT_EQ(factors[5].bSubmerged, -1);
    EXPECT_EQ(run.project.udtAxial.iTipLayer, 3);
}

TEST(EffectiveStresses, WaterAtOrBelowTheTipSubmergesNothing)
{
    PhysicalDesign d;
    d.waterDepth = 10;
    d.layers = {Clay(5, 50), Clay(10, 50)};
    AxialRun run(d, UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.project.udtAxial.udtComputedSkinFactors[2].bSubmerged, 0);
    EXPECT_NEAR(run.project.udtAxial.udtComputedSkinFactors[2].rEffStress, 18 * 7.5, 1e-4);
}

// A tip below the last layer: the last layer carries on down to the tip and
// nothing indexes past the profile.
TEST(TipLayers, ATipBelowTheProfileUsesTheLastLayer)
{
    PhysicalDesign d;
    d.params.iAxialCapMethod = 1;
    d.params.bConsiderEndBearing = 0;
    d.params.rSFSkinFriction = 1;
    d.layers = {Clay(4, 50, 18, 0.5), Clay(4, 50, 18, 0.5)};
    AxialRun run(d, UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.project.udtAxial.iTipLayer, 2);
    EXPECT_NEAR(run.Params().rSkinResistance, kPi * 1 * 0.5 * 50 * 10, 1e-2);
}

// English: casing 10 ft into a 30 ft skin length over two 20 ft clay layers
// of 1000 psf (engineer's α = 1) with a 40 % reduction.
PhysicalDesign CasedEnglishShaft()
{
    PhysicalDesign d;
    d.shaftDiameter = 3 * u::kFt;
    d.lengthBelowZone = 30 * u::kFt;
    d.layers = {Clay(20 * u::kFt, 1000 * u::kPsf, 18, 1.0), Clay(20 * u::kFt, 1000 * u::kPsf, 18, 1.0)};
    d.params.rSFSkinFriction = 1;
    d.params.bSteelCasing = -1;
    d.params.rCasingSkinReduction = 40;
    d.params.rCasingLength = 10 * u::kFt;
    return d;
}

// Direct values: 10 ft at 0.6 and 20 ft in full.
TEST(CasingReduction, DirectValuesReduceOnlyTheCasedLength)
{
    PhysicalDesign d = CasedEnglishShaft();
    d.params.rUltSkinResistance = 1000 * u::kPsf;
    AxialRun run(d, UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.Params().rSkinResistance, 1000 * kPi * 3 * (0.6 * 10 + 20) / 1000, 1e-3);  // kips
    EXPECT_EQ(run.Params().iCasingTipLayer, 1);
}

// Only a concrete drilled shaft is cased: the switch a drilled design left on
// reduces nothing of an auger-cast shaft or a caisson.
TEST(CasingReduction, OnlyADrilledShaftIsCased)
{
    for (const int16_t type : {1, 2}) {
        PhysicalDesign d = CasedEnglishShaft();
        d.shaftType = type;
        d.caissonThickness = 1 * u::kIn;
        d.params.rUltSkinResistance = 1000 * u::kPsf;
        AxialRun run(d, UnitSystem::English);
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.Params().rSkinResistance, 1000 * kPi * 3 * 30 / 1000, 1e-3) << "type " << type;
    }
}

// A 3 ft shaft with a 7.5 ft bell 4.5 ft high, 40 ft below grade: the bell
// and one shaft diameter above it carry no side resistance, so 1000 psf acts
// over 40 - 4.5 - 3 = 32.5 ft.
TEST(DirectSkin, ABelledShaftExcludesTheBellAndOneDiameterAboveIt)
{
    PhysicalDesign d;
    d.shaftDiameter = 3 * u::kFt;
    d.bellDiameter = 7.5 * u::kFt;
    d.bellHeight = 4.5 * u::kFt;
    d.lengthBelowZone = 40 * u::kFt;
    d.layers = {Clay(60 * u::kFt, 1000 * u::kPsf, 18, 1.0)};
    d.params.rUltSkinResistance = 1000 * u::kPsf;
    d.params.rSFSkinFriction = 1;
    AxialRun run(d, UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.Params().rSkinResistance, 1000 * kPi * 3 * 32.5 / 1000, 1e-3);  // kips
}

// The same casing with soil parameters splits the cased layer: each layer's
// side resistance shows its own cased and uncased parts.
TEST(CasingReduction, SoilParametersSplitTheLayerThatHoldsTheCasingTip)
{
    PhysicalDesign d = CasedEnglishShaft();
    d.params.iAxialCapMethod = 1;
    d.params.bConsiderEndBearing = 0;
    AxialRun run(d, UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    const auto& layers = run.project.udtShafts.udtShaft[1].udtSoil.udtSoilProfile;
    EXPECT_NEAR(layers[1].rAllSideFriction, 1000 * kPi * 3 * (0.6 * 10 + 10) / 1000, 1e-3);
    EXPECT_NEAR(layers[2].rAllSideFriction, 1000 * kPi * 3 * 10 / 1000, 1e-3);
}

// A c-φ layer carries its cohesive and its frictional part together.
TEST(SoilParameterSkin, ACohesiveFrictionalLayerSumsBothParts)
{
    PhysicalDesign d;
    d.layers = {{"Silty clay", 20, 30, 20, 18, 0, 0.5, 0.3}};
    d.params.iAxialCapMethod = 1;
    d.params.bConsiderEndBearing = 0;
    d.params.rSFSkinFriction = 1;
    AxialRun run(d, UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    const double expected = kPi * 1 * 10 * (0.5 * 20 + 0.3 * 18 * 5);
    EXPECT_NEAR(run.project.udtShafts.udtShaft[1].udtSoil.udtSoilProfile[1].rAllSideFriction, expected, 1e-2);
    EXPECT_NEAR(run.Params().rSkinResistance, expected, 1e-2);
}

TEST(SoilParameterSkin, ComputedFactorsAreStoredAndAZeroSafetyFactorBecomesOne)
{
    PhysicalDesign d;
    d.layers = {Clay(20, 90, 18)};  // σ' at the middle (5 m) = 90 kPa = c
    d.params.iAxialCapMethod = 1;
    d.params.bConsiderEndBearing = 0;
    d.params.bProgSkinResistance = -1;
    d.params.rSFSkinFriction = 0;
    AxialRun run(d, UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.project.udtAxial.udtComputedSkinFactors[1].rAlpha, 0.4, 1e-6);
    EXPECT_EQ(run.Params().rSFSkinFriction, 1.0f);
    EXPECT_NEAR(run.Params().rAllowSkinResistance, kPi * 10 * 0.4 * 90, 1e-2);
}

TEST(SoilParameterSkin, TheNeglectedZoneIsNotCounted)
{
    PhysicalDesign d;
    d.neglectedZone = 3;
    d.lengthBelowZone = 7;
    d.layers = {Clay(5, 40, 18, 0.5), Clay(10, 60, 18, 0.5)};
    d.params.iAxialCapMethod = 1;
    d.params.bConsiderEndBearing = 0;
    d.params.rSFSkinFriction = 1;
    AxialRun run(d, UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.Params().rSkinResistance, kPi * 0.5 * (40 * 2 + 60 * 5), 1e-2);
}

}  // namespace
}  // namespace fundara::testing
