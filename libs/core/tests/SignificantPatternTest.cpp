#include "core/Numbers.h"
#include "core/SignificantPattern.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

TEST(SignificantPattern, FourSignificantDigitsAndAtLeastTwoDecimals)
{
    struct Case { double value; const char* expected; };
    const Case cases[] = {
        {0.0129, "0.01290"}, {0.3976, "0.3976"}, {12.566, "12.57"}, {1234.5678, "1234.57"},
        {-0.0129, "-0.01290"}, {0.0, "0.00"}, {0.000012345, "0.00001234"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, SignificantPattern(c.value)), c.expected) << c.value;
    }
}

}  // namespace
}  // namespace fundara
