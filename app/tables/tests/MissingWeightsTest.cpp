/*
 * Checks that OfferMissingWeights proposes a weight only for the kind of entry it is asked about,
 * bars or anchors, and that a Yes writes the offered weight into the working table.
 */
#include "model/ScriptedMessageService.h"
#include "tables/MissingWeights.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

BarList OneEntry(int16_t size, float diameter, float area, float weight)
{
    BarList list(1);
    // The list counts from 1, so its single entry sits at its upper bound.
    list[1] = {1, size, diameter, area, weight};
    return list;
}

// English anchors weigh the design's steel: anchor no. 5 of 0.994 in² at
// 480 pcf is 0.994 × 480 / 144 = 3.313333 lb/ft, not the 490 pcf of bars.
TEST(MissingWeightsTest, AnEnglishAnchorWeighsTheDesignsSteel)
{
    WorkingBarTables working{
        BarTableRows(OneEntry(8, 1.0f, 0.79f, 2.67f), OneEntry(5, 1.125f, 0.994f, 0.0f)),
        BarTableRows(OneEntry(25, 25.0f, 490.87f, 0.0378f), OneEntry(5, 36.0f, 817.0f, 0.0629f))};
    ScriptedMessageService messages;
    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(OfferMissingWeights(working, TableEntries::Bars, 480.0f, messages));
    EXPECT_TRUE(messages.Messages().empty());
    // The Yes queued above is still waiting: the bars all have weights, so their call asked
    // nothing.
    EXPECT_TRUE(OfferMissingWeights(working, TableEntries::Anchors, 480.0f, messages));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "The weight of anchor size 5 in the English Rebar/Anchor table is missing.\rUse 3.313333 lb/ft, the "
              "weight of its area of steel?");
    // Row 2 is the anchor, as the rows hold the one bar first.
    EXPECT_NEAR(working.eng.Row(2).rWeight, 3.313333f, 1e-6f);
}

}  // namespace
}  // namespace fundara
