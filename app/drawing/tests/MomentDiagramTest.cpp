#include "PreviewFixtures.h"
#include "TestApplication.h"
#include "drawing/ImageSurface.h"
#include "drawing/MomentDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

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

// Every label lies inside the picture and off the grid lines, whatever the
// sign of the moments: all negative moments put the shaft on the right edge
// and its depth labels to its left.
TEST_F(MomentDiagramTest, LabelsStayInsideThePictureAndOffTheGridLines)
{
    for (const auto& [minimum, maximum] : {std::pair{0.0F, 500.0F}, std::pair{-300.0F, -100.0F}}) {
        SetMoments(minimum, maximum);
        RecordingSurface picture(4, 4);
        DrawMomentDiagram(picture, project, 1, 1, "X Axis", "All");
        int labels = 0;
        for (const DrawnPrimitive& p : picture.Primitives()) {
            if (p.type != Type::Text) continue;
            ++labels;
            const double width = picture.TextWidth(p.text);
            const double height = picture.TextHeight(p.text);
            EXPECT_GE(p.a.x(), 0) << p.text.toStdString();
            EXPECT_LE(p.a.x() + width, 4) << p.text.toStdString();
            EXPECT_LE(p.a.y() + height, 4) << p.text.toStdString();
            // The horizontal grid lines at 0.2 + k 0.72 never cross a label.
            for (int k = 0; k <= 5; ++k) {
                const double line = 0.2 + k * 0.72;
                EXPECT_FALSE(p.a.y() < line && line < p.a.y() + height) << p.text.toStdString() << " " << k;
            }
        }
        EXPECT_EQ(labels, 13) << minimum;
    }
}

// A rigid diagram: 100 at the head rising to the largest moment, 500 at the
// depth of zero shear (10 of 25), then the stations below it falling to
// -3000 at the tip, as the rigid analysis leaves them. The chart is scaled to
// the design moments, 0 to 500; below the depth of zero shear the shaft goes
// on without values, under the note. No depth of zero shear, no note and the
// whole diagram.
TEST_F(MomentDiagramTest, ScaledToTheDesignMomentsAboveTheDepthOfZeroShear)
{
    UnfactoredCombRecord& comb = project.udtShafts.udtShaft[1].udtAllLoadCombs[1];
    for (int i = 0; i <= 20; ++i) comb.rMomentsX[i] = i <= 8 ? 100.0F + 50.0F * i : 500.0F - 292.0F * (i - 8);
    comb.rMaxMomentX = 500;
    comb.rMinMomentX = comb.rMomentsX[19];
    comb.rLocMaxMomX = 10;
    RecordingSurface picture(4, 4);
    DrawMomentDiagram(picture, project, 1, 1, "X Axis", "All");
    const double zeroShearY = 0.2 + 10 * 3.6 / 25;
    const DrawnPrimitive* axis = Axis(picture);
    ASSERT_NE(axis, nullptr);
    EXPECT_NEAR(axis->a.x(), 0.2, 1e-9);  // moment 0 at the left edge of the grid
    EXPECT_NEAR(axis->b.y() - axis->a.y(), 3.6, 1e-9);  // the shaft runs on to the tip
    int design = 0;
    bool depthLine = false;
    for (const DrawnPrimitive& p : picture.Primitives()) {
        if (p.type != Type::Line) continue;
        if (p.color == QColor(0, 0, 255)) {
            ++design;
            EXPECT_LE(std::max(p.a.y(), p.b.y()), zeroShearY + 1e-9);
            EXPECT_LE(std::max(p.a.x(), p.b.x()), 3.8 + 1e-9);  // 500 at the right edge
        } else if (p.color == QColor(128, 128, 128)) {
            depthLine |= std::abs(p.a.y() - zeroShearY) < 1e-9 && std::abs(p.b.x() - p.a.x() - 3.6) < 1e-9;
        }
    }
    EXPECT_EQ(design, 1 + 8);  // the head's line and the eight segments down to zero shear
    EXPECT_TRUE(depthLine);
    const std::vector<QString> texts = Texts(picture);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "No design moments below"), texts.end());
    EXPECT_EQ(texts[texts.size() - 2], "500 kip-ft");
    EXPECT_EQ(texts.back(), "0");

    comb.rLocMaxMomX = 0;
    RecordingSurface none(4, 4);
    DrawMomentDiagram(none, project, 1, 1, "X Axis", "All");
    const std::vector<QString> plain = Texts(none);
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "No design moments below"), plain.end());
    EXPECT_EQ(plain.back(), "-3,004");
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
    // Every label hangs below its line, none left out, the last one too.
    for (std::size_t i = 1; i + 1 < depthLabelY.size(); ++i)
        EXPECT_NEAR(depthLabelY[i] - depthLabelY[i - 1], 0.36, 1e-6) << i;
    EXPECT_GT(depthLabelY[10], 3.8);  // below the last line, in the picture (checked below)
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
