// The plan of the anchor layout window: its scale, caption, colours by
// status (read back from the picture's pixels), the warning list, the reach
// beyond which an anchor is not drawn, and the cursor readout.

#include "anchors/AnchorPlanDrawing.h"

#include "ResultPageSupport.h"
#include "drawing/ImageSurface.h"

#include <gtest/gtest.h>

#include <QPoint>

namespace fundara::anchors {
namespace {

class AnchorPlanDrawing : public ::testing::Test {
protected:
    void SetUp() override { testing::EnsureWidgetApplication(); }
};

class RecordedFrame : public AnchorPlanFrame {
public:
    void SetDiameterCaption(const QString& c) override { caption = c; }
    void ShowLegend(bool shown) override { legend = shown; }
    void ShowWarning(const QString& anchors) override { warning = anchors; }
    void HideWarning() override { warning.reset(); }
    QString caption;
    bool legend = false;
    std::optional<QString> warning;
};

// A 36 shaft with four 1-unit anchors at (10, 0), (0, 10), (-10, 0) and
// (0, -10) and the statuses given.
struct Plan {
    AnchorLayoutRecord layout;
    AnchorCheckState state;
    explicit Plan(std::vector<int16_t> statuses, bool limitSet = true)
    {
        layout.udtPierData.rPierDiameter = layout.udtPierData.rPierDimX = layout.udtPierData.rPierDimZ = 36;
        layout.udtPierData.iPierShape = 1;
        layout.udtRebarLayout = {1, 3, 0.5f, {}};
        layout.bConsiderConflict = -1;
        layout.iNumAnchors = static_cast<int16_t>(statuses.size());
        layout.udtAnchorXZ.Redim(layout.iNumAnchors);
        layout.udtAnchorGeom.Redim(layout.iNumAnchors);
        const PlanPoint at[] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
        state.iAnchorStatus.Redim(1, layout.iNumAnchors);
        for (int i = 1; i <= layout.iNumAnchors; ++i) {
            layout.udtAnchorXZ[i] = at[i - 1];
            layout.udtAnchorGeom[i].rAnchorDia = 1;
            state.iAnchorStatus[i] = statuses[static_cast<std::size_t>(i - 1)];
        }
        state.bConflictLimitSet = limitSet;
    }
};

// The pixel of a plan point on a square picture of `side` pixels, D = 36.
QPoint PixelOf(PlanPoint p, int side)
{
    const double perUnit = side / (1.1 * 36);
    return QPoint(static_cast<int>((p.rX + 19.8) * perUnit), static_cast<int>((19.8 - p.rZ) * perUnit));
}

TEST_F(AnchorPlanDrawing, ASquarePictureRunsFromMinusToPlusNineteenPointEightAndNamesTheDiameter)
{
    EXPECT_EQ(PlanScale({400, 400}, 36), QRectF(QPointF(-19.8, 19.8), QPointF(19.8, -19.8)));
    // A picture twice as tall as wide keeps one unit square.
    const QRectF tall = PlanScale({200, 400}, 36);
    EXPECT_NEAR(tall.bottom(), 19.8 - 2 * 39.6, 1e-9);

    Plan plan({0});
    RecordedFrame frame;
    ImageSurface picture({400, 400});
    EXPECT_EQ(DrawShaftPlan(picture, {plan.layout, plan.state, 0}, frame), 0);
    EXPECT_EQ(frame.caption, "36 in. Shaft Diameter");
    plan.layout.udtPierData.rPierDiameter = 914.4f;
    DrawShaftPlan(picture, {plan.layout, plan.state, 2}, frame);
    EXPECT_EQ(frame.caption, "914.4 mm Shaft Diameter");
}

TEST_F(AnchorPlanDrawing, StatusesColourTheAnchorsAndTheOnesOutsideTheShaftAreListed)
{
    Plan plan({kAnchorConflictsWithRebar, kAnchorOutsideCage, kAnchorOutsideShaft, kAnchorValid});
    RecordedFrame frame;
    ImageSurface picture({400, 400});
    EXPECT_EQ(DrawAnchorLayout(picture, {plan.layout, plan.state, 0}, frame), 0);
    // The number of a small anchor is printed beside it, so the centre shows the fill.
    const QColor expected[] = {plan_colour::kConflict, plan_colour::kOutside, plan_colour::kOutside,
                               plan_colour::kValid};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(picture.Image().pixelColor(PixelOf(plan.layout.udtAnchorXZ[i], 400)), expected[i - 1]) << i;
    EXPECT_TRUE(frame.legend);
    EXPECT_EQ(frame.warning, QString("( 3 )"));

    Plan unset({kAnchorConflictsWithRebar, kAnchorOutsideCage, kAnchorOutsideShaft}, false);
    DrawAnchorLayout(picture, {unset.layout, unset.state, 0}, frame);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(picture.Image().pixelColor(PixelOf(unset.layout.udtAnchorXZ[i], 400)), plan_colour::kValid) << i;
    EXPECT_FALSE(frame.warning);
}

TEST_F(AnchorPlanDrawing, AnAnchorAtFiftyFivePercentOfTheDiameterIsNotDrawn)
{
    Plan plan({kAnchorValid});
    plan.layout.udtAnchorXZ[1] = {0.55f * 36, 0};
    RecordedFrame frame;
    ImageSurface drawn({400, 400});
    DrawAnchorLayout(drawn, {plan.layout, plan.state, 0}, frame);
    ImageSurface shaftOnly({400, 400});
    DrawShaftPlan(shaftOnly, {plan.layout, plan.state, 0}, frame);
    EXPECT_EQ(drawn.Image(), shaftOnly.Image());
}

TEST_F(AnchorPlanDrawing, TheCursorReadoutRoundsHalvesToEvenAndIsBlankBelowThePlan)
{
    EXPECT_EQ(CursorReadout({2.5, -3.5}, 40), "(2, -4)");
    EXPECT_EQ(CursorReadout({0.5, 15.5}, 40), "(0, 16)");
    EXPECT_EQ(CursorReadout({0, -16.5}, 40), " ");
}

}  // namespace
}  // namespace fundara::anchors
