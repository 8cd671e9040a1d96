/*
 * Drives the design parameters dialog through its own widgets and checks what each action leaves
 * in the boxes, the design record, the stored settings, the messages and the explorer nodes. A
 * typical test builds a page, edits boxes or clicks buttons, queues the answers to coming
 * questions, and then applies or closes. Answers have to be queued before the action that asks,
 * because the question is raised inside that call. The unit switch tests start from a design
 * already applied in English units, where a switch asks first; on a new project it does not. The
 * last test compares the Help pages with the dialog's tabs and the tree's nodes.
 */
#include "options/frmOption.h"

#include "options/DesignCodes.h"
#include "options/OptionValidation.h"
#include "options/UnitSwitch.h"

#include "model/BearingPressureSource.h"
#include "model/FieldMessages.h"
#include "model/ScriptedMessageService.h"
#include "settings/SettingsKeys.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/ShellProjectState.h"

#include "frmOptionFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QFile>
#include <QDir>

#include <memory>

namespace fundara::options {
namespace {

TEST_F(frmOptionTest, LoadThenApplyStoresTheUsersDefaultsAndShowsThemAgain)
{
    auto page = Page();
    // Filling the boxes with the user's defaults is not an edit, so a page just opened has nothing
    // to save.
    EXPECT_FALSE(page->bDirty());
    ASSERT_TRUE(page->Apply());

    const DesignParameterRecord& params = Params();
    EXPECT_EQ(params.rConcStrength, 3000.0f);
    EXPECT_EQ(params.rConcUnitWt, 150.0f);
    EXPECT_EQ(params.rConcCover, 3.0f);
    EXPECT_EQ(params.rRebarYieldStrength, 60.0f);
    EXPECT_EQ(params.rRebarUnitWt, 490.0f);
    EXPECT_EQ(params.rRebarModElas, 29000.0f);
    EXPECT_EQ(params.iLongMaxEngRebarSize, 9);
    EXPECT_EQ(params.sCodeType, "American");
    // The argument of For is the unit system, here 0 for English; the same parameter has a
    // separate key for each system.
    EXPECT_EQ(Stored(keys::ConcCompStrength.For(0)), "3000");
    // A set flag is -1 in this record, not 1, so the test compares with exactly that value.
    EXPECT_EQ(project_.bParametersSet, -1);
    EXPECT_NE(project_.flags.bProjectDirty, 0);
    EXPECT_FALSE(page->bDirty());
    EXPECT_EQ(nodes_.Item(FindNodeIndex(nodes_, node_text::kDesignParameters)).image, explorer_image::kInputEntered);
    // Never run: no results to be out of date.
    EXPECT_EQ(nodes_.Item(FindNodeIndex(nodes_, node_text::kResults)).image, explorer_image::kNoMark);

    // Taken before the page is destroyed. The second page is then filled from what the Apply
    // stored, not from widgets still alive.
    const OptionEntries applied = page->Entries();
    page.reset();
    auto again = Page();
    for (Box box : {Box::ConcStr, Box::Concwt, Box::Rebcover, Box::SteelStr, Box::Steelwt, Box::Steelelas,
                    Box::Maxbars, Box::Soilwt, Box::Cohesion, Box::AllBearing, Box::SubgradeModulus,
                    Box::ElasModulus}) {
        // The value stored, which for the modulus worked out to three
        // decimals is the nearest single.
        const std::optional<double> shown = ReadWholeNumber(Text(*again, box));
        const std::optional<double> entered = ReadWholeNumber(applied[box]);
        // Both readings must hold a number before they are dereferenced below; the enum value in
        // the message tells which box failed.
        ASSERT_TRUE(shown && entered) << static_cast<int>(box);
        EXPECT_EQ(static_cast<float>(*shown), static_cast<float>(*entered)) << static_cast<int>(box);
    }
    EXPECT_FALSE(again->bDirty());
}

// Letters are refused as typed. The minus sign and a decimal comma reach the
// box and Apply refuses them, naming the box: no parameter is negative, and
// 1,5 is no number (dropping the comma would store 15).
TEST_F(frmOptionTest, NumericBoxesTakeDigitsThePointTheMinusSignAndTheComma)
{
    struct Case {
        const char* typed;
        const char* shown;
        std::string refusal;
    };
    for (const Case& c : {Case{"-a12.5", "-12.5", std::string(kNegativeValueMessage)},
                          Case{"1,5", "1,5", "Please enter appropriate data in the highlighted field."}}) {
        // Each case gets a new page, so the highlight and the dirty mark of the first cannot
        // satisfy the second. Project and store are shared, which works because a refused Apply
        // writes to neither.
        auto page = Page();
        QLineEdit* edit = page->BoxControl(Box::Cohesion)->lineEdit();
        edit->clear();
        // Key clicks pass through the box's input filter as typing does. Text put in by
        // setEditText is not held back by a validator, so it could not show that the letter is
        // dropped.
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(page->bDirty());
        EXPECT_FALSE(page->Apply());
        // The message has the box's caption and unit on its first line and the reason on the next.
        EXPECT_EQ(messages_.Messages().back().text, "Cohesion (psf):\n" + c.refusal) << c.typed;
        EXPECT_TRUE(page->IsHighlighted(page->BoxControl(Box::Cohesion)));
        EXPECT_EQ(Stored(keys::Cohesion.For(0)), "(none)");
        EXPECT_EQ(project_.bParametersSet, 0);
    }
}

// f'c typed as -30 and then as 0: one rule, greater than 0, in one message
// naming the box, and nothing stored either time.
TEST_F(frmOptionTest, ConcreteStrengthStatesItsOneRule)
{
    auto page = Page();
    page->show();
    QLineEdit* edit = page->BoxControl(Box::ConcStr)->lineEdit();
    std::vector<std::string> shown;
    for (const char* typed : {"-30", "0"}) {
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        // Emptied before each Apply so that the count of 1 below refers to this attempt alone.
        messages_.Clear();
        EXPECT_FALSE(page->Apply()) << typed;
        ASSERT_EQ(messages_.Messages().size(), 1u) << typed;
        shown.push_back(messages_.Messages()[0].text);
        EXPECT_TRUE(page->IsHighlighted(page->BoxControl(Box::ConcStr))) << typed;
        // The page has to bring up the tab that holds the refused box, or the highlight would be
        // out of sight.
        EXPECT_EQ(page->Tabs()->currentIndex(), static_cast<int>(OptionTab::ConcreteCasing)) << typed;
        EXPECT_EQ(project_.bParametersSet, 0) << typed;
    }
    EXPECT_EQ(shown[0], shown[1]);
    // Cuts off the caption line and compares the rest with the rule. Were there no line break,
    // find would give npos, npos + 1 wraps to 0, and the whole text would be compared.
    EXPECT_EQ(shown[0].substr(shown[0].find('\n') + 1), kPositiveValueMessage);
    EXPECT_TRUE(fundara::testing::SaveScreenshot(*page, QStringLiteral("DesignOptions-ConcreteStrengthRule")));
}

// Ec = 33 wc^1.5 √f'c (ACI 318-05 8.5.1), entered in each system.
TEST_F(frmOptionTest, TickedModulusFollowsStrengthAndUnitWeight)
{
    struct Case {
        int units;
        const char* strength;
        const char* unitWeight;
        const char* modulus;
    };
    // A text that is no number leaves the English modulus as it stands and
    // gives the metric and SI modulus "0".
    const Case cases[] = {{2, "27.6", "23.6", "26508.405"}, {2, "27.6", "2.3.6", "0"},
                          {0, "4000", "150", "3834253.513"}, {0, "40.0.0", "150", "3834253.513"},
                          {1, "280", "2400", "268520.724"}, {1, "2.8.0", "2400", "0"}};
    auto page = Page();
    page->CheckControl(Check::UseConcModOfElas)->setChecked(true);
    // The order of the cases matters. "40.0.0" directly follows "4000" in the same system, so the
    // modulus left standing is the 3834253.513 just worked out: 33 x 150^1.5 x the root of 4000.
    for (const Case& c : cases) {
        // On a design not applied yet the click switches without a question and writes the system
        // into the record at once, as the next line checks.
        page->ChoiceGroup(Choice::InpUnits)->button(c.units)->click();
        EXPECT_EQ(Params().iInpUnits, c.units);
        page->BoxControl(Box::ConcStr)->setEditText(QString::fromLatin1(c.strength));
        page->BoxControl(Box::Concwt)->setEditText(QString::fromLatin1(c.unitWeight));
        EXPECT_EQ(Text(*page, Box::ElasModulus), c.modulus) << c.units;
    }
}

// The run checks bearing against the allowable end bearing spread over the
// base, not the pressure typed in the box: the note under the box says so.
TEST_F(frmOptionTest, TheBearingBoxSaysWhichPressureTheCheckUses)
{
    auto page = Page();
    page->resize(900, 700);
    page->show();
    // A widget on a tab that is not in front counts as not visible even when the window is shown,
    // so the tab is raised before the note is tested.
    page->Tabs()->setCurrentIndex(static_cast<int>(OptionTab::SoilGeneral));
    QApplication::processEvents();
    // Found by its object name, so renaming the label in the dialog breaks this lookup; the
    // assertion stops the test before a null pointer is used.
    const auto* note = page->findChild<QLabel*>(QStringLiteral("lblAllowableBearingSource"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text().toStdString(), std::string(kAllowableBearingNote));
    EXPECT_TRUE(fundara::testing::SaveScreenshot(*page, QStringLiteral("DesignOptions-BearingPressureSource")));
}

// A steel caisson is analysed with the steel's modulus: the page offers no
// concrete modulus the run would pass over, and names the one in use.
TEST_F(frmOptionTest, ASteelCaissonShowsTheSteelModulusItIsAnalysedWith)
{
    // Set before the page is built. The second half of the test changes the type and builds
    // another page instead of expecting the first one to follow.
    project_.iShaftType = 2;
    auto page = Page();
    page->resize(900, 700);
    page->show();
    page->Tabs()->setCurrentIndex(static_cast<int>(OptionTab::ConcreteCasing));
    QApplication::processEvents();
    // The tab in front is the one with these controls, so a false here means that the control
    // itself is hidden, not merely its tab.
    EXPECT_FALSE(page->BoxControl(Box::ElasModulus)->isVisible());
    EXPECT_FALSE(page->CheckControl(Check::UseConcModOfElas)->isVisible());
    ASSERT_TRUE(page->CaissonModulusNote()->isVisible());
    page->ChoiceGroup(Choice::InpUnits)->button(2)->click();
    // The note follows the box as it is edited, with no Apply: 200 typed in SI ends the text with
    // ": 200 GPa".
    page->BoxControl(Box::Steelelas)->setEditText(QStringLiteral("200"));
    EXPECT_TRUE(page->CaissonModulusNote()->text().endsWith(QStringLiteral(": 200 GPa")))
        << page->CaissonModulusNote()->text().toStdString();
    EXPECT_TRUE(fundara::testing::SaveScreenshot(*page, QStringLiteral("DesignOptions-SteelCaissonModulus")));

    project_.iShaftType = 0;
    auto concrete = Page();
    // This page is not shown, so isVisible would be false for all its widgets. isHidden tells
    // whether the control itself was hidden.
    EXPECT_TRUE(concrete->CaissonModulusNote()->isHidden());
    EXPECT_FALSE(concrete->BoxControl(Box::ElasModulus)->isHidden());
}

TEST_F(frmOptionTest, BritishThenAmericanSelectsTheLatestEdition)
{
    auto page = Page();
    // The rows count from 0, so the American list opens on its second entry.
    EXPECT_EQ(page->EditionList(kAmericanFamily)->currentRow(), 1);
    page->ChoiceGroup(Choice::Code)->button(1)->click();
    EXPECT_FALSE(page->EditionList(kAmericanFamily)->isEnabled());
    EXPECT_EQ(page->EditionList(1)->currentRow(), 0);
    page->ChoiceGroup(Choice::Code)->button(kAmericanFamily)->click();
    EXPECT_EQ(page->EditionList(kAmericanFamily)->currentItem()->text(), QStringLiteral("ACI 318 - 2005"));
    // Just the family in use keeps a selected edition; -1 is Qt's row for no selection.
    EXPECT_EQ(page->EditionList(1)->currentRow(), -1);
    ASSERT_TRUE(page->Apply());
    EXPECT_EQ(Params().sCodeVersion, "ACI 318 - 2005");
}

// Only the Apply that changes the code of a design that had one asks about
// its combinations; a first Apply and one that keeps the code do not.
TEST_F(frmOptionTest, AnApplyThatChangesTheCodeAsksAboutTheCombinations)
{
    std::vector<int16_t> asked;
    services_->codeChanged = [&](int16_t design) { asked.push_back(design); };
    auto page = Page();
    ASSERT_TRUE(page->Apply());
    // The first Apply gives the design its code and the second finds the same code, so neither may
    // reach the callback.
    ASSERT_TRUE(page->Apply());
    EXPECT_TRUE(asked.empty());
    page->ChoiceGroup(Choice::Code)->button(1)->click();
    ASSERT_TRUE(page->Apply());
    // The 1 is the design number handed to the callback, not the id of the code button clicked
    // above.
    EXPECT_EQ(asked, std::vector<int16_t>{1});
}

TEST_F(frmOptionTest, ABoxThatIsNoNumberWritesNothingAnywhere)
{
    auto page = Page();
    // Set whole instead of typed, so that the malformed text is sure to reach Apply and its check.
    page->BoxControl(Box::Cohesion)->setEditText(QStringLiteral("1.2.3"));
    EXPECT_FALSE(page->Apply());

    ASSERT_FALSE(messages_.Messages().empty());
    EXPECT_EQ(messages_.Messages().back().text, "Cohesion (psf):\n" + std::string(kEnterDataMessage));
    EXPECT_EQ(page->Tabs()->currentIndex(), static_cast<int>(OptionTab::SoilGeneral));
    EXPECT_TRUE(page->IsHighlighted(page->BoxControl(Box::Cohesion)));
    EXPECT_EQ(Stored(keys::Cohesion.For(0)), "(none)");
    // The strength was valid and belongs to another tab, yet it is not stored either: the boxes
    // are checked before the first value is written, so a refusal leaves no half-stored set.
    EXPECT_EQ(Stored(keys::ConcCompStrength.For(0)), "(none)");
    EXPECT_EQ(Params().rConcStrength, 0.0f);
    EXPECT_EQ(project_.bParametersSet, 0);
    EXPECT_TRUE(page->bDirty());

    // Editing the refused box takes the highlight away.
    page->BoxControl(Box::Cohesion)->setEditText(QStringLiteral("1.2"));
    EXPECT_FALSE(page->IsHighlighted(page->BoxControl(Box::Cohesion)));
}

TEST_F(frmOptionTest, AReopenedEurocodeDesignShowsTheUsersFactors)
{
    // Differs from the code's own 1.5, so the text shown later tells whether it came from the
    // user's settings or from the code.
    store_->SaveSetting(keys::ConcSFPersistent, "1.4");
    Params().sCodeType = "Euro";
    Params().sCodeVersion = "EURO 2 - 2004";
    Params().iLongMaxEngRebarSize = 9;
    auto page = Page();
    EXPECT_EQ(page->ChoiceGroup(Choice::Code)->checkedId(), kEuroFamily);
    EXPECT_EQ(page->FactorControl(EurocodeFactor::ConcSFPersistent)->currentText(), QStringLiteral("1.4"));
    EXPECT_TRUE(page->FactorControl(EurocodeFactor::ConcSFPersistent)->isEnabled());

    // "Use Default Values" gives the code's values; editing a factor marks the dialog.
    page->DefaultFactorsCheck()->setChecked(true);
    EXPECT_EQ(page->FactorControl(EurocodeFactor::ConcSFPersistent)->currentText(), QStringLiteral("1.5"));
    EXPECT_TRUE(page->bDirty());
}

TEST_F(frmOptionTest, NoAtTheCloseQuestionStoresNothing)
{
    auto page = Page();
    page->BoxControl(Box::MinReinf)->setEditText(QStringLiteral("0.0018"));
    EXPECT_TRUE(page->bDirty());
    messages_.QueueAnswer(MessageAnswer::No);
    // After a No the page closes and drops the edit. The zero strength below shows that not even
    // the untouched defaults went into the design.
    EXPECT_TRUE(page->close());
    ASSERT_EQ(messages_.Messages().size(), 1u);
    // The two sentences are separated by a carriage return, not a newline, and the comparison is
    // exact.
    EXPECT_EQ(messages_.Messages()[0].text,
              "The data on dialog Design Parameters has changed since the last save.\r"
              "To save changes, click Yes. Save Changes?");
    EXPECT_EQ(Params().rConcStrength, 0.0f);
    EXPECT_EQ(Stored(keys::MinPierReinf), "(none)");
}

TEST_F(frmOptionTest, ARefusedApplyAtCloseKeepsThePageOnTheRefusedBox)
{
    auto page = Page();
    page->show();
    page->BoxControl(Box::Cohesion)->setEditText(QStringLiteral("1.2.3"));
    messages_.QueueAnswer(MessageAnswer::Yes);
    // The Yes runs an Apply, the Apply refuses "1.2.3", and the close is then called off;
    // otherwise the user would lose the entries just asked to be saved.
    EXPECT_FALSE(page->close());
    EXPECT_EQ(page->Tabs()->currentIndex(), static_cast<int>(OptionTab::SoilGeneral));
    EXPECT_TRUE(page->IsHighlighted(page->BoxControl(Box::Cohesion)));
}

TEST_F(frmOptionTest, CancellingTheColourDialogChangesNothing)
{
    auto page = Page();
    // A copy of the entries, so it keeps the old colour for comparison after the click.
    const OptionEntries before = page->Entries();
    colourAnswer_ = std::nullopt;
    page->ColourButton(Colour::Rebar)->click();
    EXPECT_EQ(page->Entries()[Colour::Rebar], before[Colour::Rebar]);
    EXPECT_FALSE(page->bDirty());

    // The services read this member at the click, so the page already open gets the new answer.
    // The lowest byte is the red one here; in Qt's 0xRRGGBB order the same number would be blue.
    colourAnswer_ = 0x0000FF;  // red
    page->ColourButton(Colour::Rebar)->click();
    EXPECT_EQ(page->Entries()[Colour::Rebar], 0x0000FF);
    EXPECT_TRUE(page->bDirty());
    ASSERT_TRUE(page->Apply());
    EXPECT_EQ(Params().lRebarColor, 0x0000FF);
}

TEST_F(frmOptionTest, ApplyOfAEurocodeDesignFillsTheRunsSpecialFactors)
{
    auto page = Page();
    page->ChoiceGroup(Choice::Code)->button(kEuroFamily)->click();
    page->FactorControl(EurocodeFactor::ConcSFPersistent)->setEditText(QStringLiteral("1.4"));
    ASSERT_TRUE(page->Apply());
    // The factors are an optional that is empty until an Apply fills it, so it is tested before it
    // is dereferenced.
    ASSERT_TRUE(specialFactors_.has_value());
    EXPECT_EQ(specialFactors_->ConcreteDesignCode(), "EURO 2 - 2004");
    EXPECT_EQ(specialFactors_->ConcMaterialSafetyFactorPersistent(), 1.4f);
    // Not touched in the dialog, so this factor keeps its 1.15 beside the 1.4 that was typed: the
    // Apply hands over the whole set, not just the edited values.
    EXPECT_EQ(specialFactors_->ReinfSteelMaterialSafetyFactorPersistent(), 1.15f);

    // The reopened design shows the factors the run holds.
    page.reset();
    auto again = Page();
    EXPECT_EQ(again->FactorControl(EurocodeFactor::ConcSFPersistent)->currentText(), QStringLiteral("1.4"));
}

// A design reported in metric units whose metric limit is below the
// equivalent of its English one is asked about once everything is stored: a
// Yes makes the metric limit the equivalent and shows it on the bar sizes,
// the Apply done, and the question is not asked again.
TEST_F(frmOptionTest, YesToChangingABarSizeTakesTheEquivalentAndShowsIt)
{
    auto page = Page();
    // The tables below hold size 9 in row 1 of the English bars and size 30 in row 1 of the metric
    // equivalents. The metric limit of 25 is therefore too small for the English limit of 9.
    Params().iLongMaxEngRebarSize = 9;
    Params().iLongMaxMetRebarSize = 25;
    RebarTablesRecord& tables = project_.udtRebarTables;
    tables.udtEngBars.Redim(0, 1);
    tables.udtEngBars[1] = {1, 9, 1.128f, 1.0f, 3.4f};
    tables.udtEngToMetBar.Redim(0, 1);
    tables.udtEngToMetBar[1] = {7, 30, 29.9f, 700.0f, 0.054f};
    page->ChoiceGroup(Choice::OutUnits)->button(1)->click();
    messages_.Clear();
    messages_.QueueAnswer(MessageAnswer::Yes);

    EXPECT_TRUE(page->Apply());
    ASSERT_EQ(messages_.Messages().size(), 1u) << messages_.Messages().back().text;
    EXPECT_EQ(Params().iLongMaxMetRebarSize, 30);
    // The Apply succeeds and still changes the tab, so that the user sees the limit that was just
    // replaced.
    EXPECT_EQ(page->Tabs()->currentIndex(), static_cast<int>(OptionTab::RebarSizes));
    EXPECT_EQ(Stored(keys::ConcCompStrength.For(0)), "3000");
    EXPECT_EQ(Params().rConcStrength, 3000.0f);
    EXPECT_EQ(Params().iOutUnits, 1);
    EXPECT_EQ(project_.bParametersSet, -1);
    EXPECT_FALSE(page->bDirty());

    // The limit is now 30 and no longer below its equivalent. The messages are not cleared in
    // between, so a count still at 1 means no second question.
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(Params().iLongMaxMetRebarSize, 30);
}

// A new project takes the output units only at its first Apply; its anchor
// layout, held in the output units' small unit, moves with them.
TEST_F(frmOptionTest, OutputUnitsTakenAtTheFirstApplyMoveTheAnchorLayout)
{
    AnchorLayoutRecord& layout = project_.udtAnchorLayout;
    layout.rSpacingX = 12;
    layout.udtAnchorXZ.Redim(1);
    layout.udtAnchorXZ[1] = {6, -6};
    auto page = Page();
    // Picking the output units on a design not yet applied marks a choice and converts nothing;
    // the Apply below does the conversion.
    page->ChoiceGroup(Choice::OutUnits)->button(UnitSystem::Metric)->click();
    EXPECT_FLOAT_EQ(layout.rSpacingX, 12.0f) << "nothing moves before Apply";
    // These stand ready for whatever the Apply asks; how many of them it uses is not checked.
    for (int i = 0; i < 4; ++i)
        messages_.QueueAnswer(MessageAnswer::No);
    ASSERT_TRUE(page->Apply());
    EXPECT_EQ(Params().iOutUnits, UnitSystem::Metric);
    // Inches become millimetres at 25.4: the spacing of 12 gives 304.8, and the anchor's second
    // coordinate of -6 gives -152.4 with its sign kept.
    EXPECT_FLOAT_EQ(layout.rSpacingX, 304.8f);
    EXPECT_FLOAT_EQ(layout.udtAnchorXZ[1].rZ, -152.4f);
}

// A saved project whose English design was applied once.
class frmOptionUnitSwitchTest : public frmOptionTest {
protected:
    void SetUp() override
    {
        frmOptionTest::SetUp();
        auto page = Page();
        // Applied before the geometry is filled in, so that the stored parameters are the user's
        // English defaults and the design counts as set.
        EXPECT_TRUE(page->Apply());
        project_.udtFileHeader.sProjectPath = "/projects/pier.kvp";
        ShaftRecord& design = project_.udtShafts.udtShaft[1];
        design.rShaftDia = 3;
        design.iNumLoadCase = 1;
        design.udtLoads.Redim(1);
        design.udtLoads[1] = {"Dead", 10, 0, 0, 0, 0};
        design.udtSoil.iNumLayers = 1;
        design.udtSoil.udtSoilProfile.Redim(1);
        design.udtSoil.udtSoilProfile[1] = {"Clay", 10, 0, 1000, 120, 0, 0, 0, 0};
        // Clears what the Apply above left behind: the dialog state under the name Page passes,
        // the messages and the dirty flag. Message counts in the tests then start at 0, and a
        // dirty project is the work of the test itself.
        dialogs_.Forget("KV 1");
        messages_.Clear();
        project_.flags.bProjectDirty = 0;
    }

    // Also used as the text printed when an Apply fails, possibly with no message at hand; calling
    // back on an empty list is undefined, so that case gives an empty string.
    std::string LastMessage() const { return messages_.Messages().empty() ? "" : messages_.Messages().back().text; }
};

TEST_F(frmOptionUnitSwitchTest, YesMovesTheDesignAndEveryBoxIntoTheNewSystem)
{
    auto page = Page();
    page->BoxControl(Box::Cohesion)->setEditText(QStringLiteral("1500"));  // not applied yet
    messages_.QueueAnswer(MessageAnswer::Yes);
    page->ChoiceGroup(Choice::InpUnits)->button(UnitSystem::SI)->click();

    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(LastMessage(), "Are you sure you want to change the input units from English to SI?\r"
                             "The values in all the Input data dialogs will change appropriately.");
    // A reference to the live record, so the checks after the later Applies see the new values
    // without fetching it again.
    const ShaftRecord& design = project_.udtShafts.udtShaft[1];
    EXPECT_EQ(design.udtDesignParams.iInpUnits, UnitSystem::SI);
    // 3 ft x 0.3048 gives 0.9144 m. The load below goes from 10 kips to 44.482216 kN, and the
    // strength from 3000 psi to 20.684271 MPa.
    EXPECT_FLOAT_EQ(design.rShaftDia, 0.9144f);
    EXPECT_FLOAT_EQ(design.udtLoads[1].rAxialload, 44.482216f);
    EXPECT_NEAR(design.udtDesignParams.rConcStrength, 20.684271f, 1e-4);
    // The chosen system is stored by the switch itself, before any Apply.
    EXPECT_EQ(Stored(keys::InpUnits), "2");
    EXPECT_EQ(page->ChoiceGroup(Choice::InpUnits)->checkedId(), UnitSystem::SI);
    // Shown with seven significant digits; the value keeps its precision.
    EXPECT_EQ(Text(*page, Box::ConcStr), "20.68427");
    EXPECT_NE(project_.flags.bProjectDirty, 0);
    // The pending entry is converted too: 1500 x 0.04788026 = 71.82039. It is still not applied,
    // and the page is still dirty afterwards.
    EXPECT_EQ(Text(*page, Box::Cohesion), "71.82039");
    for (Box box : {Box::Concwt, Box::Rebcover, Box::Steelelas, Box::Soilwt, Box::AllBearing, Box::SubgradeModulus,
                    Box::LinearSoilModulusA, Box::LinearSoilModulusB, Box::UltEndBearingCapa})
        EXPECT_FALSE(Text(*page, box).empty()) << static_cast<int>(box);
    EXPECT_TRUE(page->bDirty());

    page->show();
    page->Tabs()->setCurrentIndex(static_cast<int>(OptionTab::ConcreteCasing));
    EXPECT_TRUE(fundara::testing::SaveScreenshot(*page, QStringLiteral("DesignOptions-SwitchedToSI")));
    ASSERT_TRUE(page->Apply()) << LastMessage();
    // The tolerance is tight enough to tell the two apart: 71.82039 and 71.82 differ by 0.00039,
    // about four times the 1e-4 allowed.
    EXPECT_NEAR(design.udtDesignParams.rSoilCohesion, 1500 * 0.04788026, 1e-4);  // 1500 psf, not 71.82
    EXPECT_NEAR(design.udtDesignParams.rConcStrength, 20.684271f, 1e-5);
    EXPECT_EQ(Text(*page, Box::ConcStr), "20.68427");

    // A value the engineer types is stored as typed.
    page->BoxControl(Box::ConcStr)->setEditText(QStringLiteral("20.68427"));
    page->BoxControl(Box::ConcStr)->setEditText(QStringLiteral("25"));
    ASSERT_TRUE(page->Apply()) << LastMessage();
    EXPECT_FLOAT_EQ(design.udtDesignParams.rConcStrength, 25.0f);
}

TEST_F(frmOptionUnitSwitchTest, NoLeavesTheDesignAsItWas)
{
    // Copies, not references: they have to keep the state from before the click for the comparison
    // of the whole records below.
    const ShaftRecord before = project_.udtShafts.udtShaft[1];
    const FlexInputRecord flexBefore = project_.udtFlexInput;
    auto page = Page();
    messages_.QueueAnswer(MessageAnswer::No);
    page->ChoiceGroup(Choice::InpUnits)->button(UnitSystem::Metric)->click();
    EXPECT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(project_.udtShafts.udtShaft[1], before);
    EXPECT_EQ(project_.udtFlexInput, flexBefore);
    // The click had already moved the selection to metric, so a No has to put the English button
    // back as well as leave the data alone.
    EXPECT_EQ(page->ChoiceGroup(Choice::InpUnits)->checkedId(), UnitSystem::English);
    EXPECT_EQ(Stored(keys::InpUnits), "0");
    EXPECT_EQ(Text(*page, Box::ConcStr), "3000");
    EXPECT_EQ(project_.flags.bProjectDirty, 0);
}

// The results of the last run are in the old output units: the switch leaves
// them out of date at once, applied or not, so that no report shows them
// under the new units' labels.
TEST_F(frmOptionUnitSwitchTest, AnOutputSwitchLeavesTheResultsOutOfDate)
{
    auto page = Page();
    project_.flags.bDesignRunDone = -1;
    // A reference into the node list, so the last check reads the image as the switch left it.
    ExplorerNode& results = nodes_.Item(FindNodeIndex(nodes_, node_text::kResults));
    results.image = explorer_image::kResultsCurrent;
    messages_.QueueAnswer(MessageAnswer::Yes);
    page->ChoiceGroup(Choice::OutUnits)->button(UnitSystem::SI)->click();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    // On a design already applied, a Yes writes the output units at once; on a new project they
    // wait for the first Apply.
    EXPECT_EQ(Params().iOutUnits, UnitSystem::SI);
    EXPECT_EQ(results.image, explorer_image::kResultsStale);
}

TEST_F(frmOptionUnitSwitchTest, ADesignWithoutConcreteStrengthShowsTheNewSystemsDefaults)
{
    // A strength of 0 makes the page treat the design as having no parameters of its own. The
    // boxes then take the SI defaults instead of a converted zero, while the diameter is still
    // converted from 3 ft.
    Params().rConcStrength = 0;
    auto page = Page();
    messages_.QueueAnswer(MessageAnswer::Yes);
    page->ChoiceGroup(Choice::InpUnits)->button(UnitSystem::SI)->click();
    EXPECT_EQ(Params().iInpUnits, UnitSystem::SI);
    EXPECT_FLOAT_EQ(project_.udtShafts.udtShaft[1].rShaftDia, 0.9144f);
    EXPECT_EQ(Text(*page, Box::ConcStr), keys::ConcCompStrength.For(UnitSystem::SI).defaultText);
    EXPECT_EQ(page->ChoiceGroup(Choice::InpUnits)->checkedId(), UnitSystem::SI);
}

TEST_F(frmOptionUnitSwitchTest, AnUnknownStoredSystemIsRefused)
{
    // One past the last known system, so there is no factor to convert from.
    Params().iInpUnits = 3;
    const ShaftRecord before = project_.udtShafts.udtShaft[1];
    auto page = Page();
    // No answer is queued, since the switch is refused instead of asked about. The record copied
    // above already holds the 3, so it must come out unchanged, and the stored system stays at the
    // "0" from SetUp.
    page->ChoiceGroup(Choice::InpUnits)->button(UnitSystem::SI)->click();
    EXPECT_EQ(LastMessage(), std::string(kUnknownUnitSystemMessage));
    EXPECT_EQ(project_.udtShafts.udtShaft[1], before);
    EXPECT_EQ(Stored(keys::InpUnits), "0");
}

// A new project before its first Apply: no question, the user's defaults of
// the new system, and what the design holds already moves with it. The code
// and the output units chosen before the switch stay chosen.
TEST_F(frmOptionTest, ANewProjectSwitchesWithoutAQuestionAndKeepsItsGeometry)
{
    project_.udtShafts.udtShaft[1].rShaftDia = 3;
    auto page = Page();
    page->ChoiceGroup(Choice::Code)->button(1)->click();
    page->ChoiceGroup(Choice::OutUnits)->button(UnitSystem::Metric)->click();
    // The switch loads the defaults of the new system into the page, which could overwrite the two
    // choices just made; the next checks make sure that it does not.
    page->ChoiceGroup(Choice::InpUnits)->button(UnitSystem::SI)->click();
    EXPECT_EQ(page->ChoiceGroup(Choice::Code)->checkedId(), 1);
    EXPECT_EQ(page->ChoiceGroup(Choice::OutUnits)->checkedId(), UnitSystem::Metric);
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Params().iInpUnits, UnitSystem::SI);
    // The project keeps an input system of its own beside the design's, and the two must move
    // together.
    EXPECT_EQ(project_.iFileInpUnits, UnitSystem::SI);
    EXPECT_FLOAT_EQ(project_.udtShafts.udtShaft[1].rShaftDia, 0.9144f);
    EXPECT_EQ(Text(*page, Box::ConcStr), keys::ConcCompStrength.For(UnitSystem::SI).defaultText);
    EXPECT_EQ(Stored(keys::InpUnits), "2");
}

TEST_F(frmOptionUnitSwitchTest, TheSwitchAloneSendsNobodyBackToTheSoilProfile)
{
    auto page = Page();
    messages_.QueueAnswer(MessageAnswer::Yes);
    page->ChoiceGroup(Choice::InpUnits)->button(UnitSystem::Metric)->click();
    EXPECT_FLOAT_EQ(project_.udtShafts.udtShaft[1].udtSoil.udtSoilProfile[1].rDepth, 3.048f);
    ASSERT_TRUE(page->Apply()) << LastMessage();
    // The one message is the question of the switch. The layer depth went from 10 ft to 3.048 m,
    // and the Apply must not take that for a change to the soil data worth a message.
    EXPECT_EQ(messages_.Messages().size(), 1u) << LastMessage();
}

// The Help names the dialog's tabs and the explorer's nodes as the program
// shows them: every tab and node it cites exists, every tab of the dialog is
// described, the count of tabs is right, and a node described under another
// lies under it in the tree.
TEST_F(frmOptionTest, TheHelpCitesTheDialogsTabsAndTheTreesNodesAsTheyAre)
{
    auto page = Page();
    const auto* tabs = page->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    QStringList tabTexts;
    for (int i = 0; i < tabs->count(); ++i) tabTexts << tabs->tabText(i);
    // Gives the index of the first node with exactly this text, or -1 if the tree has none.
    const auto nodeOf = [this](const QString& text) {
        for (int i = 0; i < nodes_.Count(); ++i)
            if (nodes_.Item(i).text == text.toStdString()) return i;
        return -1;
    };
    // Climbs from the node's parent to the root, where the parent index is negative. A node does
    // not count as lying under itself, but any depth below the ancestor does.
    const auto lies = [this](int node, int ancestor) {
        for (int up = nodes_.Item(node).parent; up >= 0; up = nodes_.Item(up).parent)
            if (up == ancestor) return true;
        return false;
    };
    const QRegularExpression tab(QStringLiteral(R"(<span class="tab">([^<]+)</span>)"));
    const QRegularExpression count(QStringLiteral(R"(<span class="tab-count">(\w+)</span>)"));
    // Matches any element whose class is node, up to the next tag, so it also finds the heading of
    // a group. The same pattern serves again inside the body of a group.
    const QRegularExpression node(QStringLiteral(R"(class="node"[^>]*>([^<]+)<)"));
    // Captures a heading and its body. The body match is the shortest one and ends at the first
    // closing dd; the option lets it run across line breaks.
    const QRegularExpression group(QStringLiteral(R"(<dt class="node"[^>]*>([^<]+)</dt>\s*<dd>(.*?)</dd>)"),
                                   QRegularExpression::DotMatchesEverythingOption);
    // The position of a word is its value, so "Five" is found at 5. A word not listed, or written
    // in lower case, gives -1 and cannot equal the number of tabs.
    const QStringList numbers{"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};

    QStringList described;
    int cited = 0;
    // The folder comes from a macro set by the build, which has to be a string literal for
    // QStringLiteral to take it.
    const QDir help(QStringLiteral(FUNDARA_HELP_DIR));
    for (const QString& name : help.entryList({QStringLiteral("*.html")})) {
        QFile file(help.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (const auto& m : tab.globalMatch(html)) {
            // Does not stop the test, so one run reports all the wrong citations with the page
            // they are on.
            EXPECT_TRUE(tabTexts.contains(m.captured(1))) << name.toStdString() << ": tab " << m.captured(1).toStdString();
            described << m.captured(1);
            ++cited;
        }
        for (const auto& m : count.globalMatch(html))
            EXPECT_EQ(numbers.indexOf(m.captured(1)), tabs->count()) << name.toStdString();
        for (const auto& m : node.globalMatch(html)) {
            EXPECT_GE(nodeOf(m.captured(1)), 0) << name.toStdString() << ": node " << m.captured(1).toStdString();
            ++cited;
        }
        for (const auto& m : group.globalMatch(html)) {
            const int parent = nodeOf(m.captured(1));
            // Searches just the body of the group, so the heading is not tested against itself.
            for (const auto& child : node.globalMatch(m.captured(2)))
                EXPECT_TRUE(lies(nodeOf(child.captured(1)), parent))
                    << name.toStdString() << ": " << child.captured(1).toStdString() << " under "
                    << m.captured(1).toStdString();
        }
    }
    // Guards against an empty run: with a wrong folder or changed markup the loops would find
    // nothing and the checks inside them would pass unseen.
    EXPECT_GT(cited, 30);
    // The reverse of the check in the loop: there a cited tab must exist, here an existing tab
    // must be cited on at least one page.
    for (const QString& text : tabTexts) EXPECT_TRUE(described.contains(text)) << "tab " << text.toStdString();
}

}  // namespace
}  // namespace fundara::options
