// The solution of the model for the head loads and restraints, and its
// failures: a model that does not exist or has no unique solution gives a
// status and leaves the caller's results as they were.

#include "ShaftFixture.h"

#include <cmath>

namespace fundara::testing {
namespace {

// TotalElemLength 10, one layer 12 thick of modulus 20000, D = 1,
// E = 2.5e7, I = 0.049: fifteen nodes, the first element 0.3125 long.
class DefaultShaft : public ::testing::Test {
protected:
    FlexResults SolveWith(int16_t supportCondition, double lateralForce, double moment)
    {
        ShaftInput in;
        in.supportCondition = supportCondition;
        return BuildAndSolve(in, lateralForce, moment);
    }
};

TEST_F(DefaultShaft, HeadSpringIsTheConsistentShareOfItsElement)
{
    // (2 * 20000 + 20000) * 1 * 0.3125 / 6
    EXPECT_FLOAT_EQ(SolveWith(0, 0, 0).udtNode[1].rNodeSpringConstant, 3125.0f);
}

TEST_F(DefaultShaft, FreeHeadUnderLateralForce)
{
    const FlexResults r = SolveWith(0, 100, 0);
    const float headDeflection = r.rDisplacementVector[2];
    EXPECT_GT(headDeflection, 0.0f);
    EXPECT_LT(r.rDisplacementVector[1], 0.0f);
    EXPECT_FLOAT_EQ(r.udtOutResults.rDisplacement[1], headDeflection);
    EXPECT_NEAR(r.udtOutResults.rBendingMoment[1], 0.0, 1e-3);
    // The soil carries the whole head force, and the soil of element 1 takes
    // part of it before its middle: its mean shear lies below H.
    double springTotal = 0;
    for (int32_t node = 1; node <= r.iNumNodes; ++node) {
        springTotal += r.rSpringForceVector[node];
    }
    EXPECT_NEAR(springTotal, 100.0, 1e-3);
    EXPECT_LT(r.udtOutResults.rElementShearForce[1], 0.0f);
    EXPECT_GT(r.udtOutResults.rElementShearForce[1], -100.0f);
    // The tip is free: no moment left there.
    EXPECT_NEAR(r.udtOutResults.rBendingMoment[15], 0.0, 1e-3);
}

TEST_F(DefaultShaft, FreeHeadUnderMomentCarriesItAtTheHead)
{
    EXPECT_NEAR(SolveWith(0, 0, 50).udtOutResults.rBendingMoment[1], -50.0, 1e-3);
}

TEST_F(DefaultShaft, FixedRotationDiscardsTheHeadMoment)
{
    const FlexResults r = SolveWith(1, 100, 0);
    EXPECT_EQ(r.rDisplacementVector[1], 0.0f);
    EXPECT_GT(std::fabs(r.udtOutResults.rBendingMoment[1]), 1.0f);
    EXPECT_EQ(SolveWith(1, 100, 50), r);
}

TEST_F(DefaultShaft, FixedTranslationDiscardsTheHeadForce)
{
    const FlexResults r = SolveWith(2, 100, 0);
    for (int32_t dof = 1; dof <= 2 * r.iNumNodes; ++dof) {
        EXPECT_EQ(r.rDisplacementVector[dof], 0.0f) << dof;
    }
    for (int32_t node = 1; node <= r.iNumNodes; ++node) {
        EXPECT_EQ(r.udtOutResults.rBendingMoment[node], 0.0f) << node;
    }
    for (int32_t e = 1; e <= r.iNumElements; ++e) {
        EXPECT_EQ(r.udtOutResults.rElementShearForce[e], 0.0f) << e;
    }
}

TEST_F(DefaultShaft, AxialForceAndRepeatedCallsChangeNothing)
{
    ShaftInput in;
    clsStiffness shaft = MakeShaft(in);
    ASSERT_EQ(shaft.ComputeLateralDeflections(), 0);
    const FlexResults first = Solve(shaft, 100, 20);
    shaft.SetElemAxialForce(5000);
    EXPECT_EQ(Solve(shaft, 100, 20), first);
}

TEST_F(DefaultShaft, OneModelSolvesLoadCasesAndRestraintsInAnyOrder)
{
    // The band is factorised once per head restraint and reused: every load
    // case must still give what a freshly built model gives.
    struct LoadCase {
        int16_t supportCondition;
        double lateralForce;
        double moment;
    };
    const std::vector<LoadCase> sequence{{0, 100, 0}, {1, 100, 0}, {0, -40, 25}, {2, 100, 0}, {1, 60, 10}, {0, 100, 0}};
    ShaftInput in;
    clsStiffness shared = MakeShaft(in);
    ASSERT_EQ(shared.ComputeLateralDeflections(), 0);
    for (const LoadCase& c : sequence) {
        shared.SetSupportCondition(c.supportCondition);
        in.supportCondition = c.supportCondition;
        EXPECT_EQ(Solve(shared, c.lateralForce, c.moment), BuildAndSolve(in, c.lateralForce, c.moment))
            << c.supportCondition << " " << c.lateralForce << " " << c.moment;
    }
}

TEST_F(DefaultShaft, ARecordKeptFromBeforeEndsAsAFreshOne)
{
    // A load case writes into the caller's record in place and leaves alone
    // what already holds its values: whatever the record held before (another
    // model's solution with as many elements, or fields changed since), it
    // must end bit for bit as a fresh record would.
    ShaftInput in;
    clsStiffness shaft = MakeShaft(in);
    ASSERT_EQ(shaft.ComputeLateralDeflections(), 0);
    FlexResults kept = BuildAndSolve(LongFlexibleShaft(), 100, 0);
    ASSERT_EQ(kept.iNumElements, 14);
    shaft.SetElemLateralForce(100);
    ASSERT_EQ(shaft.CompleteFlexAnalysis(kept), 0);
    EXPECT_EQ(kept, Solve(shaft, 100, 0));

    kept.udtElement[3].rMemberStiffnessMatrix(2, 2) = 1.0f;
    kept.udtElement[1].rMemberStiffnessMatrix(0, 0) = -0.0f;  // equal to 0 but not the same bits
    kept.udtElement[4].rLength = 0.0f;
    kept.udtElement[5].rSoilStiffnessMatrix.Redim(2, 2);
    kept.udtElement[0].rShearAtNode1 = 2.0f;  // record 0 belongs to no element
    kept.udtNode[2].rDepth = 9.0f;
    kept.udtOutResults.rNodeShearForce.Redim(0, 2);
    shaft.SetElemLateralForce(-40);
    ASSERT_EQ(shaft.CompleteFlexAnalysis(kept), 0);
    EXPECT_EQ(kept, Solve(shaft, -40, 0));
    EXPECT_FALSE(std::signbit(kept.udtElement[1].rMemberStiffnessMatrix(0, 0)));
}

TEST_F(DefaultShaft, RebuildingTheModelDropsTheOldFactor)
{
    ShaftInput soft;
    clsStiffness shaft = MakeShaft(soft);
    ASSERT_EQ(shaft.ComputeLateralDeflections(), 0);
    Solve(shaft, 100, 0);
    int16_t iErr = 0;
    shaft.SetGetSubgradeModulus(iErr, Layers({80000}));
    ASSERT_EQ(shaft.ComputeLateralDeflections(), 0);
    ShaftInput stiff;
    stiff.moduli = {80000};
    EXPECT_EQ(Solve(shaft, 100, 0), BuildAndSolve(stiff, 100, 0));
}

TEST_F(DefaultShaft, AModelRebuiltWithAsManyElementsKeepsNothingOfTheOldOne)
{
    // The element records of a model of the same size are rewritten in
    // place: every field a model sets must come from the new one.
    clsStiffness shaft = MakeShaft(LongFlexibleShaft());
    ASSERT_EQ(shaft.ComputeLateralDeflections(), 0);
    Solve(shaft, 100, 0);
    ShaftInput other = RigidShortShaft();
    other.diameter = 2;
    other.moduli = {40000};
    SetInputs(shaft, other);
    ASSERT_EQ(shaft.ComputeLateralDeflections(), 0);
    const FlexResults rebuilt = Solve(shaft, 100, 0);
    ASSERT_EQ(rebuilt.iNumElements, 14);
    EXPECT_EQ(rebuilt, BuildAndSolve(other, 100, 0));
}

TEST_F(DefaultShaft, ShearIsKeptAtTheTipNodeOnly)
{
    const FlexResults r = SolveWith(0, 100, 0);
    for (int32_t node = 1; node < r.iNumNodes; ++node) {
        EXPECT_EQ(r.udtNode[node].rShearForce, 0.0f) << node;
        EXPECT_EQ(r.udtNode[node].rSoilPressure, 0.0f) << node;
    }
    EXPECT_EQ(r.udtNode[15].rShearForce, r.udtOutResults.rElementShearForce[14]);
    EXPECT_FALSE(r.udtOutResults.rNodeShearForce.IsAllocated());
    EXPECT_EQ(r.udtElement[1].rMemberStiffnessMatrix.UBound(1), 4);
}

TEST(Analysis, NeglectedZoneHasNoSoilSupport)
{
    // The element between the last node above the zone and the first node in
    // soil lies wholly in the neglected zone: it must not lend the node above a
    // spring, nor the node below more than the soil beneath it gives.
    ShaftInput in;
    in.totalLength = 12;
    in.erosiveZoneDepth = 2;
    const FlexResults r = BuildAndSolve(in, 100, 0);
    const int32_t aboveZone = 2;  // nodes at 0, 1, then 2 where the soil starts
    ASSERT_FLOAT_EQ(r.udtNode[aboveZone].rDepth, 1.0f);
    for (int32_t node = 1; node <= aboveZone; ++node) {
        EXPECT_EQ(r.udtNode[node].rSoilSubgradeModulus, 0.0f) << node;
        EXPECT_EQ(r.udtNode[node].rNodeSpringConstant, 0.0f) << node;
        EXPECT_EQ(r.rSpringForceVector[node], 0.0f) << node;
        EXPECT_EQ(r.udtOutResults.rSoilPressure[node], 0.0f) << node;
    }
    // (2 * 20000 + 20000) * 1 * 0.3125 / 6, as at the top of a shaft without the zone
    EXPECT_FLOAT_EQ(r.udtNode[aboveZone + 1].rNodeSpringConstant, 3125.0f);
    EXPECT_NE(r.udtOutResults.rSoilPressure[aboveZone + 1], 0.0f);
}

TEST(Analysis, WithoutAnyModelTheResultsAreUntouched)
{
    FlexResults results;
    results.iNumNodes = 7;
    const FlexResults before = results;

    clsStiffness fresh;
    EXPECT_EQ(fresh.CompleteFlexAnalysis(results), 3010);
    EXPECT_EQ(results, before);

    // A model whose building failed is not solved either.
    ShaftInput in;
    clsStiffness failed = MakeShaft(in);
    failed.SetUseSubgradeModEquation(-1);
    EXPECT_EQ(failed.ComputeLateralDeflections(), 3025);
    EXPECT_EQ(failed.CompleteFlexAnalysis(results), 3010);
    EXPECT_EQ(results, before);
}

TEST(Analysis, ValuesBeyondSinglePrecisionFailTheirStep)
{
    struct Case {
        double elasticModulus;
        double lateralForce;
        int16_t status;
    };
    const std::vector<Case> cases{
        {3e38, 100, 3008},     // 4EI/L of the first element
        {2.5e7, 1e39, 3010},   // the head force itself
    };
    for (const Case& c : cases) {
        ShaftInput in;
        in.elasticModulus = c.elasticModulus;
        in.momentOfInertia = 1;
        in.layerInertias = {1};
        clsStiffness shaft = MakeShaft(in);
        ASSERT_EQ(shaft.ComputeLateralDeflections(), 0);
        FlexResults results;
        shaft.SetElemLateralForce(c.lateralForce);
        EXPECT_EQ(shaft.CompleteFlexAnalysis(results), c.status) << c.elasticModulus;
        // Again: a model that failed part way must not be solved half built.
        EXPECT_EQ(shaft.CompleteFlexAnalysis(results), c.status) << c.elasticModulus;
        EXPECT_EQ(results, FlexResults{});
    }
}

TEST(Analysis, ShaftWithoutSoilSupportHasNoSolution)
{
    for (int16_t supportCondition : {0, 1}) {
        ShaftInput in;
        in.moduli = {0};
        in.supportCondition = supportCondition;
        clsStiffness shaft = MakeShaft(in);
        ASSERT_EQ(shaft.ComputeLateralDeflections(), 0);
        FlexResults results;
        shaft.SetElemLateralForce(100);
        EXPECT_EQ(shaft.CompleteFlexAnalysis(results), 3011) << supportCondition;
        EXPECT_EQ(results, FlexResults{});
    }
}

}  // namespace
}  // namespace fundara::testing
