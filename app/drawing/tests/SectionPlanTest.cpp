#include "PreviewFixtures.h"
#include "TestApplication.h"
#include "drawing/BgrColor.h"
#include "drawing/ImageSurface.h"
#include "drawing/SectionPlan.h"

#include <gtest/gtest.h>

#include <utility>

namespace fundara {
namespace {

using Type = DrawnPrimitive::Type;

class SectionPlanTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    // D 2 at (1, 1), bars inset 0.2, bar 0.1: the cage circle is 1.6 across.
    static SectionPlanView View()
    {
        SectionPlanView v;
        v.diameter = 2;
        v.left = 1;
        v.top = 1;
        v.inset = 0.2F;
        v.barDiameter = 0.1F;
        v.fillColor = Bgr(255, 0, 0);
        return v;
    }

    static std::vector<DrawnPrimitive> Of(const RecordingSurface& s, Type type)
    {
        std::vector<DrawnPrimitive> found;
        for (const DrawnPrimitive& p : s.Primitives())
            if (p.type == type) found.push_back(p);
        return found;
    }

    ProjectState project = test::OneDesignProject();
    RebarDesignRecord design;
};

TEST_F(SectionPlanTest, FourBarsOnTheCageCircleInsideTheTieRing)
{
    struct Case {
        int16_t orientation;
        double firstAngle;
    };
    for (const Case c : {Case{0, 0.0}, Case{1, 0.785398}}) {
        RecordingSurface s(5, 5);
        s.SetScaleMode(kScaleInches);
        design.iNumLongBars = 4;
        design.iBarOrientation = c.orientation;
        SectionPlanView v = View();
        ASSERT_EQ(DrawSectionPlan(s, v, design, project), 0);
        const std::vector<DrawnPrimitive> circles = Of(s, Type::Circle);
        ASSERT_EQ(circles.size(), 6U);
        EXPECT_DOUBLE_EQ(circles[0].radius, 1.0);
        EXPECT_NEAR(circles[1].radius, 1.652 / 2, 1e-6);
        EXPECT_EQ(circles[1].width, 4);
        // Right, bottom, left, top (y grows downwards), or each 45 degrees on.
        for (int i = 0; i < 4; ++i) {
            const double angle = c.firstAngle + i * 6.28318 / 4;
            EXPECT_NEAR(circles[2 + i].a.x(), 2 + 0.8 * std::cos(angle), 1e-5) << i;
            EXPECT_NEAR(circles[2 + i].a.y(), 2 + 0.8 * std::sin(angle), 1e-5) << i;
            EXPECT_NEAR(circles[2 + i].radius, 0.05, 1e-7);
            EXPECT_EQ(circles[2 + i].fillStyle, kFillSolid);
            EXPECT_EQ(circles[2 + i].fillColor, QColor(255, 0, 0));
        }
        EXPECT_NEAR(circles[3].a.y(), c.orientation == 0 ? 2.8 : 2 + 0.8 * std::sin(3 * 0.785398), 1e-5);
    }
}

// A 1.2 m shaft, 50 mm cover, 35 mm bars: the bars lie to scale inside the
// design's tie, at 600 - 50 - 14 - 17.5 = 518.5 mm with a 14 mm tie and at
// 502.5 mm with a 30 mm one, of the drawn radius 1 for 600 mm.
TEST_F(SectionPlanTest, TheBarsLieInsideTheDesignsOwnTie)
{
    project.udtShaftsSI.udtShaft.Redim(0, 1);
    ShaftRecord& si = project.udtShaftsSI.udtShaft[1];
    si.rShaftDia = 1.2F;
    si.udtDesignParams.rConcCover = 0.05F;
    si.udtDesignParams.iOutUnits = 2;  // SI: bars in mm
    design.iNumLongBars = 6;
    design.udtLongBar.rDiameter = 35;
    for (const auto& [tie, radius] : {std::pair{14.0F, 518.5 / 600}, std::pair{30.0F, 502.5 / 600}}) {
        design.udtTieBar.rDiameter = tie;
        RecordingSurface s(5, 5);
        s.SetScaleMode(kScaleInches);
        SectionPlanView v = View();
        ASSERT_EQ(DrawSectionPlan(s, v, design, project), 0);
        const std::vector<DrawnPrimitive> circles = Of(s, Type::Circle);
        ASSERT_EQ(circles.size(), 8U);
        EXPECT_NEAR(circles[2].a.x() - 2, radius, 1e-5) << tie;
    }
}

TEST_F(SectionPlanTest, NoBarsDrawsTheTwoCirclesAndNoSizeDrawsNothing)
{
    RecordingSurface s(5, 5);
    s.SetScaleMode(kScaleInches);
    SectionPlanView v = View();
    DrawSectionPlan(s, v, design, project);
    EXPECT_EQ(Of(s, Type::Circle).size(), 2U);

    s.ForgetPrimitives();
    v.diameter = 0;
    design.iNumLongBars = 8;
    EXPECT_EQ(DrawSectionPlan(s, v, design, project), -1);
    EXPECT_TRUE(s.Primitives().empty());
}

// The bar label in the output units' words ("#" for an English bar, "mm"
// for a metric one), and anchors serving as bars with their diameter at the
// design's two decimals, one read in inches from 20 mm as well.
TEST_F(SectionPlanTest, BarTextAndAnchorBoltText)
{
    DesignParameterRecord& params = project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams;
    params.iDecimalDisplay = 2;
    RecordingSurface s(5, 5);
    s.SetScaleMode(kScaleInches);
    SectionPlanView v = View();
    v.barText = true;
    v.textX = 2;
    v.textY = 2;
    struct BarCase { int16_t outputUnits, count, size; const char* label; };
    for (const BarCase& c : {BarCase{0, 12, 8, "12  # 8"}, BarCase{2, 6, 35, "6 - 35mm"}, BarCase{1, 6, 35, "6 - 35mm"}}) {
        params.iOutUnits = c.outputUnits;
        design.iNumLongBars = c.count;
        design.udtLongBar.iSize = c.size;
        design.udtLongBar.rDiameter = 1.25F;
        s.ForgetPrimitives();
        DrawSectionPlan(s, v, design, project);
        const std::vector<DrawnPrimitive> texts = Of(s, Type::Text);
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_EQ(texts[0].text, QString::fromLatin1(c.label));
        EXPECT_TRUE(texts[0].font.bold());
    }

    params.iOutUnits = 0;
    project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    design.iNumLongBars = 8;
    struct AnchorCase { float diameter; const char* label; };
    for (const AnchorCase& c : {AnchorCase{1.25F, "8 - 1.25 in dia."}, AnchorCase{20 / 25.4F, "8 - 0.79 in dia."}}) {
        design.udtLongBar.rDiameter = c.diameter;
        s.ForgetPrimitives();
        DrawSectionPlan(s, v, design, project);
        const std::vector<DrawnPrimitive> texts = Of(s, Type::Text);
        ASSERT_EQ(texts.size(), 2U);
        EXPECT_EQ(texts[0].text, QString::fromLatin1(c.label));
        EXPECT_EQ(texts[1].text, QStringLiteral("Anchor Bolts"));
        EXPECT_NEAR(texts[0].a.x(), 2 - 0.15 * 1.6, 1e-6);
        EXPECT_LT(texts[0].a.y(), 2);
        EXPECT_GT(texts[1].a.y(), 2);
    }
}

TEST_F(SectionPlanTest, CaptionCentredUnderTheCircleOrFromNearTheCentre)
{
    design.iNumLongBars = 4;
    for (const float D : {2.0F, 0.2F}) {
        RecordingSurface s(5, 5);
        s.SetScaleMode(kScaleInches);
        s.SetFontSize(8);
        const double width = s.TextWidth(QStringLiteral("SECT A-A"));
        SectionPlanView v = View();
        v.diameter = D;
        v.caption = true;
        v.textColor = Bgr(0, 0, 255);
        DrawSectionPlan(s, v, design, project);
        const std::vector<DrawnPrimitive> texts = Of(s, Type::Text);
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_EQ(texts[0].text, QStringLiteral("SECT A-A"));
        const double expectedX = D > width ? 1 + (D - width) / 2 : 1 + D / 2 - 0.0175 * D;
        EXPECT_NEAR(texts[0].a.x(), expectedX, 1e-6) << D;
        EXPECT_NEAR(texts[0].a.y(), 1 + D / 2 + 0.6 * D, 1e-6);
        EXPECT_EQ(v.textSize, 10);
        EXPECT_EQ(v.textColor, Bgr(0, 0, 0));
    }
}

}  // namespace
}  // namespace fundara
