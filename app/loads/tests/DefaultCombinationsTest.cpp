#include "loads/DefaultCombinations.h"

#include "LoadTestDesigns.h"
#include "loads/LoadCaseKindQuestions.h"
#include "loads/LoadTexts.h"
#include "model/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fundara {
namespace {

using test::DesignWithCases;
using test::SetCombinations;

TEST(DefaultCombinations, CodeAndEditionPassedToTheLibrary)
{
    struct Case { const char* type; const char* version; LibraryCode expected; };
    const Case cases[] = {
        {"IBC", "anything", {3, "IBC - 2000"}},
        {"Unknown", "ACI 318 - 1999", {0, "ACI 318 - 2005"}},
        {"american", "ACI 318 - 2002", {0, "ACI 318 - 2005"}},  // exact text only
        {"American", "ACI 318 - 2002", {0, "ACI 318 - 2002"}},
        {"American", "ACI 318 - 1995", {0, std::nullopt}},
        {"British", "", {1, "BSI 8110 - 1985"}},
        {"Canadian", "", {2, "CSA A23.3 - 94"}},
        {"Euro", "", {4, "EURO 2 - 2004"}},
        {"Indian", "", {5, "IS 456 - 2000"}},
        {"Singapore", "", {6, "CP 65 - 1999"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LibraryCodeFor(c.type, c.version), c.expected) << c.type << " / " << c.version;
}

ShaftRecord DefaultCasesDesign(const char* codeType, const char* codeVersion)
{
    ShaftRecord design = DesignWithCases({"Dead", "Live", "Wind", "Earthquake"});
    design.udtDesignParams.sCodeType = codeType;
    design.udtDesignParams.sCodeVersion = codeVersion;
    return design;
}

TEST(DefaultCombinations, AciFactoredSetReplacesTheList)
{
    ShaftRecord design = DefaultCasesDesign("American", "ACI 318 - 2002");
    SetCombinations(design.udtUltLoadCombs, design.iNumUltLoadComb, std::vector<std::vector<float>>(12, {1, 1, 1, 1}));

    const DefaultCombinationBuild build = BuildDefaultCombinations(design, CombinationKind::Factored);
    EXPECT_EQ(build.status, 0);
    ASSERT_GT(build.numCombs, 0);
    ASSERT_LT(build.numCombs, 12);
    ApplyDefaultCombinations(design, CombinationKind::Factored, build);

    const int16_t n = build.numCombs;
    EXPECT_EQ(design.iNumUltLoadComb, n);
    EXPECT_EQ(design.udtUltLoadCombs.UBound(), n);
    EXPECT_EQ(design.udtDesUltLoadCombs.UBound(), n);
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= 4; ++j)
            EXPECT_EQ(design.udtUltLoadCombs[i].rAllFactors[j], build.factors(i, j));
    }
    // ACI 318-02 9.2.1 (9-1) and (9-2)
    EXPECT_EQ(design.udtUltLoadCombs[1].sComb, "1.4Dead");
    EXPECT_EQ(design.udtUltLoadCombs[2].sComb, "1.2Dead  +  1.6Live");
}

TEST(DefaultCombinations, AnEditionWithoutASetLeavesNoCombinationAndSaysWhy)
{
    ShaftRecord design = DefaultCasesDesign("American", "ACI 318 - 1995");
    SetCombinations(design.udtAllLoadCombs, design.iNumAllLoadComb, {{1, 1, 0, 0}, {1, 0, 0, 0}});

    const DefaultCombinationBuild build = BuildDefaultCombinations(design, CombinationKind::Unfactored);
    EXPECT_EQ(build.numCombs, 0);
    ApplyDefaultCombinations(design, CombinationKind::Unfactored, build);

    EXPECT_EQ(design.iNumAllLoadComb, 0);
    EXPECT_EQ(design.udtAllLoadCombs.UBound(), 0);  // no stale combination survives
    const std::string why = NoDefaultCombinationsText(design, build);
    EXPECT_NE(why.find("ACI 318 - 1995"), std::string::npos) << why;
}

TEST(DefaultCombinations, IbcBuildsTheSetOfItsOneEditionWhateverTheDesignSays)
{
    ShaftRecord design = DefaultCasesDesign("IBC", "IBC - 2006");
    const DefaultCombinationBuild ibc = BuildDefaultCombinations(design, CombinationKind::Factored);
    design.udtDesignParams = {};
    design.udtDesignParams.sCodeType = "American";
    design.udtDesignParams.sCodeVersion = "ACI 318 - 2005";
    const DefaultCombinationBuild aci = BuildDefaultCombinations(design, CombinationKind::Factored);
    EXPECT_GT(ibc.numCombs, 0);
    EXPECT_EQ(ibc.numCombs, aci.numCombs);  // IBC 2000 1605.2.1 adopts the ACI 318-02 set
    EXPECT_EQ(ibc.factors, aci.factors);
}

TEST(DefaultCombinations, EveryLateralCaseTakesTheCodeFactorWithTheDeadLoad)
{
    // ACI 318-02 9.2.1 (9-4) and (9-6) for each wind direction, (9-5) and (9-7) for the earthquake.
    ShaftRecord design = DesignWithCases({"Dead", "Live", "Wind X", "Wind Z", "Seismic"});
    design.udtDesignParams.sCodeType = "American";
    design.udtDesignParams.sCodeVersion = "ACI 318 - 2002";
    const DefaultCombinationBuild build = BuildDefaultCombinations(design, CombinationKind::Factored);
    ASSERT_GT(build.numCombs, 0);
    ApplyDefaultCombinations(design, CombinationKind::Factored, build);
    std::vector<std::string> texts;
    for (int32_t i = 1; i <= design.iNumUltLoadComb; ++i)
        texts.push_back(design.udtUltLoadCombs[i].sComb);
    for (const char* expected : {"1.2Dead  +  Live  +  1.6Wind X", "0.9Dead  +  1.6Wind X",
                                 "1.2Dead  +  Live  +  1.6Wind Z", "0.9Dead  +  1.6Wind Z",
                                 "1.2Dead  +  Live  +  Seismic", "0.9Dead  +  Seismic"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    for (const std::string& text : texts)
        EXPECT_NE(text.find("Dead"), std::string::npos) << text;  // no case alone
}

TEST(DefaultCombinations, TheEngineerSaysTheKindOfEveryCaseTheNamesDoNotTell)
{
    ShaftRecord design = DesignWithCases({"Dead Load", "Snow", "Wind X", "Lateral"});
    ScriptedMessageService messages;
    messages.QueueInput("x");  // no kind: asked again
    messages.QueueInput(" o ");
    messages.QueueInput("Wind");
    const std::optional<BoundedArray<LoadCaseKind>> kinds = AskLoadCaseKinds(design, messages);
    ASSERT_TRUE(kinds);
    EXPECT_EQ((*kinds)[1], LoadCaseKind::Unknown);  // the name says it
    EXPECT_EQ((*kinds)[2], LoadCaseKind::Other);
    EXPECT_EQ((*kinds)[3], LoadCaseKind::Unknown);
    EXPECT_EQ((*kinds)[4], LoadCaseKind::Wind);
    ASSERT_EQ(messages.Prompts().size(), 3u);
    EXPECT_EQ(messages.Prompts()[1], load_texts::LoadCaseKindPrompt("Snow"));
    EXPECT_EQ(messages.Prompts()[2], load_texts::LoadCaseKindPrompt("Lateral"));

    ShaftRecord asked = design;
    asked.udtDesignParams.sCodeType = "American";
    asked.udtDesignParams.sCodeVersion = "ACI 318 - 2002";
    const DefaultCombinationBuild build = BuildDefaultCombinations(asked, CombinationKind::Factored, *kinds);
    ApplyDefaultCombinations(asked, CombinationKind::Factored, build);
    EXPECT_EQ(asked.udtUltLoadCombs[asked.iNumUltLoadComb].sComb, "Snow");
    EXPECT_EQ(asked.udtUltLoadCombs[asked.iNumUltLoadComb - 1].sComb, "0.9Dead Load  +  1.6Lateral");

    // The answers stay with the cases: asked again, nothing is asked.
    const std::optional<BoundedArray<LoadCaseKind>> kept = AskLoadCaseKinds(design, messages);
    EXPECT_EQ(messages.Prompts().size(), 3u);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, *kinds);
    EXPECT_EQ(FirstCaseOfUnknownKind(design), 0);

    ShaftRecord fresh = DesignWithCases({"Dead Load", "Snow", "Wind X", "Lateral"});
    ScriptedMessageService cancelling;
    cancelling.QueueInput(std::nullopt);
    EXPECT_FALSE(AskLoadCaseKinds(fresh, cancelling));
    EXPECT_EQ(FirstCaseOfUnknownKind(fresh), 2);
}

TEST(DefaultCombinations, AnswersNameTheKindByItsFirstLetters)
{
    const std::pair<const char*, LoadCaseKind> answers[] = {
        {"d", LoadCaseKind::Dead},       {"LIVE", LoadCaseKind::Live}, {" w ", LoadCaseKind::Wind},
        {"Earth", LoadCaseKind::Earthquake}, {"O", LoadCaseKind::Other},  {"", LoadCaseKind::Unknown},
        {"Snow", LoadCaseKind::Unknown}, {"Windy", LoadCaseKind::Unknown},
    };
    for (const auto& [answer, kind] : answers)
        EXPECT_EQ(KindFromAnswer(answer), kind) << '"' << answer << '"';
}

TEST(DefaultCombinations, ACaseWithoutANameIsNamedAsTheCause)
{
    ShaftRecord design = DesignWithCases({"Dead", "", "Wind"});
    design.udtDesignParams.sCodeType = "Indian";
    const DefaultCombinationBuild build = BuildDefaultCombinations(design, CombinationKind::Factored);
    EXPECT_EQ(build.numCombs, 0);
    EXPECT_EQ(FirstUnnamedLoadCase(design), 2);
    EXPECT_EQ(NoDefaultCombinationsText(design, build), load_texts::UnnamedLoadCaseText(2));
}

}  // namespace
}  // namespace fundara
