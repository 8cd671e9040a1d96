// An engineer lays out the anchor bolts of an example at the shaft top and
// then reports the design in the other unit system and back: the anchors keep
// their size and place, the note names the unit its numbers are in, and the
// conflict verdicts stay. A save with the anchor page open stores what the
// page shows.

#include "ProgramTest.h"

#include "anchors/AnchorLayout.h"
#include "anchors/frmAnchorRebarConflict.h"
#include "core/Numbers.h"
#include "model/UnitConversion.h"
#include "options/frmOption.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

namespace fundara {
namespace {

using anchors::frmAnchorRebarConflict;

constexpr const char* kEnglishBell = "Shaft with bell ~ Imperial Units";
constexpr const char* kMetricConstant = "Shaft with constant soil modulus ~ Metric Units";
constexpr const char* kEnglishNeglected = "Shaft with neglected soil layer ~ Imperial Units";
constexpr double kMillimetresPerInch = 25.4;

// What the engineer sees of the layout, lengths in millimetres whatever the
// output units.
struct SeenLayout {
    std::vector<double> x, z;
    std::vector<int16_t> statuses;
    std::string note;
};

class AnchorLayoutUnitsTest : public testing::ProgramTest {
protected:
    frmAnchorRebarConflict* AnchorPage()
    {
        SelectNode("Anchor Layout");
        return dynamic_cast<frmAnchorRebarConflict*>(Page());
    }

    void OpenAndRun(const char* example)
    {
        Choose({"Examples", example});
        Choose({"Run"});
        ASSERT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")));
    }

    // Design Parameters: the output units, Yes, Apply (Yes to the equivalent
    // bar sizes, if asked), then Run.
    void SwitchOutputUnits(UnitSystem units)
    {
        SelectNode("Design Parameters");
        auto* page = dynamic_cast<options::frmOption*>(Page());
        ASSERT_NE(page, nullptr);
        messages_.QueueAnswer(MessageAnswer::Yes);  // change the output units?
        page->ChoiceGroup(options::Choice::OutUnits)->button(units)->click();
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Apply"))
                button->click();
        QApplication::processEvents();
        messages_.Clear();
        Choose({"Run"});
        ASSERT_TRUE(Window().RunStatusText().startsWith(QStringLiteral("Design run completed")));
    }

    SeenLayout Look()
    {
        frmAnchorRebarConflict* page = AnchorPage();
        EXPECT_NE(page, nullptr);
        SeenLayout seen;
        if (!page)
            return seen;
        const AnchorLayoutRecord& layout = Project().udtAnchorLayout;
        const double toMillimetres = Design().udtDesignParams.iOutUnits == 0 ? kMillimetresPerInch : 1.0;
        for (int i = 1; i <= layout.iNumAnchors; ++i) {
            seen.x.push_back(layout.udtAnchorXZ[i].rX * toMillimetres);
            seen.z.push_back(layout.udtAnchorXZ[i].rZ * toMillimetres);
            seen.statuses.push_back(page->CheckState().iAnchorStatus[i]);
        }
        seen.note = page->Ui().txtAnchorNote->toPlainText().toStdString();
        EXPECT_EQ(seen.note, layout.sAnchorNote) << "the page shows the note the project holds";
        return seen;
    }

    static void Type(QComboBox* box, const QString& text) { box->setEditText(text); }

    // A rectangle of 2 x 2 anchors of `diameter` at `spacing` both ways.
    static void LayOutSquare(const frmAnchorRebarConflict::Controls& ui, const QString& diameter,
                             const QString& spacing)
    {
        ui.optAnchorPattern[0]->click();
        Type(ui.cboAnchorDiameter, diameter);
        Type(ui.cboNumAnchorsX, QStringLiteral("2"));
        Type(ui.cboNumAnchorsZ, QStringLiteral("2"));
        Type(ui.cboSpacingX, spacing);
        Type(ui.cboSpacingZ, spacing);
    }

    // Coordinates the same to the seven digits a single holds.
    static void ExpectSamePlaces(const SeenLayout& seen, const SeenLayout& expected, const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_EQ(seen.x.size(), expected.x.size());
        for (std::size_t i = 0; i < seen.x.size(); ++i) {
            EXPECT_NEAR(seen.x[i], expected.x[i], 1e-6 * (1 + std::abs(expected.x[i]))) << "anchor " << i + 1;
            EXPECT_NEAR(seen.z[i], expected.z[i], 1e-6 * (1 + std::abs(expected.z[i]))) << "anchor " << i + 1;
        }
    }
    // The anchors in place, and no anchor taken for one beyond the shaft.
    static void ExpectInsideTheShaft(const SeenLayout& seen)
    {
        for (int16_t status : seen.statuses)
            EXPECT_NE(status, anchors::kAnchorOutsideShaft);
    }
};

// English bell example: 2 x 2 anchors of 1.25 in at 12 in both ways, checked
// with a clear distance of 2 in. Metric output: 31.75 mm anchors at ±152.4 mm
// with a 50.8 mm distance; back to English: the layout it started with.
TEST_F(AnchorLayoutUnitsTest, ARectangleKeepsItsSizeAndPlaceThroughMetricAndBack)
{
    OpenAndRun(kEnglishBell);
    frmAnchorRebarConflict* page = AnchorPage();
    ASSERT_NE(page, nullptr);
    const frmAnchorRebarConflict::Controls& ui = page->Ui();
    LayOutSquare(ui, QStringLiteral("1.25"), QStringLiteral("12"));
    ui.chkConsiderConflict->click();
    ui.optConflict[1]->click();
    ui.txtConflictDistance->setText(QStringLiteral("2"));
    const SeenLayout english = Look();
    ASSERT_EQ(english.x.size(), 4U);
    EXPECT_NEAR(english.x[0], -6 * kMillimetresPerInch, 1e-4);
    EXPECT_NEAR(english.z[0], 6 * kMillimetresPerInch, 1e-4);
    EXPECT_EQ(english.note.rfind("4 - 1.25 in. Anchor Bolts", 0), 0U) << english.note;

    SwitchOutputUnits(UnitSystem::Metric);
    const SeenLayout metric = Look();
    ExpectSamePlaces(metric, english, "metric output");
    EXPECT_EQ(metric.statuses, english.statuses);
    const AnchorLayoutRecord& layout = Project().udtAnchorLayout;
    EXPECT_FLOAT_EQ(layout.rSpacingX, 304.8f);
    EXPECT_FLOAT_EQ(layout.udtAnchorGeom[1].rAnchorDia, 31.75f);
    EXPECT_FLOAT_EQ(layout.rConflictDistance, 50.8f);
    EXPECT_EQ(metric.note.rfind("4 - 31.75 mm Anchor Bolts", 0), 0U) << metric.note;
    EXPECT_EQ(AnchorPage()->Ui().cboSpacingX->currentText(), QStringLiteral("304.8"));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("AnchorLayout-RectangleInMetricOutput")));

    SwitchOutputUnits(UnitSystem::English);
    const SeenLayout back = Look();
    ExpectSamePlaces(back, english, "English output again");
    EXPECT_EQ(back.statuses, english.statuses);
    EXPECT_EQ(back.note, english.note);
    EXPECT_EQ(SingleToText(Project().udtAnchorLayout.rSpacingZ), "12");
}

// The metric example's circle of 6 anchors of 32 mm on a 390 mm radius,
// reported in English units (15.35 in radius, 1.26 in anchors, every anchor
// inside the shaft) and in metric units again.
TEST_F(AnchorLayoutUnitsTest, ACircleKeepsItsSizeAndPlaceThroughEnglishAndBack)
{
    OpenAndRun(kMetricConstant);
    frmAnchorRebarConflict* page = AnchorPage();
    ASSERT_NE(page, nullptr);
    const frmAnchorRebarConflict::Controls& ui = page->Ui();
    ui.optAnchorPattern[1]->click();
    Type(ui.cboAnchorDiameter, QStringLiteral("32"));
    Type(ui.cboNumberOfAnchors, QStringLiteral("6"));
    ui.txtRadiusToAnchors->setText(QStringLiteral("390"));
    if (!ui.chkConsiderConflict->isChecked())
        ui.chkConsiderConflict->click();
    ui.optConflict[0]->click();
    Type(ui.cboConflict[0], QStringLiteral("1"));
    const SeenLayout metric = Look();
    ASSERT_EQ(metric.x.size(), 6U);
    EXPECT_NEAR(metric.x[0], 390, 1e-3);
    EXPECT_EQ(metric.note.rfind("6 - 32 mm Anchor Bolts", 0), 0U) << metric.note;

    SwitchOutputUnits(UnitSystem::English);
    const SeenLayout english = Look();
    ExpectSamePlaces(english, metric, "English output");
    // The English cage has bars of its own table: the verdicts are its own,
    // but no anchor lies beyond the shaft.
    ExpectInsideTheShaft(english);
    EXPECT_NEAR(Project().udtAnchorLayout.rRadiusToAnchors, 2 * 390 / kMillimetresPerInch, 1e-4);
    // The size read in inches takes the design's two decimals.
    EXPECT_EQ(english.note.rfind("6 - 1.26 in. Anchor Bolts", 0), 0U) << english.note;
    EXPECT_EQ(AnchorPage()->Ui().txtRadiusToAnchors->text(), QStringLiteral("15.354"));

    SwitchOutputUnits(UnitSystem::Metric);
    const SeenLayout back = Look();
    ExpectSamePlaces(back, metric, "metric output again");
    EXPECT_EQ(back.statuses, metric.statuses);
    EXPECT_EQ(back.note, metric.note);
}

// The option "Display anchor bolts on Design Sketch?" reads Yes on a new
// layout; a save with the page still open keeps Yes and the page's note.
TEST_F(AnchorLayoutUnitsTest, ASaveWithThePageOpenStoresWhatThePageShows)
{
    OpenAndRun(kEnglishNeglected);
    frmAnchorRebarConflict* page = AnchorPage();
    ASSERT_NE(page, nullptr);
    const frmAnchorRebarConflict::Controls& ui = page->Ui();
    LayOutSquare(ui, QStringLiteral("1"), QStringLiteral("12"));
    ASSERT_TRUE(ui.optInclAB[0]->isChecked());
    const std::string note = ui.txtAnchorNote->toPlainText().toStdString();
    ASSERT_EQ(note.rfind("4 - 1 in. Anchor Bolts", 0), 0U) << note;

    const std::filesystem::path saved = Folder() / "anchors.fdr";
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Save As..."});
    Choose({"File", "Close"});
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Open..."});
    EXPECT_EQ(Project().udtAnchorLayout.bShowOnSketch, -1);
    EXPECT_EQ(Project().udtAnchorLayout.sAnchorNote, note);
    Choose({"Run"});
    page = AnchorPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Ui().optInclAB[0]->isChecked());
}

}  // namespace
}  // namespace fundara
