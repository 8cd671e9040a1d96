/*
 * Checks how ComputeAnchorBoltCoordinates places a design's bolts and judges them against the
 * shaft. The tests build a ShaftRecord, give it a bolt circle (second argument 1) or rows and
 * columns (second argument 0), run the computation, and read back the return code, the one-based
 * bolt list and the sketch flag. The shaft diameter is in feet or metres but the bolts are in
 * inches or millimetres, so the expected limits rest on a conversion: 1.0 ft gives a radius of 6
 * in.
 */
#include "anchors/AnchorBoltCoordinates.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace fundara::anchors {
namespace {

// A design with a bolt group of `total` bolts; shaft in ft (English) or m.
ShaftRecord DesignWithBolts(int16_t inputUnits, float shaftDia, int16_t total)
{
    ShaftRecord design;
    design.udtDesignParams.iInpUnits = inputUnits;
    design.rShaftDia = shaftDia;
    design.udtAnchorBolts.iTotal = total;
    // Starts the sketch flag as set, so a refusal that clears it to 0 can be told from a run that
    // leaves it alone.
    design.udtAnchorBolts.bInclABSketch = -1;
    design.udtAnchorBolts.udtEachAnchorBolt.Redim(total);
    return design;
}

std::vector<std::pair<float, float>> Bolts(const ShaftRecord& design)
{
    std::vector<std::pair<float, float>> bolts;
    for (int i = 1; i <= design.udtAnchorBolts.iTotal; ++i) {
        const EachAnchorBoltStruct& bolt = design.udtAnchorBolts.udtEachAnchorBolt[i];
        bolts.emplace_back(bolt.rXCoord, bolt.rZCoord);
    }
    return bolts;
}

void ExpectBolts(const ShaftRecord& design, const std::vector<std::pair<float, float>>& expected)
{
    const auto bolts = Bolts(design);
    // Asserted before the loop, since expected[i] would run past its end if the design held more
    // bolts. A failure here leaves this helper only; the calling test goes on.
    ASSERT_EQ(bolts.size(), expected.size());
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        EXPECT_NEAR(bolts[i].first, expected[i].first, 1e-4) << "bolt " << i + 1;
        EXPECT_NEAR(bolts[i].second, expected[i].second, 1e-4) << "bolt " << i + 1;
    }
}

TEST(AnchorBoltCoordinates, CircleOfTenInAOneFootShaftStartsOnPlusXAndTurnsCounterClockwise)
{
    ShaftRecord design = DesignWithBolts(0, 1.0f, 4);
    // Works as the full diameter of the bolt circle: 10 puts the bolts 5 in from the centre,
    // inside the 6 in radius.
    design.udtAnchorBolts.rCircEdgeDist = 10;
    EXPECT_EQ(ComputeAnchorBoltCoordinates(design, 1), 0);
    ExpectBolts(design, {{5, 0}, {0, 5}, {-5, 0}, {0, -5}});
    EXPECT_EQ(design.udtAnchorBolts.bInclABSketch, -1);
}

TEST(AnchorBoltCoordinates, ACircleBeyondTheShaftIsRefusedAndLeavesTheSketch)
{
    ShaftRecord design = DesignWithBolts(0, 1.0f, 4);
    design.udtAnchorBolts.rCircEdgeDist = 14;
    EXPECT_EQ(ComputeAnchorBoltCoordinates(design, 1), kBoltOutsideShaft);
    EXPECT_EQ(design.udtAnchorBolts.bInclABSketch, 0);
    EXPECT_FLOAT_EQ(design.udtAnchorBolts.udtEachAnchorBolt[1].rXCoord, 7);  // kept as computed
}

TEST(AnchorBoltCoordinates, NoBoltsOrNoCircleWritesNothing)
{
    ShaftRecord none = DesignWithBolts(0, 1.0f, 0);
    EXPECT_EQ(ComputeAnchorBoltCoordinates(none, 1), 0);

    ShaftRecord noCircle = DesignWithBolts(0, 1.0f, 2);
    // A marker that must survive the call: with no circle diameter set, the computation reports
    // success and leaves the list alone.
    noCircle.udtAnchorBolts.udtEachAnchorBolt[1].rXCoord = 3;
    EXPECT_EQ(ComputeAnchorBoltCoordinates(noCircle, 1), 0);
    EXPECT_FLOAT_EQ(noCircle.udtAnchorBolts.udtEachAnchorBolt[1].rXCoord, 3);
}

TEST(AnchorBoltCoordinates, ThreeByThreeGoesRoundThePerimeterAndIsCheckedAgainstTheShaft)
{
    ShaftRecord design = DesignWithBolts(0, 1.0f, 8);
    AnchorBoltRecord& bolts = design.udtAnchorBolts;
    bolts.iNumXBolts = bolts.iNumZBolts = 3;
    bolts.rXSpac = bolts.rZSpac = 4;
    EXPECT_EQ(ComputeAnchorBoltCoordinates(design, 0), 0);  // corner at 5.66 within 6
    // Top row from minus to plus x, then the two ends of the middle row, then the bottom row. The
    // centre gets no bolt, which leaves 2 x (3 + 3 - 2) = 8.
    ExpectBolts(design, {{-4, 4}, {0, 4}, {4, 4}, {-4, 0}, {4, 0}, {-4, -4}, {0, -4}, {4, -4}});

    bolts.rXSpac = bolts.rZSpac = 5;  // corner at 7.07
    EXPECT_EQ(ComputeAnchorBoltCoordinates(design, 0), kBoltOutsideShaft);
    EXPECT_EQ(bolts.bInclABSketch, 0);
}

TEST(AnchorBoltCoordinates, ASingleColumnRunsFromTheTopDownAndIsNotChecked)
{
    ShaftRecord design = DesignWithBolts(0, 0.5f, 3);
    AnchorBoltRecord& bolts = design.udtAnchorBolts;
    bolts.iNumXBolts = 1;
    bolts.iNumZBolts = 3;
    bolts.rZSpac = 4;
    EXPECT_EQ(ComputeAnchorBoltCoordinates(design, 0), 0);  // 4 in beyond a 3 in radius
    ExpectBolts(design, {{0, 4}, {0, 0}, {0, -4}});
}

TEST(AnchorBoltCoordinates, AMetricShaftOfPointNineMetresContainsBoltsWithin450Millimetres)
{
    // The zero is spelled int16_t{0} because both pairs must have one type for the braced list to
    // be deduced.
    for (const auto& [spacing, expected] : {std::pair{600.0f, int16_t{0}}, std::pair{640.0f, kBoltOutsideShaft}}) {
        ShaftRecord design = DesignWithBolts(1, 0.9f, 4);
        AnchorBoltRecord& bolts = design.udtAnchorBolts;
        bolts.iNumXBolts = bolts.iNumZBolts = 2;
        bolts.rXSpac = bolts.rZSpac = spacing;  // corner at 424.3 or 452.5 mm
        EXPECT_EQ(ComputeAnchorBoltCoordinates(design, 0), expected) << spacing;
    }
}

TEST(AnchorBoltCoordinates, ABoltListShorterThanThePatternFails)
{
    ShaftRecord design = DesignWithBolts(0, 3.0f, 8);
    // Shrinks the list while iTotal stays 8, so the fifth bolt has no entry. The 5 in bolt radius
    // fits well within the 18 in shaft radius, so the shaft check cannot be the cause of the
    // failure.
    design.udtAnchorBolts.udtEachAnchorBolt.Redim(4);
    design.udtAnchorBolts.rCircEdgeDist = 10;
    EXPECT_EQ(ComputeAnchorBoltCoordinates(design, 1), kBoltCoordinatesFailed);
    EXPECT_FLOAT_EQ(design.udtAnchorBolts.udtEachAnchorBolt[1].rXCoord, 5);  // written before the failure
}

}  // namespace
}  // namespace fundara::anchors
