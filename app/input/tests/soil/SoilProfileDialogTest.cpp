#include "ModalMessageBoxes.h"
#include "SoilDialogFixture.h"
#include "input/soil/SoilProfileMessages.h"
#include "input/soil/SoilProfilePicture.h"
#include "model/FieldMessages.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace fundara::testing {
namespace {

using namespace soil;
namespace n = node_text;

class SoilProfileDialogTest : public SoilDialogTest {
protected:
    // A completed run: the project's run flag, every result node marked and checked.
    void MarkResultsCurrent()
    {
        project_.flags.bDesignRunDone = -1;
        for (int i = 0; i < nodes_.Count(); ++i) {
            nodes_.Item(i).image = 5;
            nodes_.Item(i).checked = true;
        }
    }
    void ExpectResultsOutdated()
    {
        EXPECT_EQ(NodeImage(n::kResults), 4);
        EXPECT_EQ(NodeImage(n::kRigidAnalysis), 0);
        EXPECT_FALSE(nodes_.Item(FindNodeIndex(nodes_, n::kRigidAnalysis)).checked);
    }
    void ExpectResultsUntouched() { EXPECT_EQ(NodeImage(n::kResults), 5); }
};

TEST_F(SoilProfileDialogTest, ANewDesignGetsItsFirstLayersWithoutAQuestion)
{
    Open();
    EXPECT_EQ(TextOf("cboNumSoilLayers"), "0");
    EXPECT_TRUE(Find<QLabel>("lblProfileInfo")->isHidden());
    MarkResultsCurrent();
    EnterLayerCount("3");
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(Design().udtSoil.iNumLayers, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(Design().udtSoil.udtSoilProfile[i].rDepth, 40.0 / 3, 1e-4) << i;
    ExpectResultsUntouched();
    EXPECT_NE(project_.flags.bProjectDirty, 0);
    EXPECT_EQ(Find<QLabel>("lblProfileInfo")->text().toStdString(), kProfileHint);
}

TEST_F(SoilProfileDialogTest, TwoUserSetLayersOfTwentyGainTwoOfThree)
{
    project_ = DesignWithLayers(0, {{"Sand", 20}, {"Clay", 20}});
    Open();
    MarkResultsCurrent();
    messages_.QueueAnswer(MessageAnswer::Yes);
    EnterLayerCount("4");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, kChangeLayerCountQuestion);
    EXPECT_EQ(messages_.Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_FLOAT_EQ(Design().udtSoil.udtSoilProfile[3].rDepth, 3);
    EXPECT_FLOAT_EQ(Design().udtSoil.udtSoilProfile[4].rDepth, 3);
    EXPECT_FLOAT_EQ(dialog_->SoilProfileDepth(), 46);
    EXPECT_EQ(project_.udtAxial.iNumLayers, 4);
    EXPECT_EQ(project_.udtBlowCounts.udtBlowCounts.UBound(), 4);
    ExpectResultsOutdated();
    EXPECT_NE(project_.flags.bProjectDirty, 0);
}

TEST_F(SoilProfileDialogTest, FreeLayersAreEvenedOutAfterTheyGrow)
{
    project_ = DesignWithLayers(0, {{"Sand", 20, false}, {"Clay", 20, false}});
    Open();
    messages_.QueueAnswer(MessageAnswer::Yes);
    EnterLayerCount("4");
    EXPECT_FLOAT_EQ(dialog_->SoilProfileDepth(), 46);
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(Design().udtSoil.udtSoilProfile[i].rDepth, 11.5f) << i;
}

TEST_F(SoilProfileDialogTest, NoToTheQuestionAndRefusedCountsChangeNothing)
{
    project_ = DesignWithLayers(0, {{"Sand", 20}, {"Clay", 20}});
    const ProjectState before = project_;
    Open();
    messages_.QueueAnswer(MessageAnswer::No);
    EnterLayerCount("4");
    for (const char* refused : {"500", "-2", ".", "2.5.1"}) EnterLayerCount(refused);
    ASSERT_EQ(messages_.Messages().size(), 5u);  // the question of the 4, then one per refused count
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(messages_.Messages()[i].text,
                  "No. of Soil Layers:\nPlease enter a whole number of layers from 0 to 99.");
        EXPECT_EQ(messages_.Messages()[i].title, kInputErrorTitle);
    }
    EXPECT_EQ(TextOf("cboNumSoilLayers"), "2.5.1");  // what was typed stays beside its message
    EXPECT_EQ(Design().udtSoil.udtSoilProfile, before.udtShafts.udtShaft[1].udtSoil.udtSoilProfile);
    EXPECT_EQ(Design().udtSoil.iNumLayers, 2);
    EXPECT_EQ(project_.udtAxial.iNumLayers, 2);
    EXPECT_EQ(project_.flags.bProjectDirty, 0);
}

// The list, a typed count and a count typed over another all take one path:
// the same question, and the box showing the profile's count afterwards.
TEST_F(SoilProfileDialogTest, EveryWayOfSettingTheCountAsksTheSameQuestion)
{
    const struct {
        const char* way;
        std::function<void()> set;
        int16_t count;
    } ways[] = {
        {"list", [this] { PickLayerCount("11"); }, 11},
        {"typed", [this] { EnterLayerCount("11"); }, 11},
        {"typed past the list", [this] { EnterLayerCount("20"); }, 20},
    };
    for (const auto& w : ways) {
        project_ = DesignWithLayers(0, {{"Sand", 20}, {"Clay", 20}});
        Open();
        messages_.Clear();
        messages_.QueueAnswer(MessageAnswer::No);
        w.set();
        ASSERT_EQ(messages_.Messages().size(), 1u) << w.way;
        EXPECT_EQ(messages_.Messages()[0].text, kChangeLayerCountQuestion) << w.way;
        EXPECT_EQ(Design().udtSoil.iNumLayers, 2) << w.way;
        EXPECT_EQ(TextOf("cboNumSoilLayers"), "2") << w.way;

        messages_.Clear();
        messages_.QueueAnswer(MessageAnswer::Yes);
        w.set();
        EXPECT_EQ(messages_.Messages().size(), 1u) << w.way;
        EXPECT_EQ(Design().udtSoil.iNumLayers, w.count) << w.way;
        EXPECT_EQ(TextOf("cboNumSoilLayers"), std::to_string(w.count)) << w.way;
    }
}

// Looking at a layer is no change: the results of the last run stay current.
TEST_F(SoilProfileDialogTest, PickingALayerKeepsTheResultsCurrent)
{
    project_ = DesignWithLayers(0, {{"Sand", 20}, {"Clay", 20}});
    project_.udtAxial.udtUserSkinFactors[2] = {0.55f, 0.3f};
    Open();
    MarkResultsCurrent();
    ClickLayer(1);
    ClickLayer(2);
    EXPECT_EQ(TextOf("cboAlphaFactor"), "0.55");
    ExpectResultsUntouched();
    EXPECT_TRUE(nodes_.Item(FindNodeIndex(nodes_, n::kRigidAnalysis)).checked);
    EXPECT_EQ(project_.flags.bProjectDirty, 0);
}

TEST_F(SoilProfileDialogTest, ShrinkingDropsTheLowerLayersWithTheirSideValues)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}, {"Clay", 10}, {"Silt", 10}, {"Rock", 10}});
    project_.udtFlexInput.rLayerMomOfInertia[4] = 9;
    Open();
    messages_.QueueAnswer(MessageAnswer::Yes);
    EnterLayerCount("2");
    EXPECT_EQ(project_.udtFlexInput.rLayerMomOfInertia.UBound(), 2);
    EXPECT_EQ(project_.udtAxial.udtUserSkinFactors.UBound(), 2);
    EXPECT_FLOAT_EQ(Design().udtSoil.udtSoilProfile[2].rDepth, 10);
}

TEST_F(SoilProfileDialogTest, AClickOnAnEdgePicksTheUpperLayerAndFillsTheFrame)
{
    project_ = DesignWithLayers(0, {{"Sand", 10, true, 0, 32, 115}, {"Clay", 10, true, 1500, 0, 120},
                                    {"Silt", 20, true, 0, 28, 105}});
    Open();
    EXPECT_TRUE(Find<QGroupBox>("fraSoilProperties")->isHidden());
    const LayerRectRecord edge = Design().udtSoil.udtLayerRect[2];
    dialog_->PickLayerAt(edge.rLeft, edge.rBottom);
    EXPECT_EQ(dialog_->CurrentLayer(), 2);
    EXPECT_FALSE(Find<QGroupBox>("fraSoilProperties")->isHidden());
    EXPECT_FALSE(Find<QPushButton>("cmdApply")->isHidden());
    EXPECT_EQ(TextOf("cboSoilType"), "Clay");
    EXPECT_EQ(TextOf("cboCohesion"), "1500");
    EXPECT_EQ(TextOf("cboSoilLayerDepth"), "10");

    dialog_->PickLayerAt(10, 10);  // outside every layer
    EXPECT_TRUE(Find<QGroupBox>("fraSoilProperties")->isHidden());
    EXPECT_EQ(dialog_->CurrentLayer(), 2);
}

TEST_F(SoilProfileDialogTest, ClayInSIShowsItsRangesAndDisablesTheBlowCount)
{
    project_ = DesignWithLayers(2, {{"Sand", 5}});
    Open();
    ClickLayer(1);
    Type("cboSoilType", "Clay");
    EXPECT_FALSE(Find<QGroupBox>("fraSuggestedValues")->isHidden());
    EXPECT_EQ(Find<QLabel>("lblSoilCohesion")->text().toStdString(), "Cohesion: (kPa)");
    EXPECT_EQ(Find<QLabel>("lblRecSoilCohesion")->text().toStdString(), " 10 - 100");
    EXPECT_EQ(Find<QLabel>("lblSoilUnitWT")->text().toStdString(), " 10 - 20");
    EXPECT_EQ(Find<QLabel>("lblModSubReacOut")->text().toStdString(), "2 - 220");
    EXPECT_FALSE(Find<QComboBox>("cboNValue")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("lblNValue")->isEnabled());
    Type("cboSoilType", "clay");
    EXPECT_TRUE(Find<QGroupBox>("fraSuggestedValues")->isHidden());
    EXPECT_TRUE(Find<QComboBox>("cboNValue")->isEnabled());
}

// Each refused Apply shows one message and stores nothing. A box that holds
// no number, a negative value or an empty cohesion is named with its layer.
TEST_F(SoilProfileDialogTest, TheMessagesOfApply)
{
    struct Case {
        const char* box;
        const char* text;
        std::string message;
        const char* title;
    };
    const std::string negative(kNegativeValueMessage);
    const std::string notANumber(kNotANumberMessage);
    const Case cases[] = {
        {"cboSoilType", "", kEnterSoilType, ""},
        {"cboSoilLayerDepth", "0", kNonZeroDepth, ""},
        {"cboSoilLayerDepth", "", kNonZeroDepth, ""},
        {"cboSoilLayerDepth", "-3", "Layer 1, Layer Depth (Ft):\n" + negative, kInputErrorTitle},
        {"cboIntAngle", "-30", "Layer 1, Angle of Internal Friction, φ (°):\n" + negative, kInputErrorTitle},
        {"cboCohesion", "-100", "Layer 1, Cohesion, c (psf):\n" + negative, kInputErrorTitle},
        {"cboCohesion", "", "Layer 1, Cohesion, c (psf):\n" + std::string(kEmptyValueMessage), kInputErrorTitle},
        {"cboCohesion", "..", "Layer 1, Cohesion, c (psf):\n" + notANumber, kInputErrorTitle},
        {"cboSoilWt", "0", kNonZeroUnitWeight, ""},
        {"cboSoilWt", "1.2.3", "Layer 1, Unit Wt, γ (pcf):\n" + notANumber, kInputErrorTitle},
        {"cboSoilWt", "-120", "Layer 1, Unit Wt, γ (pcf):\n" + negative, kInputErrorTitle},
        {"cboModSubReac", "-25", "Layer 1, Mod. of Subgrade Reaction, K (kcf):\n" + negative, kInputErrorTitle},
        {"cboAlphaFactor", "2.5", kAlphaAboveTwo, ""},
        {"cboBetaFactor", "1.5", kBetaAboveOne, ""},
        {"cboPercSkinResistance", ".", "Layer 1, Skin Resistance Percent Considered:\n" + notANumber,
         kInputErrorTitle},
        {"cboNValue", "many", "Layer 1, Blow count N:\n" + notANumber, kInputErrorTitle},
    };
    for (const Case& c : cases) {
        project_ = DesignWithLayers(0, {{"Sand", 10}, {"Clay", 10}});
        Open();
        ClickLayer(1);
        Type(c.box, c.text);
        const ProjectState before = project_;
        messages_.Clear();
        project_.flags.bProjectDirty = 0;
        MarkResultsCurrent();
        dialog_->Apply();
        ASSERT_EQ(messages_.Messages().size(), 1u) << c.box << " " << c.text;
        EXPECT_EQ(messages_.Messages()[0].text, c.message) << c.box;
        EXPECT_EQ(messages_.Messages()[0].title, c.title) << c.box;
        EXPECT_EQ(project_.udtShafts, before.udtShafts) << c.box;
        EXPECT_EQ(project_.udtFlexInput, before.udtFlexInput) << c.box;
        EXPECT_EQ(project_.udtBlowCounts, before.udtBlowCounts) << c.box;
        EXPECT_EQ(project_.flags.bProjectDirty, 0) << c.box;
        ExpectResultsUntouched();
    }
}

// An empty modulus takes the design's; the box then shows it with seven
// significant digits, and a second Apply keeps it to the last bit.
TEST_F(SoilProfileDialogTest, AnEmptyModulusShowsTheDesignsValueAndKeepsItWhole)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}});
    const float modulus = 80.0F / 3.0F;  // nine digits, as a unit switch leaves it
    project_.udtFlexInput.rConstSubgradeModulus = modulus;
    Open();
    ClickLayer(1);
    Type("cboModSubReac", "");
    dialog_->Apply();
    EXPECT_EQ(Find<QComboBox>("cboModSubReac")->currentText().toStdString(), "26.66667");
    dialog_->Apply();
    EXPECT_EQ(project_.udtFlexInput.rLayerSubgradeModulus[1], modulus);
}

// A design that holds no modulus yet (a new project) gives an empty box the
// user's default; with no default either, the box is refused rather than the
// layer left without lateral support.
TEST_F(SoilProfileDialogTest, AnEmptyModulusWithoutTheDesignsTakesTheUsersOrIsRefused)
{
    const struct {
        const char* userDefault;
        float stored;
        std::vector<std::string> messages;
    } cases[] = {
        {"300", 300, {}},
        {"0", 0, {"Layer 1, Mod. of Subgrade Reaction, K (kcf):\n" + std::string(kEmptyValueMessage)}},
        {"", 0, {"Layer 1, Mod. of Subgrade Reaction, K (kcf):\n" + std::string(kEmptyValueMessage)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userDefault);
        project_ = DesignWithLayers(0, {{"Sand", 10}});
        project_.udtFlexInput.rConstSubgradeModulus = 0;
        project_.udtFlexInput.rLayerSubgradeModulus[1] = 0;
        userSubgradeModulus_ = c.userDefault;
        Open();
        ClickLayer(1);
        Type("cboModSubReac", "");
        messages_.Clear();
        dialog_->Apply();
        std::vector<std::string> shown;
        for (const auto& message : messages_.Messages())
            shown.push_back(message.text);
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(project_.udtFlexInput.rLayerSubgradeModulus[1], c.stored);
    }
}

TEST_F(SoilProfileDialogTest, IgnoringBothResistancesIsRefusedBeforeAnythingIsStored)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}, {"Clay", 10}});
    project_.udtAxial.udtAxialParams.iAxialCapMethod = 1;
    project_.udtAxial.udtAxialParams.rPercEndBearing = 0;
    project_.udtAxial.udtAxialParams.rPercSkinResistance = 0;
    Open();
    ClickLayer(1);
    Type("cboSoilLayerDepth", "12");
    const auto before = project_.udtShafts;
    project_.flags.bProjectDirty = 0;
    dialog_->Apply();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, kNoResistanceConsidered);
    EXPECT_EQ(messages_.Messages()[0].title, kInputErrorTitle);
    EXPECT_EQ(project_.udtShafts, before);
    EXPECT_EQ(project_.flags.bProjectDirty, 0);
}

TEST_F(SoilProfileDialogTest, ApplyStoresTheLayerWithItsDefaultsAndMarksTheProject)
{
    project_ = DesignWithLayers(0, {{"Sand", 10, false}, {"Clay", 10, false}, {"Silt", 10, false}});
    Open();
    MarkResultsCurrent();
    ClickLayer(2);
    Type("cboSoilLayerDepth", "12");
    Type("cboCohesion", "0");
    Find<QLineEdit>("txtMomOfInert")->clear();
    Type("cboNValue", "");
    dialog_->Apply();
    EXPECT_TRUE(messages_.Messages().empty());
    const SoilLayerRecord& layer = Design().udtSoil.udtSoilProfile[2];
    EXPECT_FLOAT_EQ(layer.rDepth, 12);
    EXPECT_EQ(layer.bUserSetDepth, -1);
    EXPECT_FLOAT_EQ(layer.rCohesion, 0);
    EXPECT_NEAR(project_.udtFlexInput.rLayerMomOfInertia[2], 3.976075, 1e-6);  // π 3⁴ / 64
    EXPECT_EQ(Design().udtSoil.bProfileChanged, -1);
    EXPECT_NE(project_.flags.bProjectDirty, 0);
    ExpectResultsOutdated();
    // The profile is now 32 deep; the free layers share what the 12 leave.
    EXPECT_FLOAT_EQ(dialog_->SoilProfileDepth(), 32);
    EXPECT_FLOAT_EQ(Design().udtSoil.udtSoilProfile[1].rDepth, 10);
    EXPECT_FLOAT_EQ(Design().udtSoil.udtSoilProfile[3].rDepth, 10);
}

TEST_F(SoilProfileDialogTest, ALayersBlowCountSurvivesAnApplyThatCannotEditIt)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}, {"Clay", 10}});
    project_.udtBlowCounts.udtBlowCounts[1].rBlowCount = 25;
    project_.udtBlowCounts.udtBlowCounts[2].rBlowCount = 12;
    Open();  // direct values: the blow count is shown disabled
    ClickLayer(1);
    ClickLayer(2);
    EXPECT_FALSE(Find<QComboBox>("cboNValue")->isEnabled());
    dialog_->Apply();
    EXPECT_EQ(project_.udtBlowCounts.udtBlowCounts[2].rBlowCount, 12);
    EXPECT_EQ(project_.udtBlowCounts.udtBlowCounts[1].rBlowCount, 25);
}

TEST_F(SoilProfileDialogTest, ACaissonLayerGetsTheInertiaOfTheHollowSection)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}});
    project_.iShaftType = 2;
    project_.rCaissonThickness = 0.5f;  // in
    Open();
    ClickLayer(1);
    Find<QLineEdit>("txtMomOfInert")->clear();
    dialog_->Apply();
    const double inner = 3 - 1.0 / 12;
    EXPECT_NEAR(project_.udtFlexInput.rLayerMomOfInertia[1],
                static_cast<double>(3.14159f) * (81 - inner * inner * inner * inner) / 64, 1e-6);
}

TEST_F(SoilProfileDialogTest, ACurrentLayerBeyondTheCountIsRefused)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}, {"Clay", 10}, {"Silt", 10}});
    Open();
    ClickLayer(3);
    messages_.QueueAnswer(MessageAnswer::Yes);
    EnterLayerCount("2");
    const auto before = project_.udtShafts;
    messages_.Clear();
    dialog_->Apply();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, std::string("Layer 3 is not in the profile.\n") + kProfileHint);
    EXPECT_EQ(project_.udtShafts, before);
}

TEST_F(SoilProfileDialogTest, DefaultsForAllLayersAskBeforeOverwritingAStoredProfile)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}, {"Silt", 10}});
    Design().udtSoil.bProfileChanged = -1;
    Open();
    const auto before = project_.udtShafts;
    messages_.QueueAnswer(MessageAnswer::No);
    Find<QCheckBox>("chkUseDefaults")->setChecked(true);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, kOverwriteWithDefaultsQuestion);
    EXPECT_FALSE(Find<QCheckBox>("chkUseDefaults")->isChecked());
    EXPECT_EQ(project_.udtShafts, before);

    messages_.QueueAnswer(MessageAnswer::Yes);
    Find<QCheckBox>("chkUseDefaults")->setChecked(true);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(Design().udtSoil.udtSoilProfile[i].sName, "Clay");
        EXPECT_FLOAT_EQ(Design().udtSoil.udtSoilProfile[i].rUnitWt, 110);
        EXPECT_FLOAT_EQ(project_.udtFlexInput.rLayerSubgradeModulus[i], 500);
    }
    EXPECT_EQ(TextOf("cboSoilType"), "Clay");
}

TEST_F(SoilProfileDialogTest, TheDefaultInertiaGoesIntoEveryLayer)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}, {"Silt", 10}, {"Clay", 10}});
    project_.udtFlexInput.rDefaultMomOfInertia = 0.0491f;
    Open();
    Find<QCheckBox>("chkConcMomOfInertia")->setChecked(true);
    EXPECT_TRUE(messages_.Messages().empty());
    for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(project_.udtFlexInput.rLayerMomOfInertia[i], 0.0491f);
    EXPECT_EQ(Find<QLineEdit>("txtMomOfInert")->text().toStdString(), "0.0491");
}

// A decimal comma reaches the box, to be refused as no number: dropped, it
// would make 2,5 into 25.
TEST_F(SoilProfileDialogTest, NumericBoxesTakeDigitsThePointTheSignAndTheCommaOnly)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}});
    Open();
    ClickLayer(1);
    QComboBox* depth = Find<QComboBox>("cboSoilLayerDepth");
    depth->setEditText(QString());
    QTest::keyClicks(depth->lineEdit(), "1a-2, .5");
    EXPECT_EQ(depth->currentText().toStdString(), "1-2,.5");
    QComboBox* type = Find<QComboBox>("cboSoilType");
    type->setEditText(QString());
    QTest::keyClicks(type->lineEdit(), "Sandy Clay");
    EXPECT_EQ(type->currentText().toStdString(), "Sandy Clay");
}

TEST_F(SoilProfileDialogTest, TheKeyboardPicksLayersAndApplies)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}, {"Clay", 10}});
    Open();
    dialog_->Picture().setFocus();
    QTest::keyClick(&dialog_->Picture(), Qt::Key_Down);
    EXPECT_EQ(dialog_->CurrentLayer(), 1);
    QTest::keyClick(&dialog_->Picture(), Qt::Key_Down);
    EXPECT_EQ(dialog_->CurrentLayer(), 2);
    Type("cboSoilLayerDepth", "15");
    QPushButton* apply = Find<QPushButton>("cmdApply");
    apply->setFocus();
    QTest::keyClick(apply, Qt::Key_Space);
    EXPECT_FLOAT_EQ(Design().udtSoil.udtSoilProfile[2].rDepth, 15);
}

// A refused count left with Tab, through real focus changes and real
// message boxes, gives one message and keeps the focus and the text in the
// box, each time the engineer tries to leave; corrected, it is asked about
// once and the focus goes on.
TEST_F(SoilProfileDialogTest, ARefusedCountKeepsTheFocusWithOneMessagePerTry)
{
    project_ = DesignWithLayers(0, {{"Sand", 20}, {"Clay", 20}});
    ::fundara::test::ModalMessageBoxes boxes;
    dialog_ = std::make_unique<SoilProfileDialog>(
        SoilProfileContext{project_, nodes_, shell_, boxes, fhwa_, [] { return std::string("Sand"); }, {}});
    dialog_->show();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    auto* count = Find<QComboBox>("cboNumSoilLayers");
    count->setFocus(Qt::MouseFocusReason);
    count->lineEdit()->selectAll();
    QTest::keyClicks(count, "500");
    const std::vector<std::string> refusal{"No. of Soil Layers:\nPlease enter a whole number of layers from 0 to 99."};
    for (int attempt = 1; attempt <= 2; ++attempt) {
        boxes.Clear();
        QTest::keyClick(count, Qt::Key_Tab);
        EXPECT_EQ(boxes.Texts(), refusal) << attempt;
        EXPECT_EQ(QApplication::focusWidget(), count) << attempt;
        EXPECT_EQ(TextOf("cboNumSoilLayers"), "500") << attempt;
    }
    EXPECT_EQ(Design().udtSoil.iNumLayers, 2);

    boxes.Clear();
    count->lineEdit()->selectAll();
    QTest::keyClicks(count, "3");
    QTest::keyClick(count, Qt::Key_Tab);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kChangeLayerCountQuestion});
    EXPECT_EQ(Design().udtSoil.iNumLayers, 3);
    EXPECT_NE(QApplication::focusWidget(), count);
}

TEST_F(SoilProfileDialogTest, LeavingTheDialogMarksItsNodeVisited)
{
    Open();
    dialog_->close();
    EXPECT_EQ(NodeImage(n::kSoilProfile), 3);
}

TEST_F(SoilProfileDialogTest, AMissingGeometryIsPointedOutAtLoad)
{
    Design().rDepthBelowWeatheringZone = 0;
    Open();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, kEnterGeometryFirst);
    EXPECT_EQ(messages_.Messages()[0].title, kIncompleteInputTitle);
}

// The minus sign typed into a layer depth stays in the box (it used to vanish,
// leaving 3 where the engineer meant something else) and Apply refuses it.
TEST_F(SoilProfileDialogTest, ATypedNegativeDepthIsRefusedNamingTheLayerAndTheBox)
{
    project_ = DesignWithLayers(0, {{"Sand", 10}, {"Clay", 10}});
    Open();
    ClickLayer(2);
    QLineEdit* depth = Find<QComboBox>("cboSoilLayerDepth")->lineEdit();
    depth->selectAll();
    QTest::keyClicks(depth, "-3");
    EXPECT_EQ(depth->text().toStdString(), "-3");
    const auto before = project_.udtShafts;
    messages_.Clear();
    dialog_->Apply();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, "Layer 2, Layer Depth (Ft):\n" + std::string(kNegativeValueMessage));
    EXPECT_EQ(project_.udtShafts, before);
}

}  // namespace
}  // namespace fundara::testing
