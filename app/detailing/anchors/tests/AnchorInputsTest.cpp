/*
 * Covers the work around the layout computation: sizing the anchor arrays from the counts given,
 * turning a conflict criterion into a limit between centres, and wording the anchor note. The data
 * sits in an AnchorLayoutRecord, whose iNumAnchors and one-based arrays have to agree.
 * StoreAnchorGeometry fills in the sizes that BuildDefaultAnchorNote reads, so the tests store
 * before they build, while NoteWithAnchorCount works on the text alone.
 */
#include "anchors/AnchorInputs.h"
#include "anchors/AnchorNote.h"

#include <gtest/gtest.h>

namespace fundara::anchors {
namespace {

TEST(ResizeAnchorArrays, CountsOfEachPattern)
{
    struct Case {
        int16_t pattern;
        std::optional<int> x, z, circle;
        int16_t expected;
    };
    // A rectangle has anchors on its perimeter only: 2 x (3 + 4 - 2) = 10. One by one would give 2
    // x (1 + 1 - 2) = 0, and the last circle asks for 0; both end up with 4.
    const Case cases[] = {
        {kRectangularPattern, 3, 4, std::nullopt, 10},
        {kRectangularPattern, 1, 1, std::nullopt, 4},  // the check then lays out one anchor
        {kCircularPattern, std::nullopt, std::nullopt, 6, 6},
        {kCircularPattern, std::nullopt, std::nullopt, 0, 4},
    };
    for (const Case& c : cases) {
        AnchorLayoutRecord layout;
        layout.iAnchorPattern = c.pattern;
        // Set beforehand so that the last expectation shows resizing for a pattern clears it.
        layout.bUserCoordinates = -1;
        ResizeAnchorArrays(layout, c.x, c.z, c.circle);
        EXPECT_EQ(layout.iNumAnchors, c.expected);
        EXPECT_EQ(layout.udtAnchorXZ.UBound(), c.expected);
        EXPECT_EQ(layout.udtAnchorGeom.UBound(), c.expected);
        EXPECT_EQ(layout.udtAnchorInfo.UBound(), c.expected);
        EXPECT_EQ(layout.bUserCoordinates, 0);
    }
}

TEST(ConflictThreshold, LimitsOfEachCriterion)
{
    struct Case {
        ConflictCriterion criterion;
        bool set;
        float limit;
    };
    // Half of each diameter, 1.0 / 2 + 0.75 / 2 = 0.875, is added to the clearance because the
    // limit runs from centre to centre. Two anchor diameters give 2.875, two bar diameters 2.375
    // and a distance of 0.5 gives 1.375.
    const Case cases[] = {
        {{.considered = true, .factor = 2.0f, .basis = kAnchorDiametersBasis}, true, 2 * 1.0f + 0.875f},
        {{.considered = true, .factor = 2.0f, .basis = kRebarDiametersBasis}, true, 2 * 0.75f + 0.875f},
        {{.considered = true, .byDistance = true, .distance = 0.5f}, true, 0.5f + 0.5f + 0.375f},
        {{.considered = true, .factor = 2.0f}, true, 9.0f},                // no basis chosen: the limit stays
        {{.considered = true, .byDistance = true}, true, 0.875f},          // no distance typed: touching
        {{.considered = true, .basis = kAnchorDiametersBasis}, true, 0.875f},  // no N given: touching
        {{.considered = false, .factor = 2.0f, .basis = kAnchorDiametersBasis}, false, 9.0f},
    };
    for (const Case& c : cases) {
        AnchorLayoutRecord layout;
        layout.iNumAnchors = 1;
        layout.udtAnchorGeom.Redim(1);
        layout.udtAnchorGeom[1].rAnchorDia = 1.0f;
        layout.udtRebarLayout.rBarDiameter = 0.75f;
        // Equals none of the computed limits, so finding 9 afterwards shows that nothing was
        // written. The return value does not tell this: it is true even when no basis was chosen.
        layout.rConflictLimit = 9.0f;
        EXPECT_EQ(ConflictThreshold(layout, c.criterion), c.set);
        EXPECT_FLOAT_EQ(layout.rConflictLimit, c.limit);
    }
}

TEST(AnchorNote, TheDefaultNoteWordForWord)
{
    AnchorLayoutRecord layout;
    layout.iNumAnchors = 8;
    layout.udtAnchorGeom.Redim(8);
    layout.udtAnchorInfo.Redim(8);
    StoreAnchorGeometry(layout, {1.0f, 30.0f, 4.0f, 1.0f});
    EXPECT_EQ(BuildDefaultAnchorNote(layout, "in.", 2),
              "8 - 1 in. Anchor Bolts with an embedment depth of 30 in. and a projection of 4 in. with 1 in. grout "
              "thickness at top of shaft");

    // The diameter and projection left out keep their stored 1 and 4, whereas an explicit 0
    // replaces the old value and drops its phrase from the note.
    StoreAnchorGeometry(layout, {.embedment = 0.0f, .grout = 0.0f});
    EXPECT_EQ(BuildDefaultAnchorNote(layout, "in.", 2), "8 - 1 in. Anchor Bolts and a projection of 4 in.");
}

// Sizes worked out in another unit (20 mm anchors, 300 mm embedment, read in
// inches) are written at the design's decimals, as every other result.
TEST(AnchorNote, ConvertedSizesTakeTheDesignsDecimals)
{
    struct Case { int decimals; const char* expected; };
    // 20 / 25.4 = 0.7874 and 300 / 25.4 = 11.8110 are rounded to the decimals asked for, trailing
    // zero included, while the whole 4 stays "4" in each case.
    const Case cases[] = {
        {2, "8 - 0.79 in. Anchor Bolts with an embedment depth of 11.81 in. and a projection of 4 in."},
        {0, "8 - 1 in. Anchor Bolts with an embedment depth of 12 in. and a projection of 4 in."},
        {4, "8 - 0.7874 in. Anchor Bolts with an embedment depth of 11.8110 in. and a projection of 4 in."},
    };
    AnchorLayoutRecord layout;
    layout.iNumAnchors = 8;
    layout.udtAnchorGeom.Redim(8);
    layout.udtAnchorInfo.Redim(8);
    StoreAnchorGeometry(layout, {20 / 25.4f, 300 / 25.4f, 4.0f, 0.0f});
    for (const Case& c : cases) EXPECT_EQ(BuildDefaultAnchorNote(layout, "in.", c.decimals), c.expected) << c.decimals;
}

TEST(AnchorNote, TheLeadingCountFollowsTheAnchors)
{
    struct Case {
        const char* note;
        int anchors;
        const char* expected;
    };
    // The whole leading number is replaced, so 14 becomes 1 and not 14 with one digit changed; the
    // later "1 in." is untouched. A note that does not start with a number comes back as it was.
    const Case cases[] = {
        {"8 - 1 in. Anchor Bolts", 12, "12 - 1 in. Anchor Bolts"},
        {"14 - 1 in. Anchor Bolts", 1, "1 - 1 in. Anchor Bolts"},
        {"10 - 1 in. Anchor Bolts", 10, "10 - 1 in. Anchor Bolts"},
        {"Anchors as shown", 4, "Anchors as shown"},
    };
    for (const Case& c : cases) EXPECT_EQ(NoteWithAnchorCount(c.note, c.anchors), c.expected) << c.note;
}

}  // namespace
}  // namespace fundara::anchors
