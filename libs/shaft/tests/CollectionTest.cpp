#include "shaft/collDrilledShafts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fundara {
namespace {

TEST(DrilledShaftCollection, AddSetsKeyAndOneShaft)
{
    collDrilledShafts shafts;
    auto shaft = shafts.Add("KV 1");
    EXPECT_EQ(shaft->Key, "KV 1");
    EXPECT_EQ(shaft->NumShafts(), 1);
    EXPECT_EQ(shafts.Count(), 1);
}

TEST(DrilledShaftCollection, RemoveMovesLaterObjectsUp)
{
    collDrilledShafts shafts;
    shafts.Add("KV 1");
    auto second = shafts.Add("KV 2");
    auto third = shafts.Add("KV 3");
    shafts.Remove(1);
    ASSERT_EQ(shafts.Count(), 2);
    EXPECT_EQ(shafts.Item(1), second);
    EXPECT_EQ(shafts.Item(2), third);
    EXPECT_THROW(shafts.Item(3), std::out_of_range);
    EXPECT_THROW(shafts.Item(0), std::out_of_range);
}

TEST(DrilledShaftCollection, ItemByKeyAndByPositionAgree)
{
    collDrilledShafts shafts;
    shafts.Add("KV 1", "first");
    shafts.Add("KV 2");
    shafts.Add("KV 3", "third");
    EXPECT_EQ(shafts.Item("third"), shafts.Item(3));
    shafts.Remove("first");
    EXPECT_EQ(shafts.Item("third"), shafts.Item(2));
    EXPECT_EQ(shafts.Item(2)->Key, "KV 3");
    EXPECT_THROW(shafts.Item("first"), std::out_of_range);
    EXPECT_THROW(shafts.Item(""), std::out_of_range);
}

TEST(DrilledShaftCollection, DuplicateKeyAddsNothing)
{
    collDrilledShafts shafts;
    shafts.Add("KV 1", "a");
    EXPECT_THROW(shafts.Add("KV 2", "a"), std::invalid_argument);
    EXPECT_EQ(shafts.Count(), 1);
}

TEST(DrilledShaftCollection, RemovedObjectLivesWhileHeld)
{
    collDrilledShafts shafts;
    auto held = shafts.Add("KV 1");
    held->SetShaftDia(1.2f);
    shafts.Remove(1);
    EXPECT_EQ(shafts.Count(), 0);
    EXPECT_FLOAT_EQ(held->ShaftDia(), 1.2f);
}

}  // namespace
}  // namespace fundara
