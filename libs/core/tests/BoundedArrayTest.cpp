#include "core/BoundedArray.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace fundara
