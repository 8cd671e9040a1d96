#include "SoilProfilePopulation.h"
#include "SoilTestProfiles.h"
#include "shaft/ShaftErrorCodes.h"
#include "shaft/cDrilledShaft.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using testing::Profile;

const LateralSoilInputs kUnitShaft{0.0f, 2.0f, 1.0f, 1.0f};  // no zone, FS 2, S 1, D 1 m

// Two layers, sand over clay, worked by hand: Kp = tan²(45° + φ/2),
// P = γ·D·S·Kp/2, C = 2·(c/FS)·S·D·√Kp; the overburden of the sand acts on the clay.
TEST(SoilProfile, SandOverClayWorkedExample)
{
    auto profile = Profile({{2, 30, 0, 18}, {3, 0, 50, 19}});
    int16_t zoneLayer = 0;
    ASSERT_EQ(DeriveLateralResistance(profile, kUnitShaft, zoneLayer), 0);
    EXPECT_EQ(zoneLayer, 0);
    const SoilProfileStruct& sand = profile.udtSoilProfile[1];
    EXPECT_NEAR(sand.rSoilAngleFactor, 3.0, 1e-5);
    EXPECT_NEAR(sand.rPassiveFactor, 27.0, 1e-4);
    EXPECT_EQ(sand.rCohesiveFactor, 0);
    EXPECT_NEAR(sand.rLatPassiveForce, 108.0, 1e-3);
    EXPECT_NEAR(sand.rLatPassiveResultant, 1.3333, 1e-4);
    EXPECT_EQ(sand.rLatCohesiveForce, 0);
    EXPECT_NEAR(sand.rLatCohesiveResultant, 1.0, 1e-6);
    const SoilProfileStruct& clay = profile.udtSoilProfile[2];
    EXPECT_NEAR(clay.rSoilAngleFactor, 1.0, 1e-6);
    EXPECT_NEAR(clay.rSoilCohesionFactor, 25.0, 1e-5);
    EXPECT_NEAR(clay.rCohesiveFactor, 50.0, 1e-4);
    EXPECT_NEAR(clay.rPassiveFactor, 9.5, 1e-5);
    EXPECT_NEAR(clay.rLatPassiveForce, 409.5, 2e-3);
    EXPECT_NEAR(clay.rLatPassiveResultant, 3.7143, 1e-4);
    EXPECT_NEAR(clay.rLatCohesiveForce, 150.0, 1e-3);
    EXPECT_NEAR(clay.rLatCohesiveResultant, 3.5, 1e-6);
}

TEST(SoilProfile, ZoneInsideMiddleLayer)
{
    auto profile = Profile({{1, 30, 0, 18}, {2, 30, 10, 18}, {3, 30, 0, 18}});
    LateralSoilInputs inputs = kUnitShaft;
    inputs.weatheringZone = 1.5f;
    int16_t zoneLayer = 0;
    ASSERT_EQ(DeriveLateralResistance(profile, inputs, zoneLayer), 0);
    EXPECT_EQ(zoneLayer, 2);
    const auto& top = profile.udtSoilProfile[1];
    EXPECT_EQ(top.rLatPassiveForce, 0);
    EXPECT_EQ(top.rLatCohesiveResultant, 0);
    const auto& zone = profile.udtSoilProfile[2];
    const double p = zone.rPassiveFactor;  // same soil as above: P(j−1) = P(j)
    // Counted from 1.5 to 3: (t² − a²)·P + 2·P·T·b with t 2, a 0.5, T 1, b 1.5.
    EXPECT_NEAR(zone.rLatPassiveForce, (4 - 0.25) * p + 2 * p * 1 * 1.5, 1e-3);
    EXPECT_NEAR(zone.rLatPassiveResultant, 3 - 0.5 * (3.0 + 3) / (1.5 + 3), 1e-5);
    EXPECT_NEAR(zone.rLatCohesiveForce, 1.5 * zone.rCohesiveFactor, 1e-4);
    EXPECT_NEAR(zone.rLatCohesiveResultant, 2.25, 1e-6);
    const auto& below = profile.udtSoilProfile[3];
    EXPECT_NEAR(below.rLatPassiveForce, 9 * p + 2 * p * 3 * 3, 1e-2) << "overburden measured from grade";
}

TEST(SoilProfile, ZoneEndingOnLayerBoundaryBelongsToUpperLayer)
{
    auto profile = Profile({{2, 30, 5, 18}, {3, 30, 5, 18}});
    LateralSoilInputs inputs = kUnitShaft;
    inputs.weatheringZone = 2.0f;
    int16_t zoneLayer = 0;
    ASSERT_EQ(DeriveLateralResistance(profile, inputs, zoneLayer), 0);
    EXPECT_EQ(zoneLayer, 1);
    const auto& upper = profile.udtSoilProfile[1];
    EXPECT_EQ(upper.rLatPassiveForce, 0);
    EXPECT_EQ(upper.rLatCohesiveForce, 0);
    EXPECT_FLOAT_EQ(upper.rLatPassiveResultant, 2.0f);
    EXPECT_FLOAT_EQ(upper.rLatCohesiveResultant, 2.0f);
    const auto& lower = profile.udtSoilProfile[2];
    EXPECT_NEAR(lower.rLatCohesiveForce, 3 * lower.rCohesiveFactor, 1e-4);
    EXPECT_FLOAT_EQ(lower.rLatCohesiveResultant, 3.5f);
}

// A zone layer left over from an earlier profile must not survive a profile
// without a zone, and a zone deeper than the profile leaves no resistance.
TEST(SoilProfile, ZoneLayerFollowsTheCurrentZone)
{
    auto profile = Profile({{2, 30, 5, 18}, {3, 30, 5, 18}});
    int16_t zoneLayer = 2;
    ASSERT_EQ(DeriveLateralResistance(profile, kUnitShaft, zoneLayer), 0);
    EXPECT_EQ(zoneLayer, 0);
    LateralSoilInputs deep = kUnitShaft;
    deep.weatheringZone = 6.0f;
    ASSERT_EQ(DeriveLateralResistance(profile, deep, zoneLayer), 0);
    EXPECT_EQ(zoneLayer, 3);
    for (int32_t j = 1; j <= 2; ++j) {
        EXPECT_EQ(profile.udtSoilProfile[j].rLatPassiveForce, 0);
        EXPECT_EQ(profile.udtSoilProfile[j].rLatCohesiveForce, 0);
    }
}

TEST(SoilProfile, FailuresReturnTheirCode)
{
    cDrilledShaft shaft;
    shaft.SetShaftDia(1);
    shaft.SetShaftShapeFactor(1);
    shaft.SetFSSoilCohesion(2);
    EXPECT_EQ(shaft.PopulateSoilProfile(Profile({})), 0) << "no layers";
    EXPECT_EQ(shaft.PopulateSoilProfile(GroupSoilProfileStruct{}), 0) << "no layer array at all";
    EXPECT_EQ(shaft.PopulateSoilProfile(Profile({{0, 30, 0, 18}})), ShaftError::SoilProfileFailed);

    auto tooMany = Profile({{2, 30, 0, 18}});
    tooMany.iNumLayers = 3;
    EXPECT_EQ(shaft.PopulateSoilProfile(tooMany), ShaftError::SoilProfileFailed);

    auto noElementZero = Profile({{2, 30, 0, 18}});
    noElementZero.udtSoilProfile.Redim(1, 1);
    EXPECT_EQ(shaft.PopulateSoilProfile(noElementZero), ShaftError::SoilProfileFailed);

    shaft.SetFSSoilCohesion(0);
    EXPECT_EQ(shaft.PopulateSoilProfile(Profile({{2, 30, 0, 18}})), ShaftError::SoilProfileFailed);
}

}  // namespace
}  // namespace fundara
