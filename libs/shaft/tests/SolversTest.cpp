#include "LateralSoilResistance.h"
#include "MinimumIndex.h"
#include "QuadraticRoot.h"
#include "ShearResistanceCheck.h"
#include "SoilProfilePopulation.h"
#include "SoilTestProfiles.h"
#include "StationMomentSteps.h"
#include "ZeroShearLocation.h"
#include "shaft/AllLoadCombStruct.h"
#include "shaft/ShaftErrorCodes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fundara {
namespace {

using testing::Profile;

TEST(SolveQuadraticRoot, Table)
{
    const struct {
        float a, b, c;
        int16_t code;
        double root;
    } cases[] = {
        {1, 0, -4, 0, 2.0},
        {1, -3, 2, 0, 2.0},
        {2, 4, -6, 0, 1.0},
        {1, 2, 1, -1, 99.0},    // double root: discriminant not above 0
        {1, 0, 4, -1, 99.0},    // negative discriminant
        {0, 3, -6, -1, 99.0},   // not a quadratic
        {1, 1e4f, 1, 0, -1.00000001e-4},  // b² ≫ 4ac: the naive form gives 0
        {1e-3f, 1e3f, -2, 0, 2.000000004e-3},
    };
    for (const auto& c : cases) {
        float root = 99;
        EXPECT_EQ(SolveQuadraticRoot(c.a, c.b, c.c, root), c.code) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(root, c.root, std::fabs(c.root) * 1e-6) << c.a << " " << c.b << " " << c.c;
    }
}

BoundedArray<float> Stations(std::initializer_list<float> fromZero)
{
    BoundedArray<float> values(0, static_cast<int32_t>(fromZero.size()) - 1);
    int32_t k = 0;
    for (float v : fromZero) {
        values[k++] = v;
    }
    return values;
}

TEST(FindMinIndex, KeepsTheMinimumAtFullPrecision)
{
    int16_t index = -1;
    EXPECT_EQ(FindMinIndex(Stations({0, 5.3f, 5.1f, 4.6f}), 2, 1, 1, index), 0);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(FindMinIndex(Stations({0, 2.5f, 2.2f}), 1, 1, 1, index), 0);
    EXPECT_EQ(index, 2) << "2.2 is below 2.5";
    EXPECT_EQ(FindMinIndex(Stations({-100, 40000, 50000.5f, 39999.75f}), 2, 1, 1, index), 0);
    EXPECT_EQ(index, 3) << "large station moments and the moment at grade is no candidate";
    EXPECT_EQ(FindMinIndex(Stations({0, 3, 3}), 1, 1, 1, index), 0);
    EXPECT_EQ(index, 1) << "ties keep the earlier index";
}

TEST(FindMinIndex, MissingElementGivesItsCode)
{
    int16_t index = -1;
    EXPECT_EQ(FindMinIndex(Stations({0, 3, 1}), 2, 1, 1, index), ShaftError::MinIndexFailed);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(FindMinIndex(Stations({0}), -1, 1, 1, index), ShaftError::MinIndexFailed);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(FindMinIndex(Stations({0, 1}), 1, 1, 0, index), ShaftError::MinIndexFailed);
}

// The stations go into a fresh array; a source short of them fails at the
// first one missing, with the stations before it copied and the rest 0.
TEST(CopyStationArray, WholeOrUpToTheFirstMissingStation)
{
    BoundedArray<float> to(0, 7);
    to[7] = 9;
    CopyStationArray(Stations({1, 2, 3}), to, 2);
    EXPECT_EQ(to, Stations({1, 2, 3}));
    EXPECT_THROW(CopyStationArray(Stations({1, 2}), to, 3), SubscriptOutOfRange);
    EXPECT_EQ(to, Stations({1, 2, 0, 0}));
    BoundedArray<float> fromOne(1, 3);
    EXPECT_THROW(CopyStationArray(fromOne, to, 3), SubscriptOutOfRange);
    EXPECT_EQ(to, Stations({0, 0, 0, 0}));
}

// A 1.2 m shaft, shape factor 1, cohesion safety factor 2, no water.
LateralSoilInputs Shaft(float shaftDia, float zone = 0)
{
    return {.weatheringZone = zone, .fsSoilCohesion = 2, .shapeFactor = 1, .shaftDia = shaftDia};
}

struct UniformLayer {
    GroupSoilProfileStruct profile;
    LateralSoilInputs inputs = Shaft(1.2f);
    int16_t zoneLayer = 0;
    explicit UniformLayer(testing::SoilLayerInput input) : profile(Profile({input}))
    {
        EXPECT_EQ(DeriveLateralResistance(profile, inputs, zoneLayer), 0);
    }
    LateralSoil Soil() const { return {profile, inputs, zoneLayer}; }
    const SoilProfileStruct& Layer() const { return profile.udtSoilProfile[1]; }
};

// Uniform sand, no neglected zone: resistance 2·P·z per metre, so the shear
// P·f² balances V at f = √(V/P).
TEST(ZeroShear, SandClosedForm)
{
    const UniformLayer sand({20, 32, 0, 18});
    const double p = 18 * 1.2 * 1.0 * sand.Layer().rSoilAngleFactor / 2;
    EXPECT_NEAR(sand.Layer().rPassiveFactor, p, 1e-5 * p);
    for (float shear : {40.0f, -250.0f, 1000.0f}) {
        float lastRoot = 0;
        ZeroShearPoint point;
        ASSERT_EQ(LocateZeroShear(sand.Soil(), shear, lastRoot, point), 0);
        ASSERT_TRUE(point.found);
        EXPECT_EQ(point.layer, 1);
        const double f = std::sqrt(std::fabs(shear) / p);
        EXPECT_NEAR(point.depth, f, 1e-5 * f) << shear;
    }
}

// Uniform clay without weight: resistance C per metre, so f = V/C.
TEST(ZeroShear, ClayClosedForm)
{
    const UniformLayer clay({20, 0, 60, 0});
    const double c = 2 * 60 / 2.0 * 1.0 * 1.2 * 1.0;
    EXPECT_NEAR(clay.Layer().rCohesiveFactor, c, 1e-5 * c);
    float lastRoot = 0;
    ZeroShearPoint point;
    ASSERT_EQ(LocateZeroShear(clay.Soil(), 500.0f, lastRoot, point), 0);
    EXPECT_NEAR(point.depth, 500 / c, 1e-5 * 500 / c);
}

// Resistance above a depth found by integrating, numerically and layer by
// layer, the Rankine line q(z) = D·Kp(j)·σ'v(z) + C(j) with the vertical
// stress summed from grade (γ − γw below the table), counted below the zone.
double ResistanceAbove(const GroupSoilProfileStruct& profile, const LateralSoilInputs& in, double depth)
{
    double force = 0;
    double top = 0;
    double stress = 0;
    for (int32_t j = 1; j <= profile.iNumLayers; ++j) {
        const auto& layer = profile.udtSoilProfile[j];
        const int steps = 20000;
        const double dz = layer.rDepth / steps;
        for (int s = 0; s < steps; ++s) {
            const double z = top + (s + 0.5) * dz;
            const double weight = z > in.waterTableDepth ? layer.rUnitWt - in.waterUnitWt : layer.rUnitWt;
            const double stressAtZ = stress + weight * dz / 2;
            if (z > in.weatheringZone && z < depth) {
                force += (in.shaftDia * layer.rSoilAngleFactor * stressAtZ + layer.rCohesiveFactor) * dz;
            }
            stress += weight * dz;
        }
        top += layer.rDepth;
    }
    return force;
}

TEST(ZeroShear, LocatedDepthBalancesTheShear)
{
    const struct {
        GroupSoilProfileStruct profile;
        float zone;
        float waterTable;
        float shear;
    } cases[] = {
        {Profile({{2, 30, 0, 18}, {3, 0, 50, 19}}), 0, 100, 300},   // mixed second layer
        {Profile({{2, 30, 0, 18}, {3, 0, 50, 0}}), 0, 100, 300},    // weightless clay under sand
        {Profile({{2, 30, 0, 18}, {3, 30, 0, 0}}), 0, 100, 300},    // weightless sand: overburden alone
        {Profile({{2, 0, 40, 17}, {6, 34, 0, 19}}), 0, 100, 500},   // clay over sand
        {Profile({{1, 30, 0, 18}, {4, 30, 20, 18}}), 1.5, 100, 200},  // zone inside layer 2
        {Profile({{1, 30, 0, 18}, {4, 0, 40, 0}}), 1.5, 100, 60},     // zone inside a clay layer
        {Profile({{1, 30, 0, 18}, {6, 32, 0, 20}}), 0, 2.5, 300},     // table inside the layer of zero shear
        {Profile({{1, 30, 0, 18}, {6, 32, 0, 20}}), 1.5, 3.0, 300},   // with a zone above the table
    };
    for (const auto& c : cases) {
        GroupSoilProfileStruct profile = c.profile;
        LateralSoilInputs inputs = Shaft(1.0f, c.zone);
        inputs.waterTableDepth = c.waterTable;
        inputs.waterUnitWt = 9.81f;
        int16_t zoneLayer = 0;
        ASSERT_EQ(DeriveLateralResistance(profile, inputs, zoneLayer), 0);
        float lastRoot = 0;
        ZeroShearPoint point;
        ASSERT_EQ(LocateZeroShear({profile, inputs, zoneLayer}, c.shear, lastRoot, point), 0);
        ASSERT_TRUE(point.found);
        EXPECT_NEAR(ResistanceAbove(profile, inputs, point.depth), c.shear, 1e-4 * c.shear) << point.depth;
    }
}

TEST(ZeroShear, WalkEndsOnLayerWithoutResistanceOrPassesTheProfile)
{
    const UniformLayer dead({5, 0, 0, 0});
    float lastRoot = 0;
    ZeroShearPoint point;
    EXPECT_EQ(LocateZeroShear(dead.Soil(), 10.0f, lastRoot, point), ShaftError::LayerWithoutResistance);
    EXPECT_FALSE(point.found);

    const UniformLayer sand({2, 30, 0, 18});
    EXPECT_EQ(LocateZeroShear(sand.Soil(), 1e6f, lastRoot, point), 0);
    EXPECT_FALSE(point.found);
}

// Moment of the soil above depth d in uniform sand: P·d²·d/3; in clay C·d²/2.
TEST(SoilMoment, ClosedFormsAndEdges)
{
    const UniformLayer sand({10, 30, 0, 18});
    const double p = sand.Layer().rPassiveFactor;
    float moment = -1;
    ASSERT_EQ(SoilMomentAtDepth(sand.Soil(), 3.0f, moment), 0);
    EXPECT_NEAR(moment, p * 27 / 3, 1e-5 * p * 9);
    ASSERT_EQ(SoilMomentInLayer(sand.Soil(), 1, 3.0f, moment), 0);
    EXPECT_NEAR(moment, p * 27 / 3, 1e-5 * p * 9);
    ASSERT_EQ(SoilMomentAtDepth(sand.Soil(), 0.0f, moment), 0);
    EXPECT_EQ(moment, 0);
    ASSERT_EQ(SoilMomentAtDepth(sand.Soil(), 12.0f, moment), 0);
    EXPECT_NEAR(moment, p * 12 * 12 * 12 / 3, 1e-5 * p * 576) << "the last layer's line continues";

    const UniformLayer clay({10, 0, 60, 0});
    ASSERT_EQ(SoilMomentAtDepth(clay.Soil(), 4.0f, moment), 0);
    EXPECT_NEAR(moment, clay.Layer().rCohesiveFactor * 8, 1e-4);
}

// No resistance acts inside the neglected zone, also in a layer wholly inside it.
TEST(SoilMoment, NothingInsideTheNeglectedZone)
{
    GroupSoilProfileStruct profile = Profile({{1, 30, 0, 18}, {4, 30, 0, 18}});
    int16_t zoneLayer = 0;
    const LateralSoilInputs inputs = Shaft(1.0f, 1.5f);
    ASSERT_EQ(DeriveLateralResistance(profile, inputs, zoneLayer), 0);
    const LateralSoil soil{profile, inputs, zoneLayer};
    for (float depth : {0.5f, 1.0f, 1.25f, 1.5f}) {
        float moment = -1;
        ASSERT_EQ(SoilMomentAtDepth(soil, depth, moment), 0);
        EXPECT_EQ(moment, 0) << depth;
    }
    float moment = 0;
    ASSERT_EQ(SoilMomentAtDepth(soil, 2.5f, moment), 0);
    EXPECT_GT(moment, 0);
}

// A depth on the boundary above the layer of zero shear, or a rounding above
// it, carries the full moment of the layers above, as the station moment at
// that depth does: sand 2 m (P = 27) gives 108 kN at 4/3 m, 72 kN·m about 2 m.
TEST(SoilMoment, OnTheTopOfTheLayerOfZeroShear)
{
    GroupSoilProfileStruct profile = Profile({{2, 30, 0, 18}, {4, 34, 0, 19}});
    int16_t zoneLayer = 0;
    const LateralSoilInputs inputs = Shaft(1.0f);
    ASSERT_EQ(DeriveLateralResistance(profile, inputs, zoneLayer), 0);
    const LateralSoil soil{profile, inputs, zoneLayer};
    for (float depth : {2.0f, std::nextafter(2.0f, 0.0f)}) {
        float inLayer = -1, atDepth = -1;
        ASSERT_EQ(SoilMomentInLayer(soil, 2, depth, inLayer), 0);
        ASSERT_EQ(SoilMomentAtDepth(soil, depth, atDepth), 0);
        EXPECT_NEAR(inLayer, 108 * (2 - 4.0 / 3), 1e-3) << depth;
        EXPECT_NEAR(inLayer, atDepth, 1e-4) << depth;
    }
}

TEST(ShearCheck, TotalResistanceAndTolerance)
{
    const UniformLayer sand({4, 30, 0, 18});
    const float total = TotalSoilResistance(sand.profile);
    EXPECT_FLOAT_EQ(total, sand.Layer().rLatPassiveForce);
    EXPECT_EQ(TotalSoilResistance(Profile({})), 0);

    BoundedArray<AllLoadCombStruct> combs(0, 2);
    combs[1].rShearX = total;
    combs[2].rShearZ = -total;
    EXPECT_EQ(CheckShearResistance(combs, 2, total, ShaftError::AllowableShearExceedsSoil), 0);
    combs[2].rShearZ = -(total + 0.0999f);
    EXPECT_EQ(CheckShearResistance(combs, 2, total, ShaftError::AllowableShearExceedsSoil), 0)
        << "within the tolerance of 0.1 kN";
    combs[2].rShearZ = -(total + 0.1001f);
    EXPECT_EQ(CheckShearResistance(combs, 2, total, ShaftError::AllowableShearExceedsSoil),
              ShaftError::AllowableShearExceedsSoil);
    EXPECT_EQ(CheckShearResistance(combs, 3, total + 1, ShaftError::AllowableShearExceedsSoil),
              ShaftError::AllowableShearExceedsSoil)
        << "a combination that cannot be read counts as exceeding";
}

}  // namespace
}  // namespace fundara
