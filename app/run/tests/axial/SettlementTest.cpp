// Settlement per unfactored combination, its coefficient and the shaft modulus.

#include "AxialDesigns.h"
#include "AxialWork.h"

#include "IndependentUnits.h"

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fundara::testing {
namespace {

namespace u = independent_units;
constexpr double kPi = 3.14159;

// The settlement example: English, D = 3 ft, Ls = 40 ft, E = 3,600,000 psi,
// Qs = 150 kips, Q = 250 kips, qp = 40 ksf, clay of 1500 psf below the tip.
// qp comes from this run's end bearing: a direct unit value of 40,000 psf
// over a safety factor of 2 gives the allowable end bearing, and twice that
// spread over the base is 40 ksf. Qs comes from a unit skin resistance of
// 150 kips over the side area π × 3 × 40 ft².
PhysicalDesign SettlementExample()
{
    PhysicalDesign d;
    d.shaftDiameter = 3 * u::kFt;
    d.lengthBelowZone = 40 * u::kFt;
    d.concreteUnitWeight = 0;  // Q is the combination's load alone
    d.concreteModulus = 3600000 * u::kPsi / u::kMPa;
    d.layers = {{"Clay", 60 * u::kFt, 0, 1500 * u::kPsf, 120 * u::kPcf}};
    d.combinationLoads = {250 * u::kKip, 100 * u::kKip};
    d.params.rUltEndBearing = 40000 * u::kPsf;
    d.params.rUltSkinResistance = 150000 / (kPi * 3 * 40) * u::kPsf;
    d.params.rSFSkinFriction = 1;
    return d;
}

TEST(Settlement, WorkedExampleWithThisRunsEndBearingAndModulus)
{
    AxialRun run(SettlementExample(), UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    const double ap = kPi * 9 / 4;
    const double s1 = 175 * 40 / (ap * 3600000 * 144 / 1000);
    const double s2 = 100 * 0.035 / (40 * 3);
    const double s3 = (0.93 + 0.16 * std::sqrt(40.0 / 3)) * 0.035 * 150 / (40 * 40);
    EXPECT_NEAR(run.project.udtAxial.rSettlement[1], (s1 + s2 + s3) * 12, 1e-4);
    EXPECT_NEAR(run.project.udtAxial.rSettlement[1], 0.433, 5e-4);
}

// Q = 100 kips below Qs = 150 kips: the skin carries all of it, the point
// nothing, so s1 = 0.5 Q Ls / (Ap Ep), s2 = 0, s3 = Cs Q / (Ls qp).
TEST(Settlement, ALoadTheSkinCarriesAloneStillSettlesTheShaft)
{
    AxialRun run(SettlementExample(), UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    const double ap = kPi * 9 / 4;
    const double s1 = 50 * 40 / (ap * 3600000 * 144 / 1000);
    const double s3 = (0.93 + 0.16 * std::sqrt(40.0 / 3)) * 0.035 * 100 / (40 * 40);
    EXPECT_NEAR(run.project.udtAxial.rSettlement[2], (s1 + s3) * 12, 1e-5);
    EXPECT_NEAR(run.project.udtAxial.rSettlement[2], 0.0463, 1e-4);
}

// The same shaft as a steel caisson with a 1 in wall of steel at 29,000 ksi:
// the pipe shortens, Ap = π t (D - t) and Ep the steel's, not the concrete
// circle at the concrete's modulus.
TEST(Settlement, ACaissonShortensAsItsSteelWall)
{
    PhysicalDesign d = SettlementExample();
    d.shaftType = 2;
    d.caissonThickness = 1 * u::kIn;
    d.steelUnitWeight = 0;
    d.steelModulus = 29000 * 1000 * u::kPsi / u::kMPa;
    AxialRun run(d, UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    const double ap = kPi * (1.0 / 12) * (3 - 1.0 / 12);  // ft²
    const double s1 = 175 * 40 / (ap * 29000 * 144);
    const double s2 = 100 * 0.035 / (40 * 3);
    const double s3 = (0.93 + 0.16 * std::sqrt(40.0 / 3)) * 0.035 * 150 / (40 * 40);
    EXPECT_NEAR(run.project.udtAxial.rSettlement[1], (s1 + s2 + s3) * 12, 1e-4);
}

// Q is the combination's load plus the shaft's dry weight, its whole body:
// the shaft settles as its weightless twin under that load plus the weight by
// hand. In English units (π = 3.14159):
//   a bell of 7.5 ft, 3 ft high, concrete of 150 pcf: shaft 3.14159 / 4 × 9 × 37
//   = 261.5374 ft³, bell 3.14159 × 3 × (9 + 22.5 + 56.25) / 12 = 68.9186 ft³,
//   W = 330.4560 × 150 lb = 49.5684 kips (the straight 40 ft cylinder: 42.41 kips);
//   the caisson's 1 in wall, steel of 490 pcf: 3.14159 × (1/12) × (3 − 1/12) × 40
//   = 30.5432 ft³, W = 14.9662 kips.
TEST(Settlement, TheLoadTakesTheWholeShaftsWeight)
{
    PhysicalDesign belled = SettlementExample();
    belled.bellDiameter = 7.5 * u::kFt;
    belled.bellHeight = 3 * u::kFt;
    PhysicalDesign caisson = SettlementExample();
    caisson.shaftType = 2;
    caisson.caissonThickness = 1 * u::kIn;
    caisson.steelModulus = 29000 * 1000 * u::kPsi / u::kMPa;

    struct Case {
        const char* what;
        PhysicalDesign design;
        double PhysicalDesign::*material;  // its unit weight
        double unitWeight;                 // kN/m³
        double weightKips;  // by hand
    };
    const Case cases[] = {
        {"belled shaft", belled, &PhysicalDesign::concreteUnitWeight, 150 * u::kPcf, 49.5684},
        {"steel caisson", caisson, &PhysicalDesign::steelUnitWeight, 490 * u::kPcf, 14.9662}};
    for (const Case& c : cases) {
        PhysicalDesign heavy = c.design;
        heavy.*c.material = c.unitWeight;
        PhysicalDesign weightless = c.design;
        weightless.*c.material = 0;
        for (double& load : weightless.combinationLoads) load += c.weightKips * u::kKip;
        for (UnitSystem system : {UnitSystem::English, UnitSystem::SI}) {
            AxialRun withWeight(heavy, system);
            AxialRun byHand(weightless, system);
            ASSERT_EQ(withWeight.Run(), 0);
            ASSERT_EQ(byHand.Run(), 0);
            for (int32_t k = 1; k <= 2; ++k) {
                const double expected = byHand.project.udtAxial.rSettlement[k];
                EXPECT_GT(expected, 0);
                EXPECT_NEAR(withWeight.project.udtAxial.rSettlement[k], expected, 1e-4 * expected)
                    << c.what << ", combination " << k << " in unit system " << system;
            }
        }
    }
}

TEST(Settlement, ASecondRunOnTheSameInputGivesTheSameSettlements)
{
    PhysicalDesign d = SettlementExample();
    d.concreteModulus = 0;  // from f'c and the unit weight, on every run
    d.concreteUnitWeight = 150 * u::kPcf;
    AxialRun run(d, UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    const float first = run.project.udtAxial.rSettlement[1];
    ASSERT_EQ(run.Run(), 0);
    EXPECT_GT(first, 0);
    EXPECT_EQ(run.project.udtAxial.rSettlement[1], first);
    EXPECT_EQ(run.project.udtFlexInput.rConcElasModulus, 0);
}

TEST(Settlement, WithoutEndBearingEverySettlementIsZero)
{
    PhysicalDesign d = SettlementExample();
    d.params.iAxialCapMethod = 1;
    d.params.bConsiderEndBearing = 0;
    AxialRun run(d, UnitSystem::English);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.project.udtAxial.rSettlement.UBound(), 2);
    EXPECT_EQ(run.project.udtAxial.rSettlement[1], 0);
}

// A combination list shorter than its count fails inside the loop: the
// failure's number comes back, the combinations before it keep their values.
TEST(Settlement, AFailureInsideTheLoopReturnsItsCode)
{
    AxialRun run(SettlementExample(), UnitSystem::English);
    run.project.udtShafts.udtShaft[1].udtAllLoadCombs.RedimPreserve(1);
    EXPECT_EQ(run.Run(), ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange));
    EXPECT_NEAR(run.project.udtAxial.rSettlement[1], 0.433, 5e-4);
    EXPECT_EQ(run.project.udtAxial.rSettlement[2], 0);
}

TEST(Settlement, ASkinLengthOfZeroIsADivisionByZeroNotAnInfiniteSettlement)
{
    PhysicalDesign d = SettlementExample();
    d.neglectedZone = 40 * u::kFt;
    d.lengthBelowZone = 0;
    AxialRun run(d, UnitSystem::English);
    EXPECT_EQ(run.Run(), ErrorCode(RuntimeErrorNumber::DivisionByZero));
    EXPECT_EQ(run.project.udtAxial.rSettlement[1], 0);
}

TEST(Settlement, AShaftWithoutModulusIsADivisionByZero)
{
    PhysicalDesign d = SettlementExample();
    d.concreteModulus = 0;
    d.concreteStrength = 0;
    AxialRun run(d, UnitSystem::English);
    EXPECT_EQ(run.Run(), ErrorCode(RuntimeErrorNumber::DivisionByZero));
    EXPECT_EQ(run.project.udtAxial.rSettlement[1], 0);
}

TEST(SettlementCoefficient, ByCohesionElseByUnitWeight)
{
    const auto cp = [](double cohesionPsf, double unitWeightPcf) {
        return axial::SettlementCoefficient(cohesionPsf * u::kPsf, unitWeightPcf * u::kPcf);
    };
    EXPECT_NEAR(cp(0, 110), 0.14, 1e-12);
    EXPECT_NEAR(cp(0, 120), 0.09, 1e-12);
    EXPECT_NEAR(cp(0, 95), 0.18, 1e-12);
    EXPECT_NEAR(cp(1500, 95), 0.035, 1e-9);
    EXPECT_NEAR(cp(3000, 95), 0.06, 1e-12);
}

// 150 pcf and 4000 psi give 33 × 150^1.5 × √4000 ≈ 3.834e6 psi, whichever
// unit system the concrete is entered in.
TEST(ShaftModulus, DefaultFromTheConcreteInEveryUnitSystem)
{
    PhysicalDesign d = SettlementExample();
    d.concreteModulus = 0;
    d.concreteStrength = 4000 * u::kPsi / u::kMPa;
    d.concreteUnitWeight = 150 * u::kPcf;
    const double expected = 33 * std::pow(150.0, 1.5) * std::sqrt(4000.0) * u::kPsi;
    for (UnitSystem system : {UnitSystem::English, UnitSystem::Metric, UnitSystem::SI}) {
        ProjectState project = MakeProject(d, system);
        const AxialProjectSettings settings = SettingsOf(d, system);
        const axial::AxialWork work = axial::MakeAxialWork(project, settings);
        EXPECT_NEAR(axial::ShaftModulus(work), expected, expected * 1e-6) << system;
    }
}

}  // namespace
}  // namespace fundara::testing
