// A long shaft in one soil of constant modulus against the closed form of the
// beam on an elastic foundation (M. Hetenyi, Beams on Elastic Foundation,
// 1946, semi-infinite beam loaded at its end), and a short stiff shaft against
// rigid-body statics.

#include "ShaftFixture.h"

#include <algorithm>
#include <cmath>

namespace fundara::testing {
namespace {

// L = 20 m, D = 1 m, EI = 5e4 kN-m2, k.D = 5000 kN/m2: beta L = 7.95, long.
ShaftInput LongShaft()
{
    ShaftInput in;
    in.totalLength = 20;
    in.diameter = 1;
    in.elasticModulus = 2.5e7;
    in.momentOfInertia = 0.002;
    in.layerInertias = {0.002};
    in.thicknesses = {25};
    in.moduli = {5000};
    return in;
}

constexpr double kSpringPerLength = 5000;  // k.D, kN/m2
const double kBeta = std::pow(kSpringPerLength / (4 * 5e4), 0.25);

float LargestMoment(const FlexResults& results)
{
    float largest = 0;
    for (int32_t node = 1; node <= results.iNumNodes; ++node) {
        largest = std::max(largest, std::fabs(results.udtOutResults.rBendingMoment[node]));
    }
    return largest;
}

TEST(ClosedForm, FreeHeadLateralLoad)
{
    const FlexResults results = BuildAndSolve(LongShaft(), 100, 0);
    const double headDeflection = 2 * 100 * kBeta / kSpringPerLength;  // 15.91 mm
    EXPECT_NEAR(results.udtOutResults.rDisplacement[1], headDeflection, 0.03 * headDeflection);
    const double maxMoment = 0.3224 * 100 / kBeta;
    EXPECT_NEAR(LargestMoment(results), maxMoment, 0.03 * maxMoment);
}

TEST(ClosedForm, FixedHeadRotation)
{
    ShaftInput in = LongShaft();
    in.supportCondition = 1;
    const FlexResults results = BuildAndSolve(in, 100, 0);
    const double headDeflection = 100 * kBeta / kSpringPerLength;  // 7.95 mm
    EXPECT_NEAR(results.udtOutResults.rDisplacement[1], headDeflection, 0.03 * headDeflection);
    const double headMoment = 100 / (2 * kBeta);
    EXPECT_NEAR(std::fabs(results.udtOutResults.rBendingMoment[1]), headMoment, 0.03 * headMoment);
}

TEST(ClosedForm, HeadMomentAlone)
{
    // The springs are lumped at the nodes, so the head node carries the soil
    // of half its element at the head deflection: on this mesh the model is
    // 3.0 % stiffer than the continuous soil under a head moment.
    const FlexResults results = BuildAndSolve(LongShaft(), 0, 100);
    const double headDeflection = 2 * 100 * kBeta * kBeta / kSpringPerLength;
    EXPECT_NEAR(std::fabs(results.udtOutResults.rDisplacement[1]), headDeflection, 0.035 * headDeflection);
}

// The same shaft standing 1 m above grade with the load at its top: the free
// length carries no soil, so grade sees the shear H and the moment H.e, and
// Hetenyi's end-loaded beam gives y = 2H.beta/(k.D) + 2H.e.beta^2/(k.D) there
// and M(x) = H.e.e^(-bx)(cos bx + sin bx) + (H/beta).e^(-bx).sin bx below.
TEST(ClosedForm, ShaftStandingAboveGrade)
{
    ShaftInput in = LongShaft();
    in.totalLength = 21;
    in.lenAboveGrade = 1;
    const FlexResults results = BuildAndSolve(in, 100, 0);
    const int32_t gradeNode = 2;  // one element of one diameter above grade
    ASSERT_FLOAT_EQ(results.udtNode[gradeNode].rDepth, 0.0f);
    EXPECT_EQ(results.udtNode[1].rNodeSpringConstant, 0.0f);
    EXPECT_NEAR(results.udtOutResults.rBendingMoment[gradeNode], -100.0, 1e-3);

    const double gradeDeflection = 2 * 100 * kBeta / kSpringPerLength + 2 * 100 * kBeta * kBeta / kSpringPerLength;
    EXPECT_NEAR(results.udtOutResults.rDisplacement[gradeNode], gradeDeflection, 0.035 * gradeDeflection);
    double maxMoment = 0;
    for (double x = 0; x < 10; x += 0.001) {
        const double decay = std::exp(-kBeta * x);
        maxMoment = std::max(maxMoment, 100 * decay * (std::cos(kBeta * x) + std::sin(kBeta * x)) +
                                            100 / kBeta * decay * std::sin(kBeta * x));
    }
    EXPECT_NEAR(LargestMoment(results), maxMoment, 0.03 * maxMoment);
}

// Rigid shaft in uniform soil, load at the head: the soil reaction is linear in
// depth, and force and moment equilibrium give 4H/(k.D.L). Single precision
// loses the springs against beam terms ten orders larger and misses this by
// more than 99 %.
class ShortStiffShaft : public ::testing::Test {
protected:
    static ShaftInput Input()
    {
        ShaftInput in = LongShaft();
        in.totalLength = 3;
        in.thicknesses = {3};
        in.elasticModulus = 1e9;
        in.momentOfInertia = 1;
        in.layerInertias = {1};
        return in;
    }
    const FlexResults results = BuildAndSolve(Input(), 100, 0);
};

TEST_F(ShortStiffShaft, MatchesRigidBodyOnItsOwnSprings)
{
    // The same statics on the lumped springs the model holds isolates the
    // solver from the lumping: sums of K, K.z and K.z^2 over the nodes.
    double s0 = 0, s1 = 0, s2 = 0;
    for (int32_t node = 1; node <= results.iNumNodes; ++node) {
        const double k = results.udtNode[node].rNodeSpringConstant;
        const double z = results.udtNode[node].rDepth;
        s0 += k;
        s1 += k * z;
        s2 += k * z * z;
    }
    const double headDeflection = 100 * s2 / (s0 * s2 - s1 * s1);
    EXPECT_NEAR(results.udtOutResults.rDisplacement[1], headDeflection, 1e-5 * headDeflection);
}

TEST_F(ShortStiffShaft, MatchesRigidBodyOnContinuousSoil)
{
    // Lumping the springs at the nodes overstates the soil's moment of
    // resistance; on this mesh the head deflection comes out 1.4 % low.
    const double headDeflection = 4 * 100 / (kSpringPerLength * 3);
    EXPECT_NEAR(results.udtOutResults.rDisplacement[1], headDeflection, 0.015 * headDeflection);
}

}  // namespace
}  // namespace fundara::testing
