#include "ShaftFixture.h"
#include "shaft/ShaftErrorCodes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fundara {
namespace {

using testing::AnalysisRun;
using testing::Profile;
using testing::ShaftFixture;

constexpr double kPi = 3.1415927f;

// Dead carries a shear along X with a moment about Z, Wind a shear along Z
// with a moment about X; combination 1 is Dead alone, combination 2 both.
const std::vector<testing::LoadCase> kCases{{"Dead", 500, 40, 100, 0, 0}, {"Wind", 0, 0, 0, 60, 80}};
const std::vector<testing::Combination> kCombinations{{"1.0Dead", {1, 0}}, {"1.0Dead  +  1.0Wind", {1, 1}}};

struct PlaneExpectation {
    double depth;
    double maxMoment;
};

void ExpectRigidClosedForm(const AllLoadCombStruct& out, PlaneExpectation aboutZ, PlaneExpectation aboutX)
{
    EXPECT_NEAR(out.rLocMaxMomZ, aboutZ.depth, 1e-4 * aboutZ.depth);
    EXPECT_NEAR(out.rMaxMomentZ, aboutZ.maxMoment, 1e-4 * aboutZ.maxMoment);
    EXPECT_NEAR(out.rLocMaxMomX, aboutX.depth, 1e-4 * std::max(aboutX.depth, 1.0));
    EXPECT_NEAR(out.rMaxMomentX, aboutX.maxMoment, 1e-4 * std::max(aboutX.maxMoment, 1.0));
    // Station 10 of 20 lies at the depth of the largest moment.
    EXPECT_NEAR(out.rLocMomentsZ[10], aboutZ.depth, 1e-4 * aboutZ.depth);
    EXPECT_NEAR(out.rMomentsZ[10], aboutZ.maxMoment, 1e-4 * aboutZ.maxMoment);
}

// Below the largest moment U = 10 more intervals reach the base at 20 m; the
// moment there follows the same closed form of the soil line.
template <class MomentAt>
void ExpectStationsBelowPeak(const AllLoadCombStruct& out, double peakDepth, MomentAt momentAt)
{
    const double d15 = peakDepth + (20 - peakDepth) / 10 * 5;
    EXPECT_NEAR(out.rLocMomentsZ[15], d15, 1e-5 * d15);
    EXPECT_NEAR(out.rLocMomentsZ[20], 20, 1e-5 * 20);
    EXPECT_NEAR(out.rMomentsZ[15], momentAt(d15), 1e-4 * std::fabs(momentAt(d15)));
}

// Rigid shaft in uniform sand (Broms' passive line 2·P·z, P = γ·D·S·Kp/2):
// the soil above f carries P·f², so f = √(V/P) and Mmax = M0 + V·f − P·f³/3
// = M0 + 2·V·f/3.
TEST(AllowableAnalysis, UniformSandClosedForm)
{
    ShaftFixture fx;
    fx.Push(kCases, kCombinations, {}, Profile({{30, 30, 0, 18}}));
    const AnalysisRun run = fx.Allowable();
    ASSERT_EQ(run.returned, 0);
    EXPECT_EQ(run.anyCode, 0) << run.StoredCodes().size();
    const double p = 18 * 1.0 * 1.0 * 3.0 / 2;  // Kp = 3 at 30°
    const auto sand = [&](double v, double m0) {
        const double f = std::sqrt(v / p);
        return PlaneExpectation{f, m0 + 2 * v * f / 3};
    };
    ExpectRigidClosedForm(run.results.udtAllLoadCombOut[1], sand(40, 100), {0, 0});
    ExpectRigidClosedForm(run.results.udtAllLoadCombOut[2], sand(40, 100), sand(60, 80));
    ExpectStationsBelowPeak(run.results.udtAllLoadCombOut[1], sand(40, 100).depth,
                            [&](double d) { return 100 + 40 * d - p * d * d * d / 3; });
}

// Uniform clay without weight (line C = 2·c/FS·S·D·√Kp): f = V/C and
// Mmax = M0 + V·f/2.
TEST(AllowableAnalysis, UniformClayClosedForm)
{
    ShaftFixture fx;
    fx.Push(kCases, kCombinations, {}, Profile({{30, 0, 40, 0}}));
    const AnalysisRun run = fx.Allowable();
    ASSERT_EQ(run.returned, 0);
    EXPECT_EQ(run.anyCode, 0);
    const double c = 2 * 40 / 2.0;
    const auto clay = [&](double v, double m0) { return PlaneExpectation{v / c, m0 + v * (v / c) / 2}; };
    ExpectRigidClosedForm(run.results.udtAllLoadCombOut[1], clay(40, 100), {0, 0});
    ExpectRigidClosedForm(run.results.udtAllLoadCombOut[2], clay(40, 100), clay(60, 80));
    ExpectStationsBelowPeak(run.results.udtAllLoadCombOut[1], clay(40, 100).depth,
                            [&](double d) { return 100 + 40 * d - c * d * d / 2; });
}

TEST(AllowableAnalysis, OutputsCarryResultsOnly)
{
    ShaftFixture fx;
    fx.Push(kCases, kCombinations, {}, Profile({{30, 30, 0, 18}}));
    const AnalysisRun run = fx.Allowable();
    const auto& outputs = run.results.udtAllLoadCombOut;
    ASSERT_EQ(outputs.UBound(), 2);
    EXPECT_EQ(outputs[0], AllLoadCombStruct{});
    EXPECT_TRUE(outputs[2].sComb.empty());
    EXPECT_EQ(outputs[2].rShearX, 0);
    EXPECT_EQ(outputs[2].iAllZeroShearLayerX, 0);
    EXPECT_EQ(outputs[2].rLocMomentsX.UBound(), 20);
    const auto& design = run.results.udtDesAllLoadCombOut[2];
    EXPECT_FALSE(design.rMomentsZ.IsAllocated());
    EXPECT_EQ(design.rMaxMomentZ, 0);
    // Resultant overturning about the base of a shaft 20.5 m long.
    EXPECT_NEAR(design.rOverturnMomZ, std::hypot(40 * 20.5 + 100, 60 * 20.5 + 80), 1e-2);
}

// Without shear a direction keeps its applied moment down the shaft, with
// stations evenly over the embedded length; base pressure P/A with no excess,
// and nothing to overturn.
TEST(AllowableAnalysis, CombinationWithoutLateralLoad)
{
    ShaftFixture fx;
    fx.shaft.SetBellDia(0.5f);  // smaller than the shaft: raised to it
    // The design run cuts the profile off at the tip: 20 m.
    fx.Push({{"Dead", 785.398f, 0, 30, 0, 0}}, {{"1.0Dead", {1}}}, {}, Profile({{20, 30, 0, 18}}));
    const AnalysisRun run = fx.Allowable();
    EXPECT_EQ(fx.shaft.BellDia(), 1.0f);
    const AllLoadCombStruct& out = run.results.udtAllLoadCombOut[1];
    EXPECT_EQ(out.rLocMaxMomZ, 0);
    EXPECT_EQ(out.rMaxMomentZ, 30);
    EXPECT_FLOAT_EQ(out.rLocMomentsZ[7], 7.0f);
    EXPECT_EQ(out.rMomentsZ[20], 30);
    EXPECT_EQ(out.rMinMomentZ, 30);
    EXPECT_EQ(out.rMomCrossOverDistZ, 20) << "moment never changes sign";
    EXPECT_EQ(out.rMomCrossOverDistX, 0) << "no moment at all: no change of sign found";
    EXPECT_EQ(out.rFSOverturningX, 100);
    // Soil moment about the base, 10800 kN at 2/3 of 20 m, plus the vertical
    // loads about the edge: axial and the shaft's own weight as handed in
    // (20.5 m of 1 m circle at 23.6 kN/m³). The straight shaft fills its bell
    // cylinder below grade and leaves no soil in it; the 0.5 m above grade
    // takes none away.
    const double restoring = (785.398 + ShaftFixture::kConcreteWeight + 0.0) * 0.5;
    EXPECT_NEAR(out.rFSOverturningZ, (10800 * 20.0 / 3 + restoring) / 30, 1e-2);
    EXPECT_NEAR(out.rMaxSoilPressureX, 1000, 1e-2);
    EXPECT_NEAR(out.rMinSoilPressureX, 1000, 1e-2);
}

// A shaft restores overturning with the weight its caller hands in, whatever
// the concrete's unit weight: a steel pipe 1 m across with a 20 mm wall and
// 20.5 m long weighs 3.14159 × 0.02 × 0.98 × 20.5 × 77 = 97.20 kN, not the
// 381.39 kN of a concrete circle.
TEST(AllowableAnalysis, RestoresWithTheShaftWeightItIsHanded)
{
    ShaftFixture fx;
    fx.shaft.SetShaftWeight(97.20f);
    fx.Push({{"Dead", 785.398f, 0, 30, 0, 0}}, {{"1.0Dead", {1}}}, {}, Profile({{20, 30, 0, 18}}));
    const AnalysisRun run = fx.Allowable();
    const double restoring = (785.398 + 97.20) * 0.5;
    EXPECT_NEAR(run.results.udtAllLoadCombOut[1].rFSOverturningZ, (10800 * 20.0 / 3 + restoring) / 30, 1e-2);
}

// The buoyancy of the embedded bell cylinder acts on the base pressure of
// every combination. The net uplift is the axial load where it pulls: a
// compression smaller than the buoyancy (100 kN against 154 kN here) lifts
// nothing, the shaft's own weight holding it down.
TEST(AllowableAnalysis, BuoyancyAndNetUplift)
{
    ShaftFixture fx;
    fx.shaft.SetDepthOfWaterTable(0);
    fx.Push({{"Dead", -50, 0, 0, 0, 0}, {"Live", 1000, 0, 0, 0, 0}, {"Small", 100, 0, 0, 0, 0}},
            {{"1.0Dead", {1, 0, 0}}, {"1.0Dead  +  1.0Live", {1, 1, 0}}, {"1.0Small", {0, 0, 1}}}, {},
            Profile({{30, 30, 0, 18}}));
    const AnalysisRun run = fx.Allowable();
    const double buoyancy = kPi / 4 * 9.81 * 20;
    const AllLoadCombStruct& uplift = run.results.udtAllLoadCombOut[1];
    EXPECT_FLOAT_EQ(uplift.rNetUplift, -50);
    EXPECT_FLOAT_EQ(run.results.udtDesAllLoadCombOut[1].rNetUplift, -50);
    EXPECT_NEAR(uplift.rMinSoilPressureZ, 4 * (-50 - buoyancy) / kPi, 1e-2);
    EXPECT_EQ(uplift.rMaxSoilPressureZ, 0) << "a negative maximum is set to 0";
    const AllLoadCombStruct& bearing = run.results.udtAllLoadCombOut[2];
    EXPECT_EQ(bearing.rNetUplift, 0) << "net load downwards";
    EXPECT_NEAR(bearing.rMaxSoilPressureX, 4 * (950 - buoyancy) / kPi, 1e-2);
    EXPECT_NEAR(bearing.rMinSoilPressureZ, 4 * (950 - buoyancy) / kPi, 1e-2);
    EXPECT_NEAR(run.results.udtDesAllLoadCombOut[2].rMaxSoilPressureX, 4 * (950 - buoyancy) / kPi, 1e-2);
    EXPECT_EQ(run.results.udtAllLoadCombOut[3].rNetUplift, 0) << "a compression lifts nothing";
}

// The moment the soil cannot resist loads the base as a section of modulus
// π·Db³/32, in the plane it acts in: bending about Z (from the shear along X)
// along X, about X along Z, and the resultant in the design copy. Sand 3 m
// deep resists 27·3² = 243 kN at 2 m, 243 kN·m about the base.
TEST(AllowableAnalysis, BasePressuresCarryTheExcessMomentInItsPlane)
{
    ShaftFixture fx;
    fx.shaft.SetDepthBelowWeatheringZone(3);
    fx.Push({{"Dead", 1000, 0, 1243, 0, 743}}, {{"1.0Dead", {1}}}, {}, Profile({{3, 30, 0, 18}}));
    const AnalysisRun run = fx.Allowable();
    const double average = 4 * 1000 / kPi;
    const double modulus = kPi / 32;
    const double aboutZ = 1243 - 243;  // excess of the moment about Z
    const double aboutX = 743 - 243;
    const double resultant = std::hypot(1243.0, 743.0) - 243;
    const AllLoadCombStruct& out = run.results.udtAllLoadCombOut[1];
    EXPECT_NEAR(out.rResistMomZ, 243, 1e-3);
    EXPECT_NEAR(out.rMaxSoilPressureX, average + aboutZ / modulus, 0.05);
    EXPECT_NEAR(out.rMinSoilPressureX, average - aboutZ / modulus, 0.05);
    EXPECT_NEAR(out.rMaxSoilPressureZ, average + aboutX / modulus, 0.05);
    EXPECT_NEAR(out.rMinSoilPressureZ, average - aboutX / modulus, 0.05);
    const AllLoadCombStruct& design = run.results.udtDesAllLoadCombOut[1];
    EXPECT_NEAR(design.rMaxSoilPressureX, average + resultant / modulus, 0.05);
    EXPECT_NEAR(design.rMinSoilPressureX, average - resultant / modulus, 0.05);
}

// Below the largest moment the moment in sand falls as V·d − P·d³/3 and turns
// negative; the cross-over is the first station past the change of sign, at
// its own depth.
TEST(AllowableAnalysis, CrossOverKeepsTheStationDepth)
{
    ShaftFixture fx;
    fx.Push({{"Dead", 0, 40, 0, 0, 0}}, {{"1.0Dead", {1}}}, {}, Profile({{30, 30, 0, 18}}));
    const AnalysisRun run = fx.Allowable();
    const AllLoadCombStruct& out = run.results.udtAllLoadCombOut[1];
    int32_t firstNegative = 0;
    for (int32_t k = 1; k <= 20 && firstNegative == 0; ++k) {
        firstNegative = out.rMomentsZ[k] < 0 ? k : 0;
    }
    ASSERT_GT(firstNegative, 10);
    EXPECT_EQ(out.rMomCrossOverDistZ, out.rLocMomentsZ[firstNegative]);
    EXPECT_NE(out.rMomCrossOverDistZ, std::nearbyint(out.rMomCrossOverDistZ));
    EXPECT_LT(out.rMinMomentZ, 0);
}

// A shear above what the whole profile resists: the check reports it, no
// zero-shear point is found, and the other combination is still analysed.
TEST(AllowableAnalysis, ShearBeyondSoilResistanceIsReportedAndRunGoesOn)
{
    ShaftFixture fx;
    fx.Push({{"Dead", 0, 40, 100, 0, 0}}, {{"1.0Dead", {1}}, {"500Dead", {500}}}, {}, Profile({{5, 30, 0, 18}}));
    const AnalysisRun run = fx.Allowable();
    EXPECT_EQ(run.returned, 0);
    EXPECT_EQ(run.StoredCodes(), std::vector<int16_t>{ShaftError::AllowableShearExceedsSoil});
    EXPECT_EQ(run.anyCode, -1);
    EXPECT_EQ(run.results.udtAllLoadCombOut[2].rLocMaxMomZ, 0);
    EXPECT_EQ(run.results.udtAllLoadCombOut[2].rMaxMomentZ, 50000);
    EXPECT_GT(run.results.udtAllLoadCombOut[1].rLocMaxMomZ, 0);
}

TEST(AllowableAnalysis, FailingStepsAreListedInOrder)
{
    ShaftFixture fx;
    fx.Push({{"Dead", 0, 40, 100, 0, 0}}, {{"1.0Dead", {1}}, {"500Dead", {500}}}, {}, Profile({{5, 30, 0, 18}}));
    fx.shaft.SetFSSoilCohesion(0);
    const AnalysisRun run = fx.Allowable();
    EXPECT_EQ(run.returned, 0);
    EXPECT_EQ(run.StoredCodes(), (std::vector<int16_t>{ShaftError::NoSoilCohesionSafetyFactor,
                                                       ShaftError::AllowableShearExceedsSoil,
                                                       ShaftError::NoSoilCohesionSafetyFactor}));
    EXPECT_EQ(run.anyCode, -1);
    EXPECT_EQ(run.codes.UBound(), 100);
}

// With 3 m embedded, a shear of 300 kN along Z would need √(300/27) = 3.33 m
// of sand: the depth is capped and both combinations are named.
TEST(AllowableAnalysis, DepthBeyondEmbedmentIsCappedAndListed)
{
    ShaftFixture fx;
    fx.shaft.SetDepthBelowWeatheringZone(3);
    fx.Push({{"Dead", 0, 40, 0, 300, 0}}, {{"1.0Dead", {1}}, {"1.0Dead", {1}}}, {}, Profile({{30, 30, 0, 18}}));
    const AnalysisRun run = fx.Allowable();
    EXPECT_EQ(run.StoredCodes(), std::vector<int16_t>{ShaftError::AllowableDepthBeyondEmbedment});
    EXPECT_EQ(run.errorsZ, " 1 2");
    EXPECT_EQ(run.errorsX, "");
    EXPECT_EQ(run.results.udtAllLoadCombOut[2].rLocMaxMomX, 3);
}

// A layer that resists nothing (no weight, no cohesion) stops the search for
// every combination.
TEST(AllowableAnalysis, LayerWithoutResistanceEndsTheSearch)
{
    ShaftFixture fx;
    fx.Push({{"Dead", 0, 40, 100, 0, 0}}, {{"1.0Dead", {1}}, {"2.0Dead", {2}}}, {},
            Profile({{2, 0, 0, 0}, {18, 30, 0, 18}}));
    const AnalysisRun run = fx.Allowable();
    EXPECT_EQ(run.returned, 0);
    EXPECT_EQ(run.StoredCodes(), std::vector<int16_t>{ShaftError::LayerWithoutResistance});
    EXPECT_EQ(run.results.udtAllLoadCombOut[2].rLocMaxMomZ, 0);
    EXPECT_EQ(run.results.udtAllLoadCombOut[2].rMaxMomentZ, 200);
}

TEST(AllowableAnalysis, NoCombinationsOrCases)
{
    ShaftFixture fx;
    fx.shaft.SetNumAllLoadComb(0);
    fx.shaft.SetNumLoadCase(0);
    const AnalysisRun run = fx.Allowable();
    EXPECT_EQ(run.returned, 0);
    ASSERT_FALSE(run.StoredCodes().empty());
    EXPECT_EQ(run.StoredCodes()[0], ShaftError::NoAllowableCombinations);
    EXPECT_EQ(run.results.udtAllLoadCombOut.UBound(), 0);
}

}  // namespace
}  // namespace fundara
