#include "ColumnTestSupport.h"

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

// D = 600 mm, four 20 mm bars of 500 mm2 on a 200 mm radius, f'c = 25 MPa, fy = 420 MPa.
const ColumnInput kFourBars{"ACI 318 - 2005", 0.6f, 0.09f, 0.02f, 0.0005f, 4, 420000, 25000};

// 20 in column, 6 #8 bars (0.79 in2), 2 in cover, f'c = 4 ksi, fy = 60 ksi.
ColumnInput TwentyInch(const std::string& code)
{
    return {code, float(20 * kInch), float(2 * kInch), float(1.0 * kInch), float(0.79 * kInch * kInch), 6,
            float(60 * kKsi), float(4 * kKsi)};
}

// A new object given every input of the four-bar section but one, which stays at its initial 0.
void PrepareNew(CircColCapacity& column, float ColumnInput::*missing)
{
    column = CircColCapacity{};
    ColumnInput in = kFourBars;
    in.*missing = 0;
    Prepare(column, in);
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

// The four-bar section: Ag = pi 0.6^2 / 4 = 0.282743 m2, Ast = 0.002 m2, net concrete
// Ac = Ag - Ast = 0.280743 m2, f'c = 25 MPa, fy = 420 MPa.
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
        // EN 1992-1-1: fcd Ac + fyd As = 25 / 1.5 (0.280743) + 420 / 1.15 (0.002) = 4679.1 + 730.4
        FamilyLimitCase{"EURO 2 - 2004", 5409.5},
        // BS 8110-1:1985 eq. 38: 0.4 fcu Ac + 0.75 fy Asc = 0.4 (25) 0.280743 + 0.75 (420) 0.002 = 2807.4 + 630.0
        FamilyLimitCase{"BSI 8110 - 1985", 3437.4},
        // IS 456:2000 39.3: 0.4 fck Ac + 0.67 fy Asc = 2807.4 + 562.8
        FamilyLimitCase{"IS 456 - 2000", 3370.2}));

// Near a concentric load the neutral axis lies beyond the section and the
// section could carry more than the axial limit, which caps it.
TEST(CapacityPoint, NearlyConcentricLoadIsCappedAtTheAxialLimit)
{
    CircColCapacity column;
    Prepare(column, TwentyInch("ACI 318 - 1999"));
    const CircColumnResults r = CapacityAt(column, 0.0001f);
    EXPECT_GT(r.rNominalNA, float(20 * kInch));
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

class InteractionDiagram : public testing::TestWithParam<const char*> {};

// Along a load path from e = 0 outward the capacity never rises, in
// compression and in tension, and the point lies on the load's line; it does
// not jump at the balanced eccentricity.
TEST_P(InteractionDiagram, NeverRisesAlongALoadPath)
{
    CircColCapacity column;
    ColumnInput in = kFourBars;
    in.code = GetParam();
    Prepare(column, in);
    float previous = CapacityAt(column, 0.0f).rNominalForcePn;
    for (const float e : {0.001f, 0.005f, 0.01f, 0.02f, 0.03f, 0.05f, 0.075f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.6f,
                          1.0f, 3.0f}) {
        const CircColumnResults r = CapacityAt(column, e);
        EXPECT_LE(r.rNominalForcePn, previous) << "e = " << e;
        EXPECT_GT(r.rNominalForcePn, 0.0f) << "e = " << e;
        EXPECT_NEAR(r.rNominalMomentMn / r.rNominalForcePn, e, 1e-3 * e);
        previous = r.rNominalForcePn;
    }
    // In tension the size of the capacity falls as the load moves out.
    previous = -CapacityAt(column, -0.0001f).rNominalForcePn;
    for (const float e : {-0.001f, -0.01f, -0.05f, -0.1f, -0.3f, -1.0f, -3.0f}) {
        const CircColumnResults r = CapacityAt(column, e);
        EXPECT_LE(-r.rNominalForcePn, previous) << "e = " << e;
        EXPECT_LT(r.rNominalForcePn, 0.0f) << "e = " << e;
        EXPECT_NEAR(r.rNominalMomentMn / r.rNominalForcePn, e, 1e-3 * -e);
        previous = -r.rNominalForcePn;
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

// A concentric load has no depth on the load's line: the section is taken in
// uniform compression, and the ACI axial limit 0.8 phi P0 caps it.
TEST(CapacityPoint, ConcentricLoadCarriesTheAxialLimit)
{
    CircColCapacity column;
    Prepare(column, kFourBars);
    const CircColumnResults r = CapacityAt(column, 0.0f);
    EXPECT_FLOAT_EQ(r.rNominalForcePn, r.rMaxAxialCapacity);
    EXPECT_FLOAT_EQ(r.rNominalMomentMn, 0.0f);
    EXPECT_FLOAT_EQ(r.rNominalNA, float(kDeepestAxis * kFourBars.diameter));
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
    const float e = float(atMidDepth.rMoment / atMidDepth.rAxialForce);
    const CircColumnResults r = CapacityAt(column, e);
    EXPECT_EQ(column.BarOrientation(), 1);
    EXPECT_EQ(r.bOnAxis, 0);

    // Held, the pattern is evaluated as it lies: the depth found is the
    // bars' mid-depth axis, with the strength of that pattern.
    CircColCapacity held;
    Prepare(held, in);
    held.SetHoldBarPattern(true);
    const CircColumnResults h = CapacityAt(held, e);
    EXPECT_EQ(held.BarOrientation(), 0);
    EXPECT_EQ(h.bOnAxis, -1);
    EXPECT_NEAR(h.rNominalNA, 0.3, 1e-4);
    EXPECT_NE(h.rNominalForcePn, r.rNominalForcePn);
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
                    FailureCase{"negative cover", [](CircColCapacity& c) { c.SetConcCover(-0.01f); }, kNoBarCircle},
                    // past D/2 - half a bar = 0.3 - 0.01 m the bars would be flipped through the centre
                    FailureCase{"cover past the centre", [](CircColCapacity& c) { c.SetConcCover(0.295f); },
                                kNoBarCircle},
                    FailureCase{"cover beyond the radius", [](CircColCapacity& c) { c.SetConcCover(0.35f); },
                                kNoBarCircle},
                    FailureCase{"cover not a number",
                                [](CircColCapacity& c) { c.SetConcCover(std::numeric_limits<float>::quiet_NaN()); },
                                kNoBarCircle},
                    FailureCase{"unknown code", [](CircColCapacity& c) { c.SetCode("ACI 318 - 2011"); }, 7012},
                    FailureCase{"no steel modulus", [](CircColCapacity& c) { PrepareNew(c, &ColumnInput::modulus); },
                                7013},
                    // a section of no size has no circle for its bars
                    FailureCase{"no diameter", [](CircColCapacity& c) { PrepareNew(c, &ColumnInput::diameter); },
                                kNoBarCircle},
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

// A turned pattern set by the caller starts at half the bar spacing: the four
// bars sit at 45, 135, 225 and 315 degrees.
TEST(GetColumnCapacity, TurnedPatternOnANewObjectStartsAtHalfTheSpacing)
{
    CircColCapacity turned;
    Prepare(turned, kFourBars);
    turned.SetBarOrientation(1);
    const CircColumnResults r = CapacityAt(turned, 10000.0f);
    // The farthest tension bars are 2 and 3 at x = -0.2 cos 45 = -0.1414 m.
    EXPECT_NEAR(r.rEffectiveDepth, 0.3 + 0.2 * 0.70710678, 1e-6);
}

// Every call starts from the properties alone: on a reused object, after a
// call that had to turn the bars and after calls at other eccentricities, the
// same properties give the same record as on a new object.
TEST(GetColumnCapacity, ReusedObjectGivesTheSameResultAsANewOne)
{
    // Six 35.8 mm bars in 500 mm, cover 50 mm: at e = 0.075 m the neutral axis
    // passes through a bar and the pattern is turned.
    const ColumnInput in{"ACI 318 - 2005", 0.5f, 0.05f, 0.0358f, 0.0010066f, 6, 420000, 50000};
    CircColCapacity reused;
    Prepare(reused, in);
    const CircColumnResults first = CapacityAt(reused, 0.075f);
    ASSERT_EQ(reused.BarOrientation(), 1);
    EXPECT_EQ(CapacityAt(reused, 0.075f), first);
    for (const float e : {0.3f, -0.2f, 0.0f, 0.075f}) {
        CircColCapacity fresh;
        Prepare(fresh, in);
        fresh.SetBarOrientation(reused.BarOrientation());
        EXPECT_EQ(CapacityAt(reused, e), CapacityAt(fresh, e)) << "e = " << e;
    }
}

// Columns sharing a store find the patterns and capacities of each other's
// calls: every request, asked again on any column of the store, gives what a
// new column gives, orientation included, whatever was kept or replaced in
// between.
TEST(GetColumnCapacity, ColumnsSharingAStoreGiveWhatNewColumnsGive)
{
    const ColumnInput turning{"ACI 318 - 2005", 0.5f, 0.05f, 0.0358f, 0.0010066f, 6, 420000, 50000};
    ColumnInput otherConcrete = turning;
    otherConcrete.fc = 35000;
    ColumnInput otherCover = turning;
    otherCover.cover = 0.06f;
    struct Request {
        ColumnInput in;
        float e;
        int16_t orientation;
        bool hold;
    };
    const Request requests[] = {
        {turning, 0.075f, 0, false}, {turning, 0.075f, 0, true},  {turning, 0.075f, 0, true},
        {turning, 0.075f, 1, false},
        {otherConcrete, 0.075f, 0, false}, {otherCover, 0.075f, 0, false}, {turning, 0.0f, 0, true},
        {turning, -0.0f, 0, true},   {turning, -0.2f, 1, true},   {turning, 0.3f, 0, false},
    };
    // Two patterns are filled over by the turns of one call; sixteen keep them all.
    for (const std::size_t size : {2, 16}) {
        BarPatternStore store(size);
        CircColCapacity first;
        CircColCapacity second;
        first.SharePatterns(store);
        second.SharePatterns(store);
        for (int pass = 0; pass < 2; ++pass) {
            for (const Request& r : requests) {
                CircColCapacity& shared = pass == 0 ? first : second;
                CircColCapacity fresh;
                for (CircColCapacity* column : {&shared, &fresh}) {
                    Prepare(*column, r.in);
                    column->SetBarOrientation(r.orientation);
                    column->SetHoldBarPattern(r.hold);
                }
                const CircColumnResults expected = CapacityAt(fresh, r.e);
                EXPECT_EQ(CapacityAt(shared, r.e), expected) << size << " patterns, pass " << pass << ", e = " << r.e;
                EXPECT_EQ(shared.BarOrientation(), fresh.BarOrientation())
                    << size << " patterns, pass " << pass << ", e = " << r.e;
            }
        }
    }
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
