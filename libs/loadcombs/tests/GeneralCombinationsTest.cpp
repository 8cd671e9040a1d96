#include "LoadCombTestSupport.h"

#include "loadcombs/LoadCaseKind.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fundara::testing {
namespace {

struct CodeEdition {
    int16_t index;
    const char* version;
};

constexpr CodeEdition kAci95{0, "ACI 318 - 1995"};
constexpr CodeEdition kAci99{0, "ACI 318 - 1999"};
constexpr CodeEdition kAci02{0, "ACI 318 - 2002"};
constexpr CodeEdition kAci05{0, "ACI 318 - 2005"};
constexpr CodeEdition kIbc{3, "IBC - 2000"};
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

// One combination over the four standard cases; 0 leaves a load out.
Combination DLWE(float dead, float live, float wind, float earthquake)
{
    Combination row;
    for (const Term& term : {Term{"Dead", dead}, Term{"Live", live}, Term{"Wind", wind}, Term{"Earthquake", earthquake}}) {
        if (term.second != 0.0f) row.push_back(term);
    }
    return row;
}

// The code's combinations over Dead, Live, Wind, Earthquake, then Snow alone.
std::vector<Combination> ThenSnow(std::vector<Combination> rows)
{
    rows.push_back({{"Snow", 1.0f}});
    return rows;
}

// Typed from the clauses. "Kept" marks a row of the earlier defaults that no
// clause gives and that is heavier than the clause's rows in every load.

// ACI 318-95/-99 9.2: (9-1); (9-2) 0.75(1.4D + 1.7L + 1.7W) with the full and a
// zero live load; (9-3) 0.9D + 1.3W; 9.2.3: 1.1E in place of W.
const std::vector<Combination> kAci99Factored = ThenSnow({
    DLWE(1.4f, 0, 0, 0),          // (9-1), L = 0
    DLWE(1.4f, 1.7f, 0, 0),       // (9-1)
    DLWE(1.05f, 1.275f, 1.275f, 0),  // (9-2)
    DLWE(1.05f, 0, 1.275f, 0),    // (9-2), L = 0
    DLWE(0.9f, 0, 1.3f, 0),       // (9-3)
    DLWE(1.05f, 1.275f, 0, 1.4025f),  // 9.2.3 with (9-2)
    DLWE(1.05f, 0, 0, 1.4025f),   // 9.2.3 with (9-2), L = 0
    DLWE(0.9f, 0, 0, 1.43f),      // 9.2.3 with (9-3)
});

// ACI 318-02/-05 9.2.1 (9-1) to (9-7), IBC 2000 1605.2.1; loads not acting
// investigated (9.2.1, IBC 2000 1605.1).
const std::vector<Combination> kAci02Factored = ThenSnow({
    DLWE(1.4f, 0, 0, 0),       // (9-1)
    DLWE(1.2f, 1.6f, 0, 0),    // (9-2)
    DLWE(1.2f, 1.0f, 0, 0),    // (9-3)
    DLWE(1.2f, 0, 0.8f, 0),    // (9-3)
    DLWE(1.2f, 1.0f, 1.6f, 0), // (9-4)
    DLWE(1.2f, 0, 1.6f, 0),    // (9-4), L not acting
    DLWE(0.9f, 0, 1.6f, 0),    // (9-6)
    DLWE(1.2f, 1.0f, 0, 1.0f), // (9-5)
    DLWE(1.2f, 0, 0, 1.0f),    // (9-5), L not acting
    DLWE(0.9f, 0, 0, 1.0f),    // (9-7)
});

// ASCE 7-98 2.4.1 as IBC 2000 1605.3.1 adopts it: (1) D; (2) D + L;
// (3) D + (W or 0.7E) + L, E kept at 1.0; (4) 0.6D + W; (5) 0.6D + 0.7E.
const std::vector<Combination> kAsce7Service = ThenSnow({
    DLWE(1.0f, 0, 0, 0),        // (1)
    DLWE(1.0f, 1.0f, 0, 0),     // (2)
    DLWE(1.0f, 1.0f, 1.0f, 0),  // (3)
    DLWE(1.0f, 0, 1.0f, 0),     // (3), L not acting
    DLWE(0.6f, 0, 1.0f, 0),     // (4)
    DLWE(1.0f, 1.0f, 0, 1.0f),  // (3) with E at 1.0 (kept)
    DLWE(1.0f, 0, 0, 1.0f),     // (3), L not acting, E at 1.0 (kept)
    DLWE(0.6f, 0, 0, 0.7f),     // (5)
});

// BS 8110-1:1985 Table 2.1; CP 65-1:1999 Table 2.1 is the same. The
// earthquake takes the wind's factors.
const std::vector<Combination> kBsCpFactored = ThenSnow({
    DLWE(1.4f, 0, 0, 0),           // dead and imposed, imposed beneficial
    DLWE(1.4f, 1.6f, 0, 0),        // dead and imposed
    DLWE(1.0f, 1.6f, 0, 0),        // dead and imposed, dead beneficial
    DLWE(1.4f, 1.6f, 1.4f, 0),     // kept
    DLWE(1.4f, 0, 1.4f, 0),        // dead and wind
    DLWE(1.0f, 0, 1.4f, 0),        // dead and wind, dead beneficial
    DLWE(1.2f, 1.2f, 1.2f, 0),     // dead, imposed and wind
    DLWE(1.4f, 1.6f, 0, 1.4f),     // kept
    DLWE(1.4f, 0, 0, 1.4f),
    DLWE(1.0f, 0, 0, 1.4f),
    DLWE(1.2f, 1.2f, 0, 1.2f),
});

// CSA A23.3-94 8.3 with NBCC 1995 4.1.3: alphaD 1.25 / 0.85, alpha 1.5,
// psi 0.7 for two loads; 1.0D + 1.0E + 0.5L.
const std::vector<Combination> kCsaFactored = ThenSnow({
    DLWE(1.25f, 0, 0, 0),
    DLWE(1.25f, 1.5f, 0, 0),
    DLWE(0.85f, 1.5f, 0, 0),
    DLWE(1.25f, 0, 1.5f, 0),
    DLWE(1.25f, 1.05f, 1.05f, 0),
    DLWE(0.85f, 0, 1.5f, 0),
    DLWE(0.85f, 1.05f, 1.05f, 0),
    DLWE(1.0f, 0.5f, 0, 1.0f),
    DLWE(1.0f, 0, 0, 1.0f),
});

// EN 1990 (6.10) with Table A1.2(B) (1.35 / 1.0, 1.5) and psi0 of Table A1.1
// (imposed 0.7, wind 0.6); (6.12b) Gk + AEd + psi2 Qk with psi2 0.6.
const std::vector<Combination> kEuroFactored = ThenSnow({
    DLWE(1.35f, 0, 0, 0),         // (6.10)
    DLWE(1.35f, 1.5f, 0, 0),      // (6.10), imposed leading
    DLWE(1.0f, 1.5f, 0, 0),       // (6.10), permanent favourable
    DLWE(1.35f, 1.5f, 1.5f, 0),   // kept, wind raised from 1.35 to 1.5
    DLWE(1.0f, 0, 1.5f, 0),       // (6.10), permanent favourable (wind raised from 1.35)
    DLWE(1.35f, 0, 1.5f, 0),      // (6.10), wind leading, imposed absent
    DLWE(1.35f, 1.05f, 1.5f, 0),  // (6.10), wind leading, 1.5 x 0.7 imposed
    DLWE(1.35f, 1.5f, 0.9f, 0),   // (6.10), imposed leading, 1.5 x 0.6 wind
    DLWE(1.35f, 1.5f, 0, 1.5f),   // kept
    DLWE(1.0f, 0, 0, 1.5f),       // kept
    DLWE(1.0f, 0.6f, 0, 1.0f),    // (6.12b)
});

// IS 456:2000 Table 18, limit state of collapse; EL in place of WL.
const std::vector<Combination> kIsFactored = ThenSnow({
    DLWE(1.5f, 0, 0, 0),
    DLWE(1.5f, 1.5f, 0, 0),       // 1.5 (DL + IL)
    DLWE(1.2f, 1.2f, 1.2f, 0),    // 1.2 (DL + IL + WL)
    DLWE(0.9f, 0, 1.5f, 0),       // 0.9 DL + 1.5 WL, overturning
    DLWE(1.5f, 0, 1.5f, 0),       // 1.5 (DL + WL)
    DLWE(1.2f, 1.2f, 0, 1.2f),
    DLWE(0.9f, 0, 0, 1.5f),
    DLWE(1.5f, 0, 0, 1.5f),
});

// IS 456:2000 Table 18, limit state of serviceability.
const std::vector<Combination> kIsService = ThenSnow({
    DLWE(1.0f, 0, 0, 0),
    DLWE(1.0f, 1.0f, 0, 0),       // 1.0 (DL + IL)
    DLWE(1.0f, 0.8f, 0.8f, 0),    // 1.0 DL + 0.8 IL + 0.8 WL
    DLWE(1.0f, 0, 1.0f, 0),       // 1.0 (DL + WL)
    DLWE(0.9f, 0, 1.0f, 0),       // kept, uplift
    DLWE(1.0f, 0.8f, 0, 0.8f),
    DLWE(1.0f, 0, 0, 1.0f),
    DLWE(0.9f, 0, 0, 1.0f),       // kept
});

// Characteristic loads at 1.0: BS 8110, CP 65, EN 1990 (6.14b) with psi0 at 1.0.
const std::vector<Combination> kCharacteristicService = ThenSnow({
    DLWE(1.0f, 0, 0, 0), DLWE(1.0f, 1.0f, 0, 0), DLWE(1.0f, 1.0f, 1.0f, 0),
    DLWE(1.0f, 0, 1.0f, 0), DLWE(1.0f, 1.0f, 0, 1.0f), DLWE(1.0f, 0, 0, 1.0f),
});

// CSA A23.3-94 8.3, specified loads with psi 0.7 for two variable loads.
const std::vector<Combination> kCsaService = ThenSnow({
    DLWE(1.0f, 0, 0, 0), DLWE(1.0f, 1.0f, 0, 0), DLWE(1.0f, 0.7f, 0.7f, 0),
    DLWE(1.0f, 0, 1.0f, 0), DLWE(1.0f, 1.0f, 0, 1.0f), DLWE(1.0f, 0, 0, 1.0f),
});

// Each edition with the set of each kind that its clauses give.
struct EditionSets {
    const char* title;
    CodeEdition code;
    const std::vector<Combination>& factored;
    const std::vector<Combination>& service;
};

const EditionSets kEditions[] = {
    {"Aci95", kAci95, kAci99Factored, kAsce7Service}, {"Aci99", kAci99, kAci99Factored, kAsce7Service},
    {"Aci02", kAci02, kAci02Factored, kAsce7Service}, {"Aci05", kAci05, kAci02Factored, kAsce7Service},
    {"Ibc", kIbc, kAci02Factored, kAsce7Service},     {"Bs", kBs, kBsCpFactored, kCharacteristicService},
    {"Cp", kCp, kBsCpFactored, kCharacteristicService}, {"Csa", kCsa, kCsaFactored, kCsaService},
    {"Euro", kEuro, kEuroFactored, kCharacteristicService}, {"Is", kIs, kIsFactored, kIsService},
};

std::vector<GeneralCase> EditionCases(const char* combType)
{
    std::vector<GeneralCase> cases;
    for (const EditionSets& edition : kEditions) {
        const bool factored = std::string(combType) == "Ult";
        cases.push_back({edition.title, edition.code, combType, kStandardAndSnow,
                         factored ? edition.factored : edition.service});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FactoredOfEachCodeAndEdition, GeneralCombinations, ::testing::ValuesIn(EditionCases("Ult")));
INSTANTIATE_TEST_SUITE_P(UnfactoredOfEachCodeAndEdition, GeneralCombinations,
                         ::testing::ValuesIn(EditionCases("All")));

// The names say the kind of load, letter case ignored; a name they do not
// know is a load of its own.
INSTANTIATE_TEST_SUITE_P(
    CaseNames, GeneralCombinations,
    ::testing::Values(
        GeneralCase{"MissingWindLeavesOutItsRows", kAci02, "Ult", {"Dead", "Live", "Earthquake"},
                    {{{"Dead", 1.4f}},
                     {{"Dead", 1.2f}, {"Live", 1.6f}},
                     {{"Dead", 1.2f}, {"Live", 1.0f}},
                     {{"Dead", 1.2f}, {"Live", 1.0f}, {"Earthquake", 1.0f}},
                     {{"Dead", 1.2f}, {"Earthquake", 1.0f}},
                     {{"Dead", 0.9f}, {"Earthquake", 1.0f}}}},
        GeneralCase{"OnlyWindTakesItsBlockAlone", kAci02, "Ult", {"Wind"},
                    {{{"Wind", 0.8f}}, {{"Wind", 1.6f}}, {{"Wind", 1.6f}}, {{"Wind", 1.6f}}}},
        GeneralCase{"UnknownNameIsALoadOfItsOwn", kAci02, "Ult", {"Dead", "Wind", "Live Roof"},
                    {{{"Dead", 1.4f}},
                     {{"Dead", 1.2f}, {"Wind", 0.8f}},
                     {{"Dead", 1.2f}, {"Wind", 1.6f}},
                     {{"Dead", 1.2f}, {"Wind", 1.6f}},
                     {{"Dead", 0.9f}, {"Wind", 1.6f}},
                     {{"Live Roof", 1.0f}}}},
        GeneralCase{"UsualNamesInAnyLetterCase", kAci02, "Ult", {"DEAD LOAD", "ll", "Olive"},
                    {{{"DEAD LOAD", 1.4f}},
                     {{"DEAD LOAD", 1.2f}, {"ll", 1.6f}},
                     {{"DEAD LOAD", 1.2f}, {"ll", 1.0f}},
                     {{"Olive", 1.0f}}}},
        GeneralCase{"OtherCasesFollowTheCodeRows", kBs, "Ult", {"Snow", "Dead"},
                    {{{"Dead", 1.4f}}, {{"Snow", 1.0f}}}},
        GeneralCase{"EachWindDirectionTakesTheBlockWithTheDeadLoad", kAci02, "Ult", {"Wind X", "dl", "WIND Z"},
                    {{{"dl", 1.4f}},
                     {{"Wind X", 0.8f}, {"dl", 1.2f}},
                     {{"Wind X", 1.6f}, {"dl", 1.2f}},
                     {{"Wind X", 1.6f}, {"dl", 1.2f}},
                     {{"Wind X", 1.6f}, {"dl", 0.9f}},
                     {{"dl", 1.2f}, {"WIND Z", 0.8f}},
                     {{"dl", 1.2f}, {"WIND Z", 1.6f}},
                     {{"dl", 1.2f}, {"WIND Z", 1.6f}},
                     {{"dl", 0.9f}, {"WIND Z", 1.6f}}}},
        GeneralCase{"TwoDeadCasesShareEveryDeadFactor", kAci99, "Ult", {"Dead", "Dead", "Live"},
                    {{{"Dead", 1.4f}, {"Dead", 1.4f}},
                     {{"Dead", 1.4f}, {"Dead", 1.4f}, {"Live", 1.7f}}}},
        GeneralCase{"NameOfTwoKindsIsALoadOfItsOwn", kAci02, "Ult", {"Dead", "Wind", "Dead Wind"},
                    {{{"Dead", 1.4f}},
                     {{"Dead", 1.2f}, {"Wind", 0.8f}},
                     {{"Dead", 1.2f}, {"Wind", 1.6f}},
                     {{"Dead", 1.2f}, {"Wind", 1.6f}},
                     {{"Dead", 0.9f}, {"Wind", 1.6f}},
                     {{"Dead Wind", 1.0f}}}}));

// Each code's set over the names engineers use: the code's rows with the dead
// and live loads renamed, and the wind and earthquake rows once for every
// wind and every earthquake case, none of them alone.
const std::vector<std::string> kUsualNames{"Dead Load", "LL", "Wind X", "W1", "Seismic", "EQ"};

std::vector<Combination> OverUsualNames(const std::vector<Combination>& standardRows)
{
    const auto renamed = [](const Combination& row, const std::string& wind, const std::string& earthquake) {
        Combination out;
        for (const auto& [name, factor] : row) {
            const std::string usual = name == "Dead" ? "Dead Load" : name == "Live" ? "LL" : name == "Wind" ? wind : earthquake;
            out.emplace_back(usual, factor);
        }
        return out;
    };
    const auto holds = [](const Combination& row, const std::string& name) {
        return std::any_of(row.begin(), row.end(), [&](const Term& t) { return t.first == name; });
    };
    std::vector<Combination> rows;
    for (const Combination& row : standardRows) {
        if (!holds(row, "Wind") && !holds(row, "Earthquake") && !holds(row, "Snow")) rows.push_back(renamed(row, "", ""));
    }
    for (const char* wind : {"Wind X", "W1"}) {
        for (const Combination& row : standardRows) {
            if (holds(row, "Wind")) rows.push_back(renamed(row, wind, ""));
        }
    }
    for (const char* earthquake : {"Seismic", "EQ"}) {
        for (const Combination& row : standardRows) {
            if (holds(row, "Earthquake")) rows.push_back(renamed(row, "", earthquake));
        }
    }
    return rows;
}

TEST(GeneralCombinations, EachCodeLoadsEveryUsualNameAtItsFactorWithTheDeadLoad)
{
    for (const EditionSets& edition : kEditions) {
        for (const bool factored : {true, false}) {
            KorvanUltLoadCombs combs =
                Assigned(edition.code.index, edition.code.version, factored ? "Ult" : "All", kUsualNames);
            ASSERT_EQ(combs.GetCodeDependentLoadCombs(), 0);
            const std::vector<Combination> got = HandedOut(combs, kUsualNames);
            EXPECT_EQ(got, OverUsualNames(factored ? edition.factored : edition.service))
                << edition.title << (factored ? " Ult" : " All");
            for (const Combination& row : got) {
                EXPECT_TRUE(!row.empty() && row.front().first == "Dead Load") << edition.title;
            }
        }
    }
}

TEST(GeneralCombinations, KindsTheEngineerGaveOverrideTheNames)
{
    KorvanUltLoadCombs combs;
    combs.SetCodeIndex(kAci02.index);
    combs.SetCodeVersion(kAci02.version);
    combs.SetCombType("Ult");
    combs.SetNumCases(3);
    combs.SetLoadCases(CaseArray({"Dead", "Lateral", "Snow"}));
    BoundedArray<LoadCaseKind> kinds(3);
    kinds[2] = LoadCaseKind::Wind;
    kinds[3] = LoadCaseKind::Other;
    combs.SetLoadCaseKinds(kinds);
    ASSERT_EQ(combs.AssignToStructure(), 0);
    ASSERT_EQ(combs.GetCodeDependentLoadCombs(), 0);
    EXPECT_EQ(HandedOut(combs, {"Dead", "Lateral", "Snow"}),
              (std::vector<Combination>{{{"Dead", 1.4f}},
                                        {{"Dead", 1.2f}, {"Lateral", 0.8f}},
                                        {{"Dead", 1.2f}, {"Lateral", 1.6f}},
                                        {{"Dead", 1.2f}, {"Lateral", 1.6f}},
                                        {{"Dead", 0.9f}, {"Lateral", 1.6f}},
                                        {{"Snow", 1.0f}}}));
}

TEST(LoadCaseKind, UsualNamesWithADirectionOrNumber)
{
    const std::pair<const char*, LoadCaseKind> cases[] = {
        {"Dead", LoadCaseKind::Dead},        {"dead load", LoadCaseKind::Dead},   {"DL", LoadCaseKind::Dead},
        {"D", LoadCaseKind::Dead},           {"DL 2", LoadCaseKind::Dead},        {"Self Weight", LoadCaseKind::Dead},
        {"LIVE", LoadCaseKind::Live},        {"LL", LoadCaseKind::Live},          {"L1", LoadCaseKind::Live},
        {"Imposed", LoadCaseKind::Live},     {"Wind X", LoadCaseKind::Wind},      {"wind", LoadCaseKind::Wind},
        {"W1", LoadCaseKind::Wind},          {"WL", LoadCaseKind::Wind},          {"WX", LoadCaseKind::Wind},
        {"Wind-Z", LoadCaseKind::Wind},      {"Wind (+X)", LoadCaseKind::Wind},   {"Wind N-S", LoadCaseKind::Wind},
        {"Wind Load 2", LoadCaseKind::Wind}, {"Seismic", LoadCaseKind::Earthquake}, {"EQ", LoadCaseKind::Earthquake},
        {"EQ Z", LoadCaseKind::Earthquake},  {"E", LoadCaseKind::Earthquake},     {"earthquake x", LoadCaseKind::Earthquake},
        {"EL", LoadCaseKind::Earthquake},    {" Dead ", LoadCaseKind::Dead},      {"Snow", LoadCaseKind::Unknown},
        {"Live Roof", LoadCaseKind::Unknown}, {"Lateral", LoadCaseKind::Unknown}, {"Olive", LoadCaseKind::Unknown},
        {"Deadman", LoadCaseKind::Unknown},  {"Dead Wind", LoadCaseKind::Unknown}, {"E-W Wind", LoadCaseKind::Unknown},
        {"Windward", LoadCaseKind::Unknown}, {"WS", LoadCaseKind::Unknown},       {"", LoadCaseKind::Unknown},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(KindFromCaseName(name), kind) << '"' << name << '"';
}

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
