#include "options/OptionValidation.h"

#include "options/DesignCodes.h"

#include "model/FieldMessages.h"

#include <gtest/gtest.h>

#include <functional>

namespace fundara::options {
namespace {

// Entries that pass every check.
OptionEntries ValidEntries()
{
    OptionEntries entries;
    const std::pair<Box, const char*> texts[] = {
        {Box::ConcStr, "3000"}, {Box::Concwt, "150"}, {Box::Rebcover, "3"}, {Box::ElasModulus, "3320561"},
        {Box::SkinReducePercent, "0"}, {Box::SteelStr, "60"}, {Box::Steelwt, "490"}, {Box::Steelelas, "29000"},
        {Box::Rebsp, "3"}, {Box::MinReinf, "0.005"}, {Box::Maxbars, "800"}, {Box::SoilType, "Clay"},
        {Box::IntFrictionAngle, "30"}, {Box::Soilwt, "120"}, {Box::Cohesion, "1000"}, {Box::AllBearing, "3000"},
        {Box::AllsoilpresWind, "33.33"}, {Box::AllsoilpresEQ, "33.33"}, {Box::AllsoilpresTest, "20"},
        {Box::FSLatStability, "1.5"}, {Box::FSOverturning, "1.5"}, {Box::FSCohesion, "1.5"}, {Box::FSUplift, "1.5"},
        {Box::UltEndBearingCapa, "5000"}, {Box::UltSkinResistance, "1000"}, {Box::PullOutSkinResistance, "500"},
        {Box::TipCohesion, "2000"}, {Box::TipUnitWt, "120"}, {Box::TipIntAngle, "0"},
        {Box::BearCapFactorNc, "5"}, {Box::BearCapFactorNq, "1"}, {Box::BearCapFactorNy, "0"},
        {Box::ShapeFactorSc, "1"}, {Box::ShapeFactorSq, "1"}, {Box::ShapeFactorSy, "1"},
        {Box::EffStressRatio, "1"}, {Box::PilePointWidth, "1"}, {Box::EffAreaRatio, "1"}, {Box::nFactor, "1"},
    };
    for (const auto& [box, text] : texts)
        entries[box] = text;
    entries[Choice::AmerEdition] = 0;
    return entries;
}

struct Case {
    const char* name;
    std::function<void(OptionEntries&)> change;
    OptionTab tab;
    std::optional<Box> box;
    std::string_view message;
};

// The refusals in the order the checks make them.
TEST(OptionValidation, RefusesInTheOrderOfTheTabs)
{
    const Case cases[] = {
        {"no code", [](OptionEntries& e) { e[Choice::Code] = kNoChoice; }, OptionTab::UnitsCodes, std::nullopt,
         kSelectCodeMessage},
        {"empty strength", [](OptionEntries& e) { e[Box::ConcStr] = ""; }, OptionTab::ConcreteCasing, Box::ConcStr,
         kEnterDataMessage},
        {"reduction 100 without the modulus box",
         [](OptionEntries& e) { e[Box::SkinReducePercent] = "100"; }, OptionTab::ConcreteCasing,
         Box::SkinReducePercent, kSkinReductionMessage},
        {"empty bar count", [](OptionEntries& e) { e[Box::Maxbars] = ""; }, OptionTab::ReinforcingSteel,
         Box::Maxbars, kEnterDataMessage},
        {"empty cohesion", [](OptionEntries& e) { e[Box::Cohesion] = ""; }, OptionTab::SoilGeneral, Box::Cohesion,
         kEnterDataMessage},
        {"empty wind increase", [](OptionEntries& e) { e[Box::AllsoilpresWind] = ""; }, OptionTab::SoilGeneral,
         Box::AllsoilpresWind, kEnterDataMessage},
        {"empty direct value", [](OptionEntries& e) { e[Box::PullOutSkinResistance] = ""; }, OptionTab::SoilAxial,
         Box::PullOutSkinResistance, kEnterDataMessage},
        {"cohesion 1.2.3", [](OptionEntries& e) { e[Box::Cohesion] = "1.2.3"; }, OptionTab::SoilGeneral,
         Box::Cohesion, kEnterDataMessage},
        {"decimals 2..", [](OptionEntries& e) { e[Box::DecimalDisplay] = "2.."; }, OptionTab::General,
         Box::DecimalDisplay, kEnterDataMessage},
        {"bar count beyond 16 bits", [](OptionEntries& e) { e[Box::Maxbars] = "40000"; },
         OptionTab::ReinforcingSteel, Box::Maxbars, kEnterDataMessage},
        {"zero strength", [](OptionEntries& e) { e[Box::ConcStr] = "0"; }, OptionTab::ConcreteCasing, Box::ConcStr,
         kPositiveValueMessage},
        {"zero uplift factor", [](OptionEntries& e) { e[Box::FSUplift] = "0"; }, OptionTab::SoilGeneral,
         Box::FSUplift, kPositiveValueMessage},
        {"both direct values zero",
         [](OptionEntries& e) {
             e[Box::UltEndBearingCapa] = "0";
             e[Box::UltSkinResistance] = "0";
         },
         OptionTab::SoilAxial, std::nullopt, kUltimateValuesMessage},
        {"bearing factors all zero",
         [](OptionEntries& e) {
             e[Choice::AxialCapMethod] = 1;
             e[Check::ConsiderEndBearing] = true;
             e[Choice::EndBearingMethod] = 1;
             e[Box::BearCapFactorNc] = "0";
             e[Box::BearCapFactorNq] = "0";
         },
         OptionTab::SoilAxial, std::nullopt, kBearingFactorsMessage},
        {"Eurocode factor that is no number",
         [](OptionEntries& e) {
             e[Choice::Code] = kEuroFamily;
             e.factors[0] = "1..5";
         },
         OptionTab::UnitsCodes, std::nullopt, kEnterDataMessage},
    };
    for (const Case& c : cases) {
        OptionEntries entries = ValidEntries();
        c.change(entries);
        int16_t method = 0;
        const std::optional<Refusal> refusal = ValidateDesignParameters(entries, method, {});
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->tab, c.tab) << c.name;
        EXPECT_EQ(refusal->box, c.box) << c.name;
        EXPECT_EQ(refusal->message, c.message) << c.name;
    }
}

// A box has one rule and one message for whatever breaks it: a box that
// must hold more than 0 says so for 0 and for a negative value alike, one
// that may hold 0 refuses only a negative value. The tip unit weight is
// above 0 only while a computed end bearing uses it.
TEST(OptionValidation, EachBoxStatesItsOneRule)
{
    struct RuleCase {
        Box box;
        bool tipValuesUsed;
        const char* text;
        std::optional<std::string_view> message;
    };
    const RuleCase cases[] = {
        {Box::ConcStr, false, "-30", kPositiveValueMessage},  {Box::ConcStr, false, "0", kPositiveValueMessage},
        {Box::Rebsp, false, "-3", kPositiveValueMessage},     {Box::FSUplift, false, "-1", kPositiveValueMessage},
        {Box::Cohesion, false, "-1", kNegativeValueMessage},  {Box::Cohesion, false, "0", std::nullopt},
        {Box::TipUnitWt, true, "-120", kPositiveValueMessage}, {Box::TipUnitWt, true, "0", kPositiveValueMessage},
        {Box::TipUnitWt, false, "-120", kNegativeValueMessage}, {Box::TipUnitWt, false, "0", std::nullopt},
    };
    for (const RuleCase& c : cases) {
        OptionEntries entries = ValidEntries();
        entries[Choice::AxialCapMethod] = c.tipValuesUsed ? 1 : 0;
        entries[Check::ConsiderEndBearing] = c.tipValuesUsed;
        entries[c.box] = c.text;
        int16_t method = 0;
        const std::optional<Refusal> refusal = ValidateDesignParameters(entries, method, {});
        ASSERT_EQ(refusal.has_value(), c.message.has_value()) << c.text << " in box " << static_cast<int>(c.box);
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->box, c.box) << c.text;
        EXPECT_EQ(refusal->message, *c.message) << c.text << " in box " << static_cast<int>(c.box);
    }
}

TEST(OptionValidation, FillsEmptyEntriesAndRecordsTheAxialMethod)
{
    OptionEntries entries = ValidEntries();
    entries[Choice::AmerEdition] = kNoChoice;
    entries[Box::SoilType] = "";
    entries[Box::IntFrictionAngle] = "";
    entries[Box::FSLatStability] = "";
    entries[Box::SkinReducePercent] = "";
    entries[Choice::AxialCapMethod] = 1;
    int16_t method = 0;
    EXPECT_FALSE(ValidateDesignParameters(entries, method, {}));
    EXPECT_EQ(entries[Choice::AmerEdition], 2);
    EXPECT_EQ(entries[Box::SoilType], "Sand");
    EXPECT_EQ(entries[Box::IntFrictionAngle], "0");
    EXPECT_EQ(entries[Box::FSLatStability], "1.5");
    EXPECT_EQ(entries[Box::SkinReducePercent], "0");
    EXPECT_EQ(method, 1);
}

TEST(OptionValidation, AskTheHostedTabsInTurn)
{
    OptionEntries entries = ValidEntries();
    std::vector<std::string> asked;
    HostedTabChecks hosted;
    hosted.rebarSizesRequired = [&] { asked.push_back("required"); return true; };
    hosted.rebarSizesNumbers = [&] { asked.push_back("numbers"); return true; };
    hosted.unitCostNumbers = [&] { asked.push_back("costs"); return false; };
    hosted.rebarSizesNonZero = [&] { asked.push_back("non-zero"); return true; };
    int16_t method = 0;
    const std::optional<Refusal> refusal = ValidateDesignParameters(entries, method, hosted);
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->reported);
    EXPECT_EQ(refusal->tab, OptionTab::UnitCost);
    EXPECT_EQ(asked, (std::vector<std::string>{"required", "numbers", "costs"}));
}

}  // namespace
}  // namespace fundara::options
