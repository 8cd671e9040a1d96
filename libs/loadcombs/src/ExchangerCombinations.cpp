#include "ExchangerCombinations.h"

#include "EquipmentFactorTables.h"

#include <string>

namespace fundara::loadcombs {
namespace {

// CSA A23.3 service load: with thermal/friction and wind acting together on the
// operating exchanger both take the load combination factor psi = 0.7.
constexpr float kCsaServiceCompanionFactor = 0.7f;

constexpr std::string_view kBundlePull = "Bundle Pull";

bool IsOtherCase(const std::string& name)
{
    return !NameContainsAny(name, {"Ther", "Oper", "Wind", "EQ", "Test", "Erec", kBundlePull, "Fric"});
}

int BundlePullCaseCount(const GenerationInput& input)
{
    int count = 0;
    for (int32_t i = 1; i <= input.caseCount; ++i) {
        if (NameContains(input.caseNames[i], kBundlePull)) ++count;
    }
    return count;
}

// The bundle-pull case that governs, e.g. "Bundle Pull2".
std::string BundlePullCase(int16_t number)
{
    return std::string(kBundlePull) + std::to_string(number);
}

}  // namespace

CombinationPlan PlanExchangerCombinations(const GenerationInput& input)
{
    const EquipmentFactorSet& f = EquipmentFactorsFor(input.code, input.kind);
    const bool operating = AnyCaseNameContains(input, "Oper");
    const bool thermalFriction = AnyCaseNameContains(input, "Ther") || AnyCaseNameContains(input, "Fric");
    const bool wind = AnyCaseNameContains(input, "Wind");
    const bool quake = AnyCaseNameContains(input, "EQ");
    const bool erection = AnyCaseNameContains(input, "Erec");
    const bool test = AnyCaseNameContains(input, "Test");
    const int bundlePullCases = BundlePullCaseCount(input);
    const float companion =
        input.code == DesignCode::Csa && input.kind == CombKind::Service ? kCsaServiceCompanionFactor : 1.0f;
    const auto windRows = f.WindRows();
    const auto quakeRows = f.QuakeRows();

    CombinationPlan plan;
    if (operating || thermalFriction) plan.Add({{"Oper", f.alone}, {"Ther / Fric", f.alone}});
    if (wind) {
        AppendLateralRows(plan, {{"Oper"}, {"Ther / Fric", companion}}, {"Trans Wind", "Long Wind"}, windRows,
                          companion);
    }
    if (quake) AppendLateralRows(plan, {{"Oper"}, {"Ther / Fric"}}, {"Op Trans EQ", "Op Long EQ"}, quakeRows);
    if (erection) plan.Add({{"Erec", f.alone}});
    if (bundlePullCases > 0) {
        plan.Add({{"Erec", f.alone}, {BundlePullCase(input.shearBundleNumber), f.alone}});
        if (bundlePullCases > 1) plan.Add({{"Erec", f.alone}, {BundlePullCase(input.axialBundleNumber), f.alone}});
    }
    if (wind) AppendLateralRows(plan, {{"Erec"}}, {"Trans Wind", "Long Wind"}, windRows);
    if (quake) AppendLateralRows(plan, {{"Erec"}}, {"Er Trans EQ", "Er Long EQ"}, quakeRows);
    if (test) plan.Add({{"Test", f.alone}});
    AppendOwnCaseCombinations(plan, input, IsOtherCase);
    return plan;
}

}  // namespace fundara::loadcombs
