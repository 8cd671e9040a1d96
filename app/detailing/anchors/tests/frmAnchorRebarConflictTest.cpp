// The anchor layout window driven as the engineer drives it: what it shows
// of a stored layout, what each change stores, the pattern question, the
// coordinate table, anchors serving as bars, and that opening and closing
// it leaves the project as it was.

#include "anchors/frmAnchorRebarConflict.h"

#include "BoxTextFit.h"
#include "ResultPageSupport.h"
#include "anchors/AnchorCoordinateTable.h"
#include "anchors/AnchorInputs.h"
#include "anchors/AnchorPlanDrawing.h"
#include "anchors/PlanPicture.h"
#include "model/ScriptedMessageService.h"
#include "shell/DocumentTree.h"
#include "shell/ShellProjectState.h"
#include "widgets/TableGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace fundara::anchors {
namespace {

using Window = frmAnchorRebarConflict;

// A 3 ft shaft with 3 in cover in English units, its rigid actual design 8
// bars of 1.0 in with ties of 0.5 in; no anchors yet.
ProjectState ShaftWithCage(int16_t outputUnits = 0)
{
    ProjectState project;
    project.iCurrentShaft = 1;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.rShaftDia = 3;
    design.udtDesignParams.rConcCover = 3;
    design.udtDesignParams.iOutUnits = outputUnits;
    RebarDesignRecord& actual = project.udtRigidDesign.udtActualDesign;
    actual.iNumLongBars = 8;
    actual.udtLongBar.rDiameter = outputUnits == 0 ? 1.0f : 25.0f;
    actual.udtTieBar.rDiameter = outputUnits == 0 ? 0.5f : 13.0f;
    return project;
}

// Four by three 1 in anchors, 9.5 in apart along X and 16.6 in along Z,
// checked with a clear distance of 1 in (limit 0.5 + 1 + 0.5 = 2): the side
// anchors at (±14.25, 0) lie 0.25 in from bars 1 and 5 (conflict), the top
// and bottom middle ones 17.27 in out pass the tie's outer face (outside the
// cage), and the corners at 21.9 in are beyond the shaft.
void RectangleInConflict(AnchorLayoutRecord& layout)
{
    layout.iAnchorPattern = kRectangularPattern;
    layout.iNumAnchorsX = 4;
    layout.iNumAnchorsZ = 3;
    layout.iNumAnchors = 10;
    layout.rSpacingX = 9.5f;
    layout.rSpacingZ = 16.6f;
    layout.udtAnchorXZ.Redim(10);
    layout.udtAnchorGeom.Redim(10);
    layout.udtAnchorInfo.Redim(10);
    for (int i = 1; i <= 10; ++i) {
        layout.udtAnchorGeom[i].rAnchorDia = 1;
        layout.udtAnchorGeom[i].rProjectionHeight = 4;
        layout.udtAnchorInfo[i].rEmbedmentDepth = 30;
    }
    layout.bConsiderConflict = -1;
    layout.iConflictCriterion = 1;
    layout.rConflictDistance = 1;
    layout.rConflictFactor = 2;
    layout.sConflictBasis = kRebarDiametersBasis;
    layout.bShowOnSketch = -1;
}

class AnchorLayoutWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::EnsureWidgetApplication();
        BuildDocumentTree(nodes);
    }
    std::unique_ptr<Window> Open()
    {
        const int node = FindNodeIndex(nodes, node_text::kAnchorLayout);
        nodes.SetSelected(node);
        return std::make_unique<Window>(
            DesignPageContext{DesignPage::AnchorRebarConflict, "KV 1", 1, node, nodes, project, shell, messages});
    }
    // Opens, shows and closes the window as the explorer does.
    void OpenAndClose()
    {
        auto window = Open();
        window->resize(1100, 700);
        window->show();
        QApplication::processEvents();
        window->close();
    }
    static bool Typable(const TableGrid& table, int col, int row)
    {
        return table.TypeOf(col, row) != CellType::Static && !table.IsLocked(col, row);
    }
    static void Type(QComboBox* box, const QString& text) { box->setEditText(text); }
    // A single row of `count` 1 in anchors along X, `spacing` apart.
    static void LayOutRow(const Window::Controls& ui, const char* count, const char* spacing)
    {
        ui.optAnchorPattern[kRectangularPattern]->click();
        Type(ui.cboAnchorDiameter, "1");
        Type(ui.cboNumAnchorsX, count);
        Type(ui.cboNumAnchorsZ, "1");
        Type(ui.cboSpacingX, spacing);
    }
    static void Choose(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }

    ProjectState project = ShaftWithCage();
    ExplorerNodes nodes;
    ShellProjectState shell;
    ScriptedMessageService messages;
};

TEST_F(AnchorLayoutWindowTest, ARectangleInConflictIsColouredAndListsTheAnchorsBeyondTheShaft)
{
    RectangleInConflict(project.udtAnchorLayout);
    auto window = Open();
    const Window::Controls& ui = window->Ui();
    EXPECT_EQ(ui.cboNumAnchorsX->currentText(), "4");
    EXPECT_EQ(ui.cboSpacingZ->currentText(), "16.6");
    EXPECT_TRUE(ui.optConflict[1]->isChecked());
    EXPECT_EQ(ui.cboConflict[1]->currentText(), "Rebar Diameters");  // the stored basis stays
    const AnchorCheckState& state = window->CheckState();
    const int16_t expected[] = {3, 2, 2, 3, 1, 1, 3, 2, 2, 3};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(state.iAnchorStatus[i], expected[i - 1]) << "anchor " << i;
    const QImage shot = testing::SaveShot(*window, QStringLiteral("AnchorLayout-rectangle-in-conflict"), {1100, 700});
    EXPECT_FALSE(ui.picLegend->isHidden());
    EXPECT_FALSE(ui.frameWarning->isHidden());
    EXPECT_EQ(ui.lblWarning->text(), "( 1 4 7 10 )");
    EXPECT_EQ(ui.lblDiameter->text(), "36 in. Shaft Diameter");
    EXPECT_EQ(ui.vaSpreadAnchor->MaxRows(), 13);  // three heading rows and ten anchors beside eight bars
    EXPECT_EQ(ui.vaSpreadAnchor->Text(6, 8), "-14.25");
    EXPECT_EQ(ui.vaSpreadAnchor->Text(2, 4), "14.0");  // inside the 0.5 in tie: (36 - 2 x 3.5 - 1) / 2
    EXPECT_FALSE(shot.isNull());
}

TEST_F(AnchorLayoutWindowTest, OpeningAndClosingLeavesTheLayoutAsStoredAndAnEditMarksTheProject)
{
    project.udtAnchorLayout.iAnchorPattern = kCircularPattern;
    project.udtAnchorLayout.iNumAnchors = 4;
    project.udtAnchorLayout.rRadiusToAnchors = 12.3456f;
    project.udtAnchorLayout.udtAnchorGeom.Redim(4);
    project.udtAnchorLayout.sConflictBasis = kRebarDiametersBasis;
    {
        // The engineer lays the circle out once: the window stores it whole.
        auto window = Open();
        Type(window->Ui().cboAnchorDiameter, "0.5");
        window->close();
    }
    EXPECT_EQ(project.flags.bProjectDirty, -1);
    EXPECT_FLOAT_EQ(project.udtAnchorLayout.rRadiusToAnchors, 12.3456f);
    EXPECT_FLOAT_EQ(project.udtAnchorLayout.udtAnchorGeom[4].rAnchorDia, 0.5f);

    project.flags.bProjectDirty = 0;
    const AnchorLayoutRecord stored = project.udtAnchorLayout;
    OpenAndClose();
    EXPECT_EQ(project.udtAnchorLayout, stored);
    EXPECT_EQ(project.flags.bProjectDirty, 0);

    // 0.5 in. anchors are drawn when the window opens.
    auto window = Open();
    EXPECT_EQ(window->Ui().txtRadiusToAnchors->text(), "6.173");
    EXPECT_EQ(window->CheckState().iAnchorStatus.UBound(), 4);
    window->Ui().txtRadiusToAnchors->setText("6");
    EXPECT_FLOAT_EQ(project.udtAnchorLayout.rRadiusToAnchors, 12.0f);
    EXPECT_EQ(project.flags.bProjectDirty, -1);
    EXPECT_NEAR(project.udtAnchorLayout.udtAnchorXZ[1].rX, 6, 1e-5);
    testing::SaveShot(*window, QStringLiteral("AnchorLayout-circle"), {1100, 700});
}

TEST_F(AnchorLayoutWindowTest, CountsOfTheRectangleAndTheDefaultNote)
{
    RectangleInConflict(project.udtAnchorLayout);
    auto window = Open();
    const Window::Controls& ui = window->Ui();
    Type(ui.cboNumAnchorsX, "3");
    Type(ui.cboNumAnchorsZ, "4");
    EXPECT_EQ(project.udtAnchorLayout.iNumAnchors, 10);
    EXPECT_EQ(ui.txtAnchorNote->toPlainText(),
              "10 - 1 in. Anchor Bolts with an embedment depth of 30 in. and a projection of 4 in.");

    Type(ui.cboNumAnchorsX, "1");
    Type(ui.cboNumAnchorsZ, "1");
    EXPECT_EQ(project.udtAnchorLayout.iNumAnchors, 1);  // 4 for the arrays, then one anchor at the centre
    EXPECT_EQ(project.udtAnchorLayout.udtAnchorXZ[1], (PlanPoint{0, 0}));
}

TEST_F(AnchorLayoutWindowTest, TheCountAtTheHeadOfTheEngineersNoteFollowsTheAnchors)
{
    RectangleInConflict(project.udtAnchorLayout);
    project.udtAnchorLayout.iAnchorPattern = kCircularPattern;
    project.udtAnchorLayout.iNumAnchors = 8;
    project.udtAnchorLayout.rRadiusToAnchors = 20;
    project.udtAnchorLayout.bUserAnchorNote = -1;
    project.udtAnchorLayout.sAnchorNote = "8 - anchors as detailed";
    {
        auto window = Open();
        EXPECT_FALSE(window->Ui().chkUseDefaultAnchorNote->isChecked());
        EXPECT_FALSE(window->Ui().txtAnchorNote->isReadOnly());
        Type(window->Ui().cboNumberOfAnchors, "12");
        window->close();
    }
    EXPECT_EQ(project.udtAnchorLayout.sAnchorNote, "12 - anchors as detailed");
}

TEST_F(AnchorLayoutWindowTest, TheTableListsBarsAndAnchorsAndATypedCoordinateSwitchesToModify)
{
    project.udtRigidDesign.udtActualDesign.iNumLongBars = 12;
    RectangleInConflict(project.udtAnchorLayout);
    project.udtAnchorLayout.iNumAnchorsX = project.udtAnchorLayout.iNumAnchorsZ = 2;
    project.udtAnchorLayout.rSpacingX = project.udtAnchorLayout.rSpacingZ = 12;
    auto window = Open();
    const Window::Controls& ui = window->Ui();
    TableGrid& table = *ui.vaSpreadAnchor;
    EXPECT_EQ(table.MaxRows(), 15);  // 3 heading rows and 12 bars beside 4 anchors
    EXPECT_EQ(table.Text(5, 7), "4");
    EXPECT_EQ(table.Text(6, 8), "");
    EXPECT_EQ(table.Text(6, 4), "-6.0");  // "###0.0#"
    EXPECT_FALSE(Typable(table, 2, 4));  // bar coordinates are not typed into
    EXPECT_TRUE(Typable(table, 6, 4));
    EXPECT_FALSE(ui.optAnchorPattern[kUserPattern]->isEnabled());

    // The same value again changes nothing.
    table.SetActiveCell(6, 4);
    table.PasteText("-6.0004");
    EXPECT_EQ(project.udtAnchorLayout.bUserCoordinates, 0);
    EXPECT_FALSE(ui.optAnchorPattern[kUserPattern]->isChecked());

    table.PasteText("-3.5");
    EXPECT_EQ(project.udtAnchorLayout.bUserCoordinates, -1);
    EXPECT_EQ(project.udtAnchorLayout.iAnchorPattern, kUserPattern);
    EXPECT_FLOAT_EQ(project.udtAnchorLayout.udtAnchorXZ[1].rX, -3.5f);
    EXPECT_TRUE(ui.optAnchorPattern[kUserPattern]->isChecked());
    EXPECT_FALSE(ui.frameUserPattern->isHidden());
    testing::SaveShot(*window, QStringLiteral("AnchorLayout-modify"), {1100, 700});

    // No keeps the typed coordinates; Yes lays the rectangle out again.
    messages.QueueAnswer(MessageAnswer::No);
    ui.optAnchorPattern[kRectangularPattern]->click();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].title, "Custom Coordinate System");
    EXPECT_TRUE(ui.optAnchorPattern[kUserPattern]->isChecked());
    EXPECT_FLOAT_EQ(project.udtAnchorLayout.udtAnchorXZ[1].rX, -3.5f);
    messages.QueueAnswer(MessageAnswer::Yes);
    ui.optAnchorPattern[kRectangularPattern]->click();
    EXPECT_FLOAT_EQ(project.udtAnchorLayout.udtAnchorXZ[1].rX, -6.0f);
    EXPECT_EQ(project.udtAnchorLayout.bUserCoordinates, 0);
    EXPECT_FALSE(ui.optAnchorPattern[kUserPattern]->isEnabled());
}

// Before any anchor is laid out the plan draws the cage; the table lists
// every bar it draws, each at a bar centre of the picture (Dc = 36 - 2 x
// (3 + 0.5) - 1 = 28 in, the bars inside the tie).
TEST_F(AnchorLayoutWindowTest, WithoutAnchorsTheTableListsTheBarsThePlanDraws)
{
    auto window = Open();
    const Window::Controls& ui = window->Ui();
    testing::SaveShot(*window, QStringLiteral("AnchorLayout-cage-only"), {1100, 700});
    const TableGrid& table = *ui.vaSpreadAnchor;
    ASSERT_EQ(table.MaxRows(), 3 + 8);
    EXPECT_EQ(table.Text(2, 4), "14.0");
    EXPECT_EQ(table.Text(3, 6), "14.0");  // bar 3 on +Z
    EXPECT_EQ(table.Text(5, 4), "");      // no anchors

    const QImage& plan = ui.Picture1->Surface().Image();
    const QRectF scale = PlanScale(plan.size(), 36);
    for (int bar = 1; bar <= 8; ++bar) {
        const int row = 3 + bar;
        EXPECT_EQ(table.Text(1, row), QString::number(bar));
        const double x = table.Text(2, row).toDouble(), z = table.Text(3, row).toDouble();
        const QPoint pixel(static_cast<int>((x - scale.left()) / scale.width() * plan.width()),
                           static_cast<int>((z - scale.top()) / scale.height() * plan.height()));
        EXPECT_EQ(plan.pixelColor(pixel), plan_colour::kBar) << "bar " << bar << " at " << x << ", " << z;
    }
}

TEST_F(AnchorLayoutWindowTest, AMetricDesignShowsWholeMillimetres)
{
    project = ShaftWithCage(2);
    AnchorLayoutRecord& layout = project.udtAnchorLayout;
    layout.iAnchorPattern = kCircularPattern;
    layout.iNumAnchors = 6;
    layout.rRadiusToAnchors = 500;
    layout.rOffsetAngle = 30;
    layout.udtAnchorGeom.Redim(6);
    layout.udtAnchorGeom[1].rAnchorDia = 25;
    auto window = Open();
    const Window::Controls& ui = window->Ui();
    EXPECT_EQ(ui.lblDiameter->text(), "914.4 mm Shaft Diameter");
    EXPECT_EQ(ui.vaSpreadAnchor->Text(6, 4), "217");  // 250 cos 30 = 216.5, "###0"
    EXPECT_EQ(ui.vaSpreadAnchor->Text(2, 3), "(mm)");
    EXPECT_EQ(ui.cboSpacingX->itemText(0), "5");
    testing::SaveShot(*window, QStringLiteral("AnchorLayout-metric"), {1100, 700});
    EXPECT_EQ(testing::CutBoxTexts(*window), std::vector<std::string>{});
}

// Anchor bolts serving as the bars are the bars: whatever the engineer typed
// before, the anchors become a bolt circle on the design's bar circle, one on
// each bar, D - 2 (c + dt) - db across (the cover reaches the tie); the
// check is off, the inputs locked, the page says so, and the layout stored is
// the one shown. Hand values: 36 in shaft, 3 in cover, 0.5 in ties, 1 in bars
// (36 - 7 - 1) / 2 = 14 in; 1.2 m shaft, 50 mm cover, 10 mm ties, 25 mm bars
// (1200 - 120 - 25) / 2 = 527.5 mm, turned half a step where the capacity
// check turned the bars (15 degrees for 12).
TEST_F(AnchorLayoutWindowTest, AnchorsServingAsBarsStandOnTheBarCircle)
{
    struct Case {
        const char* name;
        int16_t units;
        int16_t bars;
        int16_t orientation;
        double radius;
        double firstDegrees;
    };
    for (const Case c : {Case{"English", 0, 8, 0, 14.0, 0}, Case{"SI", 2, 12, 0, 527.5, 0},
                         Case{"SI turned", 2, 12, 1, 527.5, 15}}) {
        SCOPED_TRACE(c.name);
        project = ShaftWithCage(c.units);
        ShaftRecord& design = project.udtShafts.udtShaft[1];
        RebarDesignRecord& actual = project.udtRigidDesign.udtActualDesign;
        if (c.units != 0) {
            design.udtDesignParams.iInpUnits = c.units;
            design.rShaftDia = 1.2f;
            design.udtDesignParams.rConcCover = 50;
            actual.udtTieBar.rDiameter = 10;
        }
        actual.iNumLongBars = c.bars;
        actual.iBarOrientation = c.orientation;
        // Typed coordinates of an earlier layout.
        RectangleInConflict(project.udtAnchorLayout);
        project.udtAnchorLayout.iAnchorPattern = kUserPattern;
        project.udtAnchorLayout.bUserCoordinates = -1;
        project.udtAnchorLayout.udtAnchorXZ[1] = {560, 150};
        project.udtAnchorTables.bUseAnchorsAsRebars = -1;

        auto window = Open();
        const Window::Controls& ui = window->Ui();
        EXPECT_TRUE(ui.optAnchorPattern[kCircularPattern]->isChecked());
        EXPECT_EQ(ui.txtRadiusToAnchors->text().toDouble(), c.radius);
        EXPECT_EQ(ui.cboNumberOfAnchors->currentText(), QString::number(c.bars));
        EXPECT_FALSE(ui.lblAnchorsAsBars->isHidden());
        for (QWidget* w : std::initializer_list<QWidget*>{ui.cboAnchorDiameter, ui.chkConsiderConflict,
                                                          ui.cboConflict[0], ui.optAnchorPattern[0],
                                                          ui.optAnchorPattern[kUserPattern]})
            EXPECT_FALSE(w->isEnabled());
        EXPECT_TRUE(ui.cboProjectionHeight->isEnabled());
        EXPECT_FALSE(Typable(*ui.vaSpreadAnchor, 6, 4));

        const AnchorLayoutRecord& stored = project.udtAnchorLayout;
        EXPECT_EQ(stored.bUserCoordinates, 0);
        EXPECT_EQ(stored.bConsiderConflict, 0);
        ASSERT_EQ(stored.iNumAnchors, c.bars);
        const RebarLayoutRecord& cage = stored.udtRebarLayout;
        for (int i = 1; i <= c.bars; ++i) {
            const PlanPoint anchor = stored.udtAnchorXZ[i];
            EXPECT_NEAR(std::hypot(anchor.rX, anchor.rZ), c.radius, 1e-3 * c.radius) << "anchor " << i;
            EXPECT_NEAR(anchor.rX, cage.udtBarXZ[i].rX, 1e-3) << "anchor " << i;
            EXPECT_NEAR(anchor.rZ, cage.udtBarXZ[i].rZ, 1e-3) << "anchor " << i;
            EXPECT_FLOAT_EQ(stored.udtAnchorGeom[i].rAnchorDia, actual.udtLongBar.rDiameter);
        }
        const double first = std::atan2(stored.udtAnchorXZ[1].rZ, stored.udtAnchorXZ[1].rX) * 180 / 3.14159265;
        EXPECT_NEAR(first, c.firstDegrees, 1e-3);
        EXPECT_EQ(project.flags.bProjectDirty, -1);
        if (c.units == 2 && c.orientation == 0)
            testing::SaveShot(*window, QStringLiteral("AnchorLayout-anchors-as-bars"), {1100, 700});
    }
}

// Two 1 in anchors side by side: the spacing the engineer types key by key is
// the spacing the anchors stand at, ±s/2 from the centre, whether or not the
// pattern fits the shaft (a first digit of 3 or 4 laid them out, and 36 or
// 40, as wide as the shaft or wider, left them there).
TEST_F(AnchorLayoutWindowTest, ASpacingTypedKeyByKeyPlacesTheAnchors)
{
    RectangleInConflict(project.udtAnchorLayout);
    auto window = Open();
    window->show();
    const Window::Controls& ui = window->Ui();
    Type(ui.cboNumAnchorsX, "2");
    Type(ui.cboNumAnchorsZ, "1");
    for (const auto& [typed, x] : {std::pair{"36", 18.0}, std::pair{"40", 20.0}}) {
        ui.cboSpacingX->lineEdit()->selectAll();
        QTest::keyClicks(ui.cboSpacingX, typed);
        QApplication::processEvents();
        EXPECT_EQ(ui.cboSpacingX->currentText(), typed);
        EXPECT_FLOAT_EQ(project.udtAnchorLayout.rSpacingX, x * 2) << typed;
        EXPECT_NEAR(project.udtAnchorLayout.udtAnchorXZ[1].rX, x, 1e-4) << typed;
        EXPECT_NEAR(project.udtAnchorLayout.udtAnchorXZ[2].rX, -x, 1e-4) << typed;
        // At and beyond the 36 in shaft's surface, and said so.
        EXPECT_EQ(window->CheckState().iAnchorStatus[1], kAnchorOutsideShaft) << typed;
    }
}

// A new layout of one row: three 1 in anchors along X, one along Z. The Z
// spacing, which a single row has none of, is never asked for.
TEST_F(AnchorLayoutWindowTest, ASingleRowIsLaidOutWithoutASpacingAcrossIt)
{
    auto window = Open();
    const Window::Controls& ui = window->Ui();
    LayOutRow(ui, "3", "10");
    ASSERT_TRUE(ui.cboSpacingZ->currentText().isEmpty());
    const AnchorLayoutRecord& layout = project.udtAnchorLayout;
    ASSERT_EQ(layout.iNumAnchors, 3);
    EXPECT_EQ(layout.udtAnchorXZ[1], (PlanPoint{10, 0}));
    EXPECT_EQ(layout.udtAnchorXZ[2], (PlanPoint{0, 0}));
    EXPECT_EQ(layout.udtAnchorXZ[3], (PlanPoint{-10, 0}));
    EXPECT_EQ(ui.vaSpreadAnchor->Text(AnchorCoordinateTable::kAnchorX, 4), QStringLiteral("10.0"));
}

// Two 1 in anchors 27 in apart lie half an inch from bars 1 and 5 (14 in out):
// they overlap them. Ticking the check with no clearance typed shows them as
// conflicts.
TEST_F(AnchorLayoutWindowTest, AnchorsOverlappingBarsConflictWithNoClearanceGiven)
{
    auto window = Open();
    const Window::Controls& ui = window->Ui();
    LayOutRow(ui, "2", "27");
    ui.chkConsiderConflict->click();
    ASSERT_TRUE(ui.cboConflict[0]->currentText().isEmpty());
    EXPECT_TRUE(window->CheckState().bConflictLimitSet);
    EXPECT_EQ(window->CheckState().iAnchorStatus[1], kAnchorConflictsWithRebar);
    EXPECT_EQ(window->CheckState().iAnchorStatus[2], kAnchorConflictsWithRebar);
    EXPECT_FLOAT_EQ(project.udtAnchorLayout.rConflictLimit, 1.0f);  // touching: (1 + 1) / 2
}

}  // namespace
}  // namespace fundara::anchors
