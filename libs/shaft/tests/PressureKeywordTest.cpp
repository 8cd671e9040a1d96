#include "ShaftFixture.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using testing::Profile;
using testing::ShaftFixture;

// The pressure each combination gets with every increase switched on.
TEST(AllowableSoilPressure, KeywordsCountOnlyAtTheStartOfAWord)
{
    const struct {
        const char* name;
        float pressure;
    } cases[] = {
        {"1.0Dead  +  0.75Wind", 133},   {"1.0Dead  +  1.0WL2", 133},       {"wind-2", 133},
        {"1.0Dead  +  1.0EQ-X", 150},    {"1.0Seismic", 150},               {"1.0Dead  +  1.0EQ1", 150},
        {"1.0Earthquake", 150},          {"1.0Dead  +  1.0Test", 200},      {"1.0Dead  +  1.0Equipment", 100},
        {"1.0Contest", 100},             {"1.0Request", 100},               {"1.0Dead", 100},
        {"1.0TWL", 100},
    };
    ShaftFixture fx;
    fx.shaft.SetAllSoilPressureWind(133);
    fx.shaft.SetAllSoilPressureEQ(150);
    fx.shaft.SetAllSoilPressureTest(200);
    fx.shaft.SetInclAllWindSoilPressure(-1);
    fx.shaft.SetInclAllEQSoilPressure(-1);
    fx.shaft.SetInclAllTestSoilPressure(-1);
    std::vector<testing::Combination> combinations;
    for (const auto& c : cases) {
        combinations.push_back({c.name, {1}});
    }
    fx.Push({{"Dead", 100, 0, 0, 0, 0}}, combinations, {}, Profile({{30, 30, 0, 18}}));
    const auto run = fx.Allowable();
    for (int32_t i = 1; i <= static_cast<int32_t>(std::size(cases)); ++i) {
        EXPECT_EQ(run.results.udtAllLoadCombOut[i].rAllSoilPressure, cases[i - 1].pressure) << cases[i - 1].name;
        EXPECT_EQ(run.results.udtDesAllLoadCombOut[i].rAllSoilPressure, cases[i - 1].pressure);
    }
}

// The first keyword found decides, even when its increase is switched off.
TEST(AllowableSoilPressure, FirstKeywordDecides)
{
    ShaftFixture fx;
    fx.shaft.SetAllSoilPressureTest(200);
    fx.shaft.SetInclAllTestSoilPressure(-1);
    fx.Push({{"Dead", 100, 0, 0, 0, 0}}, {{"1.0Seismic  +  1.0Test", {1}}, {"1.0Test", {1}}}, {},
            Profile({{30, 30, 0, 18}}));
    const auto run = fx.Allowable();
    EXPECT_EQ(run.results.udtAllLoadCombOut[1].rAllSoilPressure, 100);
    EXPECT_EQ(run.results.udtAllLoadCombOut[2].rAllSoilPressure, 200);
}

}  // namespace
}  // namespace fundara
