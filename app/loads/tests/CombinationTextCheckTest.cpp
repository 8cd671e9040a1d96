#include "loads/CombinationTextCheck.h"

#include "model/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

TEST(CombinationTextCheck, TermsSplitIntoTheLongestLeadingNumberAndTheName)
{
    struct Case { const char* term; float factor; const char* name; };
    const Case cases[] = {
        {"1.2Dead", 1.2f, "Dead"},
        {"-0.9Wind", -0.9f, "Wind"},
        {"Live", 1.0f, "Live"},
        {"0Dead", 1.0f, "0Dead"},          // a zero factor is part of the name
        {"1.40Dead", 1.4f, "Dead"},
        {".75Live", 0.75f, "Live"},
        {"1.6Earthquake", 1.6f, "Earthquake"},  // "E" without digits is no exponent
        {"1.2 Dead", 1.2f, "Dead"},
    };
    for (const Case& c : cases) {
        const std::optional<CombinationTerm> term = SplitCombinationTerm(c.term);
        ASSERT_TRUE(term) << c.term;
        EXPECT_EQ(*term, (CombinationTerm{c.factor, c.name})) << c.term;
    }
    EXPECT_FALSE(SplitCombinationTerm("1" + std::string(60, '0') + "Dead"));  // no single-precision factor
    // No factor is written with an exponent: the letter starts the name.
    EXPECT_EQ(SplitCombinationTerm("1.2E1"), (CombinationTerm{1.2f, "E1"}));
    EXPECT_EQ(SplitCombinationTerm("0.9D2Wind"), (CombinationTerm{0.9f, "D2Wind"}));
}

struct CheckFixture : ::testing::Test {
    TemplateLoadLists lists{{"Dead", "Live"}, {}, {}};
    ScriptedMessageService messages;
};

TEST_F(CheckFixture, ATemplateOfTheProgramPassesUnchanged)
{
    lists.allowableCombinations = {"Dead  +  Live"};
    lists.ultimateCombinations = {"1.2Dead  +  1.6Live"};
    const CombinationCheckResult result = ErrorCheckXMLFile(lists, messages);

    EXPECT_EQ(result.outcome, CombinationCheckOutcome::Unchanged);
    ASSERT_EQ(result.records.iNumUltLoadComb, 1);
    EXPECT_EQ(result.records.udtUltLoadCombs[1].rAllFactors[1], 1.2f);
    EXPECT_EQ(result.records.udtUltLoadCombs[1].rAllFactors[2], 1.6f);
    EXPECT_EQ(result.records.udtAllLoadCombs[1].rAllFactors[2], 1.0f);
    EXPECT_TRUE(messages.Prompts().empty());
}

TEST_F(CheckFixture, SeparatorsAreRewrittenAndEmptyEntriesDropped)
{
    lists.ultimateCombinations = {"1.2Dead+1.6Live", "   ", "  1.2Dead +1.6Live", "1.40Dead  +  .75Live"};
    const CombinationCheckResult result = ErrorCheckXMLFile(lists, messages);

    EXPECT_EQ(result.outcome, CombinationCheckOutcome::Changed);
    EXPECT_EQ(lists.ultimateCombinations,
              (std::vector<std::string>{"1.2Dead  +  1.6Live", "1.2Dead  +  1.6Live", "1.40Dead  +  .75Live"}));
    ASSERT_EQ(result.records.iNumUltLoadComb, 3);
    EXPECT_EQ(result.records.udtUltLoadCombs[3].rAllFactors[1], 1.4f);
    EXPECT_EQ(result.records.udtUltLoadCombs[3].rAllFactors[2], 0.75f);
    EXPECT_EQ(result.records.iNumAllLoadComb, 0);
    EXPECT_FALSE(result.records.udtAllLoadCombs.IsAllocated());
}

TEST_F(CheckFixture, AnUnknownCaseIsCorrectedByTheEngineer)
{
    lists.ultimateCombinations = {"1.2Dead  +  1.6Lve"};
    messages.QueueInput(std::string("1.6Live"));
    const CombinationCheckResult result = ErrorCheckXMLFile(lists, messages);

    EXPECT_EQ(result.outcome, CombinationCheckOutcome::Changed);
    ASSERT_EQ(messages.Prompts().size(), 1u);
    EXPECT_EQ(messages.Prompts()[0],
              "Ultimate Load Combination 1.2Dead  +  1.6Lve\r\ndoesn't have a corresponding Load Case\r\n"
              " Due to Lve\r\nPlease enter a valid Utlimate Load Combination.");
    EXPECT_EQ(result.records.udtUltLoadCombs[1].rAllFactors[1], 0.0f);
    EXPECT_EQ(result.records.udtUltLoadCombs[1].rAllFactors[2], 1.6f);
    EXPECT_EQ(result.records.udtUltLoadCombs[1].sComb, "1.6Live");
}

TEST_F(CheckFixture, CancelAsksAgainUntilTheEngineerStopsTheLoad)
{
    lists.allowableCombinations = {"Dead  +  Snow", "Dead  +  Ice"};
    messages.QueueInput(std::nullopt);
    messages.QueueAnswer(MessageAnswer::No);  // go on correcting
    messages.QueueInput(std::nullopt);
    messages.QueueAnswer(MessageAnswer::Yes);  // stop
    const CombinationCheckResult result = ErrorCheckXMLFile(lists, messages);

    EXPECT_EQ(result.outcome, CombinationCheckOutcome::Abandoned);
    EXPECT_EQ(messages.Prompts().size(), 2u);
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[1].text, kStopLoadingTemplateQuestion);
}

TEST_F(CheckFixture, NoTermLosesItsLoad)
{
    // A case named twice adds up; a factor is never read with an exponent.
    lists.ultimateCombinations = {"1.2Dead + 1.0Live + 0.6Live", "1.2E1Dead"};
    messages.QueueInput(std::string("1.2Dead"));
    const CombinationCheckResult result = ErrorCheckXMLFile(lists, messages);

    ASSERT_EQ(result.outcome, CombinationCheckOutcome::Changed);
    EXPECT_EQ(result.records.udtUltLoadCombs[1].rAllFactors[1], 1.2f);
    EXPECT_FLOAT_EQ(result.records.udtUltLoadCombs[1].rAllFactors[2], 1.6f);
    ASSERT_EQ(messages.Prompts().size(), 1u);
    EXPECT_NE(messages.Prompts()[0].find("Due to E1Dead"), std::string::npos) << messages.Prompts()[0];
    EXPECT_EQ(result.records.udtUltLoadCombs[2].rAllFactors[1], 1.2f);
}

TEST_F(CheckFixture, ATemplateNamingACaseTwiceFailsNamingIt)
{
    lists.loadCases = {"Dead", "Live", "Wind", "Live"};
    lists.ultimateCombinations = {"1.2Dead  +  1.6Live"};
    const CombinationCheckResult result = ErrorCheckXMLFile(lists, messages);

    EXPECT_EQ(result.outcome, CombinationCheckOutcome::Failed);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("\"Live\" more than once"), std::string::npos)
        << messages.Messages()[0].text;
}

TEST_F(CheckFixture, ATemplateWithoutLoadCasesFailsWithItsMessage)
{
    lists.loadCases.clear();
    lists.allowableCombinations = {"Dead"};
    const CombinationCheckResult result = ErrorCheckXMLFile(lists, messages);

    EXPECT_EQ(result.outcome, CombinationCheckOutcome::Failed);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text.rfind(std::string(kCombinationCheckFailed), 0), 0u);
}

}  // namespace
}  // namespace fundara
