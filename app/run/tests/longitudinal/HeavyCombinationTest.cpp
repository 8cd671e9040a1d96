// A 36 in shaft under one heavy factored combination, designed to ACI 318-05,
// and the chosen count checked by hand at the design eccentricity.

#include "AciCircularSection.h"
#include "LongitudinalDesigns.h"

#include <gtest/gtest.h>


namespace fundara {
namespace {

using testing::DesignStrength;
using testing::kKNPerKip;
using testing::LeastAciCircularSection;

TEST(LongitudinalHeavyCombination, SmallestAdequateCountHoldsByHandAndOneCountFewerDoesNot)
{
    // 1330 kip at e = 0.2 m (872.7 kip·ft): #9 bars from 6 up in steps of 2.
    testing::DesignHarness run{testing::EnglishShaftDesign(36, {{1330, 872.7}})};
    ASSERT_EQ(run.Design(), 0);

    const RebarDesignRecord& largest = run.project.udtRigidDesign.udtOptions[1];
    ASSERT_EQ(largest.udtLongBar.iSize, 9);
    const int count = largest.iNumLongBars;
    EXPECT_EQ(count, 10);

    const ShaftRecord& design = testing::DesignSI(run.project);
    const double load = design.udtUltLoadCombs[1].rAxialload;
    const double eccentricity = design.udtDesUltLoadCombs[1].rMaxMomentZ / load;
    const DesignStrength chosen = LeastAciCircularSection(count, eccentricity);
    const DesignStrength fewer = LeastAciCircularSection(count - 2, eccentricity);
    EXPECT_GE(chosen.axialKN, load);
    EXPECT_LT(fewer.axialKN, load);

    // The recorded capacity is the library's, and agrees with the hand figure.
    const UltCapacityCheck& check = largest.udtUltCapacity[1];
    EXPECT_EQ(check.iStatus, -1);
    EXPECT_NEAR(check.rAllowedAxialLoad, chosen.axialKN / kKNPerKip, 0.002 * check.rAllowedAxialLoad);
    EXPECT_NEAR(check.rAllowedMoment, chosen.momentKNm / testing::kKNmPerKipFt, 0.002 * check.rAllowedMoment);
    EXPECT_NEAR(check.rAppliedAxialLoad, 1330, 0.01);
}

}  // namespace
}  // namespace fundara
