/*
 * Checks the drawing routines by their geometry instead of by pixels: each test draws on a
 * RecordingSurface, which keeps a list of primitives, and compares their coordinates, colours and
 * order with values worked out by hand. Surfaces are sized in inches, and a test that wants inch
 * coordinates sets that scale before it draws. Many checks rely on the order of the strokes, so a
 * routine that draws the same picture in another order can fail here.
 */
#include "TestApplication.h"
#include "core/RuntimeError.h"
#include "drawing/BgrColor.h"
#include "drawing/DisplayImage.h"
#include "drawing/PlanPictures.h"
#include "drawing/ImageSurface.h"
#include "drawing/Primitives.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using Type = DrawnPrimitive::Type;

class DisplayImageTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }
};

// From start to end, so the signs tell which way the stroke runs.
QPointF Step(const DrawnPrimitive& line) { return line.b - line.a; }

TEST_F(DisplayImageTest, ArrowheadScalesWithTheDrawingArea)
{
    // A 6 x 4 in picture measured in inches: a vertical head reaches 4/75 in
    // along the line and 6/150 in to each side; the printer halves both.
    RecordingSurface screen(6, 4);
    screen.SetScaleMode(kScaleInches);
    DrawArrowHead(screen, 1, 1, ArrowDirection::TowardsSmallerY);
    ASSERT_EQ(screen.Primitives().size(), 2U);
    // The barbs start at the tip and run back: 0.04 in to each side and about 0.053 in along the
    // line, towards larger y because the head points to smaller y.
    EXPECT_NEAR(Step(screen.Primitives()[0]).x(), -6.0 / 150, 1e-12);
    EXPECT_NEAR(Step(screen.Primitives()[0]).y(), 4.0 / 75, 1e-12);
    EXPECT_NEAR(Step(screen.Primitives()[1]).x(), 6.0 / 150, 1e-12);

    RecordingSurface printer(6, 4, SurfaceKind::Printer);
    printer.SetScaleMode(kScaleInches);
    DrawArrowHead(printer, 1, 1, ArrowDirection::TowardsLargerX);
    ASSERT_EQ(printer.Primitives().size(), 2U);
    // Half the screen's reach along x, 6/75 / 2 = 0.04 in, and half of 4/150 in to the side. The
    // head points to larger x, so the barb steps back to smaller x.
    EXPECT_NEAR(Step(printer.Primitives()[0]).x(), -6.0 / 150, 1e-12);
    EXPECT_NEAR(Step(printer.Primitives()[0]).y(), -4.0 / 300, 1e-12);
}

TEST_F(DisplayImageTest, DimensionLineArrowheadsFollowTheLine)
{
    struct Case {
        QPointF begin, end;
        int16_t arrows;
        // One stroke for the line itself and two barbs for each head: 1 + 2 x 2 = 5 with heads, 1
        // without.
        size_t lines;
        double firstBarbDx;  // sign tells the direction of the head at the begin point
    };
    const Case cases[] = {
        {{1, 1}, {3, 1}, -1, 5, +1},  // horizontal: heads pointing out along x
        {{1, 1}, {1, 3}, -1, 5, -1},  // vertical: heads pointing out along y
        {{1, 1}, {3, 2}, -1, 1, 0},   // slanted: no heads
        {{2, 2}, {2, 2}, -1, 5, +1},  // one point: two horizontal heads
        {{1, 1}, {3, 1}, 0, 1, 0},    // no arrows asked
    };
    for (const Case& c : cases) {
        RecordingSurface surface(4, 4);
        surface.SetScaleMode(kScaleInches);
        clsDisplayImage image;
        image.DrawDimensionLine(surface, c.begin.x(), c.begin.y(), c.end.x(), c.end.y(), c.arrows, 1, 0);
        const auto& drawn = surface.Primitives();
        ASSERT_EQ(drawn.size(), c.lines) << c.begin.x() << "," << c.end.x();
        // Stroke 0 is the dimension line and stroke 1 the first barb at the begin point; a line
        // without heads has no stroke 1 to look at.
        if (c.lines > 1) {
            EXPECT_EQ(drawn[1].a, c.begin);
            // The product is positive when both have the same sign. On the horizontal line the
            // begin head points left, so its barb must step right.
            EXPECT_GT(Step(drawn[1]).x() * c.firstBarbDx, 0);
        }
    }
}

// With start 0 and spacing 1 the strokes end at 1, 2 and 3, so a limit of 3 takes three of them
// and 2.5 only two. In the last case a hundred strokes of 0.01 reach just 1, far from the limit of
// 100, so it is the cap on the count that stops them.
TEST_F(DisplayImageTest, HatchingStopsAtTheLimitAndAtAHundredStrokes)
{
    struct Case {
        double start, spacing, limit;
        size_t strokes;
    };
    const Case cases[] = {
        {0, 1, 3, 3},         // the stroke ending exactly at the limit is drawn
        {0, 1, 2.5, 2},
        {0, 1, 0.5, 0},       // the first stroke would pass the limit
        {0, 0.01, 100, 100},  // never more than a hundred
    };
    for (const Case& c : cases) {
        RecordingSurface surface(2, 2);
        DrawHatchLines(surface, 0, c.start, 1, c.spacing, c.limit);
        EXPECT_EQ(surface.Primitives().size(), c.strokes) << c.limit;
    }
}

// The curve has no length here. A division by that length would give coordinates that are not
// numbers, and these would fail the comparison with (1, 1).
TEST_F(DisplayImageTest, BreakCurveOnOnePointIsAPoint)
{
    RecordingSurface surface(2, 2);
    DrawBreakSymbol(surface, {1, 1, 1, 1}, {1, 1, 1, 1});
    // Without this the loop would pass on an empty list.
    ASSERT_FALSE(surface.Primitives().empty());
    for (const DrawnPrimitive& line : surface.Primitives()) {
        EXPECT_EQ(line.a, QPointF(1, 1));
        EXPECT_EQ(line.b, QPointF(1, 1));
    }
}

TEST_F(DisplayImageTest, BreakCurveIsAnSWithItsMirrorOverHalfItsLength)
{
    RecordingSurface surface(4, 4);
    DrawBreakSymbol(surface, {0, 100, 0, 100}, {50, 50, 80, 80});
    // 101 curve steps per curve, and a mirror segment for each step on the mirrored side.
    const auto& drawn = surface.Primitives();
    const size_t curveSteps = 101;
    // Two curves of 101 steps make 202 strokes. A mirror segment for every step would make 404, so
    // a count strictly between the two shows that only part of each curve is mirrored.
    EXPECT_GT(drawn.size(), 2 * curveSteps);
    EXPECT_LT(drawn.size(), 4 * curveSteps);
    double lowest = 50, highest = 50;
    // Looks at the first 161 strokes, which the check above keeps inside the list. The first chord
    // lies at y = 50.
    for (size_t i = 0; i < curveSteps + 60; ++i) {
        lowest = std::min({lowest, drawn[i].b.y()});
        highest = std::max({highest, drawn[i].b.y()});
    }
    EXPECT_LT(lowest, 50);  // the S crosses its chord
    EXPECT_GT(highest, 50);
}

TEST_F(DisplayImageTest, WriteTextSetsItsOwnBoldness)
{
    RecordingSurface surface(2, 2);
    // Bold is switched on beforehand, so the text can only come out regular if WriteText sets the
    // weight itself.
    surface.SetFontBold(true);
    clsDisplayImage image;
    image.WriteText(surface, 0.5, 0.25, Bgr(0, 0, 255), 8, "Times New Roman", 0, "Grade");
    ASSERT_EQ(surface.Primitives().size(), 1U);
    const DrawnPrimitive& text = surface.Primitives()[0];
    EXPECT_FALSE(text.font.bold());
    // Blue on both sides: Bgr takes its arguments in the order red, green, blue.
    EXPECT_EQ(text.color, QColor(0, 0, 255));
    EXPECT_EQ(text.a, QPointF(0.5, 0.25));
    EXPECT_EQ(text.text, QStringLiteral("Grade"));
}

// A half goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; rounding halves up would
// give 3 for the first. A value of 40000 is above 32767, the largest 16-bit integer, and must
// throw instead of wrapping round.
TEST_F(DisplayImageTest, WholeNumberPropertiesRoundHalfToEven)
{
    clsDisplayImage image;
    image.SetDrawingWidth(2.5);
    EXPECT_EQ(image.DrawingWidth(), 2);
    image.SetDrawingWidth(3.5);
    EXPECT_EQ(image.DrawingWidth(), 4);
    image.SetFillingStyle(0.4);
    EXPECT_EQ(image.FillingStyle(), 0);
    EXPECT_THROW(image.SetScalingMode(40000), RuntimeError);
}

TEST_F(DisplayImageTest, PlanFillsOnlyWhenTheFillIsSolid)
{
    for (const int fillingStyle : {kFillSolid, kFillTransparent}) {
        RecordingSurface surface(2, 2);
        // Red is there before the call, so the check can tell a fill colour set by DrawPlan from
        // one it left alone.
        surface.SetFillColor(Qt::red);
        clsDisplayImage image;
        image.SetFillingStyle(fillingStyle);
        image.FillingColor = Bgr(0, 0, 255);
        // In pixels: the 2 x 2 in surface is 192 pixels wide at 96 per inch, so the circle sits in
        // its middle, and a diameter of 40 gives the radius of 20 checked below.
        image.Diameter = 40;
        image.CircleCenterX = 96;
        image.CircleCenterY = 96;
        EXPECT_EQ(image.DrawPlan(surface), 0);
        EXPECT_EQ(surface.FillColor(), fillingStyle == kFillSolid ? QColor(Qt::blue) : QColor(Qt::red));
        ASSERT_EQ(surface.Primitives().size(), 1U);
        EXPECT_DOUBLE_EQ(surface.Primitives()[0].radius, 20);
    }
}

// An infinite coordinate is reported through the return value -1, where the other plans return 0.
TEST_F(DisplayImageTest, PlanOnANonFiniteCentreFails)
{
    RecordingSurface surface(2, 2);
    clsDisplayImage image;
    image.CircleCenterX = std::numeric_limits<float>::infinity();
    EXPECT_EQ(image.DrawPlan(surface), -1);
}

TEST_F(DisplayImageTest, SignConventionOnASquareStaysInside)
{
    RecordingSurface surface(3, 3);
    clsDisplayImage image;
    EXPECT_EQ(image.DrawSignConvention(surface), 0);
    EXPECT_EQ(surface.ScaleMode(), kScaleInches);
    // On the 3 in square the arm is 1.2 in and the origin lies at 1.275 in both ways. Z is then
    // 1.08 in long, and Y ends 1.02 in below the origin.
    const double arm = 0.4 * 3;
    const QPointF origin(0.425 * 3, 0.425 * 3);
    const auto& drawn = surface.Primitives();
    ASSERT_GE(drawn.size(), 12U);
    // Z up-left at 45 degrees over 0.9 L, X up-right over L, Y down 0.85 L.
    EXPECT_NEAR(QLineF(origin, drawn[0].b).length(), 0.9 * arm, 1e-9);
    EXPECT_NEAR(QLineF(origin, drawn[4].b).length(), arm, 1e-9);
    EXPECT_NEAR(drawn[8].b.y() - origin.y(), 0.85 * arm, 1e-9);
    for (const DrawnPrimitive& p : drawn) {
        EXPECT_GE(p.a.x(), 0);
        EXPECT_LE(p.a.x(), 3);
        EXPECT_GE(p.a.y(), 0);
        EXPECT_LE(p.a.y(), 3);
    }
}

// The axes are sized from the width, here four times the height, so the upward parts could leave
// the picture at the top. The small tolerance allows for rounding at y = 0. The X axis must still
// be 0.6 x 400 = 240 pixels long.
TEST_F(DisplayImageTest, PlanAxesStayInsideAWideLowPicture)
{
    RecordingSurface surface(400.0 / 96, 100.0 / 96);  // 400 x 100 pixels
    clsDisplayImage image;
    image.DrawPlanAxes(surface);
    for (const DrawnPrimitive& p : surface.Primitives()) {
        EXPECT_GE(p.a.y(), -1e-9);
        EXPECT_GE(p.b.y(), -1e-9);
    }
    // The X axis keeps its length of 0.6 W.
    EXPECT_DOUBLE_EQ(surface.Primitives()[0].b.x() - surface.Primitives()[0].a.x(), 240);
}

TEST_F(DisplayImageTest, SmallPicturesClearWhatWasThereFirst)
{
    for (auto draw : {&DrawLoadSignConvention, &DrawAnchorPlanAxes}) {
        RecordingSurface surface(3, 3);
        surface.SetScaleMode(kScaleInches);
        surface.Line({0, 0}, {1, 1});
        // Drops the record of the line just drawn, so the first primitive in the list comes from
        // the routine under test: it has to be the clearing, before any line.
        surface.ForgetPrimitives();
        draw(surface);
        ASSERT_GE(surface.Primitives().size(), 4U);
        EXPECT_EQ(surface.Primitives()[0].type, DrawnPrimitive::Type::Clear);
        EXPECT_EQ(surface.Primitives()[1].type, DrawnPrimitive::Type::Line);
    }
}

}  // namespace
}  // namespace fundara
