// The older anchor bolt dialog, shown directly (nothing in the program opens
// it): the totals and spacings it derives, its messages, the checks of
// Apply, the drawing note, and the question on closing with changes.

#include "anchors/frmAnchBolt.h"

#include "core/Numbers.h"

#include "ResultPageSupport.h"
#include "model/ScriptedMessageService.h"
#include "shell/DocumentTree.h"
#include "shell/ShellProjectState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace fundara::anchors {
namespace {

// Drives the dialog through its own controls and reads the results from two places: the shaft
// record the edits write to, and the list of messages shown. Each test first sets the shaft
// through Design(), then calls Open(), so the dialog starts from those values. Later edits pass
// through the boxes' change handlers just as typing does. The project, node list, shell state and
// message service belong to the fixture, and the dialog is a local of each test, so it is
// destroyed before them.
class AnchorBoltDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::EnsureWidgetApplication();
        BuildDocumentTree(nodes);
        project.iCurrentShaft = 1;
        project.udtShafts.iNumShafts = 1;
        // The array must be sized before Design() is called, since that returns a reference to
        // element 1.
        project.udtShafts.udtShaft.Redim(1);
        ShaftRecord& design = Design();
        // The diameter is in feet and the cover in inches: 3 ft is a radius of 18 in, and less 3
        // in of cover the cage reaches 15 in.
        design.rShaftDia = 3;
        design.udtDesignParams.rConcCover = 3;
        design.udtDesignParams.sNumberFormat = "###0.00";
    }
    ShaftRecord& Design() { return project.udtShafts.udtShaft[1]; }
    std::unique_ptr<frmAnchBolt> Open()
    {
        return std::make_unique<frmAnchBolt>(
            DesignPageContext{DesignPage::AnchorRebarConflict, "KV 1", 1, 0, nodes, project, shell, messages});
    }
    // A rectangle typed in as the engineer does: counts, then spacings.
    static void Rectangle(frmAnchBolt& dialog, const QString& nx, const QString& nz, const QString& sx,
                          const QString& sz)
    {
        // Each of the four edits fires its handler at once, so the dialog also works through the
        // half-typed grids in between, and messages from those steps are recorded too.
        const frmAnchBolt::Controls& ui = dialog.Ui();
        ui.cboNoAB[0]->setEditText(nx);
        ui.cboNoAB[1]->setEditText(nz);
        ui.txtABSpac[0]->setText(sx);
        ui.txtABSpac[1]->setText(sz);
    }
    std::vector<std::string> Texts() const
    {
        // Texts keep the order shown: front() is the first message since the last Clear(), back()
        // the latest.
        std::vector<std::string> texts;
        for (const auto& shown : messages.Messages()) texts.push_back(shown.text);
        return texts;
    }

    ProjectState project;
    ExplorerNodes nodes;
    ShellProjectState shell;
    ScriptedMessageService messages;
};

TEST_F(AnchorBoltDialogTest, RectangularTotalsCountThePerimeter)
{
    Design().rShaftDia = 10;  // room for every grid below
    auto dialog = Open();
    // With two or more bolts each way the total is 2(nx + nz) - 4, each corner counted once: 6 x 6
    // gives 24 - 4 = 20. A single row has no opposite side, so 1 x 4 is 4, where the formula would
    // give 6.
    const struct {
        const char* nx;
        const char* nz;
        int16_t total;
    } cases[] = {{"3", "3", 8}, {"2", "2", 4}, {"6", "6", 20}, {"2", "6", 12}, {"1", "1", 1}, {"1", "4", 4}, {"4", "1", 4}};
    for (const auto& c : cases) {
        // The same dialog serves every case, so each grid is typed over the one before it.
        Rectangle(*dialog, c.nx, c.nz, "6", "6");
        EXPECT_EQ(Design().udtAnchorBolts.iTotal, c.total) << c.nx << " x " << c.nz;
        EXPECT_EQ(dialog->Ui().txtABText[0]->toPlainText().toStdString(), std::to_string(c.total));
    }
}

TEST_F(AnchorBoltDialogTest, ACornerInTheCoverWarnsOnceAndOneOutsideTheShaftEmptiesItsSpacing)
{
    auto dialog = Open();
    const frmAnchBolt::Controls& ui = dialog->Ui();
    EXPECT_EQ(ui.cboABEdgeDist->count(), 3);  // 6, 18, 30 within a 36 in shaft
    EXPECT_EQ(ui.cboABEdgeDist->itemText(2), "30");
    messages.Clear();
    Rectangle(*dialog, "3", "3", "12", "12");  // corner bolt 16.97 in out, beyond the 15 in cage
    const std::vector<std::string> shown = Texts();
    // Counted over all four edits, so a warning repeated at a later edit would fail here.
    EXPECT_EQ(std::count(shown.begin(), shown.end(),
                         "Some of the anchors are located in the concrete\r clear cover outside of the reinforcement "
                         "cage."),
              1);
    // What remains from the corner bolt to the shaft's face: 18 - 16.97 = 1.03 in.
    EXPECT_EQ(ui.cboABEdgeDist->currentText(), "1.03");
    EXPECT_EQ(Design().udtAnchorBolts.iTotal, 8);
    // Bolt 1 stands at the negative X end: two gaps of 12 in, halved, give -12.
    EXPECT_NEAR(Design().udtAnchorBolts.udtEachAnchorBolt[1].rXCoord, -12, 1e-6);

    messages.Clear();
    // Only X changes, so the corner is at sqrt(14² + 12²) = 18.44 in, past the 18 in radius, and
    // the spacing is refused rather than warned about.
    ui.txtABSpac[0]->setText("14");  // corner at 18.44 in
    EXPECT_EQ(Texts().front(), "Please enter a valid spacing in the X direction.");
    EXPECT_EQ(ui.txtABSpac[0]->text(), "0");
    testing::SaveShot(*dialog, QStringLiteral("AnchorBolt-rectangle"), {620, 470});
}

TEST_F(AnchorBoltDialogTest, TheCircleGivesItsAngularSpacingAndTheSpacingText)
{
    Design().rShaftDia = 4;
    auto dialog = Open();
    const frmAnchBolt::Controls& ui = dialog->Ui();
    ui.optABPatShape[1]->click();
    EXPECT_FALSE(ui.cboTotBolts->isHidden());
    EXPECT_EQ(ui.lblABEdgeDist->text(), "Circle Diameter: ( in)");
    ui.cboABProj->setEditText("4");
    ui.cboTotBolts->setEditText("7");
    // 360 / 7 = 51.428..., shown to two decimals; the 45 for eight bolts below carries no trailing
    // zeros.
    EXPECT_EQ(ui.txtABSpac[0]->text(), "51.43");
    ui.cboTotBolts->setEditText("8");
    ui.cboABEdgeDist->setEditText("36");
    EXPECT_EQ(ui.txtABSpac[0]->text(), "45");
    EXPECT_EQ(ui.txtABText[0]->toPlainText(), "8");
    EXPECT_EQ(ui.txtABText[1]->toPlainText(), " Anchor Bolts with ");
    EXPECT_EQ(ui.txtABText[2]->toPlainText(), "4 in");
    EXPECT_EQ(ui.txtABText[3]->toPlainText(), " proj.");
    EXPECT_EQ(ui.txtABText[4]->toPlainText(), "45 deg (Typ) on 36.00  in BCD");
    // Bolt 3 is two steps of 45 degrees round from the X axis, so its Z is the full 18 in radius.
    EXPECT_NEAR(Design().udtAnchorBolts.udtEachAnchorBolt[3].rZCoord, 18 * std::sin(2 * 6.28318 / 8), 1e-4);
    testing::SaveShot(*dialog, QStringLiteral("AnchorBolt-circle"), {620, 470});

    messages.Clear();
    ui.cboABEdgeDist->setEditText("50");  // beyond the 48 in shaft
    EXPECT_EQ(Texts().front(), "The specified anchor bolt geometry causes one or more anchor bolts\rto be outside the "
                               "shaft diameter. Please revise the anchor bolt geometry.");
    // A refused diameter is blanked, and the bolts are taken off the sketch.
    EXPECT_EQ(ui.cboABEdgeDist->currentText(), "");
    EXPECT_EQ(Design().udtAnchorBolts.bInclABSketch, 0);
}

TEST_F(AnchorBoltDialogTest, ApplyChecksTheRangesAndStoresTheNote)
{
    auto dialog = Open();
    const frmAnchBolt::Controls& ui = dialog->Ui();
    ui.optABPatShape[1]->click();
    ui.cboTotBolts->setEditText("4");
    ui.cboABEdgeDist->setEditText("24");
    ui.cboGrout->setEditText("1");
    // The accepted rows sit on the limits, which are therefore inclusive: projection 0.5 to 3000,
    // grout 0 to 1500, angle up to 90. Each refused row puts just one value outside.
    const struct {
        const char* angle;
        const char* projection;
        const char* grout;
        const char* message;  // empty: accepted
    } cases[] = {
        {"0", "0.5", "0", ""},
        {"90", "3000", "1500", ""},
        {"90.5", "4", "1", "Please enter a reasonable value of the bolt offset angle."},
        {"45", "0.4", "1", "Please enter a reasonable value of the bolt projection."},
        {"45", "3000.5", "1", "Please enter a reasonable value of the bolt projection."},
        {"45", "4", "1500.5", "Please enter a reasonable value of the grout thickness."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle + std::string(" ") + c.projection + " " + c.grout);
        ui.cboBoltOffsetAngle->setEditText(c.angle);
        ui.cboABProj->setEditText(c.projection);
        ui.cboGrout->setEditText(c.grout);
        messages.Clear();
        // Reset for each case, or the -1 left by an accepted row would make a refused one look as
        // if it had stored something.
        project.flags.bProjectDirty = 0;
        dialog->Apply();
        if (*c.message == 0) {
            EXPECT_TRUE(messages.Messages().empty());
            EXPECT_EQ(project.flags.bProjectDirty, -1);
            EXPECT_EQ(Design().udtAnchorBolts.bTextChanged, -1);
            // A text that cannot be read becomes -1, which no accepted projection matches.
            EXPECT_FLOAT_EQ(Design().udtAnchorBolts.rProj, static_cast<float>(ReadWholeNumber(c.projection).value_or(-1)));
        } else {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, c.message);
            EXPECT_EQ(project.flags.bProjectDirty, 0);
        }
    }

    // An empty box is caught by Apply itself, which colours it green and disables its own button.
    ui.cboABEdgeDist->setEditText("");
    messages.Clear();
    dialog->Apply();
    EXPECT_EQ(Texts().back(), "Please fill values in the highlighted box(es)");
    EXPECT_EQ(ui.cboABEdgeDist->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_FALSE(ui.cmdApply->isEnabled());
}

TEST_F(AnchorBoltDialogTest, ClosingWithChangesAsksAndNoKeepsWhatTheEditsWrote)
{
    Design().udtAnchorBolts.rProj = 3;
    auto dialog = Open();
    // Filling the boxes from the stored record on opening does not count as a change.
    EXPECT_FALSE(dialog->Dirty());
    Rectangle(*dialog, "2", "2", "10", "10");
    dialog->Ui().cboABProj->setEditText("5");
    messages.Clear();
    // The answer must be waiting before close(), which asks its question at once.
    messages.QueueAnswer(MessageAnswer::No);
    dialog->close();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "The data on dialog Anchor Layout has changed since the last save.\rTo save changes, click Yes. Save "
              "Changes?");
    EXPECT_EQ(Design().udtAnchorBolts.iTotal, 4);        // written by the edits
    EXPECT_FLOAT_EQ(Design().udtAnchorBolts.rProj, 3);  // written only by Apply
    // Answering No leaves the project unmarked even though the bolt total in the record has
    // already changed.
    EXPECT_EQ(project.flags.bProjectDirty, 0);
}

}  // namespace
}  // namespace fundara::anchors
