#include "circol/BarLayout.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

// D = 600 mm, 25 mm bars, cover 87.5 mm: the bar circle has r = 300 - 12.5 - 87.5 = 200 mm.
GroupBarInfo EightBars(int16_t orientation, int16_t divisor)
{
    GroupBarInfo bars;
    bars.iNumBars = 8;
    EXPECT_EQ(PlaceBars(bars, {0.6, 0.025, 0.0005, 0.0875, orientation, divisor}), 0);
    return bars;
}

TEST(BarLayout, FirstBarFacesTheCompressionFace)
{
    const GroupBarInfo bars = EightBars(0, 0);
    EXPECT_FLOAT_EQ(bars.udtBarCoord[1].rXcoord, 0.2f);
    EXPECT_NEAR(bars.udtBarCoord[1].rYcoord, 0.0f, 1e-7);
    EXPECT_FLOAT_EQ(bars.udtBarCoord[5].rXcoord, -0.2f);
    EXPECT_EQ(bars.udtBarCoord[5].iId, 5);
    EXPECT_FLOAT_EQ(bars.udtBarCoord[5].rArea, 0.0005f);
    EXPECT_EQ(FarthestTensionBar(bars), 5);
}

// Orientation 1 starts at spacing / divisor: 45 / 3 = 15 degrees for eight bars.
TEST(BarLayout, TurnedPatternStartsAtAFractionOfTheSpacing)
{
    const GroupBarInfo bars = EightBars(1, 3);
    EXPECT_NEAR(bars.udtBarCoord[1].rXcoord, 0.2 * 0.9659258, 1e-6);
    EXPECT_NEAR(bars.udtBarCoord[1].rYcoord, 0.2 * 0.2588190, 1e-6);
    EXPECT_EQ(FarthestTensionBar(bars), 5);  // at 195 degrees, the nearest to 180
}

}  // namespace
}  // namespace fundara
