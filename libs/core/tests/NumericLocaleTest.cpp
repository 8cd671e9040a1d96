// On a decimal-comma desktop the application object sets the C library's
// locale from the environment; after the start-up call numbers are written
// and read with a point again, while the rest of the user's locale stays.

#include "core/NumericLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fundara {
namespace {

TEST(NumericLocale, NumbersUseAPointUnderACommaLocaleWhileTheRestOfItStays)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    char comma[16];
    std::snprintf(comma, sizeof comma, "%.2f", 1.5);
    ASSERT_STREQ(comma, "1,50") << "the comma locale did not take effect";

    KeepNumbersLocaleIndependent();

    char point[16];
    std::snprintf(point, sizeof point, "%.16G", 1702.35);
    EXPECT_STREQ(point, "1702.35");
    EXPECT_EQ(std::strtod("18.5", nullptr), 18.5);
    EXPECT_EQ(std::to_string(4.88).substr(0, 4), "4.88");
    EXPECT_EQ(std::string(std::setlocale(LC_TIME, nullptr)), "de_DE.UTF-8");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace fundara
