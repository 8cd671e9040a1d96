#include "core/BoundedArray.h"

#include <gtest/gtest.h>

#include <utility>

namespace fundara {
namespace {

TEST(BoundedArray, StartsUnallocatedAndRefusesAccess)
{
    BoundedArray<float> a;
    EXPECT_FALSE(a.IsAllocated());
    EXPECT_EQ(a.Count(), 0);
    EXPECT_THROW(a[0], SubscriptOutOfRange);
}

TEST(BoundedArray, RedimPreserveKeepsElementZeroAndContents)
{
    BoundedArray<int> a(3);
    for (int i = 0; i <= 3; ++i) a[i] = 10 + i;
    a.RedimPreserve(5);
    EXPECT_EQ(a.UBound(), 5);
    EXPECT_EQ(a[0], 10);
    EXPECT_EQ(a[3], 13);
    EXPECT_EQ(a[5], 0);
    a.RedimPreserve(1);
    EXPECT_EQ(a.UBound(), 1);
    EXPECT_THROW(a[2], SubscriptOutOfRange);
    a.Redim(2);
    EXPECT_EQ(a[0], 0);
}

TEST(BoundedArray, HasBoundsOnlyAsAllocated)
{
    BoundedArray<int> a;
    EXPECT_FALSE(a.HasBounds(0, -1));  // unallocated is not an empty 0..-1
    a.Redim(0, -1);
    EXPECT_TRUE(a.HasBounds(0, -1));
    a.Redim(1, 4);
    EXPECT_TRUE(a.HasBounds(1, 4));
    EXPECT_FALSE(a.HasBounds(0, 4));
    EXPECT_FALSE(a.HasBounds(1, 3));
}

TEST(BoundedArray, LowerBoundOtherThanZero)
{
    BoundedArray<int> a(1, 4);
    EXPECT_EQ(a.LBound(), 1);
    EXPECT_EQ(a.Count(), 4);
    EXPECT_THROW(a[0], SubscriptOutOfRange);
    a.Redim(1, 0);  // allocated but empty
    EXPECT_TRUE(a.IsAllocated());
    EXPECT_EQ(a.Count(), 0);
}

TEST(BoundedArray2D, PreserveChangesOnlyTheLastDimension)
{
    BoundedArray2D<float> m(2, 3);
    m(2, 3) = 7.0f;
    m(1, 1) = 1.0f;
    m.RedimPreserve(2, 5);
    EXPECT_EQ(m(2, 3), 7.0f);
    EXPECT_EQ(m(1, 1), 1.0f);
    EXPECT_EQ(m(2, 5), 0.0f);
    EXPECT_THROW(m.RedimPreserve(3, 5), SubscriptOutOfRange);
    EXPECT_EQ(m.UBound(1), 2);
    EXPECT_THROW(m(3, 0), SubscriptOutOfRange);
}

TEST(BoundedArray2D, SmallAndLargeArraysCopyCompareAndGrowAlike)
{
    for (const int32_t upper : {4, 5}) {  // 25 elements, held in the object; 36, on the heap
        BoundedArray2D<float> m(upper, upper);
        m(0, 1) = 2.0f;
        m(upper, upper) = 3.0f;
        BoundedArray2D<float> copy = m;
        EXPECT_EQ(copy, m);
        copy(0, 0) = 1.0f;
        EXPECT_NE(copy, m);
        EXPECT_EQ(m(0, 0), 0.0f);
        const BoundedArray2D<float> moved = std::move(copy);
        EXPECT_EQ(moved(0, 0), 1.0f);
        EXPECT_EQ(moved(upper, upper), 3.0f);

        m.RedimPreserve(upper, upper + 2);  // beyond what the object holds
        EXPECT_EQ(m(0, 1), 2.0f);
        EXPECT_EQ(m(upper, upper), 3.0f);
        EXPECT_EQ(m(upper, upper + 2), 0.0f);
        m.Redim(1, 1);  // back within it, every element fresh
        EXPECT_EQ(m(1, 1), 0.0f);
        EXPECT_THROW(m(2, 0), SubscriptOutOfRange);
    }
}

TEST(BoundedArray2D, AssignmentBetweenSmallAndLargeArraysKeepsEveryElement)
{
    BoundedArray2D<float> small(4, 4);  // held in the object
    small(4, 4) = 1.0f;
    BoundedArray2D<float> large(5, 5);  // on the heap
    large(0, 0) = 2.0f;
    large(5, 5) = 3.0f;

    BoundedArray2D<float> target = small;
    target = large;
    EXPECT_EQ(target, large);
    EXPECT_EQ(target(5, 5), 3.0f);
    target = small;
    EXPECT_EQ(target, small);
    EXPECT_EQ(target(4, 4), 1.0f);
    EXPECT_EQ(target(0, 0), 0.0f);
    EXPECT_THROW(target(5, 5), SubscriptOutOfRange);
}

}  // namespace
}  // namespace fundara
