#include "circol/CircColCapacity.h"

#include "circol/BarLayout.h"
#include "circol/SectionForces.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace fundara {
namespace {

constexpr double kInch = 0.0254;       // m
constexpr double kKsi = 6894.757;      // kPa
constexpr double kKip = 4.4482216;     // kN

struct ColumnInput {
    std::string code;
    float diameter;
    float cover;
    float barSize;
    float barArea;
    int32_t bars;
    float fy;
    float fc;
    float modulus = 200e6f;
};

// D = 600 mm, four 20 mm bars of 500 mm2 on a 200 mm radius, f'c = 25 MPa, fy = 420 MPa.
const ColumnInput kFourBars{"ACI 318 - 2005", 0.6f, 0.09f, 0.02f, 0.0005f, 4, 420000, 25000};

// 20 in column, 6 #8 bars (0.79 in2), 2 in cover, f'c = 4 ksi, fy = 60 ksi.
ColumnInput TwentyInch(const std::string& code)
{
    return {code, float(20 * kInch), float(2 * kInch), float(1.0 * kInch), float(0.79 * kInch * kInch), 6,
            float(60 * kKsi), float(4 * kKsi)};
}

// A zero input is left unset, as on a new object.
void Prepare(CircColCapacity& column, const ColumnInput& in)
{
    int16_t iErr = 0;
    const auto set = [&](auto setter, auto value) {
        if (value != 0) {
            (column.*setter)(iErr, value);
        }
    };
    column.SetCode(in.code);
    set(&CircColCapacity::SetColDiameter, in.diameter);
    column.SetConcCover(in.cover);
    set(&CircColCapacity::SetConcCompStrenth, in.fc);
    set(&CircColCapacity::SetModElasSteel, double{in.modulus});
    set(&CircColCapacity::SetYieldStrSteel, in.fy);
    set(&CircColCapacity::SetBarSize, in.barSize);
    set(&CircColCapacity::SetBarArea, in.barArea);
    set(&CircColCapacity::SetTotalNumBars, in.bars);
    column.SetBarOrientation(0);
    ASSERT_EQ(iErr, 0);
}

// A new object given every input of the four-bar section but one, which stays at its initial 0.
void PrepareNew(CircColCapacity& column, float ColumnInput::*missing)
{
    column = CircColCapacity{};
    ColumnInput in = kFourBars;
    in.*missing = 0;
    Prepare(column, in);
}

CircColumnResults CapacityAt(CircColCapacity& column, float eccentricity)
{
    column.SetColEccentricity(eccentricity);
    CircColumnResults results;
    EXPECT_EQ(column.GetColumnCapacity(results), 0);
    return results;
}

struct AxialLimitCase {
    const char* code;
    double phi;
};

class AciAxialLimit : public testing::TestWithParam<AxialLimitCase> {};

// ACI 318 10.3.5.2: Ag = pi 20^2 / 4 = 314.16 in2, Ast = 6 (0.79) = 4.74 in2,
// P0 = 0.85 (4) (314.16 - 4.74) + 60 (4.74) = 1052.0 + 284.4 = 1336.4 kip;
// the axial limit is 0.8 phi P0.
TEST_P(AciAxialLimit, IsEightyPercentOfPhiP0)
{
    CircColCapacity column;
    Prepare(column, TwentyInch(GetParam().code));
    const CircColumnResults r = CapacityAt(column, 0.05f);
    const double p0Kip = r.rMaxAxialCapacity / (0.8 * GetParam().phi) / kKip;
    EXPECT_NEAR(p0Kip, 1336.4, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Editions, AciAxialLimit,
                         testing::Values(AxialLimitCase{"ACI 318 - 1999", 0.70}, AxialLimitCase{"ACI 318 - 2002", 0.65},
                                         AxialLimitCase{"ACI 318 - 2005", 0.65}));

struct FamilyLimitCase {
    const char* code;
    double limit;  // kN
};

class AxialLimit : public testing::TestWithParam<FamilyLimitCase> {};

// The four-bar section: Ag = pi 0.6^2 / 4 = 0.282743 m2, Ast = 0.002 m2, f'c = 25 MPa, fy = 420 MPa.
TEST_P(AxialLimit, FollowsTheFamilysShortColumnRule)
{
    CircColCapacity column;
    ColumnInput in = kFourBars;
    in.code = GetParam().code;
    Prepare(column, in);
    EXPECT_NEAR(CapacityAt(column, 0.1f).rMaxAxialCapacity, GetParam().limit, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Families, AxialLimit,
    testing::Values(
        // CSA A23.3-94 10.10.4: alpha1 = 0.8125; 0.8 [0.8125 (0.60) 25 (0.280743) + 0.85 (420) 0.002] = 3308.5
        FamilyLimitCase{"CSA A23.3 - 94", 3308.5},
        // 25 / 1.5 (0.282743) + 420 / 1.15 (0.002) = 4712.4 + 730.4
        FamilyLimitCase{"EURO 2 - 2004", 5442.8},
        // BS 8110-1:1985 eq. 38: 0.4 (25) 0.282743 + 0.75 (420) 0.002 = 2827.4 + 630.0
        FamilyLimitCase{"BSI 8110 - 1985", 3457.4},
        // IS 456:2000 39.3: 0.4 (25) 0.282743 + 0.67 (420) 0.002 = 2827.4 + 562.8
        FamilyLimitCase{"IS 456 - 2000", 3390.2}));

TEST(CapacityPoint, LoadInsideTheBlockResultantCarriesTheAxialLimit)
{
    CircColCapacity column;
    Prepare(column, TwentyInch("ACI 318 - 1999"));
    const CircColumnResults r = CapacityAt(column, 0.0001f);
    EXPECT_FLOAT_EQ(r.rNominalNA, float(20 * kInch));
    // The limit 0.8 phi P0 already holds the strength reduction; it is not applied twice.
    EXPECT_FLOAT_EQ(r.rNominalForcePn, r.rMaxAxialCapacity);
    EXPECT_NEAR(r.rNominalForcePn / kKip, 0.8 * 0.7 * 1336.4, 1.0);
    EXPECT_FLOAT_EQ(r.rNominalMomentMn, r.rNominalForcePn * 0.0001f);
}

// ACI 318-05 pure bending of the four-bar section (bars at depths 100, 300, 300, 500 mm).
// By trial, P = 0 at c = 110.5 mm: a = 0.85 c = 93.95 mm, theta = acos(1 - 2a/D) = 0.8137,
// A = D^2 (theta - sin cos) / 4 = 0.028302 m2, Q = D^3 sin^3 / 12 = 0.006911 m3, x = 244.2 mm,
// Cc = 21.25 MPa x 0.028302 = 601.4 kN; top bar eps = 0.003 (110.5 - 100) / 110.5 = 0.000286,
// 57.2 MPa, +28.6 kN (below the block); the other three yield, -210 kN each.
// P = 601.4 + 28.6 - 630 = 0;  M = 601.4 (0.2442) + 28.6 (0.2) + 210 (0.2) = 194.6 kN m.
// eps_t = 0.003 (500 - 110.5) / 110.5 = 0.0106 > 0.005: phi = 0.9 (9.3.2.2), phi Mn = 175.1 kN m.
// Approached from either side: a vanishing compression (e = +10000 m) or tension (e = -10000 m).
TEST(CapacityPoint, PureBendingMatchesStrainCompatibility)
{
    CircColCapacity column;
    Prepare(column, kFourBars);
    for (const float e : {10000.0f, -10000.0f}) {
        const CircColumnResults r = CapacityAt(column, e);
        EXPECT_NEAR(r.rNominalMomentMn, 0.9 * 194.6, 0.01 * 175.1) << "e = " << e;
        EXPECT_NEAR(r.rNominalForcePn, 0.0, 1.0) << "e = " << e;  // against a squash load of 6000 kN
        EXPECT_NEAR(r.rNominalNA, 0.1105, 0.0005) << "e = " << e;
    }
    EXPECT_FLOAT_EQ(CapacityAt(column, 10000.0f).rPhi, 0.9f);
}

struct TensionCase {
    const char* code;
    double force;  // kN
};

class PureTension : public testing::TestWithParam<TensionCase> {};

// Every bar yielded at its design stress: Ast = 4 x 500 mm2.
TEST_P(PureTension, IsEveryBarAtItsDesignYield)
{
    CircColCapacity column;
    ColumnInput in = kFourBars;
    in.code = GetParam().code;
    Prepare(column, in);
    const CircColumnResults r = CapacityAt(column, -0.0001f);
    EXPECT_NEAR(r.rNominalForcePn, GetParam().force, 0.01);
    EXPECT_FLOAT_EQ(r.rNominalMomentMn, r.rNominalForcePn * -0.0001f);
}

INSTANTIATE_TEST_SUITE_P(Codes, PureTension,
                         testing::Values(TensionCase{"ACI 318 - 2005", -0.9 * 420 * 2.0},  // phi_t fy Ast
                                         TensionCase{"BSI 8110 - 1985", -420 / 1.15 * 2.0}));  // fy / 1.15 Ast

class InteractionDiagram : public testing::TestWithParam<const char*> {};

// Along rising eccentricities the capacity falls, the point lies on the load's
// line, and it does not jump where the search changes its bracket at eb.
TEST_P(InteractionDiagram, FallsSmoothlyWithEccentricity)
{
    CircColCapacity column;
    ColumnInput in = kFourBars;
    in.code = GetParam();
    Prepare(column, in);
    float previous = CapacityAt(column, 0.05f).rNominalForcePn;
    for (const float e : {0.1f, 0.2f, 0.4f, 1.0f, 3.0f}) {
        const CircColumnResults r = CapacityAt(column, e);
        EXPECT_LT(r.rNominalForcePn, previous) << "e = " << e;
        EXPECT_NEAR(r.rNominalMomentMn / r.rNominalForcePn, e, 1e-3 * e);
        previous = r.rNominalForcePn;
    }
    // A bar near the balanced neutral axis turns the pattern in a call at eb;
    // eb is taken from the pattern that the two calls around it use.
    CircColCapacity fresh;
    Prepare(fresh, in);
    float eb = CapacityAt(fresh, 0.1f).rBalancedEccentricity;
    eb = CapacityAt(fresh, eb).rBalancedEccentricity;
    const CircColumnResults below = CapacityAt(fresh, eb * 0.999f);
    const CircColumnResults above = CapacityAt(fresh, eb * 1.001f);
    ASSERT_EQ(below.rBalancedEccentricity, eb);
    ASSERT_EQ(above.rBalancedEccentricity, eb);
    EXPECT_NEAR(below.rNominalForcePn, above.rNominalForcePn, 0.01 * below.rNominalForcePn);
}

INSTANTIATE_TEST_SUITE_P(Codes, InteractionDiagram,
                         testing::Values("ACI 318 - 1999", "ACI 318 - 2005", "IBC - 2000", "CSA A23.3 - 94",
                                         "EURO 2 - 2004", "BSI 8110 - 1985", "IS 456 - 2000"));

// A concentric load has no depth on the load's line: it carries the axial limit.
TEST(CapacityPoint, ConcentricLoadCarriesTheAxialLimit)
{
    CircColCapacity column;
    Prepare(column, kFourBars);
    const CircColumnResults r = CapacityAt(column, 0.0f);
    EXPECT_FLOAT_EQ(r.rNominalForcePn, r.rMaxAxialCapacity);
    EXPECT_FLOAT_EQ(r.rNominalMomentMn, 0.0f);
    EXPECT_FLOAT_EQ(r.rNominalNA, kFourBars.diameter);
}

// 22 bars of 1000 mm2 in 600 mm (7.8 %): in pure bending the extreme bar stays
// short of 0.005, so ACI 318-05 9.3.2 puts the section in transition whether
// the vanishing axial force is a compression (e = +10000 m) or a tension (e = -10000 m).
TEST(CapacityPoint, NetTensionFollowsTheNetTensileStrain)
{
    CircColCapacity column;
    Prepare(column, {"ACI 318 - 2005", 0.6f, 0.06f, 0.036f, 0.001f, 22, 420000, 25000});
    const CircColumnResults compression = CapacityAt(column, 10000.0f);
    const CircColumnResults tension = CapacityAt(column, -10000.0f);
    EXPECT_LT(compression.rPhi, 0.85f);
    EXPECT_NEAR(tension.rNominalMomentMn, compression.rNominalMomentMn, 0.01 * compression.rNominalMomentMn);
}

TEST(CapacityPoint, NineMetreShaftConverges)
{
    CircColCapacity column;
    Prepare(column, {"ACI 318 - 2005", 9.0f, 0.1f, 0.036f, 0.001f, 60, 420000, 30000});
    for (const float e : {0.5f, 3.0f, 20.0f}) {
        const CircColumnResults r = CapacityAt(column, e);
        EXPECT_GT(r.rNominalForcePn, 0.0f);
        EXPECT_NEAR(r.rNominalMomentMn / r.rNominalForcePn, e, 1e-3 * e);
    }
}

TEST(CapacityPoint, BarOnTheNeutralAxisTurnsThePattern)
{
    // Eight bars: bars 3 and 7 sit at mid-depth. Aim the load where the neutral
    // axis passes through them.
    const ColumnInput in{"ACI 318 - 2005", 0.6f, 0.0875f, 0.025f, 0.0005f, 8, 420000, 25000};
    const auto code = CodeParametersFor(in.code, {in.fc, in.fy});
    GroupBarInfo bars;
    bars.iNumBars = 8;
    ASSERT_EQ(PlaceBars(bars, {0.6, 0.025, 0.0005, 0.0875, 0, 0}), 0);
    const SectionProperties section{0.6, 200e6, 0.0005};
    CalcBarForcesAtDepth(bars, section, *code, 0.3);
    const SectionResultant atMidDepth = SumSectionForces(bars, *CalcConcreteSegment(section, *code, 0.3));

    CircColCapacity column;
    Prepare(column, in);
    const CircColumnResults r = CapacityAt(column, float(atMidDepth.rMoment / atMidDepth.rAxialForce));
    EXPECT_EQ(column.BarOrientation(), 1);
    EXPECT_EQ(r.bOnAxis, 0);
}

TEST(GetColumnCapacity, UnknownCodeFailsAndLeavesTheRecord)
{
    CircColCapacity column;
    ColumnInput in = kFourBars;
    in.code = "ACI 318 - 2011";
    Prepare(column, in);
    CircColumnResults caller;
    caller.rNominalForcePn = 123.0f;
    caller.rNominalMomentMn = 45.0f;
    const CircColumnResults before = caller;
    column.SetColEccentricity(0.1f);
    EXPECT_EQ(column.GetColumnCapacity(caller), 7012);
    EXPECT_EQ(caller, before);
}

struct FailureCase {
    const char* what;
    void (*spoil)(CircColCapacity&);
    int16_t code;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class FailingStep : public testing::TestWithParam<FailureCase> {};

TEST_P(FailingStep, ReturnsItsCodeAndLeavesTheCallersRecord)
{
    CircColCapacity column;
    Prepare(column, kFourBars);
    column.SetColEccentricity(0.1f);
    GetParam().spoil(column);
    CircColumnResults caller;
    caller.rNominalForcePn = 123.0f;
    caller.rNominalMomentMn = 45.0f;
    const CircColumnResults before = caller;
    EXPECT_EQ(column.GetColumnCapacity(caller), GetParam().code);
    EXPECT_EQ(caller, before);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailingStep,
    testing::Values(FailureCase{"no bars", [](CircColCapacity& c) { c = CircColCapacity{}; }, 7001},
                    FailureCase{"more bars than bar numbers",
                                [](CircColCapacity& c) {
                                    int16_t iErr = 0;
                                    c.SetTotalNumBars(iErr, 40000);
                                },
                                7004},
                    FailureCase{"turned pattern without a divisor", [](CircColCapacity& c) { c.SetBarOrientation(1); },
                                7004},
                    FailureCase{"unknown code", [](CircColCapacity& c) { c.SetCode("ACI 318 - 2011"); }, 7012},
                    FailureCase{"no steel modulus", [](CircColCapacity& c) { PrepareNew(c, &ColumnInput::modulus); },
                                7013},
                    FailureCase{"no diameter", [](CircColCapacity& c) { PrepareNew(c, &ColumnInput::diameter); },
                                7016},
                    FailureCase{"eccentricity not a number",
                                [](CircColCapacity& c) {
                                    c.SetColEccentricity(std::numeric_limits<float>::quiet_NaN());
                                },
                                7027}));

TEST(GetColumnCapacity, UnknownCodeAfterAKnownOneStillFails)
{
    CircColCapacity column;
    Prepare(column, kFourBars);
    CapacityAt(column, 0.1f);
    column.SetCode("ACI 318");
    CircColumnResults caller;
    EXPECT_EQ(column.GetColumnCapacity(caller), 7012);
}

TEST(GetColumnCapacity, TurnedPatternOnANewObjectCannotBeLaidOut)
{
    CircColCapacity column;
    Prepare(column, kFourBars);
    column.SetBarOrientation(1);
    CircColumnResults caller;
    EXPECT_EQ(column.GetColumnCapacity(caller), 7004);
}

TEST(Properties, RefusedValuesKeepTheStoredOne)
{
    CircColCapacity column;
    int16_t iErr = 0;
    column.SetTotalNumBars(iErr, 8);
    column.SetTotalNumBars(iErr, 3);
    EXPECT_EQ(iErr, 7002);
    column.SetTotalNumBars(iErr, 0);
    EXPECT_EQ(iErr, 7001);
    EXPECT_EQ(column.TotalNumBars(iErr), 8);

    iErr = 0;
    column.SetColDiameter(iErr, 1.2f);
    column.SetColDiameter(iErr, -1.0f);
    EXPECT_EQ(iErr, 7003);
    EXPECT_FLOAT_EQ(column.ColDiameter(iErr), 1.2f);

    const struct {
        void (CircColCapacity::*set)(int16_t&, float);
        int16_t code;
    } refusals[] = {{&CircColCapacity::SetBarSize, 7005},
                    {&CircColCapacity::SetBarArea, 7006},
                    {&CircColCapacity::SetYieldStrSteel, 7008},
                    {&CircColCapacity::SetConcCompStrenth, 7009}};
    for (const auto& refusal : refusals) {
        iErr = 0;
        (column.*refusal.set)(iErr, 0.0f);
        EXPECT_EQ(iErr, refusal.code);
    }
    iErr = 0;
    column.SetModElasSteel(iErr, 0.0);
    EXPECT_EQ(iErr, 7007);
}

TEST(Properties, DefaultsStandInForEmptyValues)
{
    CircColCapacity column;
    column.SetCode("");
    EXPECT_EQ(column.Code(), "ACI 318 - 2005");
    column.SetConcMaterialSafetyFactorPersistent(0);
    column.SetReinfSteelMaterialSafetyFactorPersistent(-1);
    column.SetLongTermCompStrengthEffectFactorAlphaCc(0);
    EXPECT_FLOAT_EQ(column.ConcMaterialSafetyFactorPersistent(), 1.5f);
    EXPECT_FLOAT_EQ(column.ReinfSteelMaterialSafetyFactorPersistent(), 1.15f);
    EXPECT_FLOAT_EQ(column.LongTermCompStrengthEffectFactorAlphaCc(), 1.0f);
}

}  // namespace
}  // namespace fundara
