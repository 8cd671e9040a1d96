#include "loads/templates/LoadTemplateTextCheck.h"

#include "model/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <optional>

namespace fundara {
namespace {

// Only a check that ran to its end lets a template be applied; the records
// then carry the texts as the lists show them.
TEST(LoadTemplateTextCheckTest, OnlyACompletedCheckMayBeApplied)
{
    struct Case {
        const char* name;
        LoadTemplateLists lists;
        std::optional<std::string> correction;  // the answer to the correction prompt
        bool complete;
        bool changed;                           // the file is to be written back
        std::vector<std::string> ultimate;      // the lists' texts afterwards
        std::size_t prompts;    // correction prompts
        std::size_t messages;   // messages shown
    };
    const Case cases[] = {
        {"standard texts", {{"Dead", "Live"}, {}, {"1.2Dead  +  1.6Live"}}, std::nullopt, true, false,
         {"1.2Dead  +  1.6Live"}, 0, 0},
        {"typed texts are standardised", {{"Dead", "Live"}, {}, {"1.2Dead+1.6Live", " "}}, std::nullopt, true, true,
         {"1.2Dead  +  1.6Live"}, 0, 0},
        {"a corrected case name", {{"Dead", "Live"}, {}, {"1.2Dead+1.6Liv"}}, "1.2Dead+1.6Live", true, true,
         {"1.2Dead  +  1.6Live"}, 1, 0},
        {"a cancelled correction, loading stopped", {{"Dead", "Live"}, {}, {"1.2Dead+1.6Liv"}}, std::nullopt, false,
         false, {"1.2Dead+1.6Liv"}, 1, 1},
        {"no load cases", {{}, {}, {"1.4Dead"}}, std::nullopt, false, false, {"1.4Dead"}, 0, 1},
        {"a case without a name", {{"Dead", " "}, {}, {"1.4Dead"}}, std::nullopt, false, false, {"1.4Dead"}, 0, 1},
        {"a case name holding \"+\"", {{"Dead", "W+X"}, {}, {"1.4Dead"}}, std::nullopt, false, false, {"1.4Dead"},
         0, 1},
        {"a case name read as a factor", {{"Dead", "2Snow"}, {}, {"1.4Dead"}}, std::nullopt, false, false,
         {"1.4Dead"}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageService messages;
        messages.QueueInput(c.correction);
        LoadTemplateLists lists = c.lists;
        const CheckedLoadTemplate checked = CheckLoadTemplateTexts(lists, messages);
        EXPECT_EQ(checked.complete, c.complete);
        EXPECT_EQ(checked.changed, c.changed);
        EXPECT_EQ(lists.ultimateCombinations, c.ultimate);
        EXPECT_EQ(messages.Prompts().size(), c.prompts);
        EXPECT_EQ(messages.Messages().size(), c.messages);
        if (!c.complete) {
            EXPECT_FALSE(checked.ultimate.IsAllocated());
            continue;
        }
        ASSERT_EQ(checked.ultimate.UBound(), 1);
        EXPECT_EQ(checked.ultimate[1].sComb, c.ultimate[0]);
        EXPECT_EQ(checked.ultimate[1].rAllFactors[1], 1.2f);
        EXPECT_EQ(checked.ultimate[1].rAllFactors[2], 1.6f);
    }
}

// The refusal names the case the combinations cannot hold, as the load case
// grid does.
TEST(LoadTemplateTextCheckTest, AnUnnameableCaseIsNamedInTheRefusal)
{
    ScriptedMessageService messages;
    LoadTemplateLists lists{{"Dead", " -Wind "}, {"Dead"}, {"1.4Dead"}};
    EXPECT_FALSE(CheckLoadTemplateTexts(lists, messages).complete);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("\"-Wind\" cannot be used in the load combinations"),
              std::string::npos)
        << messages.Messages()[0].text;
}

}  // namespace
}  // namespace fundara
