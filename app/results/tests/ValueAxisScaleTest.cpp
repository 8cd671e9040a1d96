// The value axis of the lateral charts: the four size classes and the
// widening of the smaller side of zero, worked by hand.

#include "results/ValueAxisScale.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

struct ScaleCase {
    const char* name;
    float largest;
    float smallest;
    double maximum;
    double minimum;
    double majorUnit;
    const char* numberFormat;
};

TEST(ScaleValueAxis, LimitsUnitsAndLabelPatternByHand)
{
    const ScaleCase cases[] = {
        // 2.75 and −0.33 first; −0.33 is less than a quarter of 2.75, so it widens to −0.69.
        {"tenths", 2.5f, -0.3f, 2.75, -0.69, 0.688, "#0.#"},
        // −44 is more than a quarter of 132 and stays.
        {"whole numbers", 120, -40, 132, -44, 35.2, "#0"},
        // Nothing plotted: 0.0001 stands in for the largest; the quarter stays unrounded.
        {"nothing plotted", 0, 0, 0.00011, -0.0000275, 0.0000275, "#0.####0"},
        // Only negative values: the maximum rounds to 0, then widens to a quarter of 8.8.
        {"negative only", 0, -8, 2.2, -8.8, 2.2, "#0.#"},
        {"hundredths", 0.5f, 0, 0.55, -0.1375, 0.1375, "#0.##"},
    };
    for (const ScaleCase& c : cases) {
        const ValueAxisScale scale = ScaleValueAxis(c.largest, c.smallest);
        EXPECT_NEAR(scale.maximum, c.maximum, 1e-12) << c.name;
        EXPECT_NEAR(scale.minimum, c.minimum, 1e-12) << c.name;
        EXPECT_NEAR(scale.majorUnit, c.majorUnit, 1e-12) << c.name;
        EXPECT_NEAR(scale.minorUnit, c.majorUnit / 5, 1e-12) << c.name;
        EXPECT_EQ(scale.numberFormat, c.numberFormat) << c.name;
    }
}

}  // namespace
}  // namespace fundara
