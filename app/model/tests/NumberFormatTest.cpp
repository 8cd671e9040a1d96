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

}  // namespace
}  // namespace fundara
