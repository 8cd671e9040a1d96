/*
 * Follows an anchor layout from pattern to status: coordinates are computed, compared with the
 * cage bars, the tie and the shaft surface, and finally moved between units. Both the layout and
 * the AnchorCheckState take part, the first holding positions, sizes and the conflict limit, the
 * second the number of cage bars and the status of each anchor. For a full check the order is
 * PlaceCageBars, StoreAnchorGeometry, ConflictThreshold, then UpdateAnchorLayout, because each
 * step reads what earlier ones stored. Arrays are one-based and flags use -1 for true.
 */
#include "anchors/AnchorInputs.h"
#include "anchors/AnchorLayout.h"
#include "anchors/AnchorLayoutUnits.h"
#include "anchors/AnchorNote.h"
#include "core/Numbers.h"
#include "anchors/CageBars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fundara::anchors {
namespace {

struct Point {
    float x, z;
};

// Builds a pattern in a round shaft, by default so wide that the anchors fit. The count is the
// perimeter formula, at least 1, which is too high for a single line: 1 x 3 starts with 4 anchors
// and 4 x 1 with 6. ExpectAnchors then finds 3 and 4, so the computation has to correct the count
// itself.
AnchorLayoutRecord Rectangle(int16_t nx, int16_t nz, float sx, float sz, float pier = 1000)
{
    AnchorLayoutRecord layout;
    layout.iAnchorPattern = kRectangularPattern;
    layout.iNumAnchorsX = nx;
    layout.iNumAnchorsZ = nz;
    layout.rSpacingX = sx;
    layout.rSpacingZ = sz;
    layout.udtPierData.rPierDiameter = layout.udtPierData.rPierDimX = layout.udtPierData.rPierDimZ = pier;
    layout.udtPierData.iPierShape = 1;
    layout.iNumAnchors = static_cast<int16_t>(std::max(1, 2 * (nx + nz - 2)));
    layout.udtAnchorXZ.Redim(layout.iNumAnchors);
    layout.udtAnchorGeom.Redim(layout.iNumAnchors);
    return layout;
}

// The full diameter goes into rRadiusToAnchors: 20 puts the anchors 10 from the centre. The offset
// is in degrees.
AnchorLayoutRecord Circle(int16_t n, float diameter, float offset)
{
    AnchorLayoutRecord layout;
    layout.iAnchorPattern = kCircularPattern;
    layout.iNumAnchors = n;
    layout.rRadiusToAnchors = diameter;
    layout.rOffsetAngle = offset;
    layout.udtAnchorXZ.Redim(n);
    layout.udtAnchorGeom.Redim(n);
    return layout;
}

void ExpectAnchors(const AnchorLayoutRecord& layout, const std::vector<Point>& expected, double tolerance = 1e-4)
{
    // Checks the count first, so the loop reads only entries that the layout claims to have.
    ASSERT_EQ(layout.iNumAnchors, static_cast<int16_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PlanPoint& p = layout.udtAnchorXZ[static_cast<int32_t>(i + 1)];
        EXPECT_NEAR(p.rX, expected[i].x, tolerance) << "anchor " << i + 1;
        EXPECT_NEAR(p.rZ, expected[i].z, tolerance) << "anchor " << i + 1;
    }
}

TEST(AnchorCoordinates, FourOnACircleOfTwentyStartAtTheOffsetAndTurnCounterClockwise)
{
    AnchorLayoutRecord layout = Circle(4, 20, 0);
    EXPECT_EQ(ComputeAnchorCoordinates(layout), 0);
    ExpectAnchors(layout, {{10, 0}, {0, 10}, {-10, 0}, {0, -10}});
    EXPECT_NEAR(layout.rAnchorCalcValue, 10, 1e-4);  // the chord span of a quarter turn's sine

    // Reuses the same layout, so the earlier positions have to be overwritten: anchor 1 moves from
    // (10, 0) to 10 cos 45 = 7.071 each way.
    layout.rOffsetAngle = 45;
    EXPECT_EQ(ComputeAnchorCoordinates(layout), 0);
    EXPECT_NEAR(layout.udtAnchorXZ[1].rX, 7.071, 1e-3);
    EXPECT_NEAR(layout.udtAnchorXZ[1].rZ, 7.071, 1e-3);
}

TEST(AnchorCoordinates, RectangularPatternsInTheirOrder)
{
    struct Case {
        int16_t nx, nz;
        float s;
        std::vector<Point> anchors;
    };
    // Patterns are centred, so four at 100 reach 3 x 100 / 2 = 150. Rows of a full rectangle run
    // from minus to plus x, but the single row of 4 x 1 runs from plus to minus, and a single
    // column from the top down. Anchor numbers depend on this order.
    const Case cases[] = {
        {3, 3, 100, {{-100, 100}, {0, 100}, {100, 100}, {-100, 0}, {100, 0}, {-100, -100}, {0, -100}, {100, -100}}},
        {4, 2, 100, {{-150, 50}, {-50, 50}, {50, 50}, {150, 50}, {-150, -50}, {-50, -50}, {50, -50}, {150, -50}}},
        {1, 3, 100, {{0, 100}, {0, 0}, {0, -100}}},
        {4, 1, 100, {{150, 0}, {50, 0}, {-50, 0}, {-150, 0}}},
        {1, 1, 100, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nx << " x " << c.nz);
        AnchorLayoutRecord layout = Rectangle(c.nx, c.nz, c.s, c.s);
        EXPECT_EQ(ComputeAnchorCoordinates(layout), 0);
        ExpectAnchors(layout, c.anchors);
    }
}

// The spacing given places the anchors even where the pattern is as wide as
// the shaft or wider: the check finds them beyond it.
TEST(AnchorCoordinates, AnchorsStandAtTheSpacingGivenWhetherOrNotTheyFit)
{
    for (const float spacing : {30.0f, 36.0f, 40.0f}) {
        AnchorLayoutRecord layout = Rectangle(2, 1, spacing, 10, 36);
        // A stale position that must not survive. At a spacing of 40 the anchors stand at 20,
        // beyond the shaft radius of 18, and the computation still reports success.
        layout.udtAnchorXZ[1] = {7, 7};
        EXPECT_EQ(ComputeAnchorCoordinates(layout), 0);
        ExpectAnchors(layout, {{spacing / 2, 0}, {-spacing / 2, 0}});
    }
}

TEST(AnchorCoordinates, PatternsWithoutAnchorsFailAndDrawNothing)
{
    // No anchors on the circle, a circle of no diameter, and a rectangle without columns. The last
    // starts with a count of 2 from the formula, so it is the pattern that has to be refused, not
    // the count.
    std::vector<AnchorLayoutRecord> layouts{Circle(0, 20, 0), Circle(4, 0, 0), Rectangle(0, 3, 100, 100)};
    for (AnchorLayoutRecord& layout : layouts) {
        AnchorCheckState state;
        bool drawn = false;
        // The callback itself returns 0, so the failure code can only come from the layout step,
        // which must stop before drawing.
        EXPECT_EQ(UpdateAnchorLayout(layout, state, [&] { drawn = true; return int16_t{0}; }), kAnchorLayoutFailed);
        EXPECT_FALSE(drawn);
    }
}

// One anchor of diameter 1 at `anchor`, bars of 1 in a 36 shaft with cover 3
// and a tie of 0.5; the limit as given.
struct CheckCase {
    const char* what;
    Point anchor;
    std::vector<Point> bars;
    float limit;
    int16_t expected;
};

TEST(AnchorRebarConflict, StatusesOfSingleAnchors)
{
    // The limit is inclusive: centres exactly 4.5 apart conflict. The shaft surface is at 18, so
    // an edge at 17.5 + 0.5 only touches it and counts as outside the cage, while 18.25 is outside
    // the shaft. A bar conflict outranks a passed cage, whichever bar comes first. The tie fills
    // 14.5 to 15 from the centre, so an anchor from 14.75 to 15.75 overlaps it even at limit 0.
    // Without bars nothing is tested, not even the shaft.
    const CheckCase cases[] = {
        {"centre distance equal to the limit", {10, 0}, {{14.5f, 0}}, 4.5f, kAnchorConflictsWithRebar},
        {"edge touching the shaft surface", {0, 17.5f}, {{14.5f, 0}}, 1.0f, kAnchorOutsideCage},
        {"edge beyond the shaft surface", {0, 17.75f}, {{14.5f, 0}}, 1.0f, kAnchorOutsideShaft},
        {"second bar conflicting after the first found the cage passed", {16.5f, 0}, {{-14.5f, 0}, {16.5f, 0.8f}}, 1.0f,
         kAnchorConflictsWithRebar},
        {"well inside the cage", {0, 0}, {{14.5f, 0}}, 2.0f, kAnchorValid},
        {"overlapping a bar with no clearance asked", {14, 0}, {{14.44f, 0}}, 0, kAnchorConflictsWithRebar},
        {"straddling the tie with no clearance asked", {0, 15.25f}, {{14.5f, 0}}, 0, kAnchorConflictsWithRebar},
        {"touching neither with no clearance asked", {12.9f, 0}, {{14.5f, 0}}, 0, kAnchorValid},
        {"no bars", {0, 17.75f}, {}, 2.0f, kAnchorValid},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Used only to get a record with one anchor. The user pattern set next keeps the typed
        // position, so the circle's zero diameter does not fail the layout.
        AnchorLayoutRecord layout = Circle(1, 0, 0);
        layout.iAnchorPattern = kUserPattern;
        layout.bUserCoordinates = -1;
        layout.bConsiderConflict = -1;
        layout.udtAnchorXZ[1] = {c.anchor.x, c.anchor.z};
        layout.udtAnchorGeom[1].rAnchorDia = 1;
        layout.rConflictLimit = c.limit;
        layout.udtPierData.rPierDiameter = layout.udtPierData.rPierDimX = layout.udtPierData.rPierDimZ = 36;
        layout.udtPierData.iPierShape = 1;
        layout.udtRebarLayout = {1, 3, 0.5f, {}};
        AnchorCheckState state;
        // The number of bars lives in the check state, apart from the bar array in the layout, so
        // both must be set together. With no bars the array is empty and the loop below does not
        // run.
        state.iNumCageBars = static_cast<int16_t>(c.bars.size());
        layout.udtRebarLayout.udtBarXZ.Redim(1, state.iNumCageBars);
        for (int j = 1; j <= state.iNumCageBars; ++j)
            layout.udtRebarLayout.udtBarXZ[j] = {c.bars[j - 1].x, c.bars[j - 1].z};
        EXPECT_EQ(UpdateAnchorLayout(layout, state, {}), 0);
        EXPECT_EQ(state.iAnchorStatus[1], c.expected);

        // The same state is used again, so a conflict found above has to be reset to valid, not
        // merely left unchecked.
        layout.bConsiderConflict = 0;
        UpdateAnchorLayout(layout, state, {});
        EXPECT_EQ(state.iAnchorStatus[1], kAnchorValid) << "with the check off";
    }
}

// Worked by hand: a 36 in shaft, 3 in cover to 0.5 in ties round 8 bars of
// 1.0 in, so the bar circle is 36 - 2 x (3 + 0.5) - 1 = 28 in. Four 1 in
// anchors on a 12 in radius at 45 degrees: anchor 1 at 12 cos 45 = 8.485 each
// way; bar 2 at 14 cos 45 = 9.899, so the centres are 14 - 12 = 2 apart.
// "2 Anchor Diameters": 2 x 1 + (1 + 1) / 2 = 3.0 >= 2, a conflict.
// "Distance: 0.25": 0.5 + 0.25 + 0.5 = 1.25 < 2; hoop gap
// |14 + 0.5 + 0.25 - 12| + 0.25 = 3.0 > 1.25; edge 18 - 12.5 = 5.5 against
// the cover 3: clear.
TEST(AnchorRebarConflict, HandCheckOfACircleOfAnchorsInsideAnEightBarCage)
{
    ShaftRecord design;
    design.rShaftDia = 3;
    design.udtDesignParams.rConcCover = 3;
    RebarDesignRecord actual;
    actual.iNumLongBars = 8;
    actual.udtLongBar.rDiameter = 1.0f;
    actual.udtTieBar.rDiameter = 0.5f;

    AnchorLayoutRecord layout = Circle(4, 24, 45);
    layout.bConsiderConflict = -1;
    AnchorCheckState state;
    // Supplies the shaft size, cover and bar positions for the later steps. Bars start on plus x
    // and go counter-clockwise by 360 / 8 = 45 degrees, so bar 3 stands on plus z.
    PlaceCageBars(layout, state, actual, design);
    EXPECT_NEAR(layout.udtRebarLayout.udtBarXZ[1].rX, 14, 1e-4);
    EXPECT_NEAR(layout.udtRebarLayout.udtBarXZ[1].rZ, 0, 1e-4);
    EXPECT_NEAR(layout.udtRebarLayout.udtBarXZ[3].rX, 0, 1e-4);
    EXPECT_NEAR(layout.udtRebarLayout.udtBarXZ[3].rZ, 14, 1e-4);
    // Has to come before the threshold, which takes the anchor diameter from the layout.
    StoreAnchorGeometry(layout, {.diameter = 1.0f});

    ASSERT_TRUE(ConflictThreshold(layout, {.considered = true, .factor = 2.0f, .basis = kAnchorDiametersBasis}));
    EXPECT_FLOAT_EQ(layout.rConflictLimit, 3.0f);
    UpdateAnchorLayout(layout, state, {});
    EXPECT_NEAR(layout.udtAnchorXZ[1].rX, 8.485, 1e-3);
    EXPECT_NEAR(layout.udtAnchorXZ[1].rZ, 8.485, 1e-3);
    const PlanPoint bar2 = layout.udtRebarLayout.udtBarXZ[2];
    EXPECT_NEAR(std::hypot(bar2.rX - layout.udtAnchorXZ[1].rX, bar2.rZ - layout.udtAnchorXZ[1].rZ), 2, 1e-3);
    EXPECT_EQ(state.iAnchorStatus[1], kAnchorConflictsWithRebar);

    // Replaces the limit of 3.0 in the same layout. The statuses change only when
    // UpdateAnchorLayout runs again.
    ASSERT_TRUE(ConflictThreshold(layout, {.considered = true, .byDistance = true, .distance = 0.25f}));
    EXPECT_FLOAT_EQ(layout.rConflictLimit, 1.25f);
    UpdateAnchorLayout(layout, state, {});
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(state.iAnchorStatus[i], kAnchorValid) << "anchor " << i;
}

TEST(CageBars, MetricOutputOfAnEnglishDesignConvertsTheShaftAndCover)
{
    ShaftRecord design;
    design.rShaftDia = 3;
    design.udtDesignParams.rConcCover = 3;
    design.udtDesignParams.iOutUnits = 2;
    RebarDesignRecord actual;
    actual.iNumLongBars = 4;
    // Bar sizes are taken as already in output units, unlike the shaft (3 ft x 304.8 = 914.4 mm)
    // and the cover (3 in x 25.4 = 76.2 mm). Converting them too would move the bars off the
    // expected radius of (914.4 - 152.4 - 24 - 25) / 2 = 356.5 mm.
    actual.udtLongBar.rDiameter = 25;
    actual.udtTieBar.rDiameter = 12;
    AnchorLayoutRecord layout;
    AnchorCheckState state;
    PlaceCageBars(layout, state, actual, design);
    EXPECT_FLOAT_EQ(layout.udtPierData.rPierDiameter, 914.4f);
    EXPECT_FLOAT_EQ(layout.udtRebarLayout.rCover, 76.2f);
    EXPECT_NEAR(layout.udtRebarLayout.udtBarXZ[1].rX, (914.4 - 152.4 - 24 - 25) / 2, 1e-3);
    EXPECT_EQ(state.iNumCageBars, 4);
}

// Two 1.25 in anchors 12 in apart with a 2 in clear distance, moved into
// millimetres and, between metric and SI, left alone.
TEST(AnchorLayoutUnits, EveryLengthMovesWithTheOutputUnitsAndTheDefaultNoteFollows)
{
    AnchorLayoutRecord inches = Rectangle(2, 1, 12, 0, 36);
    ASSERT_EQ(ComputeAnchorCoordinates(inches), 0);
    // Rectangle does not size this array, and the embedment depth is kept in it, so it must have
    // its entries before the geometry is stored.
    inches.udtAnchorInfo.Redim(inches.iNumAnchors);
    StoreAnchorGeometry(inches, {1.25f, 30.0f, 4.0f, 0.0f});
    inches.rConflictDistance = 2;
    inches.sAnchorNote = BuildDefaultAnchorNote(inches, "in.", 2);

    AnchorLayoutRecord millimetres = inches;
    // The arguments are the old unit code, the new one and the decimals for the note. Code 0 is
    // inches, 1 and 2 both millimetres, so only a change to or from 0 scales lengths, by 25.4.
    ASSERT_TRUE(ConvertAnchorLayoutUnits(millimetres, 0, 1, 2));
    EXPECT_FLOAT_EQ(millimetres.rSpacingX, 304.8f);
    EXPECT_FLOAT_EQ(millimetres.udtAnchorXZ[1].rX, 152.4f);
    EXPECT_FLOAT_EQ(millimetres.udtAnchorGeom[2].rAnchorDia, 31.75f);
    EXPECT_FLOAT_EQ(millimetres.udtAnchorInfo[2].rEmbedmentDepth, 762.0f);
    EXPECT_FLOAT_EQ(millimetres.rConflictDistance, 50.8f);
    EXPECT_FLOAT_EQ(millimetres.udtPierData.rPierDiameter, 914.4f);
    EXPECT_EQ(millimetres.sAnchorNote,
              "2 - 31.75 mm Anchor Bolts with an embedment depth of 762 mm and a projection of 101.6 mm");

    AnchorLayoutRecord si = millimetres;
    ASSERT_TRUE(ConvertAnchorLayoutUnits(si, 1, 2, 2));
    // Compares the whole record, so the note and every length must come through unchanged.
    EXPECT_EQ(si, millimetres);

    AnchorLayoutRecord back = millimetres;
    ASSERT_TRUE(ConvertAnchorLayoutUnits(back, 2, 0, 2));
    // Compared as written text, since a trip to millimetres and back can leave a float slightly
    // off the exact 12.
    EXPECT_EQ(SingleToText(back.rSpacingX), "12");
    EXPECT_EQ(SingleToText(back.udtAnchorXZ[2].rX), "-6");
    EXPECT_EQ(back.sAnchorNote, inches.sAnchorNote);

    // The engineer's own note is left as typed.
    inches.bUserAnchorNote = -1;
    inches.sAnchorNote = "2 - 1 1/4 in. bolts";
    ASSERT_TRUE(ConvertAnchorLayoutUnits(inches, 0, 2, 2));
    EXPECT_EQ(inches.sAnchorNote, "2 - 1 1/4 in. bolts");
}

}  // namespace
}  // namespace fundara::anchors
