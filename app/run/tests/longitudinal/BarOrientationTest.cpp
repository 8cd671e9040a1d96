// The bar pattern of a drilled shaft cannot be oriented on site: every
// combination is checked at the less favourable of the pattern with a bar on
// the axis of bending and the pattern turned by half a bar spacing.

#include "AciCircularSection.h"
#include "LongitudinalDesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fundara {
namespace {

using testing::AciCircularSection;
using testing::DesignHarness;
using testing::DesignStrength;
using testing::EnglishShaftDesign;
using testing::KipLoads;

struct OrientationCase {
    int bars;
    double eccentricity;  // m
};

class BarOrientation : public ::testing::TestWithParam<OrientationCase> {};

// A load between the strengths of the two orientations is not adequate, and
// the check reports the lower strength; a load just below both is adequate.
TEST_P(BarOrientation, TheLessFavourableOrientationGoverns)
{
    const OrientationCase c = GetParam();
    const DesignStrength onBar = AciCircularSection(c.bars, c.eccentricity, 0);
    const DesignStrength turned = AciCircularSection(c.bars, c.eccentricity, std::acos(-1.0) / c.bars);
    const double weak = std::min(onBar.axialKN, turned.axialKN);
    const double strong = std::max(onBar.axialKN, turned.axialKN);
    ASSERT_GT(strong / weak, 1.02);  // the case tells the orientations apart

    const auto check = [&](double axialKN) {
        const double kip = axialKN / testing::kKNPerKip;
        const double kipFt = axialKN * c.eccentricity / testing::kKNmPerKipFt;
        DesignHarness run{EnglishShaftDesign(36, {KipLoads{kip, kipFt}})};
        RebarDesignRecord& actual = run.project.udtRigidDesign.udtActualDesign;
        actual.udtLongBar.iSize = 9;
        actual.iNumLongBars = static_cast<int16_t>(c.bars);
        EXPECT_EQ(run.Check(), 0);
        return actual.udtUltCapacity[1];
    };
    const UltCapacityCheck between = check((weak + strong) / 2);
    EXPECT_EQ(between.iStatus, 0);
    EXPECT_NEAR(between.rAllowedAxialLoad * testing::kKNPerKip, weak, weak * 5e-3);
    EXPECT_EQ(check(0.99 * weak).iStatus, -1);
}

// At e = 0.28 m and 0.52 m a bar of the weaker pattern lies on the neutral
// axis of its capacity point: that pattern must be evaluated as it is, not
// turned towards the stronger one.
INSTANTIATE_TEST_SUITE_P(FourAndSixBars, BarOrientation,
                         ::testing::Values(OrientationCase{4, 0.5}, OrientationCase{6, 2.0},
                                           OrientationCase{6, 0.28}, OrientationCase{6, 0.52}),
                         [](const ::testing::TestParamInfo<OrientationCase>& info) {
                             return std::to_string(info.param.bars) + "BarsAt" +
                                    std::to_string(std::lround(info.param.eccentricity * 100)) + "cm";
                         });

// One design, its combinations in two orders: the same bars, and each
// combination the same capacity, whichever combination ends a count first.
TEST(BarOrientation, TheDesignDoesNotDependOnTheOrderOfTheCombinations)
{
    const std::vector<KipLoads> loads{{420, 210}, {60, 180}, {900, 120}, {250, 260}, {-40, 90}};
    std::vector<KipLoads> reversed(loads.rbegin(), loads.rend());
    DesignHarness forward{EnglishShaftDesign(36, loads)};
    DesignHarness backward{EnglishShaftDesign(36, reversed)};
    ASSERT_EQ(forward.Design(), 0);
    ASSERT_EQ(backward.Design(), 0);
    for (int16_t i = 1; i <= 3; ++i) {
        const RebarDesignRecord& a = forward.project.udtRigidDesign.udtOptions[i];
        const RebarDesignRecord& b = backward.project.udtRigidDesign.udtOptions[i];
        EXPECT_EQ(a.udtLongBar.iSize, b.udtLongBar.iSize) << i;
        EXPECT_EQ(a.iNumLongBars, b.iNumLongBars) << i;
        EXPECT_GT(a.iNumLongBars, 0) << i;
        const int16_t n = static_cast<int16_t>(loads.size());
        for (int16_t j = 1; j <= n; ++j) {
            EXPECT_EQ(a.udtUltCapacity[j], b.udtUltCapacity[n + 1 - j]) << i << " " << j;
        }
    }
}

}  // namespace
}  // namespace fundara
