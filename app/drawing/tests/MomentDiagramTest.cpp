#include "PreviewFixtures.h"
#include "TestApplication.h"
#include "drawing/ImageSurface.h"
#include "drawing/MomentDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QRectF>

namespace fundara {
namespace {

using Type = DrawnPrimitive::Type;

class MomentDiagramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        ShaftRecord& design = project.udtShafts.udtShaft[1];
        design.iNumAllLoadComb = 1;
        design.udtAllLoadCombs.Redim(0, 1);
        UnfactoredCombRecord& comb = design.udtAllLoadCombs[1];
        comb.rMomentsX.Redim(0, 20);
        comb.rLocMomentsX.Redim(0, 20);
        for (int i = 0; i <= 20; ++i) comb.rLocMomentsX[i] = 25.0F * i / 20;
        project.rLastTotalLengthSI = 25;
    }

    void SetMoments(float minimum, float maximum)
    {
        UnfactoredCombRecord& comb = project.udtShafts.udtShaft[1].udtAllLoadCombs[1];
        comb.rMaxMomentX = maximum;
        comb.rMinMomentX = minimum;
        for (int i = 0; i <= 20; ++i) comb.rMomentsX[i] = minimum + (maximum - minimum) * i / 20;
    }

    static std::vector<QString> Texts(const RecordingSurface& picture)
    {
        std::vector<QString> texts;
        for (const DrawnPrimitive& p : picture.Primitives())
            if (p.type == Type::Text) texts.push_back(p.text);
        return texts;
    }

    static const DrawnPrimitive* Axis(const RecordingSurface& picture)
    {
        for (const DrawnPrimitive& p : picture.Primitives())
            if (p.type == Type::Line && p.color == QColor(255, 0, 0)) return &p;
        return nullptr;
    }

    ProjectState project = test::OneDesignProject();
};

TEST_F(MomentDiagramTest, DepthLabelsInTenthsOfTheLength)
{
    SetMoments(0, 500);
    RecordingSurface picture(4, 4);
    DrawMomentDiagram(picture, project, 1, 1, "X Axis", "All");
    const std::vector<QString> texts = Texts(picture);
    ASSERT_GE(texts.size(), 11U);
    EXPECT_EQ(texts[0], "0.00 ft");
    EXPECT_EQ(texts[1], "2.50 ft");
    EXPECT_EQ(texts[10], "25.00 ft");

    project.rLastTotalLengthSI = 4;
    RecordingSurface shorter(4, 4);
    DrawMomentDiagram(shorter, project, 1, 1, "X Axis", "All");
    const std::vector<QString> short_ = Texts(shorter);
    EXPECT_EQ(short_[1], "0.40 ft");
    EXPECT_EQ(short_[3], "1.20 ft");
    EXPECT_EQ(short_[10], "4.00 ft");

    // Metric and SI output: metres.
    project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = 2;
    RecordingSurface si(4, 4);
    DrawMomentDiagram(si, project, 1, 1, "X Axis", "All");
    EXPECT_EQ(Texts(si)[10], "4.00 m");
    EXPECT_EQ(Texts(si)[11], "500 kN-m");
}

TEST_F(MomentDiagramTest, AxisStandsAtZeroMoment)
{
    struct Case {
        float minimum, maximum;
        double axisX;  // on a 4 in picture: the grid runs from 0.2 to 3.8
    };
    const Case cases[] = {
        {0, 500, 0.2},
        {-100, 500, 0.2 + 100 * 3.6 / 600},
        {-300, -100, 3.8},  // all negative: the right edge of the grid
        {-50, -50, 3.8},
    };
    for (const Case& c : cases) {
        SetMoments(c.minimum, c.maximum);
        RecordingSurface picture(4, 4);
        DrawMomentDiagram(picture, project, 1, 1, "X Axis", "All");
        const DrawnPrimitive* axis = Axis(picture);
        ASSERT_NE(axis, nullptr) << c.minimum;
        EXPECT_NEAR(axis->a.x(), c.axisX, 1e-5);
        EXPECT_NEAR(axis->b.y() - axis->a.y(), 3.6, 1e-5);
    }
}

TEST_F(MomentDiagramTest, GridOnlyWhenThereIsNothingToScale)
{
    struct Case {
        float minimum, maximum;
        const char* axis;
        const char* kind;
        int16_t number;
    };
    const Case cases[] = {
        {0, 0, "X Axis", "All", 1},       // nothing stored
        {0, 500, "Y Axis", "All", 1},
        {0, 500, "X Axis", "Service", 1},
        {0, 500, "X Axis", "All", 2},     // no such combination
    };
    for (const Case& c : cases) {
        SetMoments(c.minimum, c.maximum);
        RecordingSurface picture(4, 4);
        DrawMomentDiagram(picture, project, 1, c.number, c.axis, c.kind);
        EXPECT_EQ(Axis(picture), nullptr);
        EXPECT_TRUE(Texts(picture).empty());
        EXPECT_EQ(picture.Primitives().size(), 1U + 2 + 4 * 5);  // the clear and the grid
    }
}

TEST_F(MomentDiagramTest, NothingBeforeARun)
{
    project.rLastTotalLengthSI = 0;
    SetMoments(0, 500);
    RecordingSurface picture(4, 4);
    DrawMomentDiagram(picture, project, 1, 1, "X Axis", "All");
    EXPECT_TRUE(picture.Primitives().empty());  // not even cleared
}

// The two ends of the moment axis are labelled: the largest moment (or 0)
// with its unit on the right, the least (or 0) on the left.
TEST_F(MomentDiagramTest, LabelsShowTheEndsOfTheMomentAxis)
{
    SetMoments(-1234.4F, 5678.6F);
    RecordingSurface picture(4, 4);
    DrawMomentDiagram(picture, project, 1, 1, "X Axis", "All");
    const std::vector<QString> texts = Texts(picture);
    ASSERT_EQ(texts.size(), 13U);
    EXPECT_EQ(texts[11], "5,679 kip-ft");
    EXPECT_EQ(texts[12], "-1,234");
}

// Every label lies inside the picture, whatever the sign of the moments: all
// negative moments put the shaft on the right edge and its depth labels to
// its left. Each depth label below the head stands centred on its grid line
// (at 0.2 + i 0.36) on a white patch as large as its text, so that it reads
// as the depth of that line and the line does not strike it through.
TEST_F(MomentDiagramTest, DepthLabelsStandOnTheirLinesInsideThePicture)
{
    for (const auto& [minimum, maximum] : {std::pair{0.0F, 500.0F}, std::pair{-300.0F, -100.0F}}) {
        SetMoments(minimum, maximum);
        RecordingSurface picture(4, 4);
        DrawMomentDiagram(picture, project, 1, 1, "X Axis", "All");
        // On a small picture the margin above the grid is shorter than a
        // line: the moment labels stand at its top edge, not above it.
        RecordingSurface small(1.5, 1.5);
        DrawMomentDiagram(small, project, 1, 1, "X Axis", "All");
        for (const DrawnPrimitive& p : small.Texts()) EXPECT_GE(p.a.y(), 0) << p.text.toStdString();
        int labels = 0;
        std::vector<QRectF> patches;
        for (const DrawnPrimitive& p : picture.Primitives()) {
            if (p.type == Type::FilledBox) patches.emplace_back(p.a, p.b);
            if (p.type != Type::Text) continue;
            picture.SetFontName(p.font.family());
            picture.SetFontSize(p.font.pointSizeF());
            picture.SetFontBold(p.font.bold());
            const double width = picture.TextWidth(p.text);
            const double height = picture.TextHeight(p.text);
            EXPECT_GE(p.a.x(), 0) << p.text.toStdString();
            EXPECT_GE(p.a.y(), 0) << p.text.toStdString();
            EXPECT_LE(p.a.x() + width, 4) << p.text.toStdString();
            EXPECT_LE(p.a.y() + height, 4) << p.text.toStdString();
            if (labels >= 1 && labels <= 10) {
                EXPECT_NEAR(p.a.y() + height / 2, std::min(0.2 + labels * 0.36, 4 - height / 2), 1e-9)
                    << p.text.toStdString();
                const QRectF text(p.a, QSizeF(width, height));
                const auto covers = [&](const QRectF& patch) {
                    return std::abs(patch.left() - text.left()) < 1e-6 && std::abs(patch.top() - text.top()) < 1e-6 &&
                           std::abs(patch.right() - text.right()) < 1e-6 &&
                           std::abs(patch.bottom() - text.bottom()) < 1e-6;
                };
                EXPECT_TRUE(std::any_of(patches.begin(), patches.end(), covers)) << p.text.toStdString();
            }
            ++labels;
        }
        EXPECT_EQ(labels, 13) << minimum;
    }
}

// However small the picture (a small window, large type), no two texts of
// the chart run into each other ("0.00 m" into "0.90 m"), no line is drawn
// over a text after it (the tip's closing line through "25.00 ft"), and the
// head's and the tip's depths are always shown.
TEST_F(MomentDiagramTest, NoLabelRunsIntoAnotherOrUnderALine)
{
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    for (const double inches : {1.0, 1.5, 2.0, 3.0, 4.0}) {
        for (const auto& [minimum, maximum] : {std::pair{-400.0F, 500.0F}, std::pair{-300.0F, -100.0F}}) {
            SetMoments(minimum, maximum);
            design.udtAllLoadCombs[1].rMomCrossOverDistX = 14.3F;
            RecordingSurface picture(inches, inches);
            DrawMomentDiagram(picture, project, 1, 1, "X Axis", "All");
            std::vector<std::pair<QString, QRectF>> texts;
            const std::vector<DrawnPrimitive>& drawn = picture.Primitives();
            for (std::size_t k = 0; k < drawn.size(); ++k) {
                const DrawnPrimitive& p = drawn[k];
                if (p.type != Type::Text) continue;
                picture.SetFontName(p.font.family());
                picture.SetFontSize(p.font.pointSizeF());
                picture.SetFontBold(p.font.bold());
                const QRectF box(p.a, QSizeF(picture.TextWidth(p.text), picture.TextHeight(p.text)));
                for (const auto& [other, otherBox] : texts)
                    EXPECT_FALSE(box.intersects(otherBox))
                        << p.text.toStdString() << " runs into " << other.toStdString() << " at " << inches;
                for (std::size_t later = k + 1; later < drawn.size(); ++later) {
                    const DrawnPrimitive& line = drawn[later];
                    if (line.type != Type::Line) continue;
                    const QRectF span = QRectF(line.a, line.b).normalized().adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
                    EXPECT_FALSE(span.intersects(box.adjusted(0, 0.01, 0, -0.01)))
                        << "a line strikes through " << p.text.toStdString() << " at " << inches;
                }
                texts.emplace_back(p.text, box);
            }
            const auto shown = [&](const char* text) {
                return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.first == text; });
            };
            EXPECT_TRUE(shown("0.00 ft") && shown("25.00 ft")) << inches;
        }
    }
}

// A rigid diagram: 100 at the head rising to the largest moment, 500 at 10 of
// 25, then falling through 0 (the cross-over, at 14.3) to -3004 at the tip.
// Every station is drawn, down to the tip, on an axis over all of them; the
// cross-over is a dash-dot line across the grid with its depth. No
// cross-over placed, or one at the tip: no mark.
TEST_F(MomentDiagramTest, EveryStationToTheTipWithTheCrossOverMarked)
{
    UnfactoredCombRecord& comb = project.udtShafts.udtShaft[1].udtAllLoadCombs[1];
    for (int i = 0; i <= 20; ++i) comb.rMomentsX[i] = i <= 8 ? 100.0F + 50.0F * i : 500.0F - 292.0F * (i - 8);
    comb.rMaxMomentX = 500;
    comb.rLocMaxMomX = 10;
    comb.rMomCrossOverDistX = 14.3F;
    RecordingSurface picture(4, 4);
    DrawMomentDiagram(picture, project, 1, 1, "X Axis", "All");
    const double kx = 3.6 / 3504;
    const double x0 = 0.2 + 3004 * kx;
    const DrawnPrimitive* axis = Axis(picture);
    ASSERT_NE(axis, nullptr);
    EXPECT_NEAR(axis->a.x(), x0, 1e-9);
    int segments = 0;
    double deepest = 0;
    bool crossOver = false;
    for (const DrawnPrimitive& p : picture.Primitives()) {
        if (p.type != Type::Line) continue;
        if (p.color == QColor(0, 0, 255)) {
            ++segments;
            deepest = std::max({deepest, p.a.y(), p.b.y()});
            EXPECT_GE(std::min(p.a.x(), p.b.x()), 0.2 - 1e-9);
        } else if (p.color == QColor(128, 128, 128)) {
            crossOver |= std::abs(p.a.y() - (0.2 + 14.3 * 3.6 / 25)) < 1e-6 && std::abs(p.b.x() - p.a.x() - 3.6) < 1e-9;
        }
    }
    EXPECT_EQ(segments, 1 + 20 + 1);  // the head's line, every station to the next, the tip's line
    EXPECT_NEAR(deepest, 3.8, 1e-6);
    EXPECT_TRUE(crossOver);
    const std::vector<QString> texts = Texts(picture);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Moment CrossOver 14.30 ft"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "No design moments below"), texts.end());
    EXPECT_EQ(texts[texts.size() - 2], "500 kip-ft");
    EXPECT_EQ(texts.back(), "-3,004");

    for (const float none : {0.0F, 25.0F}) {
        comb.rMomCrossOverDistX = none;
        RecordingSurface plain(4, 4);
        DrawMomentDiagram(plain, project, 1, 1, "X Axis", "All");
        for (const QString& text : Texts(plain)) EXPECT_FALSE(text.startsWith("Moment CrossOver")) << none;
    }
}

// The stations are laid out in single precision: the tip's may lie a rounding
// deeper than the shaft's length, and its moment still scales the chart.
TEST_F(MomentDiagramTest, TipStationARoundingBelowTheLengthIsDrawn)
{
    SetMoments(0, 500);
    UnfactoredCombRecord& comb = project.udtShafts.udtShaft[1].udtAllLoadCombs[1];
    comb.rLocMomentsX[20] = 25.0001F;
    comb.rMomentsX[20] = -100;
    RecordingSurface picture(4, 4);
    DrawMomentDiagram(picture, project, 1, 1, "X Axis", "All");
    for (const DrawnPrimitive& p : picture.Primitives()) {
        if (p.type != Type::Line || p.color != QColor(0, 0, 255)) continue;
        EXPECT_GE(std::min(p.a.x(), p.b.x()), 0.2 - 1e-9);  // inside the grid
        EXPECT_LE(std::max(p.a.x(), p.b.x()), 3.8 + 1e-9);
    }
    EXPECT_EQ(Texts(picture).back(), "-100");
}

// The design factored moments about Z, on a 4 in square and on a wide picture
// whose grid stays a square inside it.
TEST_F(MomentDiagramTest, MaximumDesignMomentsOnASquareAndAWidePicture)
{
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.udtDesUltLoadCombs.Redim(0, 1);
    FactoredCombRecord& comb = design.udtDesUltLoadCombs[1];
    comb.rMomentsZ.Redim(0, 20);
    comb.rLocMomentsZ.Redim(0, 20);
    for (int i = 0; i <= 20; ++i) {
        comb.rLocMomentsZ[i] = 25.0F * i / 20;
        comb.rMomentsZ[i] = 400.0F * i / 20;
    }
    comb.rMaxMomentZ = 400;

    RecordingSurface square(4, 4);
    DrawMaxDesignMoments(square, project, 1, 1);
    const DrawnPrimitive* axis = Axis(square);
    ASSERT_NE(axis, nullptr);
    EXPECT_NEAR(axis->a.x(), 0.2, 1e-6);
    EXPECT_NEAR(axis->a.y(), 0.2, 1e-6);
    EXPECT_NEAR(axis->b.y(), 3.8, 1e-6);
    std::vector<double> depthLabelY;
    for (const DrawnPrimitive& p : square.Primitives())
        if (p.type == Type::Text && depthLabelY.size() < 11) depthLabelY.push_back(p.a.y());
    ASSERT_EQ(depthLabelY.size(), 11U);
    // Every label below the head stands on its line, none left out.
    for (std::size_t i = 2; i + 1 < depthLabelY.size(); ++i)
        EXPECT_NEAR(depthLabelY[i] - depthLabelY[i - 1], 0.36, 1e-6) << i;
    EXPECT_EQ(Texts(square)[9], "22.50 ft");
    EXPECT_EQ(Texts(square)[10], "25.00 ft");  // the last label is the length
    EXPECT_LE(depthLabelY[10] + square.TextHeight(Texts(square)[10]), 4.0);

    RecordingSurface wide(8, 3);
    DrawMaxDesignMoments(wide, project, 1, 1);
    for (const DrawnPrimitive& p : wide.Primitives()) {
        if (p.type != Type::Line) continue;
        for (const QPointF& point : {p.a, p.b}) {
            EXPECT_GE(point.y(), 0.15 - 1e-9);
            EXPECT_LE(point.y(), 2.85 + 1e-9);
        }
    }
    ASSERT_NE(Axis(wide), nullptr);
    EXPECT_NEAR(Axis(wide)->b.y() - Axis(wide)->a.y(), 2.7, 1e-6);

    RecordingSurface none(4, 4);
    DrawMaxDesignMoments(none, project, 1, 2);  // no such combination: the grid alone
    EXPECT_EQ(Axis(none), nullptr);
}

}  // namespace
}  // namespace fundara
