// The FHWA drilled-shaft method (O'Neill and Reese 1999, FHWA-IF-99-025):
// its pieces against the method's values, published worked examples, and the
// step of the axial capacity that runs it.

#include "AxialDesigns.h"

#include "IndependentUnits.h"

#include "core/BoundedArray.h"
#include "core/RuntimeError.h"
#include "run/axial/FHWAMethod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace fundara::testing {
namespace {

namespace u = independent_units;
constexpr double kPi = 3.14159;

TEST(FHWABase, CohesiveUnitEndBearingByUndrainedStrength)
{
    EXPECT_NEAR(fhwa::CohesiveBaseResistance(48), 384, 1e-9);
    EXPECT_NEAR(fhwa::CohesiveBaseResistance(72), 612, 1e-9);
    EXPECT_NEAR(fhwa::CohesiveBaseResistance(150), 9 * 150, 1e-9);  // 9 su, not 864
    EXPECT_NEAR(fhwa::CohesiveBaseResistance(500), 3830, 1e-9);     // the method's 3.83 MPa
    EXPECT_NEAR(fhwa::CohesiveBaseResistance(12), 6.5 * 12, 1e-9);
    EXPECT_NEAR(fhwa::CohesiveBaseResistance(24 + 1e-9), fhwa::CohesiveBaseResistance(24), 1e-6);
    EXPECT_NEAR(fhwa::CohesiveBaseResistance(96 - 1e-9), fhwa::CohesiveBaseResistance(96), 1e-6);
    EXPECT_EQ(fhwa::CohesiveBaseResistance(-1), 0);
}

TEST(FHWABase, CohesionlessUnitEndBearingByBlowCount)
{
    EXPECT_NEAR(fhwa::CohesionlessBaseResistance(30, 100), 1725, 1e-9);
    EXPECT_NEAR(fhwa::CohesionlessBaseResistance(120, 200), 2720, 2720 * 5e-3);
    EXPECT_THROW(fhwa::CohesionlessBaseResistance(-1, 100), RuntimeError);
    EXPECT_THROW(fhwa::CohesionlessBaseResistance(60, 0), RuntimeError);
}

clsFHWAMethod Base(int32_t soilType, double baseDiameter, double baseDepth)
{
    clsFHWAMethod method;
    method.SetBaseSoilType(soilType);
    method.SetShaftDiameter(static_cast<float>(baseDiameter));
    method.SetBaseDiameter(static_cast<float>(baseDiameter));
    method.SetBaseDepth(static_cast<float>(baseDepth));
    return method;
}

// A base less than three base diameters below grade: (2/3)(1 + 2.4 / 6).
TEST(FHWABase, ShallowCohesiveBaseIsReduced)
{
    clsFHWAMethod method = Base(kFHWACohesive, 1.0, 2.4);
    method.SetBaseCohesion(150);
    method.GetEndBearingByFHWA();
    EXPECT_NEAR(method.TotalBaseResistance(), 1350 * 0.93333 * kPi / 4, 0.05);
}

// A cohesive base wider than 1.9 m, O'Neill and Reese (1999), chapter 11:
// Fr = 2.5 / (psi1 Bb + 2.5 psi2) <= 1, Bb in mm, psi1 = 2.78e-4 +
// 8.26e-5 L / Bb <= 5.9e-4, psi2 = 0.065 sqrt(su) within 0.5 .. 1.5.
// Hand values, every base deeper than three diameters.
TEST(FHWABase, WideCohesiveBaseIsReduced)
{
    struct Case {
        double bb, depth, su;
        double fr;     // by hand
        double total;  // qmax Fr pi Bb^2 / 4, kN
        const char* what;
    };
    const std::vector<Case> cases = {
        {1.5, 10, 150, 1.0, 2385.6, "narrow bell: no reduction"},
        {1.9, 12, 150, 1.0, 3827.6, "1.9 m: no reduction"},
        {2.286, 7.3152, 143.64, 0.7844, 4161.8, "7.5 ft bell, 24 ft, 3000 psf: psi1 5.423e-4, psi2 0.779"},
        {2.5, 30, 150, 0.7215, 4780.9, "psi1 1.269e-3 held at 5.9e-4"},
        {3.5, 11, 40, 0.7983, 2304.2, "psi2 0.411 held at 0.5"},
        {3.0, 20, 600, 0.4529, 12261.2, "psi2 1.592 held at 1.5, psi1 held at 5.9e-4"},
        {2.0, 6, 40, 1.0, 942.5, "Fr 1.087 held at 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(fhwa::WideCohesiveBaseFactor(c.bb, c.depth, c.su), c.fr, 5e-5);
        clsFHWAMethod method = Base(kFHWACohesive, c.bb, c.depth);
        method.SetBaseCohesion(static_cast<float>(c.su));
        method.GetEndBearingByFHWA();
        EXPECT_NEAR(method.TotalBaseResistance(), c.total, c.total * 5e-3);
        EXPECT_NEAR(method.BaseWidthFactor(), c.fr, 5e-5);
        EXPECT_EQ(method.BaseShallowFactor(), 1.0F);
    }
}

// A wide base less than three diameters deep takes both factors, and each is
// kept on its own: Bb 2.5 m, 4 m deep, su 100 kPa: shallow (2/3)(1 + 4 / 15)
// = 0.8444; psi1 = 2.78e-4 + 8.26e-5 x 4 / 2.5 = 4.102e-4, psi2 = 0.65,
// Fr = 2.5 / (1.0254 + 1.625) = 0.9433; qmax = 9 x 100 = 900 kPa.
TEST(FHWABase, ShallowWideBaseKeepsEachFactor)
{
    clsFHWAMethod method = Base(kFHWACohesive, 2.5, 4);
    method.SetBaseCohesion(100);
    method.GetEndBearingByFHWA();
    EXPECT_NEAR(method.BaseShallowFactor(), 0.8444, 5e-5);
    EXPECT_NEAR(method.BaseWidthFactor(), 0.9433, 5e-5);
    EXPECT_NEAR(method.TotalBaseResistance(), 900 * 0.8444 * 0.9433 * kPi * 2.5 * 2.5 / 4, 1);
}

// Das, Principles of Foundation Engineering, 7th ed., Example 12.4: drilled
// shaft in clay, base 1.5 m across, su = 105 kPa at the base, Nc* = 9:
// Qp(net) = 1670 kN.
TEST(FHWAPublishedExamples, ClayBaseOfDasExample12_4)
{
    clsFHWAMethod method = Base(kFHWACohesive, 1.5, 11);
    method.SetBaseCohesion(105);
    method.GetEndBearingByFHWA();
    EXPECT_NEAR(method.TotalBaseResistance(), 1670, 1670 * 0.01);
}

// Das, Principles of Foundation Engineering, 8th ed., the worked example of
// a drilled shaft in sand by O'Neill and Reese (1999): base 1.5 m across,
// N60 = 30, qp = 57.5 N60 = 1725 kPa reduced by 1.27 / 1.5 for the wide base:
// qpr Ap = 2582 kN.
TEST(FHWAPublishedExamples, WideSandBaseOfDasSandExample)
{
    clsFHWAMethod method = Base(kFHWACohesionless, 1.5, 12);
    method.SetBaseBlowCount(30);
    method.SetBaseVerticalEffectiveStress(150);
    method.GetEndBearingByFHWA();
    EXPECT_NEAR(method.TotalBaseResistance(), 2582, 2582 * 0.01);
}

TEST(FHWASide, AlphaByUndrainedStrength)
{
    EXPECT_NEAR(fhwa::AlphaFactor(100), 0.55, 1e-12);
    EXPECT_NEAR(fhwa::AlphaFactor(202), 0.50, 1e-12);
    EXPECT_NEAR(fhwa::AlphaFactor(303), 0.4, 1e-12);
}

TEST(FHWASide, BetaIsBoundedThenScaledForLowBlowCounts)
{
    EXPECT_NEAR(fhwa::BetaFactor(16, 10), 0.347, 5e-4);
    EXPECT_NEAR(fhwa::BetaFactor(0.25, 40), 1.2, 1e-12);
    EXPECT_NEAR(fhwa::BetaFactor(60, 20), 0.25, 1e-12);  // not negative deep down
    // N < 15: the bounded 1.2 times 10/15, not min(1.3775 × 10/15, 1.2).
    EXPECT_NEAR(fhwa::BetaFactor(0.25, 10), 0.8, 1e-12);
}

// One layer of the method's collection over [top, top + length] below grade.
clsFHWAMethod SideOf(std::vector<std::tuple<int32_t, double, double>> layers, double baseDepth,
                     double bellHeight = 0)
{
    clsFHWAMethod method = Base(kFHWACohesive, 1.0, baseDepth);
    method.SetBellHeight(static_cast<float>(bellHeight));
    auto collection = std::make_shared<collLayers>();
    int16_t id = 0;
    for (const auto& [type, top, length] : layers) {
        collection->Add(++id, static_cast<float>(length), 50, 20, type, 0, 18, 0, 0, 100, static_cast<float>(top),
                        "");
    }
    method.SetLayerCollection(collection);
    method.GetSkinResistanceByFHWA();
    return method;
}

// Hand calculations of the method: D = 1 m, su = 50 kPa (α = 0.55).
TEST(FHWASide, CohesiveExclusionsTopAndBottom)
{
    const double perMetre = kPi * 1 * 0.55 * 50;
    // One layer 0 to 10 m: the top 1.5 m and the bottom diameter are out.
    EXPECT_NEAR(SideOf({{kFHWACohesive, 0, 10}}, 10).TotalSideResistance(), perMetre * 7.5, 1e-2);
    // The top 1.5 m runs on into the second layer.
    const clsFHWAMethod two = SideOf({{kFHWACohesive, 0, 1}, {kFHWACohesive, 1, 9}}, 10);
    EXPECT_EQ(two.LayerCollection()->Item(1).LayerSideResistance(), 0);
    EXPECT_EQ(two.LayerCollection()->Item(1).LayerAlphaFactor(), 0);
    EXPECT_NEAR(two.LayerCollection()->Item(2).LayerSideResistance(), perMetre * 7.5, 1e-2);
    // The bottom diameter runs up into the layer above the tip layer.
    const clsFHWAMethod upper = SideOf({{kFHWACohesive, 0, 9.5}, {kFHWACohesive, 9.5, 0.5}}, 10);
    EXPECT_NEAR(upper.LayerCollection()->Item(1).LayerSideResistance(), perMetre * 7.5, 1e-2);
    // A bell of 1.5 m: its height and one shaft diameter above it are out.
    EXPECT_NEAR(SideOf({{kFHWACohesive, 0, 10}}, 10, 1.5).TotalSideResistance(), perMetre * 6, 1e-2);
}

// A neglected zone of 4 ft over clay (su = 50 kPa, α = 0.55), shaft 1 m
// across with its tip 10 m below the zone: O'Neill and Reese count the clay
// from 1.5 m below the zone down to one diameter above the tip, 7.5 m.
TEST(FHWADriver, TheTopExclusionStartsBelowTheNeglectedZone)
{
    PhysicalDesign d;
    d.useFHWA = true;
    d.neglectedZone = 4 * u::kFt;
    d.lengthBelowZone = 10;
    d.layers = {{"Clay", 20, 0, 50, 18}};
    d.params.rTipCohesion = 50;
    AxialRun run(d, UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.Params().rSkinResistance, kPi * 1 * 7.5 * 0.55 * 50, 1e-2);
}

// β at the middle of the layer measured below grade: a sand layer counted
// from 2 m (below a neglected zone) to 10 m has its middle at 6 m.
TEST(FHWASide, BetaDepthIsBelowGrade)
{
    const clsFHWAMethod method = SideOf({{kFHWACohesionless, 2, 8}}, 10);
    const double beta = 1.5 - 0.245 * std::sqrt(6.0);
    EXPECT_NEAR(method.LayerCollection()->Item(1).LayerBetaFactor(), beta, 1e-6);
    EXPECT_NEAR(method.TotalSideResistance(), kPi * 8 * beta * 100, 1e-2);
}

TEST(FHWALayers, ItemsByPositionAndKey)
{
    collLayers layers;
    layers.Add(1, 2, 0, 10, kFHWACohesionless, 0, 18, 0, 0, 30, 0, "top");
    layers.Add(2, 3, 40, 0, kFHWACohesive, 0, 19, 0, 0, 60, 2, "");
    EXPECT_EQ(layers.Count(), 2);
    EXPECT_EQ(layers.Item(std::string("top")).LayerID(), 1);
    EXPECT_EQ(layers.Item(2).LayerCohesion(), 40);
    EXPECT_THROW(layers.Item(3), SubscriptOutOfRange);
    EXPECT_THROW(layers.Item(std::string("")), SubscriptOutOfRange);
    layers.Remove(std::string("top"));
    EXPECT_EQ(layers.Count(), 1);
    EXPECT_EQ(layers.Item(1).LayerID(), 2);
}

// Sand holding the tip at 10 m over clay: the base is the sand at the tip,
// not the clay that ends the profile.
PhysicalDesign SandOverClay()
{
    PhysicalDesign d;
    d.useFHWA = true;
    d.params.iAxialCapMethod = 1;
    d.layers = {{"Sand", 12, 32, 0, 19, 30}, {"Stiff CLAY", 18, 0, 150, 19, 0}};
    return d;
}

TEST(FHWADriver, TheBaseIsTheSoilAtTheTip)
{
    AxialRun run(SandOverClay(), UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.fhwa.BaseSoilType(), kFHWACohesionless);
    EXPECT_EQ(run.fhwa.BaseBlowCount(), 30);
    EXPECT_NEAR(run.Params().rEndBearing, 1725 * kPi / 4 / 2, 1e-2);
    ASSERT_TRUE(run.fhwa.LayerCollection());
    EXPECT_EQ(run.fhwa.LayerCollection()->Count(), 1);
    // σ' at 5 m = 95 kPa; β = 1.5 - 0.245 √5.
    const double beta = 1.5 - 0.245 * std::sqrt(5.0);
    EXPECT_NEAR(run.fhwa.LayerCollection()->Item(1).LayerBetaFactor(), beta, 1e-6);
    EXPECT_NEAR(run.Params().rSkinResistance, kPi * 10 * beta * 95, 1e-2);
}

TEST(FHWADriver, EnglishInputGetsItsResultsInKips)
{
    AxialRun si(SandOverClay(), UnitSystem::SI);
    AxialRun english(SandOverClay(), UnitSystem::English);
    ASSERT_EQ(si.Run(), 0);
    ASSERT_EQ(english.Run(), 0);
    EXPECT_NEAR(english.Params().rEndBearing * u::kKip, si.Params().rEndBearing, si.Params().rEndBearing * 1e-5);
    EXPECT_NEAR(english.Params().rSkinResistance * u::kKip, si.Params().rSkinResistance,
                si.Params().rSkinResistance * 1e-5);
}

// A cohesionless layer without a blow count leaves no layers of an earlier
// computation behind, is named in the message and ends the computation.
TEST(FHWADriver, ALayerWithoutABlowCountIsNamedAndEndsTheComputation)
{
    AxialRun run(SandOverClay(), UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    ASSERT_TRUE(run.fhwa.LayerCollection());
    run.project.udtBlowCounts.udtBlowCounts.Redim(0);
    run.project.udtAxial.rTotalAxialCapacity = 77;
    EXPECT_EQ(run.Run(), ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange));
    EXPECT_FALSE(run.fhwa.LayerCollection());
    EXPECT_EQ(run.project.udtAxial.rTotalAxialCapacity, 77);
    ASSERT_EQ(run.messages.Messages().size(), 1u);
    EXPECT_EQ(run.messages.Messages()[0].text,
              "There was an error calculating axial capacity using FHWA Method.\nLayer 1 (Sand) has no SPT blow "
              "count: the method needs one for every cohesionless layer.");
}

// A blow count of 0 is a box left empty: a sand layer above a clay base, or
// the sand the tip stands in, is named instead of adding nothing in silence.
TEST(FHWADriver, ASandLayerWithABlowCountOfZeroIsNamed)
{
    PhysicalDesign sandOverClayBase;
    sandOverClayBase.useFHWA = true;
    sandOverClayBase.params.iAxialCapMethod = 1;
    sandOverClayBase.params.rTipCohesion = 75;
    sandOverClayBase.layers = {{"Clay", 2, 0, 60, 19, 0}, {"Sand", 4, 32, 0, 18.5, 0}, {"Clay", 10, 0, 75, 19, 0}};
    PhysicalDesign sandBase = SandOverClay();
    sandBase.layers[0].blowCount = 0;

    const struct {
        PhysicalDesign design;
        const char* named;
    } cases[] = {{sandOverClayBase, "Layer 2 (Sand)"}, {sandBase, "Layer 1 (Sand)"}};
    for (const auto& c : cases) {
        AxialRun run(c.design, UnitSystem::SI);
        EXPECT_EQ(run.Run(), ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange)) << c.named;
        ASSERT_EQ(run.messages.Messages().size(), 1u) << c.named;
        EXPECT_EQ(run.messages.Messages()[0].text,
                  std::string("There was an error calculating axial capacity using FHWA Method.\n") + c.named +
                      " has no SPT blow count: the method needs one for every cohesionless layer.");
    }
}

}  // namespace
}  // namespace fundara::testing
