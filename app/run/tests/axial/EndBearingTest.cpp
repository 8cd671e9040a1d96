// End bearing, allowable end bearing, shaft weight and pull-out.

#include "AxialDesigns.h"
#include "AxialWork.h"

#include "IndependentUnits.h"

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace fundara::testing {
namespace {

namespace u = independent_units;
constexpr double kPi = 3.14159;

// English shaft of 3 ft, 40 ft long, in one layer of stiff clay.
PhysicalDesign EnglishShaft()
{
    PhysicalDesign d;
    d.shaftDiameter = 3 * u::kFt;
    d.lengthBelowZone = 40 * u::kFt;
    d.concreteUnitWeight = 0;
    d.layers = {{"Clay", 60 * u::kFt, 0, 1500 * u::kPsf, 120 * u::kPcf}};
    return d;
}

constexpr double kEnglishBaseArea = kPi * 9 / 4;  // ft²

TEST(EndBearing, DirectUnitValue)
{
    PhysicalDesign d = EnglishShaft();
    d.params.rUltEndBearing = 10000 * u::kPsf;
    AxialRun run(d, UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.Params().rEndBearing, 35.34, 0.005);  // 70,686 lb / 2
}

TEST(EndBearing, KpGammaTable)
{
    EXPECT_DOUBLE_EQ(axial::InterpolateKpGamma(30), 52);
    EXPECT_DOUBLE_EQ(axial::InterpolateKpGamma(32.5), 67);
    EXPECT_DOUBLE_EQ(axial::InterpolateKpGamma(0), 10.8);
    EXPECT_DOUBLE_EQ(axial::InterpolateKpGamma(50), 800);
    EXPECT_THROW(axial::InterpolateKpGamma(55), RuntimeError);
    EXPECT_THROW(axial::InterpolateKpGamma(-1), RuntimeError);
}

// Terzaghi's factors from the soil at the tip of a drilled shaft; φ = 30°
// gives Nq ≈ 22.46, Nγ ≈ 19.73 and Nc ≈ 37.16. The tip at 40 ft lies above
// the critical depth of 15 D = 45 ft: the overburden is 120 pcf × 40 ft.
struct TipSoilCase {
    const char* name;
    double phi;
    double cohesion;  // psf
    double expectedUnit;  // psf, ultimate
};

void PrintTo(const TipSoilCase& c, std::ostream* os) { *os << c.name; }

class TipSoilEndBearing : public ::testing::TestWithParam<TipSoilCase> {};

TEST_P(TipSoilEndBearing, EnglishDrilledShaft)
{
    const TipSoilCase c = GetParam();
    PhysicalDesign d = EnglishShaft();
    d.params.iAxialCapMethod = 1;
    d.params.iEndBearingMethod = 0;
    d.params.rTipAngleOfFriction = static_cast<float>(c.phi);
    d.params.rTipCohesion = c.cohesion * u::kPsf;
    d.params.rTipSoilUnitWt = 120 * u::kPcf;
    AxialRun run(d, UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    const double expected = kEnglishBaseArea * c.expectedUnit / 2 / 1000;
    EXPECT_NEAR(run.Params().rEndBearing, expected, expected * 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, TipSoilEndBearing,
    ::testing::Values(TipSoilCase{"MediumClayNc8", 0, 1500, 1.3 * 8.0 * 1500},
                      TipSoilCase{"SoftClayNc6_5", 0, 400, 1.3 * 6.5 * 400},
                      TipSoilCase{"StiffClayNc9", 0, 2500, 1.3 * 9.0 * 2500},
                      TipSoilCase{"Sand", 30, 0, 120 * 0.4 * 3 * 19.73 + 120 * 40 * 22.46},
                      TipSoilCase{"CohesiveSand", 30, 200,
                                  120 * 40 * 22.46 + 1.3 * 200 * 37.16 + 0.4 * 120 * 3 * 19.73}),
    [](const ::testing::TestParamInfo<TipSoilCase>& info) { return std::string(info.param.name); });

// A drilled shaft in sand (φ = 30°, γ = 19 kN/m³, water table 4 m below
// grade) 12 m long: the overburden is the vertical effective stress at the
// tip, 19 × 4 + 9.19 × 8 = 149.52 kPa, not 15 D of soil; a slender shaft
// (15 D = 9 m above the tip) stops at 19 × 4 + 9.19 × 5 = 121.95 kPa. The
// width term takes the submerged unit weight 9.19 kN/m³.
TEST(EndBearing, DrilledShaftTakesTheEffectiveStressAtTheTipUpToFifteenDiameters)
{
    struct Case {
        double diameter;
        double overburden;  // kPa
    };
    for (const Case c : {Case{1.5, 149.52}, Case{0.6, 121.95}}) {
        PhysicalDesign d;
        d.shaftDiameter = c.diameter;
        d.lengthBelowZone = 12;
        d.waterDepth = 4;
        d.concreteUnitWeight = 0;
        d.layers = {{"Sand", 20, 30, 0, 19}};
        d.params.iAxialCapMethod = 1;
        d.params.iEndBearingMethod = 0;
        d.params.rTipAngleOfFriction = 30;
        d.params.rTipSoilUnitWt = 19;
        AxialRun run(d, UnitSystem::SI);
        ASSERT_EQ(run.Run(), 0);
        const double unit = c.overburden * 22.46 + 0.4 * (19 - 9.81) * c.diameter * 19.73;
        const double expected = kPi * c.diameter * c.diameter / 4 * unit / 2;
        EXPECT_NEAR(run.Params().rEndBearing, expected, expected * 1e-3) << c.diameter;
    }
}

TEST(EndBearing, AFrictionAngleOutsideTheTableEndsTheRunWithACode)
{
    PhysicalDesign d = EnglishShaft();
    d.params.iAxialCapMethod = 1;
    d.params.rTipAngleOfFriction = 55;
    d.params.rTipSoilUnitWt = 120 * u::kPcf;
    AxialRun run(d, UnitSystem::English);
    run.project.udtAxial.rTotalAxialCapacity = 77;
    EXPECT_EQ(run.Run(), ErrorCode(RuntimeErrorNumber::InvalidArgument));
    EXPECT_EQ(run.project.udtAxial.rTotalAxialCapacity, 77);
}

// General equation with depth factors, SI; the tip layer is submerged.
TEST(EndBearing, BearingCapacityFactorsWithDepthFactors)
{
    PhysicalDesign d;
    d.waterDepth = 0;
    d.layers = {{"Sand", 20, 30, 20, 19}};
    d.params.iAxialCapMethod = 1;
    d.params.iEndBearingMethod = 1;
    d.params.rTipCohesion = 20;
    d.params.rTipAngleOfFriction = 30;
    d.bearingFactors = {1, 1, 30, 18, 20, 1, 1, 1, 1, 1};
    AxialRun run(d, UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    const double phi = 30 * kPi / 180;
    const double k = std::atan(10.0);
    const double dc = 1 + 0.4 * k;
    const double dq = 1 + 2 * std::tan(phi) * std::pow(1 - std::sin(phi), 2) * k;
    const double gamma = 19 - 9.81;
    const double unit = 30 * 20 * dc + gamma * 10 * 18 * dq + 0.5 * gamma * 20;
    EXPECT_NEAR(run.Params().rEndBearing, unit * kPi / 4 / 2, 1e-2);
}

TEST(EndBearing, WithoutEndBearingTheTotalIsTheSkinAndAZeroSafetyFactorBecomesTwo)
{
    PhysicalDesign d = EnglishShaft();
    d.params.iAxialCapMethod = 1;
    d.params.bConsiderEndBearing = 0;
    AxialRun run(d, UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.Params().rEndBearing, 0);
    EXPECT_EQ(run.project.udtAxial.rTotalAxialCapacity, run.Params().rAllowSkinResistance);

    PhysicalDesign direct = EnglishShaft();
    direct.params.rSFEndBearing = 0;
    direct.params.rUltEndBearing = 10000 * u::kPsf;
    AxialRun second(direct, UnitSystem::English);
    ASSERT_EQ(second.Run(), 0);
    EXPECT_EQ(second.Params().rSFEndBearing, 2.0f);
    EXPECT_NEAR(second.Params().rEndBearing, 35.34, 0.005);
}

TEST(ShaftWeight, ConcreteShaftInKips)
{
    PhysicalDesign d = EnglishShaft();
    d.concreteUnitWeight = 150 * u::kPcf;
    AxialRun run(d, UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    // No pull-out resistance: the pull-out capacity is the weight.
    EXPECT_NEAR(run.project.udtAxial.rPullOutCapacity, kEnglishBaseArea * 40 * 150 / 1000, 1e-3);
}

// A caisson 1.2 m across with a 20 mm wall, 10 m long, steel of 77 kN/m³:
// the full wall π (D² - (D - 2t)²) / 4, not a ring of half the thickness,
// buoyed (γ − 9.81 kN/m³) below a water table 5 m below grade; nothing is
// counted inside the pipe. Entered in SI and in English units.
TEST(ShaftWeight, SteelCaissonWeighsItsFullWall)
{
    const double wall = kPi * (1.2 * 1.2 - 1.16 * 1.16) / 4;
    const std::pair<double, double> cases[] = {{100, wall * 10 * 77},                 // 57.09 kN
                                               {5, wall * (77 * 10 - 9.81 * 5)}};     // 53.45 kN
    for (const auto& [waterDepth, weight] : cases) {
        PhysicalDesign d;
        d.shaftDiameter = 1.2;
        d.shaftType = 2;
        d.caissonThickness = 0.020;
        d.waterDepth = waterDepth;
        d.layers = {{"Clay", 20, 0, 50, 18}};
        for (UnitSystem system : {UnitSystem::SI, UnitSystem::English}) {
            AxialRun run(d, system);
            ASSERT_EQ(run.Run(), 0);
            const double expected = weight / run.sizes.force;
            EXPECT_NEAR(run.project.udtAxial.rPullOutCapacity, expected, 1e-4 * expected)
                << "water at " << waterDepth << " m in unit system " << system;
        }
    }
}

// The pull-out takes the whole shaft, its bell a frustum as the take-off
// measures it, buoyed below the water table. A 1.2 m shaft 14 m below grade
// with a bell of 3.0 m, 1.5 m high, concrete of 24 kN/m³, no pull-out
// resistance (π = 3.14159, A = 1.1309724 m²):
//   shaft A × 12.5 = 14.137155 m³; bell 3.14159 × 1.5 × (1.44 + 3.6 + 9) / 12 = 5.513490 m³;
//   W = 24 × 19.650645 = 471.6155 kN (a straight 14 m cylinder: 380.0067 kN).
TEST(PullOut, CountsTheBellBuoyedBelowTheWaterTable)
{
    struct Case {
        const char* name;
        double waterDepth;  // m below grade
        double weight;      // kN, by hand
    };
    const Case cases[] = {
        {"water table below the tip", 20, 471.6155},
        // Below 10 m: A × 2.5 + 5.513490 = 8.340921 m³, 471.6155 − 9.81 × 8.340921.
        {"water table 10 m below grade", 10, 389.7911},
        // Halfway down the bell it is 2.1 m across: 3.14159 × 0.75 × (4.41 + 6.3 + 9) / 12
        // = 3.870046 m³ below, 471.6155 − 9.81 × 3.870046.
        {"water table halfway down the bell", 13.25, 433.6503},
    };
    for (const Case& c : cases) {
        PhysicalDesign d;
        d.shaftDiameter = 1.2;
        d.bellDiameter = 3.0;
        d.bellHeight = 1.5;
        d.lengthBelowZone = 14;
        d.waterDepth = c.waterDepth;
        d.concreteUnitWeight = 24;
        d.layers = {{"Clay", 20, 0, 50, 18}};
        for (UnitSystem system : {UnitSystem::SI, UnitSystem::English}) {
            AxialRun run(d, system);
            ASSERT_EQ(run.Run(), 0) << c.name;
            EXPECT_NEAR(run.project.udtAxial.rPullOutCapacity, c.weight / run.sizes.force,
                        1e-4 * c.weight / run.sizes.force)
                << c.name << " in unit system " << system;
        }
    }
}

// The pull-out capacity holds the shaft's effective weight: full unit weight
// above the water table (and above grade), buoyed (γ − γw, γw = 9.81 kN/m³)
// below it. A shaft 1.2 m across, 15 m below grade, concrete of 24 kN/m³,
// A = 3.14159 × 1.2² / 4 = 1.1309724 m², without pull-out resistance, entered
// in each of the three unit systems.
TEST(PullOut, AddsTheWeightOfTheShaftBuoyedBelowTheWaterTable)
{
    struct Case {
        const char* name;
        double waterDepth;        // m below grade
        double heightAboveGrade;  // m
        double weight;            // kN, by hand
    };
    const Case cases[] = {
        {"water table below the tip", 20, 0, 407.150},        // A × 24 × 15
        {"water table at mid-embedment", 7.5, 0, 323.939},    // A × (24 × 15 − 9.81 × 7.5)
        {"water table 5 m below grade", 5, 0, 296.202},       // A × (24 × 15 − 9.81 × 10)
        {"water table at grade", 0, 0, 240.727},              // A × (24 × 15 − 9.81 × 15)
        {"top 1 m above grade, water at grade", 0, 1, 267.871},  // A × (24 × 16 − 9.81 × 15)
    };
    for (const Case& c : cases) {
        PhysicalDesign d;
        d.shaftDiameter = 1.2;
        d.lengthBelowZone = 15;
        d.heightAboveGrade = c.heightAboveGrade;
        d.waterDepth = c.waterDepth;
        d.concreteUnitWeight = 24;
        d.layers = {{"Clay", 20, 0, 50, 18}};
        for (UnitSystem system : {UnitSystem::English, UnitSystem::Metric, UnitSystem::SI}) {
            AxialRun run(d, system);
            ASSERT_EQ(run.Run(), 0) << c.name;
            EXPECT_NEAR(run.project.udtAxial.rPullOutCapacity, c.weight / run.sizes.force,
                        1e-4 * c.weight / run.sizes.force)
                << c.name << " in unit system " << system;
        }
    }
}

TEST(PullOut, SoilParametersPullAgainstTheUltimateSkinResistance)
{
    PhysicalDesign d;
    d.concreteUnitWeight = 24;
    d.layers = {{"Clay", 20, 0, 50, 18, 0, 0.5}};
    d.params.iAxialCapMethod = 1;
    d.params.bConsiderEndBearing = 0;
    d.params.rPercSkinResistance = 80;
    d.params.rSFPullOut = 2;
    AxialRun run(d, UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    const double skin = kPi * 10 * 0.5 * 50;
    const double weight = kPi / 4 * 10 * 24;
    EXPECT_NEAR(run.project.udtAxial.rPullOutCapacity, 0.8 * skin / 2 + weight, 1e-2);
}

TEST(PullOut, AZeroSafetyFactorEndsTheRunAndLeavesThePullOutAsItWas)
{
    PhysicalDesign d = EnglishShaft();
    d.params.rSFPullOut = 0;
    d.combinationLoads = {100};
    AxialRun run(d, UnitSystem::English);
    run.project.udtAxial.rPullOutCapacity = 77;
    EXPECT_EQ(run.Run(), ErrorCode(RuntimeErrorNumber::DivisionByZero));
    EXPECT_EQ(run.project.udtAxial.rPullOutCapacity, 77);
    EXPECT_FALSE(run.project.udtAxial.rSettlement.IsAllocated());
}

}  // namespace
}  // namespace fundara::testing
