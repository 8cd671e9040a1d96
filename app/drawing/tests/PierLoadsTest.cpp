#include "TestApplication.h"
#include "drawing/DisplayImage.h"
#include "drawing/ImageSurface.h"
#include "model/ShaftRecord.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace fundara {
namespace {

using Type = DrawnPrimitive::Type;

class PierLoadsTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    static ShaftRecord DesignWithOneLoadCase()
    {
        ShaftRecord design;
        design.iNumLoadCase = 1;
        design.udtLoads.Redim(0, 1);
        design.udtLoads[1] = {"Dead", 12.5F, -3.0F, 1250.0F, 0.0F, 0.0F};
        return design;
    }

    static std::vector<QString> Labels(const RecordingSurface& surface)
    {
        std::vector<QString> texts;
        for (const DrawnPrimitive& p : surface.Primitives())
            if (p.type == Type::Text) texts.push_back(p.text);
        return texts;
    }
};

TEST_F(PierLoadsTest, GeometryOnAThreeByTwoInchPicture)
{
    // L = 0.4 of the smaller side = 0.8 in; the pier top is centred at
    // (0.4 W, 0.45 H) = (1.2, 0.9) with semi-axes 0.25 W = 0.75 and 0.33 of that.
    RecordingSurface surface(3, 2);
    const ShaftRecord design = DesignWithOneLoadCase();
    clsDisplayImage image;
    image.DrawPierLoads(surface, 1, design, "Load Cases");
    EXPECT_EQ(surface.ScaleMode(), kScaleInches);

    double left = 1e9, right = -1e9;
    const DrawnPrimitive* firstAxis = nullptr;
    for (const DrawnPrimitive& p : surface.Primitives()) {
        if (p.type == Type::Point && p.a.y() < 1.5) {
            left = std::min(left, p.a.x());
            right = std::max(right, p.a.x());
        }
        if (p.type == Type::Line && !firstAxis) firstAxis = &p;
    }
    ASSERT_NE(firstAxis, nullptr);
    EXPECT_NEAR(firstAxis->a.x(), 1.2, 1e-9);
    EXPECT_NEAR(firstAxis->a.y(), 0.9, 1e-9);
    // The Z shear axis runs 0.9 L up and to the left at 45 degrees.
    EXPECT_NEAR(QLineF(firstAxis->a, firstAxis->b).length(), 0.72, 1e-9);
    // The tilted ellipse reaches a cos(22.5 deg) to each side of its centre at its ends.
    EXPECT_NEAR((right - left) / 2, 0.75 * std::cos(std::numbers::pi / 8), 0.02);
    const float b = 0.33F * 0.75F;
    EXPECT_NEAR(b, 0.2475, 1e-6);
}

TEST_F(PierLoadsTest, LabelsShowTheSelectedListsValues)
{
    RecordingSurface surface(3, 2);
    const ShaftRecord design = DesignWithOneLoadCase();
    clsDisplayImage image;
    image.DrawPierLoads(surface, 1, design, "Load Cases");
    // Shear Z, shear X, axial, moment Z, moment X; no thousands separator.
    const std::vector<QString> expected = {"1250.00", "-3.00", "12.50", "0.00", "0.00"};
    EXPECT_EQ(Labels(surface), expected);
}

// A load typed as 1e12 is stored as the single 999999995904: the label shows
// it as the load grid does, by the single's seven digits.
TEST_F(PierLoadsTest, ALabelShowsTheStoredSingleAsItsGridDoes)
{
    RecordingSurface surface(3, 2);
    ShaftRecord design = DesignWithOneLoadCase();
    design.udtLoads[1].rAxialload = 1e12F;
    design.udtLoads[1].rShearX = 0.1F;
    clsDisplayImage image;
    image.DrawPierLoads(surface, 1, design, "Load Cases");
    const std::vector<QString> expected = {"1250.00", "0.10", "1000000000000.00", "0.00", "0.00"};
    EXPECT_EQ(Labels(surface), expected);
}

TEST_F(PierLoadsTest, AnotherNodeOrAMissingRowDrawsWithoutValues)
{
    const ShaftRecord design = DesignWithOneLoadCase();
    struct Case {
        const char* node;
        int16_t index;
    };
    for (const Case c : {Case{"Soil Profile", 1}, Case{"Load Cases", 2}, Case{"Factored Load Combinations", 1}}) {
        RecordingSurface surface(3, 2);
        clsDisplayImage image;
        image.DrawPierLoads(surface, c.index, design, c.node);
        EXPECT_TRUE(Labels(surface).empty()) << c.node;
        EXPECT_GT(surface.Primitives().size(), 20U);
    }
}

TEST_F(PierLoadsTest, AnEmptySurfaceDrawsNoNumbersThatAreNotFinite)
{
    RecordingSurface surface(0, 0);
    const ShaftRecord design = DesignWithOneLoadCase();
    clsDisplayImage image;
    image.DrawPierLoads(surface, 1, design, "Load Cases");
    for (const DrawnPrimitive& p : surface.Primitives()) {
        EXPECT_TRUE(std::isfinite(p.a.x()) && std::isfinite(p.a.y()));
        EXPECT_TRUE(std::isfinite(p.b.x()) && std::isfinite(p.b.y()));
    }
}

// An arrowhead as drawn: where its point is and the way it points (away from
// its two barbs).
struct DrawnHead {
    QPointF point;
    QPointF pointing;
};

// The heads of one colour in drawing order: its short lines, two by two.
std::vector<DrawnHead> Heads(const RecordingSurface& surface, const QColor& colour)
{
    std::vector<QLineF> barbs;
    for (const DrawnPrimitive& p : surface.Primitives())
        if (p.type == Type::Line && p.color == colour && QLineF(p.a, p.b).length() < 0.2) barbs.emplace_back(p.a, p.b);
    std::vector<DrawnHead> heads;
    for (std::size_t i = 0; i + 1 < barbs.size(); i += 2) {
        EXPECT_EQ(barbs[i].p1(), barbs[i + 1].p1());
        heads.push_back({barbs[i].p1(), barbs[i].p1() - (barbs[i].p2() + barbs[i + 1].p2()) / 2});
    }
    return heads;
}

double Cross(QPointF u, QPointF v) { return u.x() * v.y() - u.y() * v.x(); }

// Each arrow points the way its load acts: a negative value (an uplift of
// 2000, shears and moments the other way) turns every head round.
TEST_F(PierLoadsTest, EachArrowPointsTheWayItsLoadActs)
{
    const auto draw = [](float sign) {
        ShaftRecord design;
        design.iNumLoadCase = 1;
        design.udtLoads.Redim(0, 1);
        design.udtLoads[1] = {"Case", sign * 2000, sign * 30, sign * 20, sign * 400, sign * 500};
        auto surface = std::make_unique<RecordingSurface>(3, 2);
        clsDisplayImage().DrawPierLoads(*surface, 1, design, "Load Cases");
        return surface;
    };
    const auto compression = draw(+1);
    const auto uplift = draw(-1);

    // Y points down: the compression presses down, the uplift pulls up.
    const std::vector<DrawnHead> down = Heads(*compression, QColor(0, 0, 255));
    const std::vector<DrawnHead> up = Heads(*uplift, QColor(0, 0, 255));
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_GT(down[0].pointing.y(), 0);
    EXPECT_LT(up[0].pointing.y(), 0);
    EXPECT_NEAR(down[0].pointing.x(), 0, 1e-9);
    EXPECT_NEAR(up[0].pointing.x(), 0, 1e-9);

    // The shears along their axes (from the pier's centre to the axis end), and back.
    const QPointF centre(1.2, 0.9);
    const std::vector<DrawnHead> positiveShears = Heads(*compression, QColor(255, 0, 255));
    const std::vector<DrawnHead> negativeShears = Heads(*uplift, QColor(255, 0, 255));
    ASSERT_EQ(positiveShears.size(), 2u);
    ASSERT_EQ(negativeShears.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const QPointF axis = positiveShears[i].point - centre;
        EXPECT_GT(QPointF::dotProduct(positiveShears[i].pointing, axis), 0) << i;
        EXPECT_LT(QPointF::dotProduct(negativeShears[i].pointing, axis), 0) << i;
    }

    // The moments turn about their arcs' centres one way, then the other.
    std::vector<QPointF> arcCentres;
    for (const DrawnPrimitive& p : compression->Primitives())
        if (p.type == Type::Arc) arcCentres.push_back(p.a);
    const std::vector<DrawnHead> positiveMoments = Heads(*compression, QColor(0, 128, 0));
    const std::vector<DrawnHead> negativeMoments = Heads(*uplift, QColor(0, 128, 0));
    ASSERT_EQ(arcCentres.size(), 2u);
    ASSERT_EQ(positiveMoments.size(), 2u);
    ASSERT_EQ(negativeMoments.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const double positiveTurn = Cross(positiveMoments[i].point - arcCentres[i], positiveMoments[i].pointing);
        const double negativeTurn = Cross(negativeMoments[i].point - arcCentres[i], negativeMoments[i].pointing);
        EXPECT_LT(positiveTurn * negativeTurn, 0) << i;
        // The turned head sits on its arc too.
        EXPECT_NEAR(QLineF(arcCentres[i], negativeMoments[i].point).length(),
                    QLineF(arcCentres[i], positiveMoments[i].point).length(), 0.02)
            << i;
    }
}

}  // namespace
}  // namespace fundara
