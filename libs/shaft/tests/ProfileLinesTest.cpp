#include "ProfileLines.h"
#include "SoilProfilePopulation.h"
#include "SoilTestProfiles.h"
#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fundara {
namespace {

using testing::Profile;

// The lines built once answer exactly as the walks from grade do, on the
// boundaries, below the profile and with the water table inside a layer.
TEST(ProfileLines, AnswerAsTheWalksFromGrade)
{
    GroupSoilProfileStruct profile = Profile({{1.3f, 0, 60, 17}, {2.7f, 32, 0, 19}, {3.1f, 28, 20, 20}});
    const LateralSoilInputs inputs{.weatheringZone = 0.4f, .fsSoilCohesion = 2, .shapeFactor = 1,
                                   .shaftDia = 1.1f, .waterTableDepth = 2.2f, .waterUnitWt = 9.81f};
    int16_t zoneLayer = 0;
    ASSERT_EQ(DeriveLateralResistance(profile, inputs, zoneLayer), 0);
    const ProfileLines lines(profile, inputs);
    for (float depth : {-1.0f, 0.0f, 0.4f, 1.3f, std::nextafter(1.3f, 2.0f), 2.2f, 4.0f, 5.5f, 7.1f, 9.0f}) {
        EXPECT_EQ(lines.LayerHolding(depth), LayerHolding(profile, depth)) << depth;
        for (int32_t last = 0; last <= 3; ++last) {
            EXPECT_EQ(lines.UpperLayersMomentAbout(last, depth), UpperLayersMomentAbout(profile, last, depth)) << depth;
        }
        for (int32_t j = 1; j <= 3; ++j) {
            const LayerLine built = lines.Line(j);
            const LayerLine walked = LineOfLayer(profile, inputs, j);
            const double end = std::max<double>(depth, built.top);
            const LayerForces a = built.ForcesBetween(built.top, end);
            const LayerForces b = walked.ForcesBetween(walked.top, end);
            EXPECT_EQ(a.passiveMoment, b.passiveMoment) << j << " " << depth;
            EXPECT_EQ(a.cohesiveMoment, b.cohesiveMoment) << j << " " << depth;
        }
    }
}

// A layer that cannot be read, or whose bottom no single holds, fails every
// question that reaches it, as the walks do; the layers above still answer.
TEST(ProfileLines, FailWhereTheWalksFail)
{
    constexpr float kLargest = std::numeric_limits<float>::max();
    GroupSoilProfileStruct missing = Profile({{2, 30, 0, 18}});
    missing.iNumLayers = 2;
    const GroupSoilProfileStruct overflowing = Profile({{2, 30, 0, 18}, {3e38f, 30, 0, 18}, {3e38f, 30, 0, 18}});
    const LateralSoilInputs inputs{.fsSoilCohesion = 2, .shapeFactor = 1, .shaftDia = 1};

    const ProfileLines truncated(missing, inputs);
    EXPECT_EQ(truncated.LayerHolding(1.5f), 1);
    EXPECT_THROW(truncated.LayerHolding(3.0f), SubscriptOutOfRange);
    EXPECT_THROW(truncated.Line(2), SubscriptOutOfRange);
    EXPECT_THROW(truncated.UpperLayersMomentAbout(2, 3.0), SubscriptOutOfRange);

    const ProfileLines huge(overflowing, inputs);
    EXPECT_EQ(huge.LayerHolding(3.0f), 2);
    EXPECT_EQ(huge.Line(2).top, 2);
    EXPECT_THROW(huge.LayerHolding(kLargest), RuntimeError);
    EXPECT_THROW(huge.Line(3), RuntimeError);
}

}  // namespace
}  // namespace fundara
