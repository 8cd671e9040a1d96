#include "loads/CodeChangeCombinations.h"

#include "LoadTestDesigns.h"
#include "loads/DefaultCombinations.h"
#include "model/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using test::FactorsOf;

// A design changed from ACI 318 to CP 65 that still holds two of ACI's
// factored combinations (0.9D + 1.6W, 1.2D).
class CodeChangeCombinations : public ::testing::Test {
protected:
    void SetUp() override
    {
        project.iNumDesigns = 1;
        project.iCurrentShaft = 1;
        project.udtShafts.iNumShafts = 1;
        project.udtShafts.udtShaft.Redim(1);
        ShaftRecord& design = Design();
        design = test::DesignWithCases({"Dead", "Live", "Wind", "Earthquake"});
        design.udtLoads[1].rAxialload = 500;
        design.udtLoads[3].rShearX = 40;
        test::SetCombinations(design.udtUltLoadCombs, design.iNumUltLoadComb, {{0.9f, 0, 1.6f, 0}, {1.2f, 0, 0, 0}});
        design.udtDesUltLoadCombs.Redim(2);
        design.udtDesignParams.sCodeType = "Singapore";
        design.udtDesignParams.sCodeVersion = "CP 65 - 1999";
    }
    ShaftRecord& Design() { return project.udtShafts.udtShaft[1]; }

    ProjectState project;
    ScriptedMessageService messages;
};

TEST_F(CodeChangeCombinations, YesReplacesThemByTheNewCodesDefaults)
{
    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(OfferCodeDefaultCombinations(project, 1, messages));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, ReplaceFactoredCombinationsQuestion(Design().udtDesignParams));
    EXPECT_NE(messages.Messages()[0].text.find("CP 65 - 1999"), std::string::npos);

    const DefaultCombinationBuild expected = BuildDefaultCombinations(Design(), CombinationKind::Factored);
    ASSERT_GT(expected.numCombs, 0);
    ASSERT_EQ(Design().iNumUltLoadComb, expected.numCombs);
    for (int32_t i = 1; i <= expected.numCombs; ++i)
        for (int32_t j = 1; j <= 4; ++j)
            EXPECT_EQ(Design().udtUltLoadCombs[i].rAllFactors[j], expected.factors(i, j)) << i << "," << j;
    EXPECT_FALSE(Design().udtUltLoadCombs[1].sComb.empty());
}

TEST_F(CodeChangeCombinations, NoKeepsThemAsTheyAre)
{
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(OfferCodeDefaultCombinations(project, 1, messages));
    EXPECT_EQ(messages.Messages().size(), 1u);
    ASSERT_EQ(Design().iNumUltLoadComb, 2);
    EXPECT_EQ(FactorsOf(Design().udtUltLoadCombs[1]), (std::vector<float>{0.9f, 0, 1.6f, 0}));
    EXPECT_EQ(FactorsOf(Design().udtUltLoadCombs[2]), (std::vector<float>{1.2f, 0, 0, 0}));
}

TEST_F(CodeChangeCombinations, NothingIsAskedWithoutFactoredCombinations)
{
    Design().iNumUltLoadComb = 0;
    Design().udtUltLoadCombs.Redim(0);
    EXPECT_FALSE(OfferCodeDefaultCombinations(project, 1, messages));
    EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
}  // namespace fundara
