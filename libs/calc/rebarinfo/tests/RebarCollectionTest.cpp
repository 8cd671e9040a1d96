#include "rebarinfo/RebarCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fundara {
namespace {

template <class Collection>
class RebarCollectionTest : public ::testing::Test {};

using Collections = ::testing::Types<collEngRebars, collMetRebars>;
TYPED_TEST_SUITE(RebarCollectionTest, Collections);

// As the bar tables fill a collection: unkeyed items, the key property "EB" + row.
template <class Collection>
Collection TwoBars()
{
    Collection bars;
    const RebarData rows[] = {{1, 4, 0.5f, 0.2f, 0.668f}, {2, 5, 0.625f, 0.31f, 1.043f}};
    for (const RebarData& row : rows) {
        const std::string key = "EB" + std::to_string(row.iId);
        bars.Add(key);
        const auto bar = bars.Item(row.iId);
        bar->SetKey(key);
        bar->SetId(row.iId);
        bar->SetSize(row.iSize);
        bar->SetDiameter(row.rDiameter);
        bar->SetArea(row.rArea);
        bar->SetWeight(row.rWeight);
    }
    return bars;
}

TYPED_TEST(RebarCollectionTest, UnkeyedItemsKeepTheirOrder)
{
    const TypeParam bars = TwoBars<TypeParam>();
    ASSERT_EQ(bars.Count(), 2);
    EXPECT_EQ(bars.Item(2)->Key(), "EB2");
    std::vector<int16_t> sizes;
    for (const auto& bar : bars) {
        sizes.push_back(bar->Size());
    }
    EXPECT_EQ(sizes, (std::vector<int16_t>{4, 5}));
}

TYPED_TEST(RebarCollectionTest, FindsAKeyInAnyCase)
{
    TypeParam bars;
    const auto added = bars.Add("MB1", "Bar10");
    EXPECT_EQ(bars.Item("BAR10"), added);
    EXPECT_EQ(bars.Item("bar10"), added);
}

TYPED_TEST(RebarCollectionTest, RefusesADuplicateKeyWhateverItsCase)
{
    TypeParam bars;
    bars.Add("MB1", "Bar10");
    EXPECT_THROW(bars.Add("MB2", "BAR10"), DuplicateKeyError);
    EXPECT_EQ(bars.Count(), 1);
}

TYPED_TEST(RebarCollectionTest, MissingPositionOrKeyIsAnError)
{
    TypeParam bars = TwoBars<TypeParam>();
    EXPECT_THROW(bars.Item(0), SubscriptOutOfRange);
    EXPECT_THROW(bars.Item(3), SubscriptOutOfRange);
    EXPECT_THROW(bars.Item("EB1"), SubscriptOutOfRange);  // a Key property is no collection key
    EXPECT_THROW(bars.Remove("EB1"), SubscriptOutOfRange);
}

TYPED_TEST(RebarCollectionTest, RemoveClosesTheGap)
{
    TypeParam bars = TwoBars<TypeParam>();
    bars.Add("EB3", "third");
    bars.Remove(1);
    bars.Remove("THIRD");
    ASSERT_EQ(bars.Count(), 1);
    EXPECT_EQ(bars.Item(1)->Key(), "EB2");
}

TYPED_TEST(RebarCollectionTest, SaveTakesASnapshotFromRowOne)
{
    TypeParam bars = TwoBars<TypeParam>();
    bars.SaveRebarParameters();
    const BoundedArray<RebarData>& snapshot = bars.Snapshot();
    ASSERT_EQ(snapshot.LBound(), 0);
    ASSERT_EQ(snapshot.UBound(), 2);
    EXPECT_EQ(snapshot[0], RebarData{});
    EXPECT_EQ(snapshot[2], (RebarData{2, 5, 0.625f, 0.31f, 1.043f}));

    bars.Remove(1);
    bars.Remove(1);
    bars.SaveRebarParameters();  // an empty collection keeps the last snapshot
    EXPECT_EQ(bars.Snapshot().UBound(), 2);
}

TEST(cRebars, NewBarGivesARecordOfZeros)
{
    RebarData record{7, 8, 1, 2, 3};
    cRebars().GetRebarParameters(record);
    EXPECT_EQ(record, RebarData{});
}

}  // namespace
}  // namespace fundara
