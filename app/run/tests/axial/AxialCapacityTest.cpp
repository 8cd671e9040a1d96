// The whole axial computation: one physical design entered in English,
// metric and SI units gives the same results, and designs without length or
// soil are left alone.

#include "AxialDesigns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace fundara::testing {
namespace {

// A belled shaft with a neglected zone, part above grade, a water table, a
// casing and three layers; three unfactored combinations.
PhysicalDesign LayeredBelledShaft()
{
    PhysicalDesign d;
    d.shaftDiameter = 1.2;
    d.bellDiameter = 2.0;
    d.bellHeight = 1.5;
    d.heightAboveGrade = 0.5;
    d.neglectedZone = 1.5;
    d.lengthBelowZone = 10.7;
    d.waterDepth = 3;
    d.layers = {{"Clay", 4, 0, 60, 18, 0, 0.45, 0},
                {"Sand", 6, 32, 0, 19, 25, 0, 0.35},
                {"Silty clay", 10, 5, 120, 19.5, 0, 0.5, 0.1}};
    d.combinationLoads = {800, 3000, 6000};
    d.params.rUltEndBearing = 2000;
    d.params.rUltSkinResistance = 60;
    d.params.rUltPullOutResistance = 40;
    d.params.rPercEndBearing = 90;
    d.params.rSFEndBearing = 2.5;
    d.params.rSFPullOut = 3;
    d.params.bSteelCasing = -1;
    d.params.rCasingSkinReduction = 30;
    d.params.rCasingLength = 3;
    d.params.rTipCohesion = 110;
    d.params.rTipSoilUnitWt = 19.5;
    d.params.rTipAngleOfFriction = 5;
    d.bearingFactors = {0.8, 1, 40, 20, 15, 1, 1.2, 1.1, 0.9, 0.8};
    return d;
}

struct MethodCase {
    const char* name;
    int16_t capacityMethod;
    int16_t endBearingMethod;
    int16_t computedFactors;
    int16_t shaftType;
    bool fhwa;
};

void PrintTo(const MethodCase& c, std::ostream* os) { *os << c.name; }

class SameDesignInEveryUnitSystem : public ::testing::TestWithParam<MethodCase> {};

void ExpectSame(double metricOrEnglish, double si, const std::string& what)
{
    EXPECT_NEAR(metricOrEnglish, si, std::max(std::abs(si) * 1e-4, 1e-9)) << what;
}

TEST_P(SameDesignInEveryUnitSystem, GivesTheSameCapacitiesAndSettlements)
{
    const MethodCase c = GetParam();
    PhysicalDesign d = LayeredBelledShaft();
    d.params.iAxialCapMethod = c.capacityMethod;
    d.params.iEndBearingMethod = c.endBearingMethod;
    d.params.bProgSkinResistance = c.computedFactors;
    d.shaftType = c.shaftType;
    d.caissonThickness = 0.025;
    d.useFHWA = c.fhwa;

    AxialRun si(d, UnitSystem::SI);
    ASSERT_EQ(si.Run(), 0);
    EXPECT_GT(si.project.udtAxial.rTotalAxialCapacity, 0);
    EXPECT_GT(si.SettlementSI(3), 0);
    for (UnitSystem system : {UnitSystem::English, UnitSystem::Metric}) {
        AxialRun other(d, system);
        ASSERT_EQ(other.Run(), 0) << system;
        const std::string in = system == UnitSystem::English ? " (English)" : " (metric)";
        const AxialParamRecord& p = other.Params();
        const AxialParamRecord& s = si.Params();
        ExpectSame(other.ForceSI(p.rSkinResistance), s.rSkinResistance, "ultimate skin" + in);
        ExpectSame(other.ForceSI(p.rAllowSkinResistance), s.rAllowSkinResistance, "allowable skin" + in);
        ExpectSame(other.ForceSI(p.rEndBearing), s.rEndBearing, "allowable end bearing" + in);
        ExpectSame(other.ForceSI(other.project.udtAxial.rTotalAxialCapacity), si.project.udtAxial.rTotalAxialCapacity,
                   "total" + in);
        ExpectSame(other.ForceSI(other.project.udtAxial.rPullOutCapacity), si.project.udtAxial.rPullOutCapacity,
                   "pull-out" + in);
        for (int32_t k = 1; k <= 3; ++k) {
            ExpectSame(other.SettlementSI(k), si.SettlementSI(k), "settlement " + std::to_string(k) + in);
        }
        for (int32_t layer = 1; layer <= 3; ++layer) {
            ExpectSame(other.project.udtAxial.udtComputedSkinFactors[layer].rEffStress * other.sizes.effectiveStress,
                       si.project.udtAxial.udtComputedSkinFactors[layer].rEffStress,
                       "effective stress " + std::to_string(layer) + in);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, SameDesignInEveryUnitSystem,
    ::testing::Values(MethodCase{"DirectValues", 0, 0, 0, 0, false},
                      MethodCase{"SoilParametersTipSoil", 1, 0, -1, 0, false},
                      MethodCase{"SoilParametersBearingFactors", 1, 1, 0, 0, false},
                      MethodCase{"SteelCaisson", 1, 0, -1, 2, false},
                      MethodCase{"FHWA", 1, 0, 0, 0, true}),
    [](const ::testing::TestParamInfo<MethodCase>& info) { return std::string(info.param.name); });

TEST(AxialCapacity, ADesignWithoutLengthOrSoilIsLeftAlone)
{
    PhysicalDesign noSoil = LayeredBelledShaft();
    noSoil.layers.clear();
    AxialRun run(noSoil, UnitSystem::SI);
    const AxialCapacityRecord before = run.project.udtAxial;
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.project.udtAxial, before);

    AxialRun noLength(LayeredBelledShaft(), UnitSystem::SI);
    noLength.project.udtShafts.udtShaft[1].rTotalLength = 0;
    const AxialCapacityRecord untouched = noLength.project.udtAxial;
    EXPECT_EQ(noLength.Run(), 0);
    EXPECT_EQ(noLength.project.udtAxial, untouched);
}

TEST(AxialCapacity, AnInputUnitSystemOutsideTheThreeIsRefused)
{
    AxialRun run(LayeredBelledShaft(), UnitSystem::SI);
    run.project.udtShafts.udtShaft[1].udtDesignParams.iInpUnits = 7;
    EXPECT_EQ(run.Run(), 5);
}

// A skin resistance that cannot be computed says so in its own words (in a
// run), with the failure's number, and ends the axial step.
TEST(AxialCapacity, AFailedSkinResistanceSaysWhichAndEndsTheStep)
{
    for (const int16_t method : {0, 1}) {
        AxialRun run(LayeredBelledShaft(), UnitSystem::SI);
        run.project.udtAxial.udtAxialParams.iAxialCapMethod = method;
        run.project.udtAxial.udtAxialParams.rPercSkinResistance = std::numeric_limits<float>::infinity();
        EXPECT_NE(run.Run(true), 0) << method;
        ASSERT_EQ(run.messages.Messages().size(), 1u) << method;
        const std::string first = method == 0
            ? "There was an unknown error calculating casing skin resistance.\n"
            : "There was an unknown error calculating casing skin resistance based on alpha/beta method.\n";
        EXPECT_EQ(run.messages.Messages()[0].text.substr(0, first.size()), first);
        EXPECT_NE(run.messages.Messages()[0].text.find(" - " + std::to_string(run.code)), std::string::npos);
    }
}

}  // namespace
}  // namespace fundara::testing
