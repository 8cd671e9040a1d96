#include "model/ShaftBody.h"

#include "core/RuntimeError.h"
#include "model/ShaftType.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

// A 1.2 m shaft 14 m long with a bell of 3.0 m, 1.5 m high (π = 3.14159):
//   straight 3.14159 × 1.2² / 4 × 12.5        = 1.1309724 × 12.5 = 14.137155 m³
//   bell     3.14159 × 1.5 × (1.44 + 3.6 + 9) / 12                 =  5.513490 m³
//   whole body                                                     = 19.650645 m³
// (a straight cylinder of 14 m would hold 15.833614 m³).
ShaftBody BelledShaft()
{
    return ShaftBody{.shaftDiameter = 1.2, .bellDiameter = 3.0, .bellHeight = 1.5, .totalLength = 14,
                     .unitWeight = 24};
}

// A pipe 1.2 m across with a 20 mm wall, 10 m long: 3.14159 × 0.02 × 1.18 =
// 0.0741415 m² of steel.
ShaftBody Pipe()
{
    return ShaftBody{.shaftDiameter = 1.2, .totalLength = 10, .pipe = true, .wall = 0.02, .unitWeight = 77};
}

TEST(ShaftBody, VolumeBelowADepthTakesTheBellAsAFrustum)
{
    struct Case {
        const char* what;
        ShaftBody body;
        double depth;
        double volume;  // m³, by hand
    };
    const Case cases[] = {
        {"the whole belled shaft", BelledShaft(), 0, 19.650645},
        {"above the head", BelledShaft(), -2, 19.650645},
        {"from 10 m: 2.5 m of shaft and the bell", BelledShaft(), 10, 1.1309724 * 2.5 + 5.513490},
        {"from the top of the bell", BelledShaft(), 12.5, 5.513490},
        // 0.75 m into the bell it is 1.2 + 1.8 / 2 = 2.1 m across:
        // 3.14159 × 0.75 × (4.41 + 6.3 + 9) / 12 = 3.870046 m³.
        {"from the middle of the bell", BelledShaft(), 13.25, 3.870046},
        {"from the tip", BelledShaft(), 14, 0},
        {"below the tip", BelledShaft(), 15, 0},
        {"the whole pipe", Pipe(), 0, 0.741415},
        {"the pipe from 4 m", Pipe(), 4, 0.0741415 * 6},
        // A pipe has no bell, whatever the record kept.
        {"a pipe with bell values", [] { ShaftBody b = Pipe(); b.bellDiameter = 3; b.bellHeight = 1.5; return b; }(),
         0, 0.741415},
        // A bell not wider than the shaft is the shaft running on to the tip.
        {"a bell of no diameter", [] { ShaftBody b = BelledShaft(); b.bellDiameter = 0; return b; }(), 0,
         15.833614},
    };
    for (const Case& c : cases) EXPECT_NEAR(VolumeBelow(c.body, c.depth), c.volume, 1e-5) << c.what;
    EXPECT_NEAR(WeightOf(BelledShaft()), 19.650645 * 24, 1e-3);
    EXPECT_NEAR(WeightOf(Pipe()), 0.741415 * 77, 1e-3);
}

// An English caisson: 3 ft outside, 0.5 in wall, 40 ft long, steel of 490 pcf
// in SI: D = 0.9144 m, t = 0.0127 m, L = 12.192 m, 76.973 kN/m³.
TEST(ShaftBody, ACaissonIsItsPipeInSIWorkingUnits)
{
    ShaftRecord design;
    design.rShaftDia = 3;
    design.rTotalLength = 40;
    design.rBellDia = 7.5f;  // kept from a belled design: a pipe has none
    design.rLenBell = 2;
    design.udtDesignParams.iInpUnits = English;
    design.udtDesignParams.rRebarUnitWt = 490;
    design.udtDesignParams.rConcUnitWt = 150;
    const ShaftBody pipe = ShaftBodyOf(design, English, kSteelCaisson, 0.5f);
    EXPECT_TRUE(pipe.pipe);
    EXPECT_NEAR(pipe.shaftDiameter, 0.9144, 1e-6);
    EXPECT_NEAR(pipe.wall, 0.0127, 1e-7);
    EXPECT_NEAR(pipe.unitWeight, 76.973, 1e-3);
    // 3.14159 × 0.0127 × 0.9017 × 12.192 × 76.973 = 33.76 kN (7.59 kips).
    EXPECT_NEAR(WeightOf(pipe), 33.76, 0.01);

    const ShaftBody concrete = ShaftBodyOf(design, English, kAugerCast, 0.5f);
    EXPECT_FALSE(concrete.pipe);
    EXPECT_NEAR(concrete.bellDiameter, 2.286, 1e-6);
    EXPECT_NEAR(concrete.unitWeight, 23.563, 1e-3);
}

TEST(ShaftBody, RefusesWhatNoShaftIs)
{
    ShaftRecord design;
    design.rShaftDia = 1;
    design.rTotalLength = 10;
    design.udtDesignParams.iInpUnits = SI;
    const auto refused = [&](int16_t type, float wall) {
        try {
            ShaftBodyOf(design, SI, type, wall);
        } catch (const RuntimeError& error) {
            return error.Number() == RuntimeErrorNumber::InvalidArgument;
        }
        return false;
    };
    EXPECT_TRUE(refused(kSteelCaisson, 501)) << "a wall past the centre";
    EXPECT_TRUE(refused(kSteelCaisson, -1)) << "a wall below 0";
    EXPECT_TRUE(refused(3, 0)) << "an unknown shaft type";
    EXPECT_FALSE(refused(kSteelCaisson, 499)) << "a thick wall is still a pipe";
}

}  // namespace
}  // namespace fundara
