#include "model/NumberFormat.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

TEST(NumberFormatFor, OnePatternPerDecimalsChoice)
{
    struct Case { int16_t decimals; const char* expected; };
    const Case cases[] = {
        {0, "###0"}, {1, "###0.0"}, {2, "###0.00"}, {3, "###0.000"}, {4, "###0.0000"},
        {5, "###0.00000"}, {6, "###0.00"}, {-1, "###0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatFor(c.decimals), c.expected) << c.decimals;
    }
}

// A converted size takes the design's decimals; a value with no more
// decimals than that keeps its shortest text.
TEST(TextWithDecimals, RoundsOnlyWhatHasMoreDecimals)
{
    struct Case { float value; int decimals; const char* expected; };
    const Case cases[] = {
        {0.7874016F, 2, "0.79"}, {7.874016F, 2, "7.87"}, {706.8577F, 2, "706.86"}, {1.25F, 2, "1.25"},
        {1.25F, 3, "1.25"},      {0.125F, 2, "0.12"},    {31.75F, 0, "32"},        {8, 2, "8"},
        {1.259843F, 4, "1.2598"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextWithDecimals(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    }
}

}  // namespace
}  // namespace fundara
