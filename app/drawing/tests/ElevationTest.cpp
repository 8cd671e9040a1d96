#include "PreviewFixtures.h"
#include "TestApplication.h"
#include "drawing/DisplayImage.h"
#include "drawing/ImageSurface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fundara {
namespace {

using Type = DrawnPrimitive::Type;

// A shaft drawn 1 in wide and 10 in high from (3, 1) on a sheet in inches.
struct Drawn {
    float x0 = 3, y0 = 1, W = 1, H = 10, D = 1, bell = 0;
    int16_t broken = 0;
    float cage = 10;
    int16_t casing = 0;
    float casingLength = 0, grade = 0;
};

class ElevationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        image.PierHeight = 30;
        image.RebarCageLength = 30;
        image.LongBarText = "8 - #8 BARS";
        image.TieBarText = "#4 TIES @ 12\"";
        image.RebCoverText = "3\" CLR";
        image.TopOfConcElevation = 100;
    }

    int16_t Draw(RecordingSurface& sheet, const Drawn& d)
    {
        sheet.SetScaleMode(kScaleInches);
        return image.DrawElevation(sheet, d.x0, d.y0, d.W, d.H, d.D, d.bell, d.broken, d.cage, d.casing,
                                   d.casingLength, d.grade, project);
    }

    static std::vector<std::pair<double, double>> CasingStrokes(const RecordingSurface& sheet)
    {
        std::vector<std::pair<double, double>> strokes;
        for (const DrawnPrimitive& p : sheet.Primitives())
            if (p.type == Type::FilledBox && p.color == QColor(0, 0, 255)) strokes.emplace_back(p.a.y(), p.b.y());
        return strokes;
    }

    static const DrawnPrimitive* Text(const RecordingSurface& sheet, const QString& text)
    {
        for (const DrawnPrimitive& p : sheet.Primitives())
            if (p.type == Type::Text && p.text == text) return &p;
        return nullptr;
    }

    // Wide black strokes (width 4 on screen): the cage bars on the bar lines
    // 0.15 D inside the shaft edges, or the ties across the shaft.
    static std::vector<const DrawnPrimitive*> Strokes(const RecordingSurface& sheet, bool bars)
    {
        std::vector<const DrawnPrimitive*> found;
        for (const DrawnPrimitive& p : sheet.Primitives()) {
            if (p.type != Type::Line || p.width != 4 || p.color != QColor(Qt::black)) continue;
            const bool onBarLine = p.a.x() == p.b.x() && (std::abs(p.a.x() - 3.15) < 1e-6 || std::abs(p.a.x() - 3.85) < 1e-6);
            if (bars ? onBarLine : p.a.y() == p.b.y()) found.push_back(&p);
        }
        return found;
    }

    clsDisplayImage image;
    ProjectState project = test::OneDesignProject();
};

// The tie text reads upwards beside the tie dimension: its letters, one line
// of the sketch's 8 points deep to the right of where it starts, stop short
// of the tie dimension line (the vertical line right of the shaft that spans
// the text's start).
TEST_F(ElevationTest, TheTieTextStandsBesideItsDimensionLine)
{
    image.TieBarText = "21 # 3 @ 14\" o.c.";
    RecordingSurface sheet(11, 12);
    sheet.SetFontName(QStringLiteral("Times New Roman"));
    sheet.SetFontSize(8);
    ASSERT_EQ(Draw(sheet, Drawn{}), 0);
    const DrawnPrimitive* text = nullptr;
    for (const DrawnPrimitive& p : sheet.Primitives())
        if (p.type == Type::VerticalText) text = &p;
    ASSERT_NE(text, nullptr);
    sheet.SetFontName(text->font.family());
    sheet.SetFontSize(text->font.pointSizeF());
    const double left = text->a.x(), right = left + sheet.TextHeight(text->text);
    int beside = 0;
    for (const DrawnPrimitive& p : sheet.Primitives()) {
        if (p.type != Type::Line || p.a.x() != p.b.x() || p.a.x() <= 4) continue;  // verticals right of the shaft
        const double top = std::min(p.a.y(), p.b.y()), bottom = std::max(p.a.y(), p.b.y());
        if (bottom - top < 1 || top > text->a.y() || bottom < text->a.y()) continue;
        EXPECT_FALSE(left - 1e-9 < p.a.x() && p.a.x() < right + 1e-9) << "line at " << p.a.x();
        beside += p.a.x() > right ? 1 : 0;
    }
    EXPECT_GE(beside, 1);  // the dimension line is there, right of the text
}

TEST_F(ElevationTest, CasingStrokesFollowTheBreak)
{
    struct Case {
        int16_t broken;
        float casingLength, cage;
        std::vector<std::pair<double, double>> strokes;  // each drawn on both sides
    };
    // H 10 from y0 1: the break runs from 5.5 to 6.5; the ground 1 below the top.
    const Case cases[] = {
        {0, 4, 10, {{2, 6}}},
        {0, 15, 10, {{2, 17}}},                // longer than the shaft: runs below it
        {-1, 10, 3, {{2, 5.5}, {6.5, 11}}},    // exactly hB: down to the bottom
        {-1, 8, 3, {{2, 5.5}, {6.5, 10}}},     // shorter: 0.35 H below the break
        {-1, 2, 3, {{2, 5.5}}},                // not longer than the cage: above only
        {-1, 15, 3, {{2, 5.5}}},               // longer than the shaft: above only
    };
    for (const Case& c : cases) {
        RecordingSurface sheet(11, 14);
        Drawn d;
        d.broken = c.broken;
        d.casing = -1;
        d.casingLength = c.casingLength;
        d.cage = c.cage;
        d.grade = 1;
        ASSERT_EQ(Draw(sheet, d), 0);
        const auto strokes = CasingStrokes(sheet);
        ASSERT_EQ(strokes.size(), 2 * c.strokes.size()) << c.casingLength;
        for (size_t i = 0; i < c.strokes.size(); ++i) {
            EXPECT_NEAR(strokes[2 * i].first, c.strokes[i].first, 1e-5);
            EXPECT_NEAR(strokes[2 * i].second, c.strokes[i].second, 1e-5);
        }
    }
}

TEST_F(ElevationTest, BrokenShortCageEndsAboveTheBottomTie)
{
    // Bars below the break end at y0 + 0.844 H; the bottom tie sits at y0 + 0.8 H - 1.5 c.
    image.RebarCageLength = 20;
    RecordingSurface sheet(11, 14);
    Drawn d;
    d.broken = -1;
    d.cage = 6;
    Draw(sheet, d);
    const auto bars = Strokes(sheet, true);
    ASSERT_EQ(bars.size(), 4U);
    EXPECT_NEAR(bars[3]->b.y(), 1 + 8.44, 1e-5);
    const auto ties = Strokes(sheet, false);
    ASSERT_FALSE(ties.empty());
    const double c = 0.15;
    EXPECT_TRUE(std::any_of(ties.begin(), ties.end(), [&](const DrawnPrimitive* t) {
        return std::abs(t->a.y() - (1 + 8 - 1.5 * c)) < 1e-5;
    }));
}

TEST_F(ElevationTest, DimensionColumnsMoveOutForACasing)
{
    struct Case {
        int16_t casing;
        float cageLength;  // real; 30 is the full height
        double k1, k3;
    };
    const Case cases[] = {{0, 30, 0.7, 0}, {-1, 20, 1.0, 0.4}, {-1, 30, 1.0, 0.6}};
    for (const Case& c : cases) {
        image.RebarCageLength = c.cageLength;
        RecordingSurface sheet(11, 14);
        Drawn d;
        d.casing = c.casing;
        d.casingLength = 4;
        d.grade = 1;
        d.cage = c.cageLength / 3;
        Draw(sheet, d);
        // The top extension line runs from x0 - 0.05 W to x0 - k1 D.
        const auto& drawn = sheet.Primitives();
        const auto top = std::find_if(drawn.begin(), drawn.end(), [](const DrawnPrimitive& p) {
            return p.type == Type::Line && p.width == 1 && p.a == QPointF(3 - 0.05, 1);
        });
        ASSERT_NE(top, drawn.end());
        EXPECT_NEAR(top->b.x(), 3 - c.k1, 1e-6);
        const DrawnPrimitive* height = Text(sheet, QStringLiteral("30"));
        ASSERT_NE(height, nullptr);
        EXPECT_NEAR(height->a.x(), 3 - c.k1 + 0.05 - 0.2, 1e-6);
        const DrawnPrimitive* lengthLabel = Text(sheet, QStringLiteral("LONG"));
        EXPECT_EQ(lengthLabel != nullptr, c.casing != 0);
        if (lengthLabel) {
            // In the casing's column, or left of it where the column is too
            // narrow for the label.
            EXPECT_LE(lengthLabel->a.x(), 3 - c.k3 + 1e-6);
            EXPECT_GT(lengthLabel->a.x(), 3 - c.k1);
        }
    }
}

TEST_F(ElevationTest, NoBellKeepsTheOverallWidthForTheOffsets)
{
    RecordingSurface sheet(11, 14);
    Drawn d;
    d.W = 2;  // wider than the shaft, but no bell height
    Draw(sheet, d);
    EXPECT_EQ(std::count_if(sheet.Primitives().begin(), sheet.Primitives().end(),
                            [](const DrawnPrimitive& p) { return p.type == Type::Box; }),
              1);
    // The extension lines start 0.05 W = 0.1 in left of the shaft.
    EXPECT_TRUE(std::any_of(sheet.Primitives().begin(), sheet.Primitives().end(),
                            [](const DrawnPrimitive& p) { return p.a == QPointF(3 - 0.1, 1); }));
}

TEST_F(ElevationTest, CageDimensionOnlyWhenTheCageIsShorterToOneDecimal)
{
    struct Case {
        float cage, pier;
        bool dimension;
    };
    for (const Case c : {Case{12.34F, 12.30F, false}, Case{12.26F, 12.40F, true}, Case{0, 12.4F, false}}) {
        image.RebarCageLength = c.cage;
        image.PierHeight = c.pier;
        RecordingSurface sheet(11, 14);
        Draw(sheet, Drawn{});
        const bool labelled = Text(sheet, QString::number(c.cage, 'f', 6).left(5)) != nullptr;
        EXPECT_EQ(labelled, c.dimension) << c.cage;
    }
}

TEST_F(ElevationTest, AnchorBoltsAsBarsStandAboveTheTopAndWrapTheirText)
{
    project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    image.LongBarText = "8 - 1 1/4 in ANCHOR BOLTS SERVE AS THE LONGITUDINAL BARS";
    image.TieBarText.clear();
    RecordingSurface sheet(11, 14);
    Draw(sheet, Drawn{});
    const auto bars = Strokes(sheet, true);
    ASSERT_GE(bars.size(), 2U);
    EXPECT_NEAR(bars[0]->a.y(), 1 - 0.15, 1e-6);  // c above the top
    size_t lines = 0;
    for (const DrawnPrimitive& p : sheet.Primitives())
        if (p.type == Type::Text && p.text.contains(QStringLiteral("ANCHOR")) + p.text.contains(QStringLiteral("BARS")))
            ++lines;
    EXPECT_GE(lines, 2U);
    EXPECT_TRUE(Strokes(sheet, false).empty());  // no ties
    EXPECT_EQ(Text(sheet, QString::fromStdString(image.RebCoverText)), nullptr);
}

TEST_F(ElevationTest, SteelCaissonHasWallsAndItsLabelButNoCage)
{
    project.iShaftType = 2;
    RecordingSurface sheet(11, 14);
    Draw(sheet, Drawn{});
    EXPECT_NE(Text(sheet, QStringLiteral("Steel Caisson")), nullptr);
    EXPECT_NE(Text(sheet, QStringLiteral("TOC El. 100")), nullptr);
    EXPECT_TRUE(Strokes(sheet, true).empty());
    EXPECT_EQ(Text(sheet, QStringLiteral("EQ SPACED")), nullptr);
}

TEST_F(ElevationTest, UnknownOutputUnitsDrawNothing)
{
    project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = 5;
    RecordingSurface sheet(11, 14);
    EXPECT_EQ(Draw(sheet, Drawn{}), -1);
    EXPECT_TRUE(sheet.Primitives().empty());
}

// A metric elevation is given its lengths in millimetres and writes them as
// given: scaled again, a length rounded in metres read 7320 for 7315.
TEST_F(ElevationTest, MetricLengthsAreWrittenAsGiven)
{
    project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = 2;
    image.PierHeight = 7315;
    image.RebarCageLength = 6096;
    RecordingSurface sheet(11, 14);
    Draw(sheet, Drawn{});
    EXPECT_NE(Text(sheet, QStringLiteral("7315")), nullptr);
    EXPECT_NE(Text(sheet, QStringLiteral("6096")), nullptr);
}

}  // namespace
}  // namespace fundara
