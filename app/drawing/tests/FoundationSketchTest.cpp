#include "SketchFixtures.h"
#include "TestApplication.h"
#include "drawing/FoundationSketch.h"
#include "drawing/ImageSurface.h"
#include "drawing/SketchWindow.h"
#include "model/DesignFailures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace fundara {
namespace {

using Type = DrawnPrimitive::Type;

class FoundationSketchTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    static const DrawnPrimitive* CircleAt(const RecordingSurface& s, QPointF centre, double radius)
    {
        for (const DrawnPrimitive& p : s.Primitives())
            if (p.type == Type::Circle && QLineF(p.a, centre).length() < 1e-4 && std::abs(p.radius - radius) < 1e-4)
                return &p;
        return nullptr;
    }

    static RecordingSurface Page(double w, double h)
    {
        RecordingSurface page(w, h);
        page.SetScaleMode(kScaleInches);
        return page;
    }
};

TEST_F(FoundationSketchTest, ViewsAtTheirFractionsOfALandscapeAndAnUprightPage)
{
    for (const QSizeF size : {QSizeF(11, 8.5), QSizeF(8.5, 11)}) {
        const double W = size.width(), H = size.height();
        const double S = std::min(W, H);
        RecordingSurface page = Page(W, H);
        ProjectState project = test::SketchProject();
        ASSERT_EQ(DrawFoundationSketch(page, project), 0);

        const DrawnPrimitive& border = page.Primitives().front();
        ASSERT_EQ(border.type, Type::Box);
        EXPECT_NEAR(border.a.x(), 0.05 * W, 1e-6);
        EXPECT_NEAR(border.a.y(), 0.1 * H, 1e-6);
        EXPECT_NEAR(border.b.x(), 0.95 * W, 1e-6);
        EXPECT_NEAR(border.b.y(), 0.95 * H, 1e-6);
        // Section and plan: circles of 0.2 of the shorter side.
        EXPECT_NE(CircleAt(page, {0.6 * W + 0.1 * S, 0.525 * H + 0.1 * S}, 0.1 * S), nullptr) << W;
        EXPECT_NE(CircleAt(page, {0.6 * W + 0.1 * S, 0.175 * H + 0.1 * S}, 0.1 * S), nullptr) << W;
        ASSERT_NE(page.FindText("SECT A-A"), nullptr);
        ASSERT_NE(page.FindText("PLAN"), nullptr);
    }
}

TEST_F(FoundationSketchTest, ABreakOnlyForAShaftMoreThanFiveDiametersLong)
{
    struct Case {
        float length, bell;
        bool broken;
    };
    for (const Case c : {Case{15, 0, false}, Case{15.03F, 0, true}, Case{30, 6, false}, Case{30.06F, 6, true}}) {
        const ProjectState project = test::SketchProject({3, c.length, c.bell, c.bell > 0 ? 2.0F : 0.0F});
        const auto g = ElevationOnPage(project, {0, 11, 8.5});
        ASSERT_TRUE(g);
        EXPECT_EQ(g->broken, c.broken) << c.length;
        EXPECT_NEAR(g->height, 0.675 * 8.5, 1e-5);
        // Drawn across 0.15 of the width: the bell, or the shaft without one.
        EXPECT_NEAR(g->width, 0.15 * 11, 1e-5);
        EXPECT_NEAR(g->shaftDia, c.bell > 0 ? 0.15 * 11 / 2 : 0.15 * 11, 1e-5);
    }
    EXPECT_FALSE(ElevationOnPage(test::SketchProject({3, 0}), {0, 11, 8.5}));
    EXPECT_FALSE(ElevationOnPage(test::SketchProject({0, 30}), {0, 11, 8.5}));
}

// The title block's rows are centred in it, in smaller type where one would
// run over its edges (a long design name on a small window); a row too long
// even in the smallest type starts inside the block.
TEST_F(FoundationSketchTest, TitleRowsStayInsideTheTitleBlock)
{
    ProjectState project = test::SketchProject();
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.udtProjectInfo.sCoName = std::string(60, 'W');   // fits in smaller type
    design.udtProjectInfo.sProjName = std::string(400, 'W');  // fits in none
    RecordingSurface page = Page(11, 8.5);
    DrawFoundationSketch(page, project);
    const double X = 0.6 * 11, W = 0.35 * 11;
    for (const std::string& row : {design.udtProjectInfo.sCoName, std::string("FOUNDATION SKETCH - P-1")}) {
        const DrawnPrimitive* text = page.FindText(QString::fromStdString(row));
        ASSERT_NE(text, nullptr);
        page.SetFontName(text->font.family());
        page.SetFontSize(text->font.pointSizeF());
        page.SetFontBold(true);
        const double width = page.TextWidth(text->text);
        EXPECT_NEAR(text->a.x(), X + (W - width) / 2, 1e-6) << row.size();
        EXPECT_LE(width, W) << row.size();
    }
    const DrawnPrimitive* tooLong = page.FindText(QString::fromStdString(design.udtProjectInfo.sProjName));
    ASSERT_NE(tooLong, nullptr);
    EXPECT_NEAR(tooLong->a.x(), X + 0.025 * W, 1e-6);
}

TEST_F(FoundationSketchTest, TakeOffRowsOfADrilledShaftAndOfASteelCaisson)
{
    ProjectState project = test::SketchProject();
    RecordingSurface page = Page(11, 8.5);
    DrawFoundationSketch(page, project);
    // 7.85 cu yd of concrete; 10 × 2.67 lb/ft × 20 ft + 22 hoops of 2.5 ft × π × 0.668 lb/ft.
    EXPECT_NE(page.FindText("Concrete = 7.85 C.Y."), nullptr);
    EXPECT_NE(page.FindText("Reinf. Steel = 649.42 LBS"), nullptr);
    EXPECT_NE(page.FindText("Cost = 0 (Units)"), nullptr);

    // A caisson with a 1/2 in wall of 490 pcf steel (76.97 kN/m³) is its pipe:
    // π × 0.5/12 × (3 - 0.5/12) ft² × 30 ft × 490 pcf = 5692 lb, no concrete,
    // none of the cage its records held.
    ProjectState caisson = test::SketchProject({3, 30, 0, 0, English, 2});
    caisson.rCaissonThickness = 0.5F;
    caisson.udtShaftsSI.udtShaft[1].udtDesignParams.rRebarUnitWt = 76.9729F;
    RecordingSurface caissonPage = Page(11, 8.5);
    ASSERT_EQ(DrawFoundationSketch(caissonPage, caisson), 0);
    EXPECT_EQ(caissonPage.FindText("SECT A-A"), nullptr);
    EXPECT_NE(caissonPage.FindText("Cost = 0 (Units)"), nullptr);
    for (const DrawnPrimitive& t : caissonPage.Texts()) EXPECT_FALSE(t.text.startsWith("Concrete")) << "caisson";
    const QuantityRecord& pipe = caisson.udtShaftsSI.udtShaft[1].udtQuantities;
    EXPECT_NEAR(pipe.rTotalRebarWt, 3.14159 * 0.5 / 12 * (3 - 0.5 / 12) * 30 * 490, 0.5);
    EXPECT_EQ(pipe.rTotalConcVol, 0);
    const std::vector<DrawnPrimitive> texts = caissonPage.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const DrawnPrimitive& t) {
        return t.text.startsWith(QStringLiteral("Caisson Steel = 569")) && t.text.endsWith(QStringLiteral(" LBS"));
    }));
    // The plan of a caisson shows its wall as a second circle.
    const double S = 8.5;
    EXPECT_NE(CircleAt(caissonPage, {6.6 + 0.1 * S, 0.175 * 8.5 + 0.1 * S}, 0.11 * S), nullptr);
}

// Values worked out in another unit, or by a unit cost, are written as the
// design shows its numbers (two decimals here): anchors of 20 mm at 200 mm
// read in inches, used as the longitudinal bars or laid out apart, and a cost of
// 30 ft x 1.23456 = 37.0368.
TEST_F(FoundationSketchTest, ConvertedSizesAndTheCostAtTheDesignsDecimals)
{
    ProjectState project = test::SketchProject();
    project.udtCostOptions.bUnitCostsEntered = -1;
    project.udtCostOptions.udtUnitCosts.rOther = 1.23456F;
    project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    project.udtRigidDesign.udtActualDesign.udtLongBar.rDiameter = 20 / 25.4F;
    AnchorLayoutRecord& a = project.udtAnchorLayout;
    a.iAnchorPattern = 0;
    a.iNumAnchors = 4;
    a.iNumAnchorsX = 2;
    a.iNumAnchorsZ = 2;
    a.rSpacingX = a.rSpacingZ = 200 / 25.4F;
    a.bShowOnSketch = -1;
    a.udtAnchorXZ.Redim(0, 4);
    const float h = a.rSpacingX / 2;
    a.udtAnchorXZ[1] = {-h, h};
    a.udtAnchorXZ[2] = {h, h};
    a.udtAnchorXZ[3] = {-h, -h};
    a.udtAnchorXZ[4] = {h, -h};
    RecordingSurface page = Page(11, 8.5);
    ASSERT_EQ(DrawFoundationSketch(page, project), 0);
    EXPECT_NE(page.FindText("Cost = 37.04 (Units)"), nullptr);
    int anchorSizes = 0;  // the elevation's label, wrapped: 10 - 0.79" DIA. A.B.
    for (const DrawnPrimitive& t : page.Texts()) {
        anchorSizes += t.text.startsWith(QStringLiteral("10 - 0.79\"")) ? 1 : 0;
        EXPECT_FALSE(t.text.contains(QStringLiteral("7874"))) << t.text.toStdString();
    }
    EXPECT_EQ(anchorSizes, 1);
    // Anchors that are the bars stand on the bar circle; the rectangle of
    // separate anchors gets its spacings.
    project.udtAnchorTables.bUseAnchorsAsRebars = 0;
    RecordingSurface separate = Page(11, 8.5);
    ASSERT_EQ(DrawFoundationSketch(separate, project), 0);
    int spacings = 0;
    for (const DrawnPrimitive& t : separate.Texts()) {
        spacings += t.text == QStringLiteral("7.87\"") ? 1 : 0;
        EXPECT_FALSE(t.text.contains(QStringLiteral("7874"))) << t.text.toStdString();
    }
    EXPECT_EQ(spacings, 2);
}

// Every take-off row stays inside its box, on a landscape and an upright page
// and with a long weight.
TEST_F(FoundationSketchTest, TakeOffRowsStayInsideTheirBox)
{
    for (const QSizeF size : {QSizeF(11, 8.5), QSizeF(8.5, 11), QSizeF(6, 8)}) {
        ProjectState project = test::SketchProject({3, 300});
        project.udtRigidDesign.udtActualDesign.rCageLength = 290;
        RecordingSurface page = Page(size.width(), size.height());
        ASSERT_EQ(DrawFoundationSketch(page, project), 0);
        const double right = 0.95 * size.width();
        int rows = 0;
        for (const DrawnPrimitive& t : page.Texts()) {
            if (!t.text.startsWith("Concrete =") && !t.text.startsWith("Reinf. Steel =") && !t.text.startsWith("Cost ="))
                continue;
            ++rows;
            page.SetFontName(t.font.family());
            page.SetFontSize(t.font.pointSizeF());
            page.SetFontBold(t.font.bold());
            EXPECT_LE(t.a.x() + page.TextWidth(t.text), right) << t.text.toStdString() << " " << size.width();
        }
        EXPECT_EQ(rows, 3) << size.width();
    }
}

TEST_F(FoundationSketchTest, MetricAnchorsAtTwentyFiveAndFourTenthsMillimetresAnInch)
{
    ProjectState project = test::SketchProject({3, 30, 0, 0, SI});
    AnchorLayoutRecord& anchors = project.udtAnchorLayout;
    anchors.iAnchorPattern = 1;
    anchors.iNumAnchors = 1;
    anchors.bShowOnSketch = -1;
    anchors.udtAnchorXZ.Redim(0, 1);
    anchors.udtAnchorXZ[1] = {254, 127};  // mm: 10 in right, 5 in up
    RecordingSurface page = Page(11, 8.5);
    DrawFoundationSketch(page, project);
    const double S = 8.5, drawnPerInch = 0.2 * S / 36;
    const QPointF centre(0.6 * 11 + 0.1 * S, 0.175 * 8.5 + 0.1 * S);
    const DrawnPrimitive* anchor =
        CircleAt(page, centre + QPointF(10 * drawnPerInch, -5 * drawnPerInch), 0.0175 * 8.5 / 2);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->fillStyle, kFillSolid);
}

// Four bars that the capacity check turned half a pitch lie at 45 degrees in
// section A-A, as on the detailing pages, not on the axes.
TEST_F(FoundationSketchTest, TheSectionTurnsTheBarsAsTheCheckedDesign)
{
    ProjectState project = test::SketchProject();
    RebarDesignRecord& inUse = project.udtRigidDesign.udtActualDesign;
    inUse.iNumLongBars = 4;
    inUse.iBarOrientation = 1;
    RecordingSurface page = Page(11, 8.5);
    ASSERT_EQ(DrawFoundationSketch(page, project), 0);
    // Bar centres to scale inside the 3 in cover, the 0.5 in tie and half the
    // 1 in bar of the 36 in shaft drawn 0.2 S across.
    const double S = 8.5, ring = 0.1 * S * (1 - 2 * 4.0 / 36), bar = 0.0175 * S / 2;
    const QPointF centre(0.6 * 11 + 0.1 * S, 0.525 * 8.5 + 0.1 * S);
    EXPECT_NE(CircleAt(page, centre + QPointF(ring, ring) / std::sqrt(2.0), bar), nullptr);
    EXPECT_EQ(CircleAt(page, centre + QPointF(ring, 0), bar), nullptr);
}

// Anchor bolts used as the bars stand in the plan where section A-A draws the
// bars, whatever coordinates the layout kept from before: 8 bars turned half
// a pitch on the 28 in circle of the 36 in shaft (3 in cover, 0.5 in ties).
TEST_F(FoundationSketchTest, AnchorsThatAreTheBarsStandOnTheSectionsBarCircle)
{
    ProjectState project = test::SketchProject();
    project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    RebarDesignRecord& inUse = project.udtRigidDesign.udtActualDesign;
    inUse.iNumLongBars = 8;
    inUse.iBarOrientation = 1;
    AnchorLayoutRecord& typed = project.udtAnchorLayout;
    typed.iAnchorPattern = 2;
    typed.bUserCoordinates = -1;
    typed.bShowOnSketch = -1;
    typed.iNumAnchors = 9;
    typed.udtAnchorXZ.Redim(9);
    typed.udtAnchorGeom.Redim(9);
    for (int i = 1; i <= 9; ++i) typed.udtAnchorXZ[i] = {static_cast<float>(i), 6};
    RecordingSurface page = Page(11, 8.5);
    ASSERT_EQ(DrawFoundationSketch(page, project), 0);
    const double S = 8.5, ring = 0.1 * S * 28 / 36, pi = std::acos(-1.0);
    const QPointF plan(0.6 * 11 + 0.1 * S, 0.175 * 8.5 + 0.1 * S);
    const QPointF section(0.6 * 11 + 0.1 * S, 0.525 * 8.5 + 0.1 * S);
    for (int k = 0; k < 8; ++k) {
        const double angle = pi / 8 + k * pi / 4;
        const QPointF at(ring * std::cos(angle), ring * std::sin(angle));
        EXPECT_NE(CircleAt(page, section + at, 0.0175 * S / 2), nullptr) << "bar " << k + 1;
        EXPECT_NE(CircleAt(page, plan + QPointF(at.x(), -at.y()), 0.0175 * 8.5 / 2), nullptr) << "anchor " << k + 1;
    }
}

TEST_F(FoundationSketchTest, ADesignWithoutSizesDrawsNoViewOfThem)
{
    ProjectState project = test::SketchProject({0, 0});
    RecordingSurface page = Page(11, 8.5);
    EXPECT_EQ(DrawFoundationSketch(page, project), 0);
    for (const DrawnPrimitive& t : page.Texts()) EXPECT_FALSE(t.text.startsWith("ELEVATION"));
    for (const DrawnPrimitive& p : page.Primitives()) {
        EXPECT_TRUE(std::isfinite(p.a.x()) && std::isfinite(p.a.y()));
        EXPECT_TRUE(std::isfinite(p.b.x()) && std::isfinite(p.b.y()));
    }
    EXPECT_NE(page.FindText("Cost = 0 (Units)"), nullptr);
}

}  // namespace
}  // namespace fundara

namespace fundara {
namespace {

// Sheets that reach every corner of the layout: a bell with anchors and a
// note, a slender metric shaft drawn with a break, a caisson, a cased shaft
// and a design that fails, with the note above the frame.
std::vector<std::pair<const char*, ProjectState>> CrowdedSketches()
{
    std::vector<std::pair<const char*, ProjectState>> sketches;
    sketches.emplace_back("belled", test::BelledWithAnchors());
    sketches.emplace_back("slender metric", test::SketchProject({3, 90, 0, 0, SI}));
    sketches.emplace_back("wide metric", test::SketchProject({3.937F, 32.8F, 0, 0, SI}));  // 1200mm
    sketches.emplace_back("caisson", test::SketchProject({3, 30, 0, 0, English, 2}));
    ProjectState cased = test::SketchProject({4, 40});
    cased.udtAxial.udtAxialParams.bSteelCasing = -1;
    cased.udtAxialSI.udtAxialParams.rCasingLength = 12 * 0.3048F;
    sketches.emplace_back("cased", cased);
    ProjectState failing = test::BelledWithAnchors();
    SetShearBeyondSection(failing, true);
    failing.udtRigidDesign.udtActualDesign.udtUltCapacity.Redim(0, 0);
    sketches.emplace_back("failing", failing);
    return sketches;
}

// The texts drawn into the square of the plan's or the section's circle (as
// the tie label ran through the plan on a small window), in device pixels.
std::vector<std::string> TextsOverTheViews(const RecordingSurface& page)
{
    const double dpi = page.Image().logicalDpiX();
    const double shorter = std::min(page.Image().width(), page.Image().height()) / dpi;
    std::vector<std::string> over;
    for (const DrawnPrimitive& view : page.Primitives()) {
        if (view.type != Type::Circle || view.radius < 0.05 * shorter) continue;  // a bar or an anchor
        const QRectF square((view.a.x() - view.radius) * dpi, (view.a.y() - view.radius) * dpi,
                            2 * view.radius * dpi, 2 * view.radius * dpi);
        for (const DrawnPrimitive& text : page.Primitives()) {
            if (text.type != Type::Text && text.type != Type::VerticalText) continue;
            const QRectF shared = square.intersected(text.deviceBox);
            if (shared.width() > 1 && shared.height() > 1) over.push_back(text.text.toStdString());
        }
    }
    return over;
}

}  // namespace

// Each dimension the sketch writes is the shaft's own value in the unit it
// is written in: feet at the design's decimals, or whole millimetres, never
// millimetres of a length rounded in metres (7320 for 7315.2). The shaft is
// 24 ft (7315.2 mm) long and 3 ft (914.4 mm) across, its bell 7.5 ft
// (2286 mm) by 3.5 ft (1066.8 mm), its cover 3 in (76.2 mm), its cage
// 20 ft (6096 mm), its ties 12 in (304.8 mm) apart.
TEST(SketchDimensions, TheShaftsOwnValuesInEachUnitSystem)
{
    test::EnsureApplication();
    struct Case {
        UnitSystem output;
        std::vector<QString> texts;
    };
    const Case cases[] = {
        {English, {"24", "20", "7.5", "3.5", "3'", "3\" Typ", "22 # 4 @ 12\" o.c."}},
        {SI, {"7315", "6096", "2286", "1067", "914mm", "76mm Typ", "22 - 10mm  @ 305mm o.c."}},
        {Metric, {"7315", "6096", "2286", "1067", "914mm", "76mm Typ", "22 - 10mm  @ 305mm o.c."}},
    };
    for (const Case& c : cases) {
        ProjectState project = test::SketchProject({3, 24, 7.5F, 3.5F, c.output});
        RebarDesignRecord& bars = project.udtRigidDesign.udtActualDesign;
        bars.rCageLength = c.output == English ? 20 : 20 * 0.3048F;
        bars.rTieSpacing = c.output == English ? 12 : 304.8F;
        RecordingSurface page(11, 8.5);
        ASSERT_EQ(DrawFoundationSketch(page, project), 0);
        std::vector<QString> written;  // the tie label reads upwards
        for (const DrawnPrimitive& p : page.Primitives())
            if (p.type == Type::Text || p.type == Type::VerticalText) written.push_back(p.text);
        for (const QString& text : c.texts)
            EXPECT_NE(std::find(written.begin(), written.end(), text), written.end())
                << text.toStdString() << " in unit system " << c.output;
    }
}

// No text of the sketch is drawn over another, or into the plan or the
// section, on any sheet the window draws it on (a window at 200 % on a 1024 x 768 screen put the tie label through
// the plan and the elevation's title through the title block), nor on the
// printed page.
TEST(SketchLayout, NoTextOverprintsAnother)
{
    test::EnsureApplication();
    // Canvases of the default window, of a 1600 x 1000 and a 1024 x 768
    // screen at 100, 150 and 200 %, and of a long low and a tall window.
    struct Canvas {
        QSize logical;
        double ratio;
    };
    const Canvas canvases[] = {{{754, 470}, 1},  {{1300, 850}, 1},  {{820, 520}, 1.5}, {{560, 330}, 2},
                               {{770, 590}, 1},  {{340, 240}, 2},   {{1500, 400}, 1}, {{600, 900}, 1},
                               {{672, 480}, 1}};  // the least sheet, 7 x 5 in
    for (auto& [name, project] : CrowdedSketches()) {
        for (const Canvas& canvas : canvases) {
            const SketchCanvasSheet sheet = SheetForCanvas(canvas.logical, canvas.ratio);
            RecordingSurface page(sheet.pixels, sheet.dotsPerInch);
            ASSERT_EQ(DrawFoundationSketch(page, project), 0);
            EXPECT_EQ(page.OverprintedTexts(), std::vector<std::string>{})
                << name << " on " << canvas.logical.width() << " x " << canvas.logical.height() << " at "
                << canvas.ratio;
            EXPECT_EQ(TextsOverTheViews(page), std::vector<std::string>{})
                << name << " on " << canvas.logical.width() << " x " << canvas.logical.height() << " at "
                << canvas.ratio;
        }
        RecordingSurface paper(11, 8.5, SurfaceKind::Printer);
        ASSERT_EQ(DrawFoundationSketch(paper, project), 0);
        EXPECT_EQ(paper.OverprintedTexts(), std::vector<std::string>{}) << name << " on paper";
    }
}

// The note of a failing design stands in its own band above the frame, on
// the default window's sheet as on paper: drawn into the frame, it hid the
// elevation's dimensions. Without a note the frame keeps its place.
TEST(SketchLayout, TheFailureNoteStandsAboveTheFrame)
{
    test::EnsureApplication();
    ProjectState failing = test::BelledWithAnchors();
    SetShearBeyondSection(failing, true);
    const std::string summary = FailureSummary(DesignFailureLines(failing, failing.iAnalysisBasis));
    ASSERT_FALSE(summary.empty());
    const SketchCanvasSheet window = SheetForCanvas({754, 470}, 1);
    RecordingSurface onScreen(window.pixels, window.dotsPerInch);
    RecordingSurface onPaper(11, 8.5, SurfaceKind::Printer);
    for (RecordingSurface* page : {&onScreen, &onPaper}) {
        ASSERT_EQ(DrawFoundationSketch(*page, failing), 0);
        const DrawnPrimitive* border = nullptr;
        QString note;
        double noteBottom = 0;
        for (const DrawnPrimitive& p : page->Primitives()) {
            if (p.type == Type::Box && !border) border = &p;
            if (p.type != Type::Text || p.color != QColor(255, 0, 0)) continue;
            note += (note.isEmpty() ? QString() : QStringLiteral(" ")) + p.text;
            noteBottom = std::max(noteBottom, p.deviceBox.bottom());
        }
        ASSERT_NE(border, nullptr);
        EXPECT_EQ(note.toStdString(), summary);
        const double frameTop = border->a.y() * page->Image().logicalDpiY();
        EXPECT_LE(noteBottom, frameTop) << page->Image().width();
        // Every text of the views below the note: the elevation's top level too.
        for (const DrawnPrimitive& t : page->Texts())
            if (t.color != QColor(255, 0, 0)) {
                EXPECT_GE(t.deviceBox.top(), noteBottom) << t.text.toStdString();
            }
    }
    ProjectState passing = test::BelledWithAnchors();
    RecordingSurface plain(11, 8.5);
    ASSERT_EQ(DrawFoundationSketch(plain, passing), 0);
    EXPECT_NEAR(plain.Primitives().front().a.y(), 0.85, 1e-6);
}

// The window draws on a canvas of its own device pixels, at the screen's
// resolution, until the sheet would be smaller than the least the layout
// holds; then the whole sheet is drawn smaller.
TEST(SketchLayout, TheWindowDrawsTheWholeSheetSmallerOnASmallCanvas)
{
    const SketchCanvasSheet large = SheetForCanvas({1000, 700}, 1);
    EXPECT_EQ(large.pixels, QSize(1000, 700));
    EXPECT_EQ(large.dotsPerInch, 96);
    const SketchCanvasSheet sharp = SheetForCanvas({1000, 700}, 2);
    EXPECT_EQ(sharp.pixels, QSize(2000, 1400));
    EXPECT_EQ(sharp.dotsPerInch, 192);
    for (const QSize small : {QSize(400, 600), QSize(900, 300)}) {
        const SketchCanvasSheet sheet = SheetForCanvas(small, 2);
        EXPECT_GE(sheet.pixels.width() / double(sheet.dotsPerInch), kLeastSheetInches.width());
        EXPECT_GE(sheet.pixels.height() / double(sheet.dotsPerInch), kLeastSheetInches.height());
        EXPECT_LT(sheet.dotsPerInch, 192);
    }
}

}  // namespace fundara
