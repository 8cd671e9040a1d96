#include "LoadCombTestSupport.h"

#include <gtest/gtest.h>

namespace fundara::testing {
namespace {

struct CodeEdition {
    int16_t index;
    const char* version;
};

constexpr CodeEdition kAci99{0, "ACI 318 - 1999"};
constexpr CodeEdition kAci02{0, "ACI 318 - 2002"};
constexpr CodeEdition kBs{1, "BSI 8110 - 1985"};
constexpr CodeEdition kCsa{2, "CSA A23.3 - 94"};
constexpr CodeEdition kEuro{4, "EURO 2 - 2004"};
constexpr CodeEdition kIs{5, "IS 456 - 2000"};
constexpr CodeEdition kCp{6, "CP 65 - 1999"};

struct GeneralCase {
    const char* title;
    CodeEdition code;
    const char* combType;
    std::vector<std::string> cases;
    std::vector<Combination> expected;
};

void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.title; }

class GeneralCombinations : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralCombinations, GiveTheCodeCombinationsThenEachOtherCase)
{
    const GeneralCase& c = GetParam();
    KorvanUltLoadCombs combs = Assigned(c.code.index, c.code.version, c.combType, c.cases);
    ASSERT_EQ(combs.GetCodeDependentLoadCombs(), 0);
    EXPECT_EQ(combs.NumCombs(), static_cast<int16_t>(c.expected.size()));
    EXPECT_EQ(HandedOut(combs, c.cases), c.expected);
}

const std::vector<std::string> kStandardAndSnow{"Dead", "Live", "Wind", "Earthquake", "Snow"};

// ACI 318-99 9.2: 0.75(1.4D + 1.7L + 1.7W), 0.9D + 1.3W, E = 1.1W.
// ACI 318-02 9.2: equations 9-1 to 9-7 without roof, snow and rain loads.
INSTANTIATE_TEST_SUITE_P(
    FactoredWithAllFourGroups, GeneralCombinations,
    ::testing::Values(
        GeneralCase{"Aci02", kAci02, "Ult", kStandardAndSnow,
                    {{{"Dead", 1.4f}},
                     {{"Dead", 1.2f}, {"Live", 1.6f}},
                     {{"Dead", 1.2f}, {"Live", 1.0f}},
                     {{"Dead", 1.2f}, {"Wind", 0.8f}},
                     {{"Dead", 1.2f}, {"Live", 1.0f}, {"Wind", 1.6f}},
                     {{"Dead", 0.9f}, {"Wind", 1.6f}},
                     {{"Dead", 1.2f}, {"Live", 1.0f}, {"Earthquake", 1.0f}},
                     {{"Dead", 0.9f}, {"Earthquake", 1.0f}},
                     {{"Snow", 1.0f}}}},
        GeneralCase{"Aci99", kAci99, "Ult", kStandardAndSnow,
                    {{{"Dead", 1.4f}},
                     {{"Dead", 1.4f}, {"Live", 1.7f}},
                     {{"Dead", 1.05f}, {"Live", 1.275f}, {"Wind", 1.275f}},
                     {{"Dead", 0.9f}, {"Wind", 1.3f}},
                     {{"Dead", 1.05f}, {"Live", 1.275f}, {"Earthquake", 1.4025f}},
                     {{"Dead", 0.9f}, {"Earthquake", 1.43f}},
                     {{"Snow", 1.0f}}}},
        GeneralCase{"Csa", kCsa, "Ult", kStandardAndSnow,
                    {{{"Dead", 1.25f}},
                     {{"Dead", 1.25f}, {"Live", 1.5f}},
                     {{"Dead", 0.85f}, {"Live", 1.5f}},
                     {{"Dead", 1.25f}, {"Wind", 1.5f}},
                     {{"Dead", 1.25f}, {"Live", 1.05f}, {"Wind", 1.05f}},
                     {{"Dead", 0.85f}, {"Wind", 1.5f}},
                     {{"Dead", 0.85f}, {"Live", 1.05f}, {"Wind", 1.05f}},
                     {{"Dead", 1.0f}, {"Live", 0.5f}, {"Earthquake", 1.0f}},
                     {{"Dead", 1.0f}, {"Earthquake", 1.0f}},
                     {{"Snow", 1.0f}}}},
        GeneralCase{"Bs", kBs, "Ult", kStandardAndSnow,
                    {{{"Dead", 1.4f}},
                     {{"Dead", 1.4f}, {"Live", 1.6f}},
                     {{"Dead", 1.4f}, {"Live", 1.6f}, {"Wind", 1.4f}},
                     {{"Dead", 1.0f}, {"Wind", 1.4f}},
                     {{"Dead", 1.4f}, {"Live", 1.6f}, {"Earthquake", 1.4f}},
                     {{"Dead", 1.0f}, {"Earthquake", 1.4f}},
                     {{"Snow", 1.0f}}}},
        GeneralCase{"Cp", kCp, "Ult", kStandardAndSnow,
                    {{{"Dead", 1.4f}},
                     {{"Dead", 1.4f}, {"Live", 1.6f}},
                     {{"Dead", 1.4f}, {"Live", 1.6f}, {"Wind", 1.4f}},
                     {{"Dead", 1.0f}, {"Wind", 1.4f}},
                     {{"Dead", 1.4f}, {"Live", 1.6f}, {"Earthquake", 1.4f}},
                     {{"Dead", 1.0f}, {"Earthquake", 1.4f}},
                     {{"Snow", 1.0f}}}},
        GeneralCase{"Euro", kEuro, "Ult", kStandardAndSnow,
                    {{{"Dead", 1.35f}},
                     {{"Dead", 1.35f}, {"Live", 1.5f}},
                     {{"Dead", 1.35f}, {"Live", 1.5f}, {"Wind", 1.35f}},
                     {{"Dead", 1.0f}, {"Wind", 1.35f}},
                     {{"Dead", 1.35f}, {"Live", 1.5f}, {"Earthquake", 1.5f}},
                     {{"Dead", 1.0f}, {"Earthquake", 1.5f}},
                     {{"Snow", 1.0f}}}},
        GeneralCase{"Is", kIs, "Ult", kStandardAndSnow,
                    {{{"Dead", 1.5f}},
                     {{"Dead", 1.5f}, {"Live", 1.5f}},
                     {{"Dead", 1.2f}, {"Live", 1.2f}, {"Wind", 1.2f}},
                     {{"Dead", 0.9f}, {"Wind", 1.5f}},
                     {{"Dead", 1.5f}, {"Wind", 1.5f}},
                     {{"Dead", 1.2f}, {"Live", 1.2f}, {"Earthquake", 1.2f}},
                     {{"Dead", 0.9f}, {"Earthquake", 1.5f}},
                     {{"Dead", 1.5f}, {"Earthquake", 1.5f}},
                     {{"Snow", 1.0f}}}}));

const std::vector<Combination> kServiceCommon{
    {{"Dead", 1.0f}},
    {{"Dead", 1.0f}, {"Live", 1.0f}},
    {{"Dead", 1.0f}, {"Live", 1.0f}, {"Wind", 1.0f}},
    {{"Dead", 1.0f}, {"Wind", 1.0f}},
    {{"Dead", 1.0f}, {"Live", 1.0f}, {"Earthquake", 1.0f}},
    {{"Dead", 1.0f}, {"Earthquake", 1.0f}},
    {{"Snow", 1.0f}}};

INSTANTIATE_TEST_SUITE_P(
    UnfactoredWithAllFourGroups, GeneralCombinations,
    ::testing::Values(GeneralCase{"Aci99", kAci99, "All", kStandardAndSnow, kServiceCommon},
                      GeneralCase{"Aci02", kAci02, "All", kStandardAndSnow, kServiceCommon},
                      GeneralCase{"Bs", kBs, "All", kStandardAndSnow, kServiceCommon},
                      GeneralCase{"Euro", kEuro, "All", kStandardAndSnow, kServiceCommon},
                      GeneralCase{"Cp", kCp, "All", kStandardAndSnow, kServiceCommon},
                      GeneralCase{"Csa", kCsa, "All", kStandardAndSnow,
                                  {{{"Dead", 1.0f}},
                                   {{"Dead", 1.0f}, {"Live", 1.0f}},
                                   {{"Dead", 1.0f}, {"Live", 0.7f}, {"Wind", 0.7f}},
                                   {{"Dead", 1.0f}, {"Wind", 1.0f}},
                                   {{"Dead", 1.0f}, {"Live", 1.0f}, {"Earthquake", 1.0f}},
                                   {{"Dead", 1.0f}, {"Earthquake", 1.0f}},
                                   {{"Snow", 1.0f}}}},
                      GeneralCase{"Is", kIs, "All", kStandardAndSnow,
                                  {{{"Dead", 1.0f}},
                                   {{"Dead", 1.0f}, {"Live", 1.0f}},
                                   {{"Dead", 1.0f}, {"Live", 0.8f}, {"Wind", 0.8f}},
                                   {{"Dead", 0.9f}, {"Wind", 1.0f}},
                                   {{"Dead", 1.0f}, {"Live", 0.8f}, {"Earthquake", 0.8f}},
                                   {{"Dead", 0.9f}, {"Earthquake", 1.0f}},
                                   {{"Snow", 1.0f}}}}));

// Presence of a group needs a case of exactly its name; its factors reach every
// case whose name contains the group name, letter case ignored.
INSTANTIATE_TEST_SUITE_P(
    CaseNames, GeneralCombinations,
    ::testing::Values(
        GeneralCase{"MissingWindLeavesOutItsRows", kAci02, "Ult", {"Dead", "Live", "Earthquake"},
                    {{{"Dead", 1.4f}},
                     {{"Dead", 1.2f}, {"Live", 1.6f}},
                     {{"Dead", 1.2f}, {"Live", 1.0f}},
                     {{"Dead", 1.2f}, {"Live", 1.0f}, {"Earthquake", 1.0f}},
                     {{"Dead", 0.9f}, {"Earthquake", 1.0f}}}},
        GeneralCase{"OnlyWindTakesItsBlockAlone", kAci02, "Ult", {"Wind"},
                    {{{"Wind", 0.8f}}, {{"Wind", 1.6f}}, {{"Wind", 1.6f}}}},
        GeneralCase{"LiveRoofTakesLiveFactorsAndItsOwnRow", kAci02, "Ult", {"Dead", "Wind", "Live Roof"},
                    {{{"Dead", 1.4f}},
                     {{"Dead", 1.2f}, {"Wind", 0.8f}},
                     {{"Dead", 1.2f}, {"Wind", 1.6f}, {"Live Roof", 1.0f}},
                     {{"Dead", 0.9f}, {"Wind", 1.6f}},
                     {{"Live Roof", 1.0f}}}},
        GeneralCase{"LiveReachesEveryNameContainingIt", kAci02, "Ult", {"Dead", "Live", "live load", "Olive"},
                    {{{"Dead", 1.4f}},
                     {{"Dead", 1.2f}, {"Live", 1.6f}, {"live load", 1.6f}, {"Olive", 1.6f}},
                     {{"Dead", 1.2f}, {"Live", 1.0f}, {"live load", 1.0f}, {"Olive", 1.0f}},
                     {{"live load", 1.0f}},
                     {{"Olive", 1.0f}}}},
        GeneralCase{"OtherCasesFollowTheCodeRows", kBs, "Ult", {"Snow", "Dead"},
                    {{{"Dead", 1.4f}}, {{"Snow", 1.0f}}}},
        GeneralCase{"UpperCaseNameIsAnOtherCase", kAci02, "Ult", {"WIND", "Dead"},
                    {{{"Dead", 1.4f}}, {{"WIND", 1.0f}}}},
        GeneralCase{"TwoDeadCasesShareEveryDeadFactor", kAci99, "Ult", {"Dead", "Dead", "Live"},
                    {{{"Dead", 1.4f}, {"Dead", 1.4f}},
                     {{"Dead", 1.4f}, {"Dead", 1.4f}, {"Live", 1.7f}}}},
        GeneralCase{"NameWithTwoGroupsKeepsTheLaterFactor", kAci02, "Ult", {"Dead", "Wind", "Dead Wind"},
                    {{{"Dead", 1.4f}, {"Dead Wind", 1.4f}},
                     {{"Dead", 1.2f}, {"Wind", 0.8f}, {"Dead Wind", 0.8f}},
                     {{"Dead", 1.2f}, {"Wind", 1.6f}, {"Dead Wind", 1.6f}},
                     {{"Dead", 0.9f}, {"Wind", 1.6f}, {"Dead Wind", 1.6f}},
                     {{"Dead Wind", 1.0f}}}}));

TEST(GeneralCombinations, SingleOtherCaseIsOneCombinationForEveryCodeAndKind)
{
    for (const CodeEdition& code : {kAci99, kAci02, kBs, kCsa, kEuro, kIs, kCp}) {
        for (const char* combType : {"All", "Ult"}) {
            KorvanUltLoadCombs combs = Assigned(code.index, code.version, combType, {"Snow"});
            ASSERT_EQ(combs.GetCodeDependentLoadCombs(), 0);
            EXPECT_EQ(HandedOut(combs, {"Snow"}), (std::vector<Combination>{{{"Snow", 1.0f}}}))
                << code.version << " " << combType;
        }
    }
}

}  // namespace
}  // namespace fundara::testing
