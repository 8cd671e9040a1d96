#include "SettingsTestFolder.h"

#include "model/ScriptedMessageService.h"
#include "settings/DesignParameterDefaults.h"
#include "settings/StoredNumber.h"

#include "IndependentUnits.h"

namespace fundara {
namespace {

class DesignParameterDefaultsTest : public testing::SettingsTestFolder {
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        store_ = std::make_unique<SettingsStore>();
        project_.udtShafts.iNumShafts = 1;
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
    bool Stored(const settings::Setting& setting) const
    {
        return store_->GetSetting(setting.section, setting.key, "<absent>") != "<absent>";
    }

    ProjectState project_;
    int16_t parametersSet_ = 0;
    std::unique_ptr<SettingsStore> store_;
    ScriptedMessageService messages_;
};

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
    EXPECT_FALSE(Stored(k::ConcElasMod.For(0)));
    EXPECT_FALSE(Stored(k::ConstSubgradeModulus.For(0)));
    EXPECT_FALSE(Stored(k::ConcCompStrength.For(1)));
    EXPECT_TRUE(Stored(k::EngBarTable.count));
}

TEST_F(DesignParameterDefaultsTest, AMetricProjectReadsAndWritesOnlyTheMetricKeys)
{
    store_->SaveSetting(settings::InpUnits, "1");
    store_->SaveSetting(settings::ConcCompStrength.For(1), "280");
    ASSERT_EQ(Run(), 0);

    EXPECT_FLOAT_EQ(Params().rConcStrength, 280.0f);
    EXPECT_FLOAT_EQ(Params().rSoilUnitWt, 1922.0f);
    EXPECT_FLOAT_EQ(project_.udtFlexInput.rConstSubgradeModulus, 4.005f);
    EXPECT_FLOAT_EQ(project_.udtAnchorTables.rAnchorYieldStrength, 4218.0f);
    EXPECT_EQ(store_->GetSetting(settings::ConcCompStrength.For(1)), "280");
    EXPECT_EQ(store_->GetSetting(settings::SoilUnitWt.For(1).section, settings::SoilUnitWt.For(1).key, ""), "1922");
    EXPECT_FALSE(Stored(settings::ConcCompStrength.For(0)));
    EXPECT_FALSE(Stored(settings::ConcCompStrength.For(2)));
}

TEST_F(DesignParameterDefaultsTest, StoredChoicesSelectWhichSoilValuesAreRead)
{
    store_->SaveSetting(settings::InpUnits, "2");
    store_->SaveSetting(settings::SubgradeModulusType, "Linear");
    store_->SaveSetting(settings::UserSelectedAxialCapMethod, "SoilParameters");
    store_->SaveSetting(settings::UserSelectedEBMethod, "BearCapFactors");
    ASSERT_EQ(Run(), 0);

    const FlexInputRecord& flex = project_.udtFlexInput;
    EXPECT_EQ(flex.bUseSubgradeModEquation, -1);
    EXPECT_FLOAT_EQ(flex.rSubgradeModA, 31.42f);
    EXPECT_FLOAT_EQ(flex.rSubgradeModB, 1031.0f);
    EXPECT_FLOAT_EQ(flex.rSubgradeModN, 1.0f);
    EXPECT_FLOAT_EQ(flex.rConstSubgradeModulus, 0.0f);
    const AxialParamRecord& axial = project_.udtAxial.udtAxialParams;
    EXPECT_EQ(axial.iAxialCapMethod, 1);
    EXPECT_EQ(axial.iEndBearingMethod, 1);
    EXPECT_FLOAT_EQ(axial.rTipCohesion, 95.76f);
    EXPECT_FLOAT_EQ(axial.rTipSoilUnitWt, 18.85f);
    EXPECT_FLOAT_EQ(axial.rUltEndBearing, 0.0f);
}

TEST_F(DesignParameterDefaultsTest, AStoredTextThatIsNoNumberIsReportedAndLeavesTheParametersUnset)
{
    store_->SaveSetting(settings::Piermaxbars, "abc");
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text,
              "There was an unknown error setting design parameters.\nError - 13 Type mismatch");
    EXPECT_EQ(messages_.Messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(parametersSet_, 0);
    EXPECT_FALSE(Stored(settings::InpUnits));
    EXPECT_EQ(store_->GetSetting(settings::Piermaxbars), "abc");

    store_->SaveSetting(settings::Piermaxbars, "640");
    EXPECT_EQ(Run(), 0) << "the next run tries again";
    EXPECT_EQ(Params().iMaxNumRebars, 640);
}

TEST_F(DesignParameterDefaultsTest, OnceSetTheParametersAreLeftAlone)
{
    parametersSet_ = -1;
    store_->SaveSetting(settings::Piermaxbars, "abc");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Params().iMaxNumRebars, 0);
    EXPECT_TRUE(messages_.Messages().empty());
}

// The three systems' defaults describe one concrete, steel and soil. Each
// default is brought to SI from independent unit definitions (international
// foot and pound, standard gravity) and compared with the English one.
TEST(BuiltInDefaultsTest, EveryUnitSystemDescribesTheSameMaterials)
{
    using namespace independent_units;
    struct Case {
        const settings::UnitSetting& setting;
        double english, metric, si;  // SI working-unit value of one unit of each system's field
    };
    namespace k = settings;
    const Case cases[] = {
        {k::ConcCompStrength, kPsi, kKgfPerSqCm, kMPa},   {k::ConcUnitWt, kPcf, kKgfPerCuM, 1},
        {k::ConcCover, kIn, kMm, kMm},                     {k::ConcElasMod, kPsi, kKgfPerSqCm, kMPa},
        {k::YieldStrength, kKsi, kKgfPerSqCm, kMPa},       {k::SteelUnitWt, kPcf, kKgfPerCuM, 1},
        {k::SteelElasModulus, kKsi, kKgfPerSqCm, kGPa},    {k::MinRebarSpacing, kIn, kMm, kMm},
        {k::SoilUnitWt, kPcf, kKgfPerCuM, 1},              {k::NetAllBearing, kPsf, kKgfPerSqCm, 1},
        {k::Cohesion, kPsf, kKgfPerSqCm, 1},               {k::ConstSubgradeModulus, 1000 * kPcf, kKgfPerCuCm, kMNPerCuM},
        // k = A + B z with z in ft or m: B per foot or per metre.
        {k::LinearSubgradeModulusA, 1000 * kPcf, kKgfPerCuCm, kMNPerCuM},
        {k::LinearSubgradeModulusB, 1000 * kPcf / kFt, kKgfPerCuCm, kMNPerCuM},
        {k::UltAxialCapacity, kPsf, kKgfPerSqCm, 1},       {k::UltSkinResistance, kPsf, kKgfPerSqCm, 1},
        {k::UltPullOutCapacity, kPsf, kKgfPerSqCm, 1},     {k::TipCohesion, kPsf, kKgfPerSqCm, 1},
        {k::TipSoilUnitWt, kPcf, kKgfPerCuM, 1},           {k::AnchorYieldStrength, kKsi, kKgfPerSqCm, kMPa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting.For(0).key));
        const double english = StoredToSingle(c.setting.For(0).defaultText) * c.english;
        EXPECT_NEAR(StoredToSingle(c.setting.For(1).defaultText) * c.metric, english, 6e-4 * english);
        EXPECT_NEAR(StoredToSingle(c.setting.For(2).defaultText) * c.si, english, 6e-4 * english);
    }
}

}  // namespace
}  // namespace fundara
