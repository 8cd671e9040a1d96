/*
 * Checks how SetDesignParameters fills a project from the settings store, and what it writes back.
 * Each fixture test may first save some texts, then calls Run and looks at the project, the store
 * and the scripted messages. The input unit system, 0 English, 1 metric or 2 SI, selects which
 * variant of a unit-dependent setting is used, and further stored choices select between groups of
 * soil values. A separate test without the fixture compares the built-in default texts themselves.
 */
#include "SettingsTestFolder.h"

#include "model/ScriptedMessageService.h"
#include "settings/DesignParameterDefaults.h"
#include "settings/StoredNumber.h"

#include "IndependentUnits.h"

namespace fundara {
namespace {

// Holds one project with one shaft, a store in the temporary folder and a message service that
// records what would be shown. The base SetUp has to run before the store is made, because it
// points the settings at that folder.
class DesignParameterDefaultsTest : public testing::SettingsTestFolder {
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        store_ = std::make_unique<SettingsStore>();
        project_.udtShafts.iNumShafts = 1;
        // The shaft array is addressed from 1: Redim(1) gives the element that iCurrentShaft
        // selects and Params reads.
        project_.udtShafts.udtShaft.Redim(1);
        project_.iCurrentShaft = 1;
    }

    // The store writes its file when it closes: close it before the folder goes.
    void TearDown() override
    {
        store_.reset();
        SettingsTestFolder::TearDown();
    }

    int16_t Run() { return SetDesignParameters(project_, parametersSet_, *store_, messages_); }
    const DesignParameterRecord& Params() const { return project_.udtShafts.udtShaft[1].udtDesignParams; }
    // Asks for the key with a default that no test stores, so getting that default back means the
    // key is absent. A plain read could not tell an absent key from one holding its default text.
    bool Stored(const settings::Setting& setting) const
    {
        return store_->GetSetting(setting.section, setting.key, "<absent>") != "<absent>";
    }

    ProjectState project_;
    // 0 while the parameters are still to be set, -1 once a run has succeeded. Run passes it on,
    // so it carries over from one run to the next within a test.
    int16_t parametersSet_ = 0;
    std::unique_ptr<SettingsStore> store_;
    ScriptedMessageService messages_;
};

// With nothing stored, the values must come from the built-in defaults, and the run must also
// leave those defaults in the store as text. Success is a return of 0 together with a flag of -1.
TEST_F(DesignParameterDefaultsTest, AnEmptyStoreGivesTheEnglishDefaultsAndWritesTheUsedKeys)
{
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(parametersSet_, -1);
    EXPECT_TRUE(messages_.Messages().empty());

    const DesignParameterRecord& p = Params();
    EXPECT_EQ(p.iInpUnits, 0);
    EXPECT_EQ(p.iOutUnits, 0);
    EXPECT_EQ(p.sCodeType, "American");
    EXPECT_EQ(p.sCodeVersion, "ACI 318 - 2002");
    EXPECT_EQ(p.iDecimalDisplay, 2);
    EXPECT_EQ(p.sNumberFormat, "###0.00");
    EXPECT_EQ(p.iMaxNumRebars, 800);
    EXPECT_FLOAT_EQ(p.rPierMinReinfRatio, 0.005f);
    EXPECT_EQ(p.sSoilType, "Sand");
    EXPECT_FLOAT_EQ(p.rWindIncreasePercent, 33.33f);
    EXPECT_FLOAT_EQ(p.rTestIncreasePercent, 20.0f);
    EXPECT_FLOAT_EQ(p.rFSUplift, 1.5f);
    EXPECT_FLOAT_EQ(p.rConcStrength, 3000.0f);
    EXPECT_FLOAT_EQ(p.rConcUnitWt, 150.0f);
    EXPECT_FLOAT_EQ(p.rConcCover, 3.0f);
    EXPECT_FLOAT_EQ(p.rRebarYieldStrength, 60.0f);
    EXPECT_FLOAT_EQ(p.rRebarUnitWt, 490.0f);
    EXPECT_FLOAT_EQ(p.rRebarModElas, 29000.0f);
    EXPECT_FLOAT_EQ(p.rMinRebarSpac, 3.0f);
    EXPECT_FLOAT_EQ(p.rSoilUnitWt, 120.0f);
    EXPECT_FLOAT_EQ(p.rBasicAllSoilPressure, 3000.0f);
    EXPECT_FLOAT_EQ(p.rSoilCohesion, 1000.0f);
    EXPECT_EQ(p.iLongMaxEngRebarSize, 9);
    EXPECT_EQ(p.iTieMinMetRebarSize, 10);

    const FlexInputRecord& flex = project_.udtFlexInput;
    // Yes/no fields hold 0 for no and -1 for yes, here and in the axial parameters below.
    EXPECT_EQ(flex.bUseSubgradeModEquation, 0);
    EXPECT_FLOAT_EQ(flex.rConcElasModulus, 3320560.0f);
    EXPECT_FLOAT_EQ(flex.rConstSubgradeModulus, 250.0f);
    const AxialParamRecord& axial = project_.udtAxial.udtAxialParams;
    EXPECT_EQ(axial.iAxialCapMethod, 0);
    EXPECT_EQ(axial.bConsiderEndBearing, -1);
    EXPECT_EQ(axial.iEndBearingMethod, 0);
    EXPECT_EQ(axial.bSteelCasing, 0);
    EXPECT_FLOAT_EQ(axial.rSFPullOut, 2.0f);
    EXPECT_FLOAT_EQ(axial.rUltEndBearing, 5000.0f);
    EXPECT_FLOAT_EQ(axial.rUltSkinResistance, 1000.0f);
    EXPECT_FLOAT_EQ(axial.rUltPullOutResistance, 500.0f);
    EXPECT_FLOAT_EQ(project_.udtAnchorTables.rAnchorYieldStrength, 60.0f);
    EXPECT_EQ(project_.udtRebarTables.iNumEngBars, 11);
    EXPECT_EQ(project_.udtRebarTables.iNumMetBars, 15);

    namespace k = settings;
    // The keys a first run must write, in their English variant where they depend on the unit
    // system. Comparing with the default text, not a number, also shows that the text is stored
    // unchanged, without reformatting. The size check guards against an entry being lost from the
    // list.
    const settings::Setting written[] = {
        k::Piermaxbars, k::MinPierReinf, k::SoilType, k::SoilIntFricAngle, k::AllSoilwindstress,
        k::AllSoilEQstress, k::AllSoilTeststress, k::FSLatStab, k::FSOverturning, k::FSCohesion, k::FSUplift,
        k::DecimalDisplay, k::InpUnits, k::OutUnits, k::Code, k::CodeVersion, k::MaxEngLongBarSize,
        k::MinEngLongBarSize, k::MaxEngTieBarSize, k::MinEngTieBarSize, k::MaxMetLongBarSize,
        k::MinMetLongBarSize, k::MaxMetTieBarSize, k::MinMetTieBarSize, k::ConcCompStrength.For(0),
        k::ConcUnitWt.For(0), k::ConcCover.For(0), k::YieldStrength.For(0), k::SteelUnitWt.For(0),
        k::SteelElasModulus.For(0), k::MinRebarSpacing.For(0), k::SoilUnitWt.For(0), k::NetAllBearing.For(0),
        k::Cohesion.For(0)};
    ASSERT_EQ(std::size(written), 34u);
    for (const auto& setting : written)
        EXPECT_EQ(store_->GetSetting(setting.section, setting.key, "<absent>"), setting.defaultText) << setting.key;
    // These two settings gave the modulus values checked above, yet a run does not write them:
    // using a default does not by itself put it in the store.
    EXPECT_FALSE(Stored(k::ConcElasMod.For(0)));
    EXPECT_FALSE(Stored(k::ConstSubgradeModulus.For(0)));
    // The metric variant stays absent in an English project, so its default still applies if the
    // units are changed later.
    EXPECT_FALSE(Stored(k::ConcCompStrength.For(1)));
    // The same run also loads the bar tables, which store their row count.
    EXPECT_TRUE(Stored(k::EngBarTable.count));
}

// Unit system 1 is stored first, so the metric variants must be used. A stored 280 wins over the
// metric default of 210, while the soil unit weight has no stored text and takes its default,
// 1923, which is then written.
TEST_F(DesignParameterDefaultsTest, AMetricProjectReadsAndWritesOnlyTheMetricKeys)
{
    store_->SaveSetting(settings::InpUnits, "1");
    store_->SaveSetting(settings::ConcCompStrength.For(1), "280");
    ASSERT_EQ(Run(), 0);

    EXPECT_FLOAT_EQ(Params().rConcStrength, 280.0f);
    EXPECT_FLOAT_EQ(Params().rSoilUnitWt, 1923.0f);
    EXPECT_FLOAT_EQ(project_.udtFlexInput.rConstSubgradeModulus, 25.0f);
    // The anchor default is 4200 where the rebar default is 4209, so this check would notice the
    // two settings being mixed up.
    EXPECT_FLOAT_EQ(project_.udtAnchorTables.rAnchorYieldStrength, 4200.0f);
    EXPECT_EQ(store_->GetSetting(settings::ConcCompStrength.For(1)), "280");
    EXPECT_EQ(store_->GetSetting(settings::SoilUnitWt.For(1).section, settings::SoilUnitWt.For(1).key, ""), "1923");
    // Neither the English nor the SI variant may appear in the store.
    EXPECT_FALSE(Stored(settings::ConcCompStrength.For(0)));
    EXPECT_FALSE(Stored(settings::ConcCompStrength.For(2)));
}

// In SI units the stored words pick the method, and the values belonging to that method are read.
// The values of the method not chosen stay 0 instead of taking their defaults.
TEST_F(DesignParameterDefaultsTest, StoredChoicesSelectWhichSoilValuesAreRead)
{
    store_->SaveSetting(settings::InpUnits, "2");
    store_->SaveSetting(settings::SubgradeModulusType, "Linear");
    store_->SaveSetting(settings::UserSelectedAxialCapMethod, "SoilParameters");
    store_->SaveSetting(settings::UserSelectedEBMethod, "BearCapFactors");
    ASSERT_EQ(Run(), 0);

    const FlexInputRecord& flex = project_.udtFlexInput;
    EXPECT_EQ(flex.bUseSubgradeModEquation, -1);
    // The SI defaults of the linear equation: A is 50, B is 500 and n is 1. The constant modulus
    // below would be 250 if it were read too.
    EXPECT_FLOAT_EQ(flex.rSubgradeModA, 50.0f);
    EXPECT_FLOAT_EQ(flex.rSubgradeModB, 500.0f);
    EXPECT_FLOAT_EQ(flex.rSubgradeModN, 1.0f);
    EXPECT_FLOAT_EQ(flex.rConstSubgradeModulus, 0.0f);
    const AxialParamRecord& axial = project_.udtAxial.udtAxialParams;
    EXPECT_EQ(axial.iAxialCapMethod, 1);
    EXPECT_EQ(axial.iEndBearingMethod, 1);
    EXPECT_FLOAT_EQ(axial.rTipCohesion, 120.0f);
    EXPECT_FLOAT_EQ(axial.rTipSoilUnitWt, 20.0f);
    // The SI default is 300, so 0 shows that the ultimate end bearing was not read once bearing
    // capacity factors were chosen.
    EXPECT_FLOAT_EQ(axial.rUltEndBearing, 0.0f);
}

// "abc" fails the strict number reading with error 13, which Run turns into one message and a
// return of -1. The flag stays 0, so a later run starts again instead of taking the parameters as
// set.
TEST_F(DesignParameterDefaultsTest, AStoredTextThatIsNoNumberIsReportedAndLeavesTheParametersUnset)
{
    store_->SaveSetting(settings::Piermaxbars, "abc");
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text,
              "There was an unknown error setting design parameters.\nError - 13 Type mismatch");
    EXPECT_EQ(messages_.Messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(parametersSet_, 0);
    // The failed run had not written the input units, and the damaged text is still there for the
    // user to correct.
    EXPECT_FALSE(Stored(settings::InpUnits));
    EXPECT_EQ(store_->GetSetting(settings::Piermaxbars), "abc");

    store_->SaveSetting(settings::Piermaxbars, "640");
    EXPECT_EQ(Run(), 0) << "the next run tries again";
    EXPECT_EQ(Params().iMaxNumRebars, 640);
}

// With the flag already at -1 the store must not be read. The unreadable text acts as a trap:
// reading it would give a message and -1, and the bar count would not stay at its initial 0.
TEST_F(DesignParameterDefaultsTest, OnceSetTheParametersAreLeftAlone)
{
    parametersSet_ = -1;
    store_->SaveSetting(settings::Piermaxbars, "abc");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Params().iMaxNumRebars, 0);
    EXPECT_TRUE(messages_.Messages().empty());
}

// The built-in defaults of each unit system are the round values of the
// settings table (an engineer working in SI expects 20 MPa, not 3000 psi
// converted): English / metric / SI, typed from the table.
TEST(BuiltInDefaultsTest, EachUnitSystemHasTheTablesRoundValues)
{
    // One setting with its expected default texts. The texts are compared as written, so "20" and
    // "20.0" would differ.
    struct Case {
        const settings::UnitSetting& setting;
        const char* english;
        const char* metric;
        const char* si;
    };
    namespace k = settings;
    const Case cases[] = {
        {k::ConcCompStrength, "3000", "210", "20"},
        {k::ConcUnitWt, "150", "2403", "24"},
        {k::ConcCover, "3", "50", "50"},
        {k::ConcElasMod, "3320560", "233000", "23000"},
        {k::YieldStrength, "60", "4209", "460"},
        {k::SteelUnitWt, "490", "7850", "78"},
        {k::SteelElasModulus, "29000", "2038426", "200"},
        {k::MinRebarSpacing, "3", "75", "75"},
        {k::SoilUnitWt, "120", "1923", "20"},
        {k::NetAllBearing, "3000", "1.5", "145"},
        {k::Cohesion, "1000", "0.6", "60"},
        {k::ConstSubgradeModulus, "250", "25", "250"},
        {k::LinearSubgradeModulusA, "200", "5", "50"},
        {k::LinearSubgradeModulusB, "2000", "50", "500"},
        {k::LinearSubgradeModulusn, "1", "1", "1"},
        {k::UltAxialCapacity, "5000", "3", "300"},
        {k::UltSkinResistance, "1000", "0.5", "100"},
        {k::UltPullOutCapacity, "500", "0.25", "50"},
        {k::TipCohesion, "2000", "1.2", "120"},
        {k::TipSoilUnitWt, "120", "1923", "20"},
        {k::AnchorYieldStrength, "60", "4200", "460"},
    };
    // For(0), For(1) and For(2) follow the column order of the cases. The trace names the English
    // key, so a failure can be traced to its row.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting.For(0).key));
        EXPECT_EQ(c.setting.For(0).defaultText, c.english);
        EXPECT_EQ(c.setting.For(1).defaultText, c.metric);
        EXPECT_EQ(c.setting.For(2).defaultText, c.si);
    }
    // The design parameters dialog's own default of the English net allowable bearing.
    EXPECT_EQ(k::NetAllBearingInTheDialog.defaultText, "10000");
}

}  // namespace
}  // namespace fundara
