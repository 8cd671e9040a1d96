// The one verdict on a combination's strength, the one list of the checks of
// the unfactored combinations, and the rigid failures kept with the results.

#include "model/CombinationAdequacy.h"
#include "model/DesignFailures.h"
#include "model/RigidShearFailureText.h"
#include "model/UnitConversion.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

// Factored loads that cancel leave a remainder of either sign: beside a
// moment it is no load, and the combination is judged on φMn against M (the
// shaft without a bell under 0.9 D + 1.6 W: 1044.37 against 616.33 kN·m).
TEST(StrengthReachesLoads, AnAxialRemainderBesideAMomentIsJudgedInBending)
{
    struct Case {
        const char* name;
        CombinationStrength loads;
        double negligible;
        bool adequate;
    };
    const Case cases[] = {
        {"remainder in compression", {2e-6F, 1e-9F, 616.33F, 1044.37F}, 0.02, true},
        {"remainder in tension", {-2e-6F, 3e-9F, 616.33F, 1044.37F}, 0.02, true},
        {"remainder, moment short", {-2e-6F, 3e-9F, 616.33F, 600}, 0.02, false},
        {"a load above the threshold is a load", {-0.05F, -0.01F, 616.33F, 1044.37F}, 0.02, false},
        {"a remainder without a moment is a load", {-2e-6F, -1e-6F, 0, 0}, 0.02, false},
        {"no threshold: the ratio decides", {-2e-6F, 3e-9F, 616.33F, 1044.37F}, 0, false},
        {"ratios of exactly 1", {100, 100, 50, 50}, 0, true},
        {"nothing applied", {0, 0, 0, 0}, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(StrengthReachesLoads(c.loads, c.negligible), c.adequate) << c.name;
}

// The threshold the capacity pages take from a stored design is the run's:
// 1e-6 of the squash load, here in kips of a 36 in shaft with 1 % of steel,
// f'c 4000 psi and fy 60 ksi: 0.85 × 27579 × 0.65013 + 413685 × 0.0065670
// = 17957.3 kN = 4037.0 kips.
TEST(NegligibleAxialLoadOf, OneMillionthOfTheSquashLoadInOutputUnits)
{
    ProjectState project;
    project.iCurrentShaft = 1;
    project.udtShafts.udtShaft.Redim(0, 1);
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.rShaftDia = 3;  // ft
    design.udtDesignParams.iInpUnits = English;
    design.udtDesignParams.iOutUnits = English;
    design.udtDesignParams.rConcStrength = 4000;      // psi
    design.udtDesignParams.rRebarYieldStrength = 60;  // ksi
    RebarDesignRecord inUse;
    inUse.rReinfRatio = 0.01F;
    EXPECT_NEAR(NegligibleAxialLoadOf(project, inUse), 4.037e-3, 1e-6);
    design.udtDesignParams.iOutUnits = SI;
    EXPECT_NEAR(NegligibleAxialLoadOf(project, inUse), 1.79573e-2, 1e-6);
}

// A combination the run has checked: stability 3 against 2, 100 of 500, no
// uplift against a pull-out of 200, end bearing counted.
struct Combination {
    UnfactoredCombRecord stored;
    UnfactoredCombRecord resultant;
    AxialCapacityRecord axialOut;
    AxialParamRecord axial;
    DesignParameterRecord parameters;

    Combination()
    {
        resultant.rFSOverturningZ = 3;
        resultant.rAxialload = 100;
        parameters.rFSOverturning = 2;
        parameters.rFSUplift = 3;
        axialOut.rTotalAxialCapacity = 500;
        axialOut.rPullOutCapacity = 200;
        axial.iAxialCapMethod = 1;
        axial.bConsiderEndBearing = -1;
        stored.rAllSoilPressure = 10;
    }

    std::vector<AxialCheckFailure> Failures(BearingDirection direction = BearingDirection::X) const
    {
        return AxialCheckFailures(4, stored, resultant, direction, axialOut, axial, parameters);
    }
};

// Each check alone: its remark, and the sentence every view and report gives.
TEST(AxialCheckFailures, EachCheckSaysWhichAndByHowMuch)
{
    struct Case {
        const char* name;
        void (*change)(Combination&);
        const char* remark;
        const char* line;
    };
    const Case cases[] = {
        {"stability ratio", [](Combination& c) { c.resultant.rFSOverturningZ = 1.5F; }, "SR < All",
         "The stability ratio is below the required factor of safety against overturning in unfactored load "
         "combination 4 (1.50 against 2.00)."},
        {"base pressure",
         [](Combination& c) {
             c.stored.bBearingExceededX = -1;
             c.stored.rMaxSoilPressureX = 12.5F;
         },
         "Bearing Exc.",
         "The base bearing pressure exceeds the allowable soil pressure in unfactored load combination 4 (12.50 "
         "against 10.00 kPa)."},
        {"axial capacity", [](Combination& c) { c.resultant.rAxialload = 612.25F; }, "Axial Capa Exc.",
         "The axial load exceeds the allowable axial capacity in unfactored load combination 4 (612.25 against "
         "500.00 kN)."},
        {"pull-out capacity",
         [](Combination& c) {
             c.axialOut.rPullOutCapacity = 0;
             c.stored.rNetUplift = -40;
         },
         "Pull-Out Exc.",
         "The net uplift exceeds the pull-out capacity in unfactored load combination 4 (40.00 against 0.00 kN)."},
        {"uplift factor of safety", [](Combination& c) { c.stored.rNetUplift = -80; }, "SF Uplift < All",
         "The pull-out capacity over the net uplift is below the required factor of safety against uplift in "
         "unfactored load combination 4 (2.50 against 3.00)."},
    };
    for (const Case& c : cases) {
        Combination combination;
        c.change(combination);
        const std::vector<AxialCheckFailure> failures = combination.Failures();
        ASSERT_EQ(failures.size(), 1U) << c.name;
        EXPECT_EQ(AxialCheckRemark(failures), c.remark) << c.name;
        EXPECT_EQ(AxialFailureLines(failures, SI), std::vector<std::string>{c.line}) << c.name;
    }
}

TEST(AxialCheckFailures, LimitsPassAndAnUncheckedCombinationFailsNothing)
{
    Combination atLimits;
    atLimits.resultant.rFSOverturningZ = 2;
    atLimits.resultant.rAxialload = 500;
    atLimits.stored.rNetUplift = -200.0F / 3;
    atLimits.axialOut.rPullOutCapacity = 200;
    atLimits.parameters.rFSUplift = 200 / (200.0F / 3);
    EXPECT_TRUE(atLimits.Failures().empty());

    Combination bearingInZ;
    bearingInZ.stored.bBearingExceededZ = -1;
    EXPECT_TRUE(bearingInZ.Failures(BearingDirection::X).empty());
    EXPECT_EQ(bearingInZ.Failures(BearingDirection::Z).size(), 1U);
    bearingInZ.axial.bConsiderEndBearing = 0;  // the pressure carries nothing
    EXPECT_TRUE(bearingInZ.Failures(BearingDirection::Z).empty());

    Combination unchecked;
    unchecked.resultant = UnfactoredCombRecord{};
    unchecked.resultant.rAxialload = 900;
    EXPECT_TRUE(unchecked.Failures().empty());
}

TEST(AxialFailureLines, OneSentenceACheckNamingEveryCombination)
{
    const std::vector<AxialCheckFailure> failures = {
        {2, AxialCheck::StabilityRatio, 5.95F, 8}, {2, AxialCheck::AxialCapacity, 120, 100},
        {3, AxialCheck::StabilityRatio, 6.1F, 8},  {5, AxialCheck::StabilityRatio, 7.999F, 8}};
    EXPECT_EQ(AxialFailureLines(failures, English),
              (std::vector<std::string>{
                  "The stability ratio is below the required factor of safety against overturning in unfactored "
                  "load combinations 2 (5.95 against 8.00), 3 (6.10 against 8.00) and 5 (7.999 against 8.00).",
                  "The axial load exceeds the allowable axial capacity in unfactored load combination 2 (120.00 "
                  "against 100.00 kips)."}));
}

// The list rides with the rigid design's results (a record the file keeps),
// for the current design's factored combinations only.
TEST(RigidShearFailures, KeptWithTheRigidResults)
{
    ProjectState project;
    project.iCurrentShaft = 1;
    project.udtShafts.udtShaft.Redim(0, 1);
    project.udtShafts.udtShaft[1].iNumUltLoadComb = 5;
    EXPECT_TRUE(RigidShearFailures(project).empty());

    SetRigidShearFailures(project, {3, 4});
    EXPECT_EQ(RigidShearFailures(project), (std::vector<int16_t>{3, 4}));
    EXPECT_EQ(project.udtRigidDesign.udtDesign3.iNumUltChecks, 5);

    project.udtShafts.udtShaft[1].iNumUltLoadComb = 6;  // combinations edited since the run
    EXPECT_TRUE(RigidShearFailures(project).empty());

    project.udtShafts.udtShaft[1].iNumUltLoadComb = 5;
    SetRigidShearFailures(project, {});
    EXPECT_TRUE(RigidShearFailures(project).empty());
    EXPECT_EQ(project.udtRigidDesign.udtDesign3, RebarDesignRecord{});
}

}  // namespace
}  // namespace fundara
