#include "PreviewFixtures.h"
#include "TestApplication.h"
#include "drawing/ImageSurface.h"
#include "drawing/ShaftPreview.h"
#include "model/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fundara {
namespace {

using Type = DrawnPrimitive::Type;

const QColor kConcrete(225, 225, 225);
const QColor kWater(195, 195, 255);

class ShaftPreviewTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    float Draw(RecordingSurface& surface, ShaftPreviewGeometry& g, const ProjectState& project)
    {
        return DrawShaftPreview(surface, g, true, project, messages);
    }

    static const DrawnPrimitive* FirstFilled(const RecordingSurface& surface, const QColor& colour)
    {
        const auto& drawn = surface.Primitives();
        const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const DrawnPrimitive& p) {
            return p.type == Type::FilledBox && p.color == colour;
        });
        return found == drawn.end() ? nullptr : &*found;
    }

    static bool HasText(const RecordingSurface& surface, const QString& start)
    {
        const auto& drawn = surface.Primitives();
        return std::any_of(drawn.begin(), drawn.end(),
                           [&](const DrawnPrimitive& p) { return p.type == Type::Text && p.text.startsWith(start); });
    }

    ScriptedMessageService messages;
    ProjectState project = test::OneDesignProject();
};

TEST_F(ShaftPreviewTest, StraightShaftOnAFourInchSquare)
{
    // T = 20 > Db = 3, so s = 0.9 * 4 / 20 = 0.18 in per ft; the shaft is
    // 0.54 in wide and 3.6 in high, centred, from y 0.2 to 3.8.
    RecordingSurface surface(4, 4);
    ShaftPreviewGeometry g{3, 3, 20, 0, 0, 0, 100, 0, 0};
    EXPECT_FLOAT_EQ(Draw(surface, g, project), 3.6F);
    const DrawnPrimitive* shaft = FirstFilled(surface, kConcrete);
    ASSERT_NE(shaft, nullptr);
    EXPECT_NEAR(shaft->a.x(), 2 - 0.27, 1e-5);
    EXPECT_NEAR(shaft->b.x(), 2 + 0.27, 1e-5);
    EXPECT_NEAR(shaft->a.y(), 0.2, 1e-5);
    EXPECT_NEAR(shaft->b.y(), 3.8, 1e-5);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ShaftPreviewTest, NothingToDrawLeavesThePictureAlone)
{
    for (ShaftPreviewGeometry g : {ShaftPreviewGeometry{0, 3, 20, 0, 0, 0, 0, 0, 0},
                                   ShaftPreviewGeometry{3, 3, 0, 2, 0, 0, 0, 0, 0}}) {
        RecordingSurface surface(4, 4);
        EXPECT_EQ(Draw(surface, g, project), 0);
        EXPECT_TRUE(surface.Primitives().empty());  // not even cleared
    }
}

TEST_F(ShaftPreviewTest, SmallBellIsRaisedToTheShaftDiameter)
{
    RecordingSurface surface(4, 4);
    ShaftPreviewGeometry g{3, 2, 18, 2, 0, 0, 100, 0, 0};
    Draw(surface, g, project);
    EXPECT_FLOAT_EQ(g.Db, 3);
    // No bell: the shaft outline is three lines, not a box.
    const auto& drawn = surface.Primitives();
    EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const DrawnPrimitive& p) { return p.type == Type::Box; }));
}

TEST_F(ShaftPreviewTest, WideBellSetsTheScale)
{
    RecordingSurface surface(4, 4);
    ShaftPreviewGeometry g{10, 30, 15, 5, 0, 0, 100, 0, 0};
    EXPECT_FLOAT_EQ(Draw(surface, g, project), 3.6F);
    const DrawnPrimitive* shaft = FirstFilled(surface, kConcrete);
    ASSERT_NE(shaft, nullptr);
    EXPECT_NEAR(shaft->b.x() - shaft->a.x(), 10 * 3.6 / 30, 1e-5);
}

TEST_F(ShaftPreviewTest, WaterTableBandAndText)
{
    struct Case {
        float zone;
        float water;
        bool band;
        bool text;
    };
    const Case cases[] = {
        {4, 5, true, false},    // 5 <= 1.5 * 4: band from the water table, no text
        {2, 5, true, true},
        {0, 25, false, false},  // deeper than the shaft reaches
    };
    for (const Case& c : cases) {
        RecordingSurface surface(4, 4);
        ShaftPreviewGeometry g{3, 3, 20, 0, c.zone, 0, c.water, 0, 0};
        Draw(surface, g, project);
        const DrawnPrimitive* water = FirstFilled(surface, kWater);
        EXPECT_EQ(water != nullptr, c.band) << c.zone << " " << c.water;
        if (water) {
            EXPECT_NEAR(water->a.y(), 0.2 + 0.18 * c.water, 1e-5);
        }
        EXPECT_EQ(HasText(surface, QStringLiteral("Water Table Below Grade = ")), c.text);
    }
}

TEST_F(ShaftPreviewTest, PrinterDrawsWhiteWithCaptions)
{
    RecordingSurface printer(4, 4, SurfaceKind::Printer);
    ShaftPreviewGeometry g{3, 6, 16, 4, 2, 0, 5, 0, 0};
    DrawShaftPreview(printer, g, true, test::OneDesignProject(2), messages);
    const auto& drawn = printer.Primitives();
    EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const DrawnPrimitive& p) {
        return p.type == Type::FilledBox && p.color != QColor(Qt::white);
    }));
    EXPECT_TRUE(HasText(printer, QStringLiteral("All dimensions in Meters")));
    EXPECT_TRUE(HasText(printer, QStringLiteral(" 3 ")));  // the shaft diameter
    EXPECT_TRUE(HasText(printer, QStringLiteral(" 6 ")));  // the bell diameter
    EXPECT_EQ(drawn.front().type, Type::FilledBox);  // the printer page is not cleared
}

TEST_F(ShaftPreviewTest, CasingSwitchThinsTheOutlineAndDrawsBarsOnlyWithALength)
{
    const ProjectState cased = test::OneDesignProject(0, true);
    for (const float casingLength : {0.0F, 8.0F}) {
        RecordingSurface surface(4, 4);
        ShaftPreviewGeometry g{3, 3, 20, 0, 0, 0, 100, 0, casingLength};
        DrawShaftPreview(surface, g, false, cased, messages);
        const auto& drawn = surface.Primitives();
        const auto bars = std::count_if(drawn.begin(), drawn.end(), [](const DrawnPrimitive& p) {
            return p.type == Type::FilledBox && p.color == QColor(0, 0, 255);
        });
        EXPECT_EQ(bars, casingLength > 0 ? 2 : 0);
        const DrawnPrimitive* shaft = FirstFilled(surface, kConcrete);
        ASSERT_NE(shaft, nullptr);
        EXPECT_EQ(shaft->width, 3);
    }
}

TEST_F(ShaftPreviewTest, AboveGradeLabelsTheGradeAndTheLengthBelowTheZone)
{
    RecordingSurface surface(4, 4);
    ShaftPreviewGeometry g{3, 3, 20, 0, 2, 3, 100, 101.5F, 0};
    Draw(surface, g, project);
    EXPECT_TRUE(HasText(surface, QStringLiteral("Grade Elev. 101.5")));
    EXPECT_TRUE(HasText(surface, QStringLiteral(" 15 ")));  // 20 - 2 - 3 below the zone
    EXPECT_TRUE(HasText(surface, QStringLiteral("Neglected Soil")));
}

// The length below the zone is labelled halfway down its dimension line,
// below grade and the zone: with the top 3 ft above grade, and with it 30 ft
// above grade over 20.5 ft of embedment, where the shaft's middle lies above
// grade.
TEST_F(ShaftPreviewTest, TheLengthBelowTheZoneIsLabelledBelowGrade)
{
    struct Case { float length, zone, above; const char* label; };
    for (const Case& c : {Case{20, 2, 3, " 15 "}, Case{50.5F, 0, 30, " 20.5 "}, Case{50.5F, 4, 30, " 16.5 "}}) {
        RecordingSurface surface(4, 4);
        ShaftPreviewGeometry g{3, 3, c.length, 0, c.zone, c.above, 100, 100, 0};
        ASSERT_FLOAT_EQ(Draw(surface, g, project), 3.6F);
        const double perFoot = 3.6 / c.length;
        const double zoneBottom = 0.2 + (c.above + c.zone) * perFoot;
        const DrawnPrimitive* label = surface.FindText(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_NEAR(label->a.y(), (zoneBottom + 3.8) / 2, 1e-6) << c.label;
    }
}

TEST_F(ShaftPreviewTest, AValueTooLargeToDrawIsReportedOnce)
{
    RecordingSurface surface(4, 4);
    ShaftPreviewGeometry g{3, 3, 3e38F, 3e38F, 0, 0, 0, 0, 0};
    Draw(surface, g, project);
    ASSERT_EQ(messages.Messages().size(), 1U);
    EXPECT_EQ(messages.Messages()[0].text, "One or more of the values entered is invalid.\nPlease enter a valid value.");
}

}  // namespace
}  // namespace fundara
