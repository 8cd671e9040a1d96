// The section plan of the detailing pages, sized by its picture.

#include "detailing/DetailingSection.h"

#include "DetailingFixture.h"
#include "drawing/ImageSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fundara {
namespace {

using Type = DrawnPrimitive::Type;

std::vector<DrawnPrimitive> Of(const RecordingSurface& s, Type type)
{
    std::vector<DrawnPrimitive> found;
    for (const DrawnPrimitive& p : s.Primitives())
        if (p.type == type) found.push_back(p);
    return found;
}

class DetailingSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::EnsureWidgetApplication();
        design.iNumLongBars = 8;
        design.udtLongBar = {6, 8, 1, 0.79F, 2.67F};
        design.udtTieBar = {2, 4, 0.5F, 0.2F, 0.668F};
        // The section takes the plan sketch colour, never the elevation's.
        DesignParameterRecord& params = project.udtShafts.udtShaft[1].udtDesignParams;
        params.lPlanSketchColor = params.lElevColor;
        params.lElevColor = 0x00FF00;
    }
    ProjectState project = testing::DetailingProject();
    RebarDesignRecord design;
};

TEST_F(DetailingSectionTest, ThePictureSizesTheSection)
{
    struct Case {
        double width, height;
        double side, left;  // the size that scales the section, the circle's left edge
    };
    // Square and taller pictures scale by the width; a wider one by the height, centred.
    for (const Case c : {Case{3, 3, 3, 0.075}, Case{2, 3, 2, 0.05}, Case{4, 2, 2, 1.05}}) {
        RecordingSurface s(c.width, c.height);
        ASSERT_EQ(DrawDetailingSection(s, design, project), 0);
        const std::vector<DrawnPrimitive> circles = Of(s, Type::Circle);
        ASSERT_EQ(circles.size(), 10U) << c.width;
        const double P = 0.95 * c.side;
        const double top = 0.025 * c.side;
        EXPECT_NEAR(circles[0].radius, P / 2, 1e-5);
        EXPECT_NEAR(circles[0].a.x(), c.left + P / 2, 1e-5) << c.width;
        EXPECT_NEAR(circles[0].a.y(), top + P / 2, 1e-5);
        // The first bar on the right, to scale inside the 3 in cover, the 0.5 in
        // tie and half the 1 in bar of the 36 in shaft; 0.065 of the side across.
        EXPECT_NEAR(circles[2].a.x(), c.left + P / 2 + P / 2 * (1 - 2 * 4.0 / 36), 1e-5);
        EXPECT_NEAR(circles[2].radius, 0.065 * c.side / 2, 1e-5);
        EXPECT_EQ(circles[2].fillColor, QColor(255, 0, 0));
        const std::vector<DrawnPrimitive> texts = Of(s, Type::Text);
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_NEAR(texts[0].a.x(), 0.45 * c.width, 1e-5);
        EXPECT_NEAR(texts[0].a.y(), 0.475 * c.height, 1e-5);
        EXPECT_EQ(texts[0].text, QStringLiteral("8  # 8"));
        EXPECT_EQ(texts[0].color, QColor(0, 0, 128));
    }
}

TEST_F(DetailingSectionTest, ADesignWithoutBarsShowsItsTwoCirclesOnly)
{
    design.iNumLongBars = 0;
    RecordingSurface s(3, 3);
    DrawDetailingSection(s, design, project);
    EXPECT_EQ(Of(s, Type::Circle).size(), 2U);
    EXPECT_TRUE(Of(s, Type::Text).empty());
}

}  // namespace
}  // namespace fundara
