#include "AxialDesigns.h"
#include "SoilDialogFixture.h"
#include "core/Numbers.h"
#include "drawing/ImageSurface.h"
#include "input/soil/ProfileLayout.h"
#include "input/soil/SoilProfileMessages.h"
#include "input/soil/SoilProfileValues.h"
#include "run/axial/AxialCapacity.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace fundara::testing {
namespace {

using namespace soil;

// A straight 1 m shaft, 15 m below grade, in silty sand over gravel over clay;
// capacity from soil parameters with the program's skin factors.
PhysicalDesign ExampleDesign()
{
    PhysicalDesign d;
    d.shaftDiameter = 1.0;
    d.lengthBelowZone = 15;
    d.waterDepth = 4;
    d.layers = {{"Silty Sand", 5, 32, 0, 18, 20, 0, 0.4},
                {"Gravel", 4, 38, 0, 20, 40, 0, 0.5},
                {"Clay", 12, 0, 80, 19, 0, 0.5, 0}};
    d.combinationLoads = {1500};
    d.params.iAxialCapMethod = 1;
    d.params.bProgSkinResistance = -1;
    d.params.rTipCohesion = 80;
    d.params.rTipSoilUnitWt = 19;
    d.params.rSFEndBearing = 2.5;
    d.params.rSFSkinFriction = 2;
    d.params.rSFPullOut = 3;
    return d;
}

class SoilAxialPanelTest : public SoilDialogTest {
protected:
    void OpenExample(UnitSystem system = UnitSystem::English)
    {
        project_ = MakeProject(ExampleDesign(), system);
        // Depths as the engineer set them: the picture does not share them out.
        for (SoilLayerRecord& layer : project_.udtShafts.udtShaft[1].udtSoil.udtSoilProfile) layer.bUserSetDepth = -1;
        Open();
    }
    // The example by the FHWA method with the program's factors.
    void OpenFHWAExample(UnitSystem system)
    {
        project_ = MakeProject(ExampleDesign(), system);
        project_.bUseFHWAMethod = -1;
        Open();
    }
};

bool Holds(const std::vector<DrawnPrimitive>& drawn, const std::string& text)
{
    return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnPrimitive& p) {
        return p.type == DrawnPrimitive::Type::Text && p.text.toStdString() == text;
    });
}

TEST_F(SoilAxialPanelTest, ThePictureShowsTheCapacitiesOfTheRunInTheInputUnits)
{
    for (const auto& [system, force] : {std::pair{UnitSystem::English, "Kips"}, std::pair{UnitSystem::SI, "KN"}}) {
        AxialRun run(ExampleDesign(), system);
        ASSERT_EQ(run.Run(), 0);
        const AxialCapacityRecord& expected = run.project.udtAxial;
        ASSERT_GT(expected.rTotalAxialCapacity, 0);

        OpenExample(system);
        EXPECT_FLOAT_EQ(dialog_->SoilProfileDepth(), run.project.udtShafts.udtShaft[1].udtSoil.udtSoilProfile[1].rDepth +
                                                         run.project.udtShafts.udtShaft[1].udtSoil.udtSoilProfile[2].rDepth +
                                                         run.project.udtShafts.udtShaft[1].udtSoil.udtSoilProfile[3].rDepth);
        const AxialCapacityRecord& shown = project_.udtAxial;
        EXPECT_FLOAT_EQ(shown.udtAxialParams.rEndBearing, expected.udtAxialParams.rEndBearing);
        EXPECT_FLOAT_EQ(shown.udtAxialParams.rAllowSkinResistance, expected.udtAxialParams.rAllowSkinResistance);
        EXPECT_FLOAT_EQ(shown.rTotalAxialCapacity, expected.rTotalAxialCapacity);
        EXPECT_FLOAT_EQ(shown.rPullOutCapacity, expected.rPullOutCapacity);

        // The same texts the picture writes, on a recording surface.
        RecordingSurface surface(8, 8);
        surface.Scale(0, 0, 8 * 1440, 8 * 1440);
        const ShaftRecord& design = project_.udtShafts.udtShaft[1];
        DisplaySoilProfileValues(surface, {project_, design, dialog_->SoilProfileDepth(), 8 * 1440.0, 1000, 3000},
                                 messages_);
        const std::string unit = std::string(" ") + force;
        EXPECT_TRUE(Holds(surface.Primitives(),
                          "Total Axial Capacity: " + FormatNumber(expected.rTotalAxialCapacity, "###0.00") + unit))
            << force;
        EXPECT_TRUE(Holds(surface.Primitives(), "End Bearing Capacity: " +
                                                    FormatNumber(expected.udtAxialParams.rEndBearing, "###0.00") +
                                                    unit));
    }
}

// The 15 m shaft of the example under a profile shortened to 11 m: the
// computation would carry the clay down to the tip and show the capacities
// of the 21 m profile unchanged, and the run refuses the design; so they read
// "out of date". Back to 15 m they are those of a run of that profile.
TEST_F(SoilAxialPanelTest, CapacitiesFollowEveryEditOrReadOutOfDate)
{
    OpenExample(UnitSystem::SI);
    EXPECT_TRUE(dialog_->CapacitiesCurrent());
    ClickLayer(3);
    Type("cboSoilLayerDepth", "2");
    dialog_->Apply();
    EXPECT_FALSE(dialog_->CapacitiesCurrent());
    EXPECT_TRUE(SavePicture("SoilProfileOutOfDate.png"));

    PhysicalDesign reaching = ExampleDesign();
    reaching.layers[2].thickness = 6;  // 5 + 4 + 6 = 15 m
    AxialRun run(reaching, UnitSystem::SI);
    ASSERT_EQ(run.Run(), 0);
    Type("cboSoilLayerDepth", "6");
    dialog_->Apply();
    EXPECT_TRUE(dialog_->CapacitiesCurrent());
    EXPECT_FLOAT_EQ(project_.udtAxial.rTotalAxialCapacity, run.project.udtAxial.rTotalAxialCapacity);
    EXPECT_FLOAT_EQ(project_.udtAxial.rPullOutCapacity, run.project.udtAxial.rPullOutCapacity);

    // Two layers, 9 m: the layer count is stored at once.
    messages_.QueueAnswer(MessageAnswer::Yes);
    EnterLayerCount("2");
    EXPECT_EQ(Design().udtSoil.iNumLayers, 2);
    EXPECT_FALSE(dialog_->CapacitiesCurrent());
}

// The default soil put into every layer: other soil, other capacities, at once.
TEST_F(SoilAxialPanelTest, TheDefaultSoilInEveryLayerIsComputedAtOnce)
{
    OpenExample(UnitSystem::SI);
    const float before = project_.udtAxial.rTotalAxialCapacity;
    messages_.QueueAnswer(MessageAnswer::Yes);  // the profile was set: overwrite it
    Find<QCheckBox>("chkUseDefaults")->setChecked(true);
    EXPECT_TRUE(dialog_->CapacitiesCurrent());
    ProjectState fresh = project_;
    clsFHWAMethod fhwa;
    ASSERT_EQ(ComputeAxialCapacity(fresh, {fresh.bUseFHWAMethod, fresh.rCaissonThickness}, fhwa, messages_), 0);
    EXPECT_NE(project_.udtAxial.rTotalAxialCapacity, before);
    EXPECT_FLOAT_EQ(project_.udtAxial.rTotalAxialCapacity, fresh.udtAxial.rTotalAxialCapacity);
}

TEST(SoilProfileValues, CapacitiesOutOfDateShowNoValue)
{
    EnsureWidgetApplication();
    ProjectState project = MakeProject(ExampleDesign(), UnitSystem::SI);
    project.udtAxial.rTotalAxialCapacity = 3248.41F;
    const ShaftRecord& design = project.udtShafts.udtShaft[1];
    for (const bool current : {true, false}) {
        RecordingSurface surface(8, 8);
        surface.Scale(0, 0, 8 * 1440, 8 * 1440);
        ScriptedMessageService messages;
        DisplaySoilProfileValues(surface, {project, design, 21, 8 * 1440.0, 1000, 3000, current}, messages);
        EXPECT_EQ(Holds(surface.Primitives(), "Total Axial Capacity: 3248.41 KN"), current);
        EXPECT_EQ(Holds(surface.Primitives(), "Total Axial Capacity: out of date"), !current);
        EXPECT_EQ(Holds(surface.Primitives(), "Total Pull-Out Capacity: out of date"), !current);
    }
}

// The program's factors of a layer come with the capacities: while those are
// out of date (the layer turned from sand to clay), no factor of the last
// computation is written beside the layer.
TEST(SoilProfileValues, ComputedFactorsOutOfDateShowNoValue)
{
    EnsureWidgetApplication();
    ProjectState project = MakeProject(ExampleDesign(), UnitSystem::SI);
    project.bUseFHWAMethod = 0;
    project.udtAxial.udtAxialParams.bProgSkinResistance = 1;
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    const int16_t layers = design.udtSoil.iNumLayers;
    project.udtAxial.udtComputedSkinFactors.Redim(layers);
    project.udtFlexInput.rLayerSubgradeModulus.Redim(layers);
    project.udtFlexInput.rLayerMomOfInertia.Redim(layers);
    design.udtSoil.udtLayerRect.Redim(layers);
    for (int16_t i = 1; i <= layers; ++i) {
        project.udtAxial.udtComputedSkinFactors[i].rBeta = 0.769F;
        design.udtSoil.udtLayerRect[i] = {0, 8 * 1440, 3000.0F * (i - 1), 3000.0F * i};
    }
    for (const bool current : {true, false}) {
        RecordingSurface surface(8, 8);
        surface.Scale(0, 0, 8 * 1440, 8 * 1440);
        ScriptedMessageService messages;
        DisplaySoilProfileValues(surface, {project, design, 21, 8 * 1440.0, 1000, 3000, current}, messages);
        const auto written = [&](const char* part) {
            const std::vector<DrawnPrimitive>& drawn = surface.Primitives();
            return std::count_if(drawn.begin(), drawn.end(), [&](const DrawnPrimitive& p) {
                return p.type == DrawnPrimitive::Type::Text && p.text.contains(QString::fromUtf8(part));
            });
        };
        EXPECT_EQ(written("β = 0.769") > 0, current);
        EXPECT_EQ(written("β = -") > 0, !current);
    }
}

TEST_F(SoilAxialPanelTest, TheEndBearingQuestionIsAskedOncePerProjectAndYesKeepsTheValue)
{
    OpenExample();
    ClickLayer(1);
    messages_.QueueAnswer(MessageAnswer::Yes);
    Type("cboPercEndBearing", "120");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, kEndBearingAbove100Question);
    EXPECT_FLOAT_EQ(project_.udtAxial.udtAxialParams.rPercEndBearing, 120);
    dialog_->Apply();
    EXPECT_EQ(TextOf("cboPercEndBearing"), "120");
    EXPECT_FLOAT_EQ(project_.udtAxial.udtAxialParams.rPercEndBearing, 120);

    Type("cboPercEndBearing", "130");
    Open();  // the dialog shown again in the same project
    Type("cboPercEndBearing", "150");
    EXPECT_EQ(messages_.Messages().size(), 1u);
    EXPECT_FLOAT_EQ(project_.udtAxial.udtAxialParams.rPercEndBearing, 150);

    // The next project asks again.
    project_.flags.iPercEndBearingConfirms = 0;  // what the project reset does
    project_.udtAxial.udtAxialParams.rPercEndBearing = 100;
    Open();
    messages_.QueueAnswer(MessageAnswer::No);
    Type("cboPercEndBearing", "125");
    EXPECT_EQ(messages_.Messages().size(), 2u);
    EXPECT_EQ(TextOf("cboPercEndBearing"), "100");
    EXPECT_FLOAT_EQ(project_.udtAxial.udtAxialParams.rPercEndBearing, 100);
}

TEST_F(SoilAxialPanelTest, ASkinPercentageAboveAHundredBecomesAHundredWithoutAQuestion)
{
    OpenExample();
    Type("cboPercSkinResistance", "150");
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(TextOf("cboPercSkinResistance"), "100");
    EXPECT_FLOAT_EQ(project_.udtAxial.udtAxialParams.rPercSkinResistance, 100);
}

TEST_F(SoilAxialPanelTest, DirectValuesDisableTheSoilParameterInputs)
{
    PhysicalDesign d = ExampleDesign();
    d.params.iAxialCapMethod = 0;
    project_ = MakeProject(d, UnitSystem::English);
    Open();
    for (const char* name : {"chkProgSkinResistance", "chkFHWAMethod"})
        EXPECT_FALSE(Find<QCheckBox>(name)->isEnabled()) << name;
    for (const char* name : {"cboAlphaFactor", "cboBetaFactor", "cboNValue"})
        EXPECT_FALSE(Find<QComboBox>(name)->isEnabled()) << name;
    EXPECT_FALSE(Find<QComboBox>("cboPercEndBearing")->isHidden());
}

TEST_F(SoilAxialPanelTest, WithoutEndBearingItsPercentageIsHiddenAndZero)
{
    PhysicalDesign d = ExampleDesign();
    d.params.bConsiderEndBearing = 0;
    project_ = MakeProject(d, UnitSystem::English);
    Open();
    EXPECT_TRUE(Find<QComboBox>("cboPercEndBearing")->isHidden());
    EXPECT_EQ(TextOf("cboPercEndBearing"), "0");
    EXPECT_FLOAT_EQ(project_.udtAxial.udtAxialParams.rPercEndBearing, 0);
}

TEST_F(SoilAxialPanelTest, TheEngineersFactorsSwitchOffTheFHWAMethod)
{
    OpenFHWAExample(UnitSystem::English);
    EXPECT_TRUE(Find<QCheckBox>("chkFHWAMethod")->isChecked());
    EXPECT_FALSE(Find<QComboBox>("cboAlphaFactor")->isEnabled());
    Find<QCheckBox>("chkProgSkinResistance")->setChecked(false);
    EXPECT_FALSE(Find<QCheckBox>("chkFHWAMethod")->isChecked());
    EXPECT_EQ(project_.bUseFHWAMethod, 0);
    EXPECT_EQ(project_.udtAxial.udtAxialParams.bProgSkinResistance, 0);
    EXPECT_TRUE(Find<QComboBox>("cboAlphaFactor")->isEnabled());
    EXPECT_NE(project_.flags.bProjectDirty, 0);
}

TEST_F(SoilAxialPanelTest, APickShowsTheFHWAFactorsOfTheLayerAndZeroBelowTheTip)
{
    OpenFHWAExample(UnitSystem::SI);
    const auto& layers = fhwa_.LayerCollection();
    ASSERT_TRUE(layers);
    ASSERT_EQ(layers->Count(), 3);  // the tip lies in the clay
    ClickLayer(1);
    EXPECT_EQ(TextOf("cboBetaFactor"), FormatNumber(layers->Item(1).LayerBetaFactor(), "###0.000"));
    EXPECT_EQ(TextOf("cboAlphaFactor"), "0.000");
    ClickLayer(3);
    EXPECT_EQ(TextOf("cboAlphaFactor"), FormatNumber(layers->Item(3).LayerAlphaFactor(), "###0.000"));

    // A fourth layer below the tip has no layer of the method.
    messages_.QueueAnswer(MessageAnswer::Yes);
    EnterLayerCount("4");
    ClickLayer(4);
    EXPECT_EQ(TextOf("cboAlphaFactor"), "0");
    EXPECT_EQ(TextOf("cboBetaFactor"), "0");
}

// The picture writes the factors the capacity takes: the FHWA method's β of
// the sand, not the engineer's α = 0 β = 0 of the record.
TEST_F(SoilAxialPanelTest, ThePictureShowsTheFHWAFactorsOfEachLayer)
{
    OpenFHWAExample(UnitSystem::SI);
    const auto& layers = fhwa_.LayerCollection();
    ASSERT_TRUE(layers);
    const clsFHWASkinResistance& sand = layers->Item(1);
    ASSERT_GT(sand.LayerBetaFactor(), 0.0f);
    RecordingSurface surface(8, 8);
    surface.Scale(0, 0, 8 * 1440, 8 * 1440);
    const ShaftRecord& design = project_.udtShafts.udtShaft[1];
    DisplaySoilProfileValues(surface, {project_, design, dialog_->SoilProfileDepth(), 8 * 1440.0, 1000, 3000, true, &fhwa_},
                             messages_);
    const std::string factors = "α = 0.000  β = " + FormatNumber(sand.LayerBetaFactor(), "###0.000");
    EXPECT_TRUE(std::any_of(surface.Primitives().begin(), surface.Primitives().end(), [&](const DrawnPrimitive& p) {
        return p.type == DrawnPrimitive::Type::Text && p.text.toStdString().ends_with(factors);
    })) << factors;
}

// With the engineer's factors, ticking the FHWA method over a sand without a
// blow count reports it once; picking a layer and typing a factor compute
// nothing (the factor reaches the layer with Apply), so they report nothing.
TEST_F(SoilAxialPanelTest, AMissingBlowCountIsReportedOnceForTheTickAlone)
{
    project_ = MakeProject(ExampleDesign(), UnitSystem::SI);
    project_.udtAxial.udtAxialParams.bProgSkinResistance = 0;
    project_.udtBlowCounts.udtBlowCounts[1].rBlowCount = 0;
    Open();
    messages_.Clear();
    Find<QCheckBox>("chkFHWAMethod")->click();
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_NE(messages_.Messages()[0].text.find("Layer 1 (Silty Sand) has no SPT blow count"), std::string::npos);
    ClickLayer(1);
    Type("cboAlphaFactor", "0.5");
    EXPECT_EQ(messages_.Messages().size(), 1u);
}

// A layer turned from clay to sand by Apply shows the sand's program factors
// at once, by either method: those of the computation after the Apply. By
// the FHWA method the sand from 9 m to the tip at 15 m, N = 60, has
// beta = 1.5 - 0.245 sqrt(12) = 0.651 (FHWA-IF-99-025, chapter 11).
TEST_F(SoilAxialPanelTest, ApplyShowsTheProgramFactorsOfTheLayerAsApplied)
{
    for (const int16_t fhwa : {0, -1}) {
        SCOPED_TRACE(fhwa ? "FHWA" : "soil parameters");
        project_ = MakeProject(ExampleDesign(), UnitSystem::SI);
        for (SoilLayerRecord& layer : Design().udtSoil.udtSoilProfile) layer.bUserSetDepth = -1;
        project_.bUseFHWAMethod = fhwa;
        Open();
        ClickLayer(3);
        EXPECT_NE(TextOf("cboAlphaFactor"), "0.000");
        EXPECT_EQ(TextOf("cboBetaFactor"), "0.000");

        Type("cboSoilType", "Sand");
        Type("cboCohesion", "0");
        Type("cboIntAngle", "32");
        Type("cboNValue", "60");
        Find<QPushButton>("cmdApply")->click();
        ASSERT_EQ(Design().udtSoil.udtSoilProfile[3].sName, "Sand");
        if (fhwa) {
            EXPECT_EQ(TextOf("cboAlphaFactor"), "0.000");
            EXPECT_EQ(TextOf("cboBetaFactor"), "0.651");
        } else {
            const LayerSkinFactor& computed = project_.udtAxial.udtComputedSkinFactors[3];
            EXPECT_GT(computed.rBeta, 0.0f);
            EXPECT_EQ(TextOf("cboAlphaFactor"), FormatNumber(computed.rAlpha, "###0.000"));
            EXPECT_EQ(TextOf("cboBetaFactor"), FormatNumber(computed.rBeta, "###0.000"));
        }
    }
}

class SoilProfileScreenshot : public SoilAxialPanelTest, public ::testing::WithParamInterface<UnitSystem> {};

TEST_P(SoilProfileScreenshot, TheExampleProfileWithItsClayLayerPicked)
{
    const UnitSystem system = GetParam();
    OpenExample(system);
    const float modulus = system == UnitSystem::English ? 150.0f : 40.0f;
    const float inertia = system == UnitSystem::English ? 5.1f : 0.0491f;
    for (int32_t i = 1; i <= 3; ++i) {
        project_.udtFlexInput.rLayerSubgradeModulus[i] = modulus * static_cast<float>(i);
        project_.udtFlexInput.rLayerMomOfInertia[i] = inertia;
    }
    ClickLayer(3);
    EXPECT_FALSE(Find<QWidget>("fraSuggestedValues")->isHidden());
    EXPECT_TRUE(SavePicture(system == UnitSystem::English ? "SoilProfileEnglish.png" : "SoilProfileSI.png"));
    if (system == UnitSystem::English) {
        // A smaller window: the inputs scroll, the picture is laid out anew.
        dialog_->resize(900, 560);
        QApplication::processEvents();
        EXPECT_LT(project_.udtShafts.udtShaft[1].udtSoil.udtLayerRect[3].rBottom, 560 * 15);
        EXPECT_TRUE(SavePicture("SoilProfileSmall.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Units, SoilProfileScreenshot, ::testing::Values(UnitSystem::English, UnitSystem::SI));

}  // namespace
}  // namespace fundara::testing
