#include "input/soil/SoilLayerDrawing.h"
#include "input/soil/SoilWords.h"
#include "input/soil/TypicalSoilValues.h"

#include <gtest/gtest.h>

namespace fundara::soil {
namespace {

TEST(SoilWords, TheEarlierWordInTheTestOrderWins)
{
    const std::pair<const char*, SoilWord> cases[] = {
        {"Sandy Clay", SoilWord::Sand},   {"Clayey SAND", SoilWord::Sand}, {"Silty clay", SoilWord::Silt},
        {"Organic Clay", SoilWord::Clay}, {"Shale with Rock", SoilWord::Rock}, {"gravel", SoilWord::Gravel},
        {"Peat, organic", SoilWord::Organic}, {"Topsoil", SoilWord::Other}, {"", SoilWord::Other}};
    for (const auto& [name, word] : cases) EXPECT_EQ(SoilWordOf(name), word) << name;
    EXPECT_TRUE(NamesCohesiveSoil("Sandy clay"));
    EXPECT_TRUE(NamesCohesiveSoil("weathered ROCK"));
    EXPECT_FALSE(NamesCohesiveSoil("Silty sand"));
}

TEST(TypicalValues, RangesByTypeAndUnitSystem)
{
    const auto clay = TypicalValuesFor("Clay", 2);
    ASSERT_TRUE(clay);
    EXPECT_EQ(clay->cohesionCaption, "Cohesion: (kPa)");
    EXPECT_EQ(clay->cohesion, " 10 - 100");
    EXPECT_EQ(clay->unitWeight, " 10 - 20");
    EXPECT_EQ(clay->subgradeModulus, "2 - 220");
    EXPECT_FALSE(clay->blowCountEnabled);

    const auto gravel = TypicalValuesFor("Gravel", 1);
    ASSERT_TRUE(gravel);
    EXPECT_EQ(gravel->frictionAngle, " 25 - 45");
    EXPECT_EQ(gravel->cohesion, " 0");
    EXPECT_EQ(gravel->unitWeight, " 1500 - 2200");
    EXPECT_EQ(gravel->subgradeModulus, "22 - 40");
    EXPECT_EQ(gravel->unitWeightCaption, "Unit Wt: (Kg/cu M)");
    EXPECT_EQ(gravel->subgradeCaption, "Mod of Subgrade Reaction at Grade: (Kg/cu cm)");

    const auto shale = TypicalValuesFor("Shale", 0);
    ASSERT_TRUE(shale);
    EXPECT_EQ(shale->frictionAngle, " 0 deg.");
    EXPECT_EQ(shale->cohesion, " 2000 - 8000");

    for (const char* other : {"sand", "Sand ", "", "Other", "Topsoil"}) EXPECT_FALSE(TypicalValuesFor(other, 0)) << other;
    EXPECT_FALSE(TypicalValuesFor("Sand", 7)->unitsKnown);
}

TEST(TypicalValues, SuggestedValuesOfTheInputs)
{
    const SoilInputLists metric = SoilInputListsFor(1);
    EXPECT_EQ(metric.cohesions, (std::vector<std::string>{"0.00", "0.25", "0.50", "0.75", "1.00", "1.25", "1.50",
                                                          "1.75", "2.00"}));
    EXPECT_EQ(metric.unitWeights.front(), "1100");
    EXPECT_EQ(metric.unitWeights.back(), "2000");
    EXPECT_EQ(metric.subgradeModuli.size(), 11u);
    EXPECT_EQ(SoilInputListsFor(0).subgradeModuli, metric.subgradeModuli);
    EXPECT_EQ(metric.layerCounts.back(), "11");
    EXPECT_EQ(metric.depths.back(), "20");
    EXPECT_EQ(metric.angles.back(), "50");
    EXPECT_EQ(metric.blowCounts, (std::vector<std::string>{"25", "50", "75", "100", "125", "150"}));
    EXPECT_EQ(SoilInputCaptionsFor(0)->unitWeight, "Unit Wt, γ: (pcf)");
    EXPECT_FALSE(SoilInputCaptionsFor(3));
}

TEST(LayerLooks, OtherLayersTakeTheirHatchFromTheirNumber)
{
    const int expected[] = {3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 1, 1};
    for (int layer = 1; layer <= 13; ++layer) EXPECT_EQ(OtherLayerHatch(layer), expected[layer - 1]) << layer;
}

}  // namespace
}  // namespace fundara::soil
