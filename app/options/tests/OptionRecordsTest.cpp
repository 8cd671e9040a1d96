#include "options/OptionRecords.h"

#include "options/DesignCodes.h"
#include "options/EurocodeFactors.h"
#include "options/OptionDefaults.h"
#include "options/SizeLimits.h"

#include "model/ScriptedMessageService.h"

#include "SettingsTestFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace fundara::options {
namespace {

namespace keys = settings;

class OptionRecordsTest : public fundara::testing::SettingsTestFolder {
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        project_.udtShafts.iNumShafts = 1;
        project_.udtShafts.udtShaft.Redim(0, 1);
        project_.iCurrentShaft = 1;
    }
    DesignParameterRecord& Params() { return project_.udtShafts.udtShaft[1].udtDesignParams; }

    ProjectState project_;
    SpecialFactorsInstance specialFactors_;
};

TEST_F(OptionRecordsTest, DefaultsStoredAndShownAgainGiveTheSameTexts)
{
    SettingsStore store;
    OptionEntries entries;
    LoadOptionDefaults(store, entries);
    SaveOptionDefaults(store, entries, Params());
    StoreDesignParameters(entries, project_);
    EXPECT_EQ(Params().rConcStrength, 3000.0f);
    EXPECT_EQ(Params().rRebarModElas, 29000.0f);
    EXPECT_EQ(Params().sCodeVersion, "ACI 318 - 2002");

    OptionEntries shown;
    ShowDesignParameters(project_, specialFactors_, store, shown);
    for (Box box : {Box::ConcStr, Box::Concwt, Box::Rebcover, Box::SteelStr, Box::Steelwt, Box::Steelelas,
                    Box::Maxbars, Box::MinReinf, Box::Soilwt, Box::Cohesion, Box::AllsoilpresWind,
                    Box::UltEndBearingCapa})
        EXPECT_EQ(shown[box], entries[box]) << static_cast<int>(box);
    EXPECT_EQ(shown[Choice::AmerEdition], entries[Choice::AmerEdition]);
}

// A metric design on the soil parameters keeps the direct values its disabled
// boxes show (3 / 0.5 / 0.25 kg/cm²), so that the page shown again and a later
// change to "Use Direct Values" find them.
TEST_F(OptionRecordsTest, DirectValuesShownBesideTheSoilParametersAreKept)
{
    SettingsStore store;
    store.SaveSetting(keys::InpUnits, "1");
    store.SaveSetting(keys::UserSelectedAxialCapMethod, std::string(keys::kAxialSoilParameters));
    OptionEntries entries;
    LoadOptionDefaults(store, entries);
    project_.udtAxial.udtAxialParams.iAxialCapMethod = 1;
    StoreDesignParameters(entries, project_);
    const AxialParamRecord& axial = project_.udtAxial.udtAxialParams;
    EXPECT_EQ(axial.rUltEndBearing, 3.0f);
    EXPECT_EQ(axial.rUltSkinResistance, 0.5f);
    EXPECT_EQ(axial.rUltPullOutResistance, 0.25f);

    OptionEntries shown;
    ShowDesignParameters(project_, specialFactors_, store, shown);
    EXPECT_EQ(shown[Choice::AxialCapMethod], 1);
    for (Box box : {Box::UltEndBearingCapa, Box::UltSkinResistance, Box::PullOutSkinResistance})
        EXPECT_EQ(shown[box], entries[box]) << static_cast<int>(box);

    // A box the soil parameters do not check, holding no number, keeps the value.
    shown[Box::UltSkinResistance] = "abc";
    StoreDesignParameters(shown, project_);
    EXPECT_EQ(axial.rUltSkinResistance, 0.5f);
}

// Use Steel Casing ticked with 50 %, unticked, ticked again: the reduction
// comes back with the casing, as its length does, and applies only while the
// casing is in use.
TEST_F(OptionRecordsTest, ACasingSwitchedOffAndOnAgainGivesBackItsReduction)
{
    SettingsStore store;
    OptionEntries entries;
    LoadOptionDefaults(store, entries);
    entries[Box::SkinReducePercent] = "50";
    const AxialParamRecord& axial = project_.udtAxial.udtAxialParams;
    for (const bool used : {true, false, true}) {
        SCOPED_TRACE(used);
        entries[Check::SteelCasingUsed] = used;
        StoreDesignParameters(entries, project_);
        EXPECT_EQ(axial.bSteelCasing != 0, used);
        EXPECT_EQ(axial.rCasingSkinReduction, 50.0f);
        ShowDesignParameters(project_, specialFactors_, store, entries);
        EXPECT_EQ(entries[Box::SkinReducePercent], "50");
    }
}

TEST_F(OptionRecordsTest, StoreFillsItsEmptyRulesAndKeepsTheColoursShown)
{
    SettingsStore store;
    OptionEntries entries;
    LoadOptionDefaults(store, entries);
    entries[Box::DecimalDisplay] = "";
    entries[Box::AxialSFEndBearing] = "";
    entries[Box::AxialSFPullOut] = "0";
    entries[Box::ElasModulus] = "";
    entries[Check::UseConcModOfElas] = false;
    entries[Box::LinearSoilModulusB] = "";
    entries.colours = {kBlack, kBlack, kBlack};
    StoreDesignParameters(entries, project_);

    EXPECT_EQ(entries[Box::DecimalDisplay], "2");
    EXPECT_EQ(Params().sNumberFormat, "###0.00");
    EXPECT_EQ(entries[Box::AxialSFEndBearing], "2");
    EXPECT_EQ(project_.udtAxial.udtAxialParams.rSFPullOut, 2.0f);
    // An empty modulus is worked out from f'c 3000 psi and wc 150 pcf.
    EXPECT_EQ(project_.bUseConcModOfElas, -1);
    EXPECT_FLOAT_EQ(project_.udtFlexInput.rConcElasModulus, 3320561.9f);
    EXPECT_EQ(project_.udtFlexInput.rSubgradeModB, 0.0f);
    EXPECT_EQ(Params().lPlanSketchColor, kBlack);
    EXPECT_EQ(Params().lRebarColor, kBlack);
    EXPECT_EQ(Params().lElevColor, kBlack);
}

TEST_F(OptionRecordsTest, AReopenedEurocodeDesignShowsTheUsersFactors)
{
    SettingsStore store;
    store.SaveSetting(keys::ConcSFPersistent, "1.4");
    store.SaveSetting(keys::MaxTransReinftSpacing, "0");
    Params().sCodeType = "Euro";
    Params().sCodeVersion = "EURO 2 - 2004";
    OptionEntries shown;
    ShowDesignParameters(project_, specialFactors_, store, shown);
    EXPECT_EQ(shown[Choice::Code], kEuroFamily);
    EXPECT_EQ(shown.factors[static_cast<size_t>(EurocodeFactor::ConcSFPersistent)], "1.4");
    // A stored 0 is no factor: the code's value stands.
    EXPECT_EQ(shown.factors[static_cast<size_t>(EurocodeFactor::MaxTransReinftSpacing)], "400");
    EXPECT_EQ(ShownEurocodeFactors(specialFactors_, store).ConcMaterialSafetyFactorPersistent, 1.4f);
}

TEST_F(OptionRecordsTest, AppliedFactorsReachTheRunAndZerosTakeTheUsersValue)
{
    SettingsStore store;
    store.SaveSetting(keys::SteelSFPersistent, "1.2");
    EurocodeFactorTexts texts = EurocodeFactorCodeTexts();
    texts[static_cast<size_t>(EurocodeFactor::ConcSFPersistent)] = "1.3x";
    texts[static_cast<size_t>(EurocodeFactor::SteelSFPersistent)] = "0";
    StoreSpecialFactors(FactorsFromTexts(texts, UserEurocodeFactors(store)), specialFactors_);
    ASSERT_TRUE(specialFactors_.has_value());
    const clsSpecialFactors& run = *specialFactors_;
    EXPECT_EQ(run.ConcreteDesignCode(), "EURO 2 - 2004");
    EXPECT_EQ(run.ConcMaterialSafetyFactorPersistent(), 1.3f);
    EXPECT_EQ(run.ReinfSteelMaterialSafetyFactorPersistent(), 1.2f);
    EXPECT_EQ(run.MaxPierTransReinftSpacing(), 400.0f);
    EXPECT_EQ(ShownEurocodeFactors(specialFactors_, store).ConcMaterialSafetyFactorPersistent, 1.3f);
}

TEST(SizeLimits, LongLimitsMustBeListed)
{
    SizeLimitBoxes boxes;
    boxes.items = {std::vector<std::string>{"3", "9"}, {"3", "9"}, {}, {}};
    boxes.texts = {"9", "3", "99", ""};
    EXPECT_FALSE(CheckSizeLimits(boxes, BarSystem::English, false));
    boxes.texts[1] = "4";
    std::optional<SizeLimitRefusal> refused = CheckSizeLimits(boxes, BarSystem::English, false);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->box, SizeLimit::LongMin);
    EXPECT_EQ(refused->message, "Please select a valid minimum English rebar size from the available list.");
    boxes.texts[0] = "";
    refused = CheckSizeLimits(boxes, BarSystem::Metric, true);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->box, SizeLimit::LongMax);
    EXPECT_EQ(refused->message, "Please select a valid maximum Metric anchor size from the available list.");
}

// A minimum above its maximum leaves no size to design with: refused on the
// minimum, the message naming both boxes; equal limits are one size.
TEST(SizeLimits, AMinimumAboveItsMaximumIsRefused)
{
    struct Case {
        BarSystem system;
        std::array<std::string, 4> texts;  // long max, long min, tie max, tie min
        std::optional<SizeLimit> refused;
        std::string message;
    };
    const Case cases[] = {
        {BarSystem::Metric, {"35", "50", "15", "10"}, SizeLimit::LongMin,
         "Min. Pier Long Rebar Size:\nThe Metric size 50 is larger than the Max. Pier Long Rebar Size, 35.\n"
         "Please select a size no larger than the Max. Pier Long Rebar Size."},
        {BarSystem::English, {"9", "4", "4", "5"}, SizeLimit::TieMin,
         "Min. Pier Tie Rebar Size:\nThe English size 5 is larger than the Max. Pier Tie Rebar Size, 4.\n"
         "Please select a size no larger than the Max. Pier Tie Rebar Size."},
        {BarSystem::Metric, {"35", "35", "10", "10"}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SizeLimitBoxes boxes;
        boxes.texts = c.texts;
        boxes.items = {std::vector<std::string>{"4", "9", "35", "50"}, {"4", "9", "35", "50"}, {}, {}};
        boxes.captions = {"Max. Pier Long Rebar Size:", "Min. Pier Long Rebar Size:", "Max. Pier Tie Rebar Size:",
                          "Min. Pier Tie Rebar Size:"};
        const std::optional<SizeLimitRefusal> refusal = CheckSizeLimits(boxes, c.system, false);
        ASSERT_EQ(refusal.has_value(), c.refused.has_value()) << c.texts[1];
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->box, *c.refused);
        EXPECT_EQ(refusal->message, c.message);
    }
}

// An English design (largest bar #9) reported in metric units, its metric
// maximum 25.
DesignParameterRecord EnglishDesignReportedInMetric()
{
    DesignParameterRecord params;
    params.iInpUnits = 0;
    params.iOutUnits = 1;
    params.iLongMaxEngRebarSize = 9;
    params.iLongMaxMetRebarSize = 25;
    return params;
}

// The English #9 with the metric 30 as its equivalent.
RebarTablesRecord NineWithThirtyAsItsEquivalent()
{
    RebarTablesRecord tables;
    tables.udtEngBars.Redim(0, 1);
    tables.udtEngBars[1] = {1, 9, 1.128f, 1.0f, 3.4f};
    tables.udtEngToMetBar.Redim(0, 1);
    tables.udtEngToMetBar[1] = {7, 30, 29.9f, 700.0f, 0.054f};
    return tables;
}

// English #9 (area 1.00 in²) has the metric 30 (700 mm² = 1.085 in²) as its
// closest larger equivalent: a metric limit of 25 is asked about. Yes makes
// it 30, No keeps 25; an answered question is not asked again while the
// limits and the tables stay, and another metric limit makes another question.
TEST(SizeLimits, YesTakesTheEquivalentSizeAndAnAnswerIsNotAskedAgain)
{
    const DesignParameterRecord params = EnglishDesignReportedInMetric();
    const RebarTablesRecord tables = NineWithThirtyAsItsEquivalent();
    const std::string question =
        "For the specified English Max Pier Long Rebar Size 9, the closest equivalent\r"
        "Metric bar size with an area greater than that of the English bar size is 30.\r"
        "Would you like to change the Max Metric Pier Long Rebar size?";

    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        const bool yes = answer == MessageAnswer::Yes;
        DesignParameterRecord asked = params;
        ScriptedMessageService messages;
        std::set<std::string> answered;
        messages.QueueAnswer(answer);
        EXPECT_EQ(AskBarEquivalence(asked, tables, messages, answered), yes);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, question);
        EXPECT_EQ(asked.iLongMaxMetRebarSize, yes ? 30 : 25);
        EXPECT_FALSE(AskBarEquivalence(asked, tables, messages, answered));
        EXPECT_EQ(messages.Messages().size(), 1u);

        DesignParameterRecord changed = params;
        changed.iLongMaxMetRebarSize = 20;
        messages.QueueAnswer(MessageAnswer::No);
        EXPECT_FALSE(AskBarEquivalence(changed, tables, messages, answered));
        EXPECT_EQ(messages.Messages().size(), 2u);
        EXPECT_EQ(changed.iLongMaxMetRebarSize, 20);
    }
}

// A minimum is not offered above the maximum the engineer kept: with the
// metric maximum left at 25, the minimum's equivalent 30 would leave no size.
TEST(SizeLimits, NoMinimumIsOfferedAboveTheMaximumKept)
{
    DesignParameterRecord params = EnglishDesignReportedInMetric();
    params.iLongMinEngRebarSize = 9;
    params.iLongMinMetRebarSize = 10;
    const RebarTablesRecord tables = NineWithThirtyAsItsEquivalent();
    ScriptedMessageService messages;
    std::set<std::string> answered;
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(AskBarEquivalence(params, tables, messages, answered));
    EXPECT_EQ(messages.Messages().size(), 1u);  // the maximum only
    EXPECT_EQ(params.iLongMinMetRebarSize, 10);

    messages.QueueAnswer(MessageAnswer::Yes);
    messages.QueueAnswer(MessageAnswer::Yes);
    answered.clear();
    EXPECT_TRUE(AskBarEquivalence(params, tables, messages, answered));
    EXPECT_EQ(messages.Messages().size(), 3u);
    EXPECT_EQ(params.iLongMaxMetRebarSize, 30);
    EXPECT_EQ(params.iLongMinMetRebarSize, 30);
}

// Metric and SI designs take their bars from the one metric table: a design
// entered in Metric and reported in SI keeps its bars, and nothing is asked
// about the English limits, which neither system uses. Reported in English,
// the metric 35 (962 mm²) is asked about against the English #9.
TEST(SizeLimits, NothingIsAskedWhenBothSystemsUseTheMetricTable)
{
    RebarTablesRecord tables;
    tables.udtMetBars.Redim(0, 1);
    tables.udtMetBars[1] = {1, 35, 35.0f, 962.1f, 0.074f};
    tables.udtMetToEngBar.Redim(0, 1);
    tables.udtMetToEngBar[1] = {9, 11, 1.41f, 1.56f, 5.313f};
    for (const auto& [outUnits, asked] : {std::pair<int16_t, bool>{2, false}, std::pair<int16_t, bool>{0, true}}) {
        DesignParameterRecord params;
        params.iInpUnits = 1;
        params.iOutUnits = outUnits;
        params.iLongMaxMetRebarSize = 35;
        params.iLongMaxEngRebarSize = 9;
        ScriptedMessageService messages;
        std::set<std::string> answered;
        messages.QueueAnswer(MessageAnswer::Yes);
        EXPECT_EQ(AskBarEquivalence(params, tables, messages, answered), asked) << outUnits;
        EXPECT_EQ(messages.Messages().size(), asked ? 1u : 0u) << outUnits;
        EXPECT_EQ(params.iLongMaxEngRebarSize, asked ? 11 : 9) << outUnits;
    }
}

}  // namespace
}  // namespace fundara::options
