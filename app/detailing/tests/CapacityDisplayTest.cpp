#include "detailing/CapacityDisplay.h"

#include "model/UnitConversion.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

TEST(CapacityDisplay, EachAppliedValueMustBeReached)
{
    struct Case {
        UltCapacityCheck check;
        bool adequate;
    };
    const Case cases[] = {
        {{100, 100, 50, 50, 0}, true},      // ratios of exactly 1
        {{0, 0, 0, 0, 0}, true},            // nothing applied
        {{100, 99.9F, 50, 80, 0}, false},   // axial short
        {{100, 150, 50, 49.9F, 0}, false},  // moment short
        {{0, 0, 50, 60, 0}, true},          // moment only
        {{100, 120, 0, 0, 0}, true},        // axial only
        {{-40, -50, 0, 0, 0}, true},        // tension reached
    };
    for (const Case& c : cases)
        EXPECT_EQ(CapacityAdequate(c.check, 0), c.adequate)
            << c.check.rAppliedAxialLoad << " " << c.check.rAllowedAxialLoad << " " << c.check.rAppliedMoment;
}

// 8 bars of 0.79 sq in in a 36 in shaft: 6.32 / 1017.9 = 0.62 %.
TEST(CapacityDisplay, ReinforcementPercentOfTheGrossSection)
{
    ShaftRecord si;
    si.rShaftDia = 36 * 0.0254F;
    si.udtDesignParams.iOutUnits = English;
    EXPECT_NEAR(ReinforcementPercent(8 * 0.79F, si), 0.6209, 1e-3);
    si.udtDesignParams.iOutUnits = SI;
    EXPECT_NEAR(ReinforcementPercent(8 * 510, si), 0.6209, 2e-3);  // 914.4 mm, 510 sq mm bars
    si.rShaftDia = 0;
    EXPECT_EQ(ReinforcementPercent(100, si), 0);
}

}  // namespace
}  // namespace fundara
