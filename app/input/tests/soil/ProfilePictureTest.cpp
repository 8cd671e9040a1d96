/*
 * Checks the soil profile picture in three stages: the layout that gives each layer a rectangle,
 * the drawing of the textures, and the values written beside the layers. LayOutProfile has to come
 * first, or a rectangle set by hand, because drawing, picking and writing all work from the
 * rectangles stored in the soil record. Results are compared as pixels through Render or as
 * primitives kept by a RecordingSurface. Picture lengths are twips, 1440 to the inch.
 */
#include "SoilDialogFixture.h"
#include "drawing/ImageSurface.h"
#include "input/soil/ProfileLayout.h"
#include "input/soil/SoilLayerDrawing.h"
#include "input/soil/SoilProfileValues.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fundara::testing {
namespace {

using namespace soil;

// The order here is left, top, right, bottom, while a layer rectangle is written left, right, top,
// bottom further down.
const ProfileColumn kColumn{1000, 500, 3000, 6500};  // 6000 twips high

// Free layers divide the total less the set depths: (30 - 10) / 2 = 10 each. The scale is 6000 /
// 30 = 200 twips per unit of depth, so every layer is 2000 high.
TEST(ProfileLayout, FreeLayersShareWhatTheUserSetLayersLeave)
{
    ProjectState project = DesignWithLayers(0, {{"Sand", 10, true}, {"Clay", 10, false}, {"Silt", 10, false}});
    SoilProfileRecord& soil = project.udtShafts.udtShaft[1].udtSoil;
    ASSERT_TRUE(LayOutProfile(soil, 30, kColumn));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(soil.udtSoilProfile[i].rDepth, 10) << i;
        EXPECT_FLOAT_EQ(soil.udtLayerRect[i].rBottom - soil.udtLayerRect[i].rTop, 2000) << i;
    }
    EXPECT_FLOAT_EQ(soil.udtLayerRect[1].rTop, 500);
    EXPECT_FLOAT_EQ(soil.udtLayerRect[2].rTop, soil.udtLayerRect[1].rBottom);

    soil.udtSoilProfile[1].rDepth = 20;  // stored by Apply; the profile is then 40 deep
    ASSERT_TRUE(LayOutProfile(soil, 40, kColumn));
    EXPECT_FLOAT_EQ(soil.udtSoilProfile[2].rDepth, 10);
    EXPECT_FLOAT_EQ(soil.udtSoilProfile[3].rDepth, 10);
    EXPECT_FLOAT_EQ(soil.udtLayerRect[1].rBottom - soil.udtLayerRect[1].rTop, 3000);
}

TEST(ProfileLayout, APointOnASharedEdgePicksTheUpperLayer)
{
    ProjectState project = DesignWithLayers(0, {{"Sand", 10}, {"Clay", 10}, {"Silt", 10}});
    SoilProfileRecord& soil = project.udtShafts.udtShaft[1].udtSoil;
    ASSERT_TRUE(LayOutProfile(soil, 30, kColumn));
    const float edge = soil.udtLayerRect[2].rBottom;
    EXPECT_EQ(LayerAt(soil, 2000, edge), 2);
    EXPECT_EQ(LayerAt(soil, 2000, edge + 1), 3);
    EXPECT_EQ(LayerAt(soil, 1000, 500), 1);  // the corner counts
    // Zero means no layer: x = 999 is one twip left of the column, and y = 6501 in the next check
    // is one twip under its bottom.
    EXPECT_EQ(LayerAt(soil, 999, 600), 0);
    EXPECT_EQ(LayerAt(soil, 2000, 6501), 0);
}

TEST(ProfileLayout, AProfileWithoutDepthKeepsTheOldRectangles)
{
    ProjectState project = DesignWithLayers(0, {{"Sand", 10}, {"Clay", 10}});
    SoilProfileRecord& soil = project.udtShafts.udtShaft[1].udtSoil;
    ASSERT_TRUE(LayOutProfile(soil, 20, kColumn));
    const auto before = soil.udtLayerRect;
    // This column is far from the first one, so rectangles written before the zero depth is
    // refused would show up in the comparison.
    EXPECT_FALSE(LayOutProfile(soil, 0, ProfileColumn{0, 0, 10, 10}));
    EXPECT_EQ(soil.udtLayerRect, before);
    EXPECT_EQ(LayerAt(soil, 2000, 1000), 1);
}

// Maps 15 twips to a pixel, so kColumn covers about x 67 to 200 and y 33 to 433 of the image. The
// soil must already be laid out.
QImage Render(const SoilProfileRecord& soil)
{
    ImageSurface surface(QSize(300, 500), Qt::white);
    surface.Scale(0, 0, 300 * 15, 500 * 15);
    DrawSoilLayers(surface, soil, Qt::black);
    return surface.Image();
}

TEST(LayerDrawing, TexturesAreTheSameOnEveryDrawing)
{
    EnsureWidgetApplication();
    ProjectState project = DesignWithLayers(0, {{"Sand", 10}, {"Gravel", 10}, {"Silty clay", 10}, {"Topsoil", 5}});
    SoilProfileRecord& soil = project.udtShafts.udtShaft[1].udtSoil;
    ASSERT_TRUE(LayOutProfile(soil, 35, kColumn));
    const QImage first = Render(soil);
    EXPECT_EQ(first, Render(soil));
    // Changing one layer leaves the texture of the others where it was.
    soil.udtSoilProfile[4].sName = "Rock";
    const QImage second = Render(soil);
    EXPECT_NE(first, second);
    // The compared rows reach down to 300 * 15 = 4500 twips. The fourth layer starts lower, at 500
    // + 3 * 1500 = 5000 even if all four share the depth equally.
    EXPECT_EQ(first.copy(0, 0, 300, 300), second.copy(0, 0, 300, 300));
}

TEST(LayerDrawing, AGravelLayerTooThinForAPebbleGetsNone)
{
    EnsureWidgetApplication();
    ProjectState project = DesignWithLayers(0, {{"Gravel", 1}});
    SoilProfileRecord& soil = project.udtShafts.udtShaft[1].udtSoil;
    soil.udtLayerRect[1] = {1000, 3000, 500, 630};  // 130 twips high: every radius is above 65
    RecordingSurface surface(5, 5);
    surface.Scale(0, 0, 5 * 1440, 5 * 1440);
    DrawSoilLayers(surface, soil, Qt::black);
    const auto& drawn = surface.Primitives();
    EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const DrawnPrimitive& p) {
        return p.type == DrawnPrimitive::Type::Line;
    }));
    // At 1000 twips high the layer has room for pebbles, which shows that the first check did not
    // pass merely because gravel never draws lines.
    soil.udtLayerRect[1].rBottom = 1500;
    surface.ForgetPrimitives();
    DrawSoilLayers(surface, soil, Qt::black);
    EXPECT_TRUE(std::any_of(surface.Primitives().begin(), surface.Primitives().end(),
                            [](const DrawnPrimitive& p) { return p.type == DrawnPrimitive::Type::Line; }));
}

// Keeps the order of drawing, so comparing the result with a list also fixes the order in which
// the texts are written.
std::vector<std::string> TextsOf(const RecordingSurface& surface)
{
    std::vector<std::string> texts;
    for (const DrawnPrimitive& p : surface.Primitives())
        if (p.type == DrawnPrimitive::Type::Text) texts.push_back(p.text.toStdString());
    return texts;
}

TEST(ProfileValues, LayerValuesAndCapacitiesInTheDesignsUnits)
{
    EnsureWidgetApplication();
    ProjectState project = DesignWithLayers(2, {{"Sandy Clay", 3.333333f, true, 25, 30, 18}});
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    project.udtFlexInput.rLayerSubgradeModulus[1] = 110;
    project.udtFlexInput.rLayerMomOfInertia[1] = 0.1018f;
    project.udtAxial.udtUserSkinFactors[1] = {0.5f, 0.25f, 0, 0};
    project.udtAxial.udtAxialParams.rEndBearing = 123.4f;
    project.udtAxial.udtAxialParams.rAllowSkinResistance = 56.789f;
    project.udtAxial.rTotalAxialCapacity = 180.189f;
    project.udtAxial.rPullOutCapacity = 0;
    ASSERT_TRUE(LayOutProfile(design.udtSoil, 3.333333f, kColumn));
    RecordingSurface surface(8, 8);
    surface.Scale(0, 0, 8 * 1440, 8 * 1440);
    ScriptedMessageService messages;
    DisplaySoilProfileValues(surface, {project, design, 3.333333f, 8 * 1440.0, kColumn.left, kColumn.right},
                             messages);
    EXPECT_EQ(TextsOf(surface), (std::vector<std::string>{
                                    "3.33 M",
                                    "Sandy Clay",
                                    "c = 25 kPa     φ = 30°     γ = 18 KN/cu M",
                                    "K = 110 MN/cu M  I = 0.1018 M^4  α = 0.5  β = 0.25",
                                    "Total Depth of Soil Profile: 3.33 M",
                                    "End Bearing Capacity: 123.40 KN",
                                    "Skin Resistance Capacity: 56.79 KN",
                                    "Total Axial Capacity: 180.19 KN",
                                    "Total Pull-Out Capacity: 0.00 KN",
                                }));
    EXPECT_TRUE(messages.Messages().empty());
}

// Depths are in the unit that the code in units selects, feet for 0 and metres for 2 in the cases
// below.
struct ThinLayerCase {
    const char* what;
    int16_t units;
    std::vector<TestLayer> layers;
};

// A layer too thin for its texts keeps all four of them, beside it with a
// leader, whatever lies above or below it: none lies over another text, and
// none leaves the picture's width.
TEST(ProfileValues, EveryLayerKeepsItsTextsAndNoTextLiesOverAnother)
{
    EnsureWidgetApplication();
    // The layers are thin only while their depths are kept: 10 of 310 ft is 6000 * 10 / 310, about
    // 194 twips, and 0.5 of 14 m about 214. Shared out equally, they would no longer test the
    // crowded case.
    const std::vector<ThinLayerCase> cases = {
        {"10 ft above 300 ft", 0, {{"Silty sand", 10}, {"Clay", 300}}},
        {"1 m in a 14 m profile", 2, {{"Sand", 6}, {"Silt", 1}, {"Clay", 7}}},
        {"thin layers one after another", 2, {{"Sand", 12}, {"Silt", 0.5f}, {"Gravel", 0.5f}, {"Clay", 1}}},
    };
    for (const ThinLayerCase& c : cases) {
        ProjectState project = DesignWithLayers(c.units, c.layers);
        ShaftRecord& design = project.udtShafts.udtShaft[1];
        float depth = 0;
        for (const TestLayer& layer : c.layers) depth += layer.depth;
        ASSERT_TRUE(LayOutProfile(design.udtSoil, depth, kColumn)) << c.what;
        RecordingSurface surface(8, 8);
        surface.Scale(0, 0, 8 * 1440, 8 * 1440);
        ScriptedMessageService messages;
        DisplaySoilProfileValues(surface, {project, design, depth, 8 * 1440.0, kColumn.left, kColumn.right},
                                 messages);
        std::vector<QRectF> boxes;
        std::vector<std::string> layerTexts;
        for (const DrawnPrimitive& p : surface.Primitives()) {
            if (p.type != DrawnPrimitive::Type::Text) continue;
            // The surface measures text in its current font, which after the drawing need not be
            // this text's, so the recorded font is set before the box is computed.
            surface.SetFontName(p.font.family());
            surface.SetFontSize(p.font.pointSizeF());
            surface.SetFontBold(p.font.bold());
            const QRectF box(p.a, QSizeF(surface.TextWidth(p.text), surface.TextHeight(p.text)));
            // Each box meets only the earlier ones, which covers every pair once. QRectF counts a
            // shared edge as no overlap, so texts may touch.
            for (const QRectF& other : boxes) EXPECT_FALSE(other.intersects(box)) << c.what << ": " << p.text.toStdString();
            EXPECT_LE(box.right(), 8 * 1440) << c.what << ": " << p.text.toStdString();
            boxes.push_back(box);
            layerTexts.push_back(p.text.toStdString());
        }
        // Four texts a layer, then the total depth and the four capacities.
        ASSERT_EQ(layerTexts.size(), 4 * c.layers.size() + 5) << c.what;
        // The count is asserted first, so the index stays in range: 2 layers give 4 * 2 + 5 = 13
        // texts, with the names at 1 and 5.
        for (std::size_t i = 0; i < c.layers.size(); ++i)
            EXPECT_EQ(layerTexts[4 * i + 1], c.layers[i].name) << c.what;
        EXPECT_TRUE(messages.Messages().empty()) << c.what;
    }
}

}  // namespace
}  // namespace fundara::testing
