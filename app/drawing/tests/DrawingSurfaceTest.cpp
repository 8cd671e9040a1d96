/*
 * Checks the drawing surfaces in two ways: a recording surface is judged by its list of
 * primitives, its scale and its current point, an image surface by the darkness of its pixels.
 * Sizes given to a recording surface are inches, while coordinates start out in pixels until a
 * test picks another scale mode. The two text helpers are checked last, the wrapping one by the
 * text primitives it leaves on a page.
 */
#include "TestApplication.h"
#include "drawing/ImageSurface.h"
#include "drawing/Primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace fundara {
namespace {

// Qt needs an application object before fonts can be measured, so it is ensured ahead of each test
// body.
class DrawingSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }
};

TEST_F(DrawingSurfaceTest, ScaleModesMeasureTheSameArea)
{
    RecordingSurface surface(6, 4);
    EXPECT_DOUBLE_EQ(surface.ScaleWidth(), 576);  // pixels at 96 an inch
    surface.SetScaleMode(kScaleInches);
    EXPECT_DOUBLE_EQ(surface.ScaleWidth(), 6);
    EXPECT_DOUBLE_EQ(surface.ScaleHeight(), 4);
    // A custom scale relabels the same 6 by 4 in area, so a unit across is now 6/11 in and a unit
    // down 4/8.5 in.
    surface.Scale(0, 0, 11, 8.5);
    EXPECT_DOUBLE_EQ(surface.ScaleWidth(), 11);
    EXPECT_DOUBLE_EQ(surface.ScaleHeight(), 8.5);
}

// What a line leaves on its image: its thickness across x = 0.5 in, and the
// dark runs along its middle from 0.1 in to 0.9 in, in millimetres.
struct LineOnImage {
    double thicknessMm = 0;
    std::vector<double> runsMm;
};

// Counts dark pixels and converts them to millimetres. The image must be at least 0.9 in wide and
// contain middleRow, since pixels are read without a bounds check.
LineOnImage Measure(const QImage& image, int dotsPerInch, int middleRow)
{
    const double mmPerDot = 25.4 / dotsPerInch;
    // Mid grey is the limit, so a softened edge pixel counts only when it is more than half dark.
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    LineOnImage line;
    int across = 0;
    for (int y = 0; y < image.height(); ++y) across += dark(dotsPerInch / 2, y) ? 1 : 0;
    line.thicknessMm = across * mmPerDot;
    int run = 0;
    for (int x = dotsPerInch / 10; x < dotsPerInch * 9 / 10; ++x) {
        if (dark(x, middleRow)) {
            ++run;
        } else if (run > 0) {
            // A run is stored only once a light pixel ends it. One still open at 0.9 in is
            // dropped, as its full length is unknown, and an unbroken line therefore yields no
            // runs.
            line.runsMm.push_back(run * mmPerDot);
            run = 0;
        }
    }
    return line;
}

// A pen given in millimetres is as wide, and a dash-dot line as dashed, on a
// 96-dpi screen as on a 1200-dpi printer page; in dots it printed a hairline
// and dashes of a few dots that read as a solid line.
TEST_F(DrawingSurfaceTest, PensAndDashesInMillimetresOnEveryResolution)
{
    for (const int dpi : {96, 1200}) {
        // One inch wide and a quarter inch high, so the line at 0.125 in falls on row dpi / 8: 12
        // at 96 dpi, 150 at 1200.
        ImageSurface solid(QSize(dpi, dpi / 4), Qt::white, dpi);
        solid.SetScaleMode(kScaleInches);
        solid.SetPenUnits(0.25, 0.75);
        // Width 4 at 0.25 mm a unit gives the 1.0 mm expected below, within about one dot.
        solid.SetDrawWidth(4);
        solid.Line({0, 0.125}, {1, 0.125});
        EXPECT_NEAR(Measure(solid.Image(), dpi, dpi / 8).thicknessMm, 1.0, 25.4 / dpi + 0.01) << dpi;

        ImageSurface centreLine(QSize(dpi, dpi / 4), Qt::white, dpi);
        centreLine.SetScaleMode(kScaleInches);
        centreLine.SetPenUnits(0.25, 0.75);
        centreLine.SetDrawStyle(kDrawDashDot);
        centreLine.Line({0, 0.125}, {1, 0.125});
        const LineOnImage dashed = Measure(centreLine.Image(), dpi, dpi / 8);
        // 3 mm dashes and 0.75 mm dots, 1.5 mm apart: a long and a short run each 6.75 mm.
        ASSERT_GE(dashed.runsMm.size(), 4u) << dpi;
        const double longest = *std::max_element(dashed.runsMm.begin(), dashed.runsMm.end());
        // The first run is skipped because the scan may start inside a dash and cut it short,
        // which would pass for a dot. The size check above keeps begin() + 1 valid.
        const double shortest = *std::min_element(dashed.runsMm.begin() + 1, dashed.runsMm.end());
        // Either end of a run can be off by a dot, hence two dots of tolerance: about 0.53 mm at
        // 96 dpi, 0.04 mm at 1200.
        EXPECT_NEAR(longest, 3.0, 2 * 25.4 / dpi + 0.05) << dpi;
        EXPECT_NEAR(shortest, 0.75, 2 * 25.4 / dpi + 0.05) << dpi;
    }
}

TEST_F(DrawingSurfaceTest, NonFiniteCoordinatesDrawNothing)
{
    RecordingSurface surface(2, 2);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(surface.Line({0, 0}, {nan, 1}));
    EXPECT_FALSE(surface.Circle({1, 1}, std::numeric_limits<double>::infinity()));
    // 1e300 is finite, yet it must be refused as well.
    EXPECT_FALSE(surface.Box({0, 0}, {1e300, 1}));
    EXPECT_TRUE(surface.Primitives().empty());
    EXPECT_TRUE(surface.Line({0, 0}, {5, 5}));
    // A count of one shows that the refused calls recorded nothing and did not stop later drawing.
    EXPECT_EQ(surface.Primitives().size(), 1U);
}

TEST_F(DrawingSurfaceTest, PrintMovesToTheLeftEdgeOfTheNextLine)
{
    RecordingSurface surface(3, 3);
    surface.SetScaleMode(kScaleInches);
    surface.SetCurrentX(1.5);
    surface.SetCurrentY(0.5);
    surface.Print(QStringLiteral("12.50"));
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
    EXPECT_NEAR(surface.CurrentY(), 0.5 + surface.TextHeight(QStringLiteral("12.50")), 1e-12);
    ASSERT_EQ(surface.Primitives().size(), 1U);
    // The text is recorded where the current point stood before Print moved it.
    EXPECT_EQ(surface.Primitives()[0].a, QPointF(1.5, 0.5));
}

TEST_F(DrawingSurfaceTest, ArcsRunCounterClockwiseAsTheEyeSeesThem)
{
    // A quarter arc from 0 to pi/2 lies above and to the right of its centre
    // on a y-down surface.
    ImageSurface surface(QSize(200, 200));
    surface.SetDrawWidth(3);
    surface.Circle({100, 100}, 60, Qt::black, 0.0, std::numbers::pi / 2);
    // At 45 degrees the offset is 60 / 1.414 = 42.4, rounded to 42. That point is 59.4 from the
    // centre, still under the 3-wide pen.
    const int d = static_cast<int>(std::lround(60 / std::sqrt(2.0)));
    EXPECT_LT(surface.Image().pixelColor(100 + d, 100 - d).lightness(), 128);
    // This pixel would be dark if the arc ran clockwise, the next one if it swept past pi/2.
    EXPECT_GT(surface.Image().pixelColor(100 + d, 100 + d).lightness(), 200);
    EXPECT_GT(surface.Image().pixelColor(100 - d, 100 - d).lightness(), 200);
}

TEST_F(DrawingSurfaceTest, ClearResetsTheCurrentPoint)
{
    RecordingSurface surface(2, 2);
    surface.Line({10, 10}, {20, 30});
    surface.Cls();
    EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(surface.CurrentY(), 0);
}

TEST_F(DrawingSurfaceTest, SplitTextKeepsTheWordsAndAlwaysOneLine)
{
    struct Case {
        QString text;
        std::vector<QString> pieces;
    };
    // Leading, trailing and repeated blanks give no pieces, but a text without words still gives
    // one empty piece.
    const Case cases[] = {
        {QStringLiteral("4 #9 BARS EQ"), {"4", "#9", "BARS", "EQ"}},
        {QStringLiteral("  4  #9 "), {"4", "#9"}},
        {QString(), {QString()}},
        {QStringLiteral("   "), {QString()}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitText(c.text, QStringLiteral(" ")), c.pieces) << c.text.toStdString();
}

TEST_F(DrawingSurfaceTest, PrintTextLinesWrapsWhereTheNextWordWouldPassTheWidth)
{
    RecordingSurface measure(6, 4);
    measure.SetScaleMode(kScaleInches);
    // Measured in the same scale mode as the pages below, so the box widths follow whatever font
    // is in use.
    const double wide = measure.TextWidth(QStringLiteral(" ANCHORBOLTS"));
    struct Case {
        const char* name;
        std::vector<QString> words;
        double width;
        std::vector<QString> lines;
    };
    // Each word is printed with a blank after it. In the second case the break comes before the
    // first word, so an empty line is recorded ahead of it.
    const Case cases[] = {
        {"all fit on one line ending in a blank", {"4", "#9"}, 10 * wide, {"4 #9 "}},
        {"a first word wider than the box leaves an empty line", {"ANCHORBOLTS", "4"}, 0.9 * wide,
         {"", "ANCHORBOLTS ", "4 "}},
        {"no word prints one blank line", {QString()}, wide, {" "}},
    };
    for (const Case& c : cases) {
        RecordingSurface page(6, 4);
        page.SetScaleMode(kScaleInches);
        PrintTextLines(page, c.words, c.width, 1.0, 0.5);
        std::vector<QString> printed;
        double lastY = 0;
        for (const DrawnPrimitive& text : page.Primitives()) {
            printed.push_back(text.text);
            EXPECT_DOUBLE_EQ(text.a.x(), 1.0) << c.name;
            EXPECT_GE(text.a.y(), lastY) << c.name;
            // The small step makes the next line start strictly lower; two lines at the same
            // height would fail.
            lastY = text.a.y() + 1e-9;
        }
        EXPECT_EQ(printed, c.lines) << c.name;
    }
}

}  // namespace
}  // namespace fundara
