#include "model/ShaftQuantities.h"

#include "core/RuntimeError.h"
#include "model/UnitConversion.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

TEST(DeriveShaftLengths, StraightAndTotalLengthFromTheEnteredOnes)
{
    ShaftRecord d;
    d.rWeatheringZone = 2;
    d.rHtAboveGrade = 1;
    d.rDepthBelowWeatheringZone = 20;
    d.rLenBell = 3;
    DeriveShaftLengths(d);
    EXPECT_FLOAT_EQ(d.rLenShaft, 20);
    EXPECT_FLOAT_EQ(d.rTotalLength, 23);
}

template <class Action>
void ExpectOverflow(Action action)
{
    try {
        action();
        ADD_FAILURE() << "no overflow error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), RuntimeErrorNumber::Overflow);
    }
}

TEST(DeriveShaftLengths, InfiniteSumIsAnOverflowAndLeavesTheLengths)
{
    ShaftRecord d;
    d.rWeatheringZone = 3e38f;
    d.rHtAboveGrade = 3e38f;
    d.rLenShaft = 7;
    d.rTotalLength = 9;
    ExpectOverflow([&] { DeriveShaftLengths(d); });
    EXPECT_FLOAT_EQ(d.rLenShaft, 7);
    EXPECT_FLOAT_EQ(d.rTotalLength, 9);
}

TEST(ComputeConcreteVolumes, VolumeBeyondSinglePrecisionIsAnOverflow)
{
    ShaftRecord d;
    d.rShaftDia = 1e20f;
    d.rTotalLength = 10;
    ExpectOverflow([&] { ComputeConcreteVolumes(d); });
}

TEST(ComputeConcreteVolumes, StraightShaftInCubicYards)
{
    // 3 ft shaft, 30 ft long, no bell: pi/4 x 0.9144^2 x 9.144 m3 = 6.0048 m3 = 7.854 cu yd.
    ShaftRecord d;
    d.rShaftDia = 0.9144f;
    d.rTotalLength = 9.144f;
    d.rBellDia = 2.0f;  // no bell height: no bell volume whatever the diameter
    d.udtDesignParams.iDecimalDisplay = 2;
    d.udtDesignParams.iOutUnits = English;

    ComputeConcreteVolumes(d);

    EXPECT_NEAR(d.udtQuantities.rShaftConcVol, 7.854, 0.001);
    EXPECT_FLOAT_EQ(d.udtQuantities.rBellConcVol, 0);
    EXPECT_FLOAT_EQ(d.udtQuantities.rTotalConcVol, 7.85f);
}

TEST(ComputeConcreteVolumes, BelledShaftInCubicMetres)
{
    // Shaft 1 m over 9 m; bell frustum 1 m high from 1 m to 2 m:
    // pi x (4 + 1 + 2) x 1 / 12 = 1.8326 m3.
    ShaftRecord d;
    d.rShaftDia = 1;
    d.rBellDia = 2;
    d.rLenBell = 1;
    d.rTotalLength = 10;
    d.udtDesignParams.iDecimalDisplay = 3;
    d.udtDesignParams.iOutUnits = SI;

    ComputeConcreteVolumes(d);

    EXPECT_NEAR(d.udtQuantities.rShaftConcVol, 7.06858, 1e-4);
    EXPECT_NEAR(d.udtQuantities.rBellConcVol, 1.83259, 1e-4);
    EXPECT_FLOAT_EQ(d.udtQuantities.rTotalConcVol, 8.901f);
}

}  // namespace
}  // namespace fundara
