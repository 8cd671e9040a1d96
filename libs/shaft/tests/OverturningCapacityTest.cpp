#include "ShaftFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fundara {
namespace {

using testing::Profile;
using testing::ShaftFixture;

const GroupSoilProfileStruct kClay = Profile({{30, 0, 40, 0}});

TEST(OverturningMoment, ShearActsOverTheWholeShaftLength)
{
    ShaftFixture fx;
    fx.Push({{"Dead", 0, 10, 20, 0, 0}}, {{"1.0Dead", {1}}}, {{"1.0Dead", {1}}}, kClay);
    float moment = -1, resistance = -1;

    ASSERT_EQ(fx.shaft.ComputeOverturningCapacity(5, 0, moment, resistance), 0);
    EXPECT_EQ(moment, 0) << "the combined loads exist only after the allowable analysis";

    fx.Allowable();
    ASSERT_EQ(fx.shaft.ComputeOverturningCapacity(5, 0, moment, resistance), 0);
    EXPECT_NEAR(moment, 70, 1e-4);  // 10 kN · 5 m + 20 kN·m
}

TEST(OverturningMoment, LargestResultantOfBothPlanesGoverns)
{
    ShaftFixture fx;
    fx.Push({{"Dead", 0, 10, 20, 0, 0}, {"Wind", 0, 0, 0, 6, 12}}, {{"1.0Dead", {1, 0}}, {"1.0Dead  +  1.0Wind", {1, 1}}},
            {{"1.0Dead", {1, 0}}}, kClay);
    fx.Allowable();
    float moment = 0, resistance = 0;
    ASSERT_EQ(fx.shaft.ComputeOverturningCapacity(5, 0, moment, resistance), 0);
    // About Z 10·5 + 20 = 70, about X 6·5 + 12 = 42.
    EXPECT_NEAR(moment, std::sqrt(70.0 * 70 + 42 * 42), 1e-4);
}

TEST(OverturningMoment, ListNotDimensionedFailsTheCall)
{
    cDrilledShaft shaft;
    shaft.SetNumAllLoadComb(1);
    float moment = -1, resistance = -1;
    EXPECT_THROW(shaft.ComputeOverturningCapacity(5, 0, moment, resistance), SubscriptOutOfRange);
    EXPECT_EQ(moment, 0) << "written before the failure";
}

// The two-layer profile worked by hand for the lateral soil forces (1 m shaft,
// shape factor 1, cohesion safety factor 2): layer 1 (2 m of sand) passive
// 108 kN at 4/3 m; layer 2 (3 m of clay) passive 409.5 kN at 26/7 m and
// cohesive 150 kN at 3.5 m. Each layer resists about the embedment depth E.
struct ResistanceCase {
    float embedment;
    double expected;
};

class SoilResistance : public ::testing::TestWithParam<ResistanceCase> {};

TEST_P(SoilResistance, LayersCountDownToTheEmbedment)
{
    ShaftFixture fx;
    fx.Push({{"Dead", 0, 0, 0, 0, 0}}, {{"1.0Dead", {1}}}, {{"1.0Dead", {1}}},
            Profile({{2, 30, 0, 18}, {3, 0, 50, 19}}));
    float moment = 0, resistance = 0;
    ASSERT_EQ(fx.shaft.ComputeOverturningCapacity(5, GetParam().embedment, moment, resistance), 0);
    EXPECT_NEAR(resistance, GetParam().expected, 1e-5 * GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Embedments, SoilResistance,
    ::testing::Values(
        // Both layers whole: 108·(5 − 4/3) + 409.5·(5 − 26/7) + 150·1.5.
        ResistanceCase{5, 396 + 526.5 + 225},
        // At the bottom of layer 1: layer 2 gets a share of 0 and ends the sum.
        ResistanceCase{2, 108 * (2 - 4.0 / 3)},
        // Layer 2 cut at 2/3 of its thickness counts its whole-layer moment by that share:
        // 108·(4 − 4/3) + 2/3·(409.5·(4 − 26/7) + 150·0.5).
        ResistanceCase{4, 288 + 2.0 / 3 * (117 + 75)},
        // Below the profile every layer counts whole: 108·26/3 + 409.5·44/7 + 150·6.5.
        ResistanceCase{10, 936 + 2574 + 975}));

}  // namespace
}  // namespace fundara
