#include "RunTestSupport.h"

#include "run/DesignRun.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace fundara::testing {
namespace {

// What the result stores leave for the conversions: the design copies and
// the station arrays of every combination, in both lists.
void SizeStoredResults(ProjectState& project)
{
    const auto stations = [](auto& combination) {
        for (BoundedArray<float>* a : {&combination.rMomentsX, &combination.rMomentsZ, &combination.rLocMomentsX,
                                       &combination.rLocMomentsZ})
            a->Redim(kLastMomentStation);
    };
    for (ShaftListRecord* list : {&project.udtShafts, &project.udtShaftsSI}) {
        ShaftRecord& d = list->udtShaft[project.iCurrentShaft];
        d.udtDesAllLoadCombs.Redim(d.iNumAllLoadComb);
        d.udtDesUltLoadCombs.Redim(d.iNumUltLoadComb);
        for (int32_t i = 1; i <= d.iNumAllLoadComb; ++i) stations(d.udtAllLoadCombs[i]);
        for (int32_t i = 1; i <= d.iNumUltLoadComb; ++i) {
            stations(d.udtUltLoadCombs[i]);
            stations(d.udtDesUltLoadCombs[i]);
        }
    }
}

class DesignRun : public RunFixture {
protected:
    // Runs with recording steps in place of those built apart from the chain.
    void Run()
    {
        DesignRunContext run = Context();
        run.steps.computeAxialCapacity = [this](DesignRunContext&) {
            steps.push_back("axial capacity");
            return int16_t{0};
        };
        run.steps.storeAllowableResults = [this](DesignRunContext&, const DrilledShaftResults& results) {
            steps.push_back("store allowable " + std::to_string(results.udtAllLoadCombOut.UBound()));
            SizeStoredResults(project);
            return allowableStore ? allowableStore() : int16_t{0};
        };
        run.steps.storeUltimateResults = [this](DesignRunContext&, const DrilledShaftResults& results) {
            steps.push_back("store ultimate " + std::to_string(results.udtDesUltLoadCombOut.UBound()));
            return int16_t{0};
        };
        if (axialFails) {
            run.steps.computeAxialCapacity = [](DesignRunContext&) -> int16_t {
                throw std::out_of_range("layer list");
            };
        }
        RunDesign(run);
    }

    // The shell calls of a run that completed.
    const std::vector<std::string> kCompleteTree{"status bar", "mark results 2", "find Results", "image 7 5",
                                                 "input check"};

    std::vector<std::string> steps;
    std::function<int16_t()> allowableStore;
    bool axialFails = false;
};

TEST_F(DesignRun, CompletesTheChainAndMarksTheResults)
{
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(steps, (std::vector<std::string>{"axial capacity", "store allowable 1", "store ultimate 1"}));
    EXPECT_EQ(shell.calls, kCompleteTree);
    EXPECT_EQ(shell.flags.bDesignRunDone, -1);
    EXPECT_FLOAT_EQ(DesignSI().rShaftDia, 1);
}

// The same physical design entered in each unit system runs through the whole
// built chain with the program's own steps and gives the same results.
TEST_F(DesignRun, StoresTheSameResultsInEveryUnitSystem)
{
    float referenceMoment = 0;
    float referenceFEMoment = 0;
    for (UnitSystem units : {UnitSystem::SI, UnitSystem::English, UnitSystem::Metric}) {
        SCOPED_TRACE(units);
        StartProject(SmallDesign(units));
        DesignRunContext run = Context();
        RunDesign(run);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        EXPECT_EQ(shell.calls, kCompleteTree);
        EXPECT_EQ(shell.flags.bDesignRunDone, -1);

        const UnfactoredCombRecord& si = DesignSI().udtAllLoadCombs[1];
        if (units == UnitSystem::SI) referenceMoment = si.rMaxMomentZ;
        EXPECT_GT(si.rMaxMomentZ, 20);  // the wind's head moment and its shear's
        EXPECT_NEAR(si.rMaxMomentZ, referenceMoment, 1e-4 * referenceMoment);
        EXPECT_NEAR(Design().udtAllLoadCombs[1].rMaxMomentZ, Entered(referenceMoment, kMoment, units),
                    1e-4 * std::fabs(Entered(referenceMoment, kMoment, units)));
        EXPECT_EQ(DesignSI().udtDesUltLoadCombs.UBound(), 1);
        EXPECT_GT(DesignSI().rRebarCageLength, 0);
        EXPECT_LE(DesignSI().rRebarCageLength, DesignSI().rTotalLength);

        // The finite-element design moment of the factored combination, in kN·m.
        const float feMoment = run.State().feMoments.rFEDesignMoment[1];
        if (units == UnitSystem::SI) referenceFEMoment = feMoment;
        EXPECT_GT(feMoment, 20);
        EXPECT_NEAR(feMoment, referenceFEMoment, 1e-4 * referenceFEMoment);
        // Both bases get a bar design (English and metric bar tables differ, so only its presence is compared).
        for (const DesignResultRecord* basis : {&project.udtRigidDesign, &project.udtFEDesign}) {
            ASSERT_GE(basis->iNumOptions, 1);
            EXPECT_GT(basis->udtOptions[1].iNumLongBars, 0);
            EXPECT_GT(basis->udtOptions[1].iNumTies, 0);
            EXPECT_GT(basis->udtOptions[1].rTieSpacing, 0);
        }
    }
}

// The design in use takes the selected alternative with its laid-out ties;
// run again, a design the engineer put in use keeps its bars and cage, and
// its ties are the program's laid out along that cage unless the engineer
// set them.
TEST_F(DesignRun, TheDesignInUseTakesTheProgramTiesUnlessTheEngineerSetThem)
{
    StartProject(SmallDesign(UnitSystem::SI));
    DesignRunContext first = Context();
    RunDesign(first);
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{});
    const auto selected = [](const DesignResultRecord& basis) { return basis.udtOptions[basis.iSelectedOption + 1]; };
    const RebarDesignRecord program = selected(project.udtRigidDesign);
    EXPECT_EQ(project.udtRigidDesign.udtActualDesign, program);
    EXPECT_EQ(program.iNumTies, program.iRemainTieNo + program.iUpperTieNo + program.iLowerTieNo);

    RebarDesignRecord& rigid = project.udtRigidDesign.udtActualDesign;
    rigid.rCageLength += 1;  // m: the engineer's longer cage
    rigid.iNumTies = 3;
    // A tie of another size, which the program ties replace: the bars are
    // checked inside the tie they keep.
    const BoundedArray<RebarData>& bars = project.udtRebarTables.udtMetBars;
    rigid.udtTieBar = bars[bars.UBound()];
    ASSERT_NE(rigid.udtTieBar.iSize, program.udtTieBar.iSize);
    RebarDesignRecord& fe = project.udtFEDesign.udtActualDesign;
    fe.iNumTies = 5;
    fe.bTiesUserSet = -1;
    const RebarDesignRecord engineers = fe;
    DesignRunContext second = Context();
    RunDesign(second);
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(project.udtFEDesign.udtActualDesign, engineers);
    EXPECT_EQ(rigid.rCageLength, program.rCageLength + 1);
    EXPECT_EQ(rigid.udtTieBar, program.udtTieBar);
    EXPECT_EQ(rigid.udtUltCapacity, selected(project.udtRigidDesign).udtUltCapacity);
    EXPECT_EQ(rigid.rTieSpacing, program.rTieSpacing);
    EXPECT_EQ(rigid.iUpperTieNo, program.iUpperTieNo);
    EXPECT_EQ(rigid.iNumTies, rigid.iRemainTieNo + rigid.iUpperTieNo + rigid.iLowerTieNo);
    // The remaining ties are the most that fit in the cage (mm) below the
    // closer zone and the 150 mm end allowance.
    const double room = rigid.rCageLength * 1000.0 - rigid.iUpperTieNo * double(rigid.rUpperTieSpacing) - 150;
    ASSERT_GT(rigid.rTieSpacing, 0);
    EXPECT_LE((rigid.iRemainTieNo - 1) * double(rigid.rTieSpacing), room);
    EXPECT_GT(rigid.iRemainTieNo * double(rigid.rTieSpacing), room);
    EXPECT_GT(rigid.iRemainTieNo, program.iRemainTieNo);
}

// A shear beyond what the soil can resist: the analyses report it, one box
// per code in the order the analyses stored them, and the chain goes on.
TEST_F(DesignRun, ShowsTheAnalysisCodesAndGoesOn)
{
    Design().udtLoads[2].rShearX = 1e5f;
    DesignRunContext run = Context();
    RunDesign(run);
    const std::vector<std::string> texts = MessageTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("The applied shear for one or more unfactored load combinations", 0), 0u);
    EXPECT_EQ(texts[1].rfind("The applied shear for one or more factored load combinations", 0), 0u);
    EXPECT_EQ(shell.flags.bDesignRunDone, -1);
}

TEST_F(DesignRun, WithoutADesignThereIsOnlyItsMessage)
{
    project.iNumDesigns = 0;
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There is no drilled shaft data entered for design."});
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_TRUE(steps.empty());
}

struct Refusal {
    const char* name;
    std::function<void(ShaftRecord&)> change;
    std::vector<std::string> messages;
};

class RunRefusals : public DesignRun, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RunRefusals, EndTheRunWithTheirOwnMessage)
{
    shell.flags.bDesignRunDone = -1;  // results of an earlier run stay current
    GetParam().change(Design());
    Run();
    EXPECT_EQ(MessageTexts(), GetParam().messages);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(shell.calls, std::vector<std::string>{"status bar"});
    EXPECT_EQ(shell.flags.bDesignRunDone, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, RunRefusals,
    ::testing::Values(
        Refusal{"Geometry",
                [](ShaftRecord& d) {
                    d.rShaftDia = 0;
                    d.rDepthBelowWeatheringZone = 0;
                },
                {"Please enter a non-zero shaft diameter in the Shaft/Bell Geometry dialog."}},
        Refusal{"Loads", [](ShaftRecord& d) { d.udtAllLoadCombs[1].rAllFactors = BoundedArray<float>(2); },
                {"Please enter a load combination factor that results in at least\n"
                 "one non-zero load for unfactored load combination 1\n"
                 "in the Unfactored Load Combinations dialog."}},
        Refusal{"SoilDepth", [](ShaftRecord& d) { d.udtSoil.udtSoilProfile[1].rDepth = 9.99f; },
                {"The shaft length below grade is greater than the soil profile depth.\n"
                 "Please review/change the depths of the soil layers in the Soil Profile dialog."}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(DesignRun, AProfileExactlyAsDeepAsTheShaftIsAccepted)
{
    Design().udtSoil.udtSoilProfile[1].rDepth = 10;
    Run();
    EXPECT_EQ(shell.flags.bDesignRunDone, -1);
}

// 30 layers of 10 ft under a 300 ft shaft (91.44 m in 3.048 m layers): their
// single-precision sum falls a few units in the last place short of the
// length, in the entered units or in the SI working copy; the profile is as
// deep as the shaft and the whole run completes in every unit system.
TEST_F(DesignRun, ThirtyLayersAsDeepAsTheShaftRunInEveryUnitSystem)
{
    for (UnitSystem units : {UnitSystem::English, UnitSystem::Metric, UnitSystem::SI}) {
        SCOPED_TRACE(units);
        const bool feet = units == UnitSystem::English;
        ShaftRecord design = SmallDesign(units);
        design.rShaftDia = feet ? 6.0f : 1.8288f;
        design.rWeatheringZone = 0;
        design.rDepthBelowWeatheringZone = design.rLenShaft = design.rTotalLength = feet ? 300.0f : 91.44f;
        design.rDepthOfWaterTable = feet ? 400.0f : 121.92f;
        SoilProfileRecord& soil = design.udtSoil;
        const SoilLayerRecord layer = soil.udtSoilProfile[1];
        soil.iNumLayers = 30;
        soil.udtSoilProfile.Redim(30);
        soil.udtLayerRect.Redim(30);
        for (int16_t i = 1; i <= 30; ++i) {
            soil.udtSoilProfile[i] = layer;
            soil.udtSoilProfile[i].rDepth = feet ? 10.0f : 3.048f;
        }
        StartProject(design);
        DesignRunContext run = Context();
        RunDesign(run);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        EXPECT_EQ(shell.flags.bDesignRunDone, -1);
    }
}

class SandQuestion : public DesignRun {
protected:
    // A bell 2 m high on the 10 m shaft: its top at 8 m, in the second layer.
    void SetUp() override
    {
        DesignRun::SetUp();
        ShaftRecord& d = Design();
        d.rBellDia = 2;
        d.rLenBell = 2;
        d.udtSoil.iNumLayers = 2;
        d.udtSoil.udtSoilProfile.RedimPreserve(2);
        d.udtSoil.udtSoilProfile[1].rDepth = 6;
        d.udtSoil.udtSoilProfile[2] = d.udtSoil.udtSoilProfile[1];
        d.udtSoil.udtSoilProfile[2].sName = "Sand";
        UseDesign(d);
    }
    static constexpr const char* kQuestion =
        "The base of the drilled shaft is in a sand layer.\nDo you want to continue with the analysis?";
};

TEST_F(SandQuestion, NoEndsTheRunAndItIsAskedAgainUntilYes)
{
    messages.QueueAnswer(MessageAnswer::No);
    Run();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kQuestion);
    EXPECT_EQ(messages.Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.Messages()[0].title, "Warning");
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(shell.flags.bBaseInSandAnswered, 0);

    messages.QueueAnswer(MessageAnswer::Yes);
    Run();
    EXPECT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(shell.flags.bBaseInSandAnswered, -1);
    EXPECT_EQ(shell.flags.bDesignRunDone, -1);

    Run();
    EXPECT_EQ(messages.Messages().size(), 2u);  // not asked again in this project
}

TEST_F(SandQuestion, IsNotAskedForOtherSoilOrWithoutABell)
{
    Design().udtSoil.udtSoilProfile[2].sName = "sand";
    Run();
    Design().udtSoil.udtSoilProfile[2].sName = "Sand";
    Design().rBellDia = 0;
    Run();
    project.iShaftType = 2;  // steel caisson
    project.rCaissonThickness = 12.5f;
    Design().rBellDia = 2;
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

class TipCohesion : public DesignRun {
protected:
    void SetUp() override
    {
        DesignRun::SetUp();
        project.udtAxial.udtAxialParams.iAxialCapMethod = 1;
        project.udtAxial.iTipLayer = 1;
        project.udtAxial.udtAxialParams.rTipCohesion = 50;
    }
    static constexpr const char* kWarning =
        "The shaft tip cohesion is not equal to the cohesion \nin the soil layer at the base of the shaft.";
};

TEST_F(TipCohesion, IsWarnedOfOncePerProjectAndTheRunGoesOn)
{
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});

    project.udtAxial.udtAxialParams.rTipCohesion = 60;
    Run();
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kWarning});
    EXPECT_EQ(shell.flags.iTipCohesionWarnings, 1);
    EXPECT_EQ(shell.flags.bDesignRunDone, -1);
}

TEST_F(TipCohesion, ATipLayerTheProfileHasLostCountsAsDiffering)
{
    project.udtAxial.iTipLayer = 4;
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kWarning});
}

TEST_F(TipCohesion, IsNotCheckedForDirectValues)
{
    project.udtAxial.udtAxialParams.iAxialCapMethod = 0;
    project.udtAxial.udtAxialParams.rTipCohesion = 60;
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// The run's own axial capacity by the FHWA method.
class FHWARun : public RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        project.bUseFHWAMethod = -1;
        project.udtAxial.udtAxialParams.iAxialCapMethod = 0;
    }
    void Run()
    {
        DesignRunContext run = Context();
        RunDesign(run);
    }
};

// A sand layer without a blow count: the method cannot run, the run ends as
// failed with the layer named, and the results of the run before are no
// longer flagged as current.
TEST_F(FHWARun, ALayerWithoutABlowCountEndsTheRunAsFailed)
{
    Design().udtSoil.udtSoilProfile[1].sName = "Sand";
    project.udtBlowCounts = {};
    shell.flags.bDesignRunDone = -1;
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                  "There was an error calculating axial capacity using FHWA Method.\nLayer 1 (Sand) "
                                  "has no SPT blow count: the method needs one for every cohesionless layer."});
    EXPECT_EQ(shell.calls, std::vector<std::string>{"status bar"});
    EXPECT_EQ(shell.flags.bDesignRunDone, 0);
}

// A clay base and no tip cohesion: the method gives no end bearing, which the
// user is told once per project; the run completes.
TEST_F(FHWARun, AClayBaseWithoutTipCohesionIsWarnedOfOnce)
{
    project.udtAxial.udtAxialParams.rTipCohesion = 0;
    Run();
    Run();
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"The shaft tip cohesion is 0 in the cohesive soil layer at the base of the "
                                       "shaft:\nthe FHWA Method gives the shaft no end bearing."});
    EXPECT_EQ(project.udtAxial.udtAxialParams.rEndBearing, 0);
    EXPECT_EQ(shell.flags.bDesignRunDone, -1);
}

TEST_F(FHWARun, AClayBaseWithTipCohesionIsNotWarnedOf)
{
    project.udtAxial.udtAxialParams.rTipCohesion = Design().udtSoil.udtSoilProfile[1].rCohesion;
    project.udtAxial.udtAxialParams.rPercEndBearing = 100;
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    EXPECT_GT(project.udtAxial.udtAxialParams.rEndBearing, 0);
}

TEST_F(DesignRun, AFailingResultStoreShowsItsCodeAndFlagsNothing)
{
    shell.flags.bDesignRunDone = -1;
    allowableStore = [] { return int16_t{-1001}; };
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There was an error populating the results."});
    EXPECT_EQ(steps, (std::vector<std::string>{"axial capacity", "store allowable 1"}));
    EXPECT_EQ(shell.calls, std::vector<std::string>{"status bar"});
    // The stores have begun to overwrite the earlier results.
    EXPECT_EQ(shell.flags.bDesignRunDone, 0);
}

TEST_F(DesignRun, AnUnexpectedFailureEndsTheRunWithItsMessage)
{
    axialFails = true;
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There was an unknown error running the design.\n"
                                                        "Error - 5 layer list"});
    EXPECT_EQ(shell.calls, std::vector<std::string>{"status bar"});
    EXPECT_EQ(shell.flags.bDesignRunDone, 0);
}

TEST_F(DesignRun, ADesignThatCannotBeConvertedToSIIsReported)
{
    Design().udtDesignParams.iInpUnits = 7;
    Run();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There was an error converting the design into SI units.\n"
                                                        "Error - 5 Invalid procedure call or argument"});
    EXPECT_EQ(steps, std::vector<std::string>{"axial capacity"});
}

TEST_F(DesignRun, ResultsThatCannotBeConvertedAreNeitherKeptNorFlagged)
{
    Design().udtDesignParams.iOutUnits = UnitSystem::Metric;
    Design().udtAllLoadCombs[1].rMaxMomentX = 123;
    // A moment no kilogram-force metre value can hold.
    allowableStore = [this] {
        DesignSI().udtAllLoadCombs[1].rMaxMomentX = 3e38f;
        return int16_t{0};
    };
    Run();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(MessageTexts()[0].rfind("There was an error converting the results into the output units.\nError - 6", 0),
              0u);
    EXPECT_FLOAT_EQ(Design().udtAllLoadCombs[1].rMaxMomentX, 123);
    // The results in SI, lent to the conversion, are handed back.
    EXPECT_EQ(DesignSI().udtAllLoadCombs[1].rMaxMomentX, 3e38f);
    for (const BoundedArray<FlexResults>* si : {&project.udtAllFlexResultsXSI, &project.udtUltFlexResultsZSI}) {
        ASSERT_TRUE(si->Contains(1));
        EXPECT_GT((*si)[1].iNumNodes, 0);
    }
    EXPECT_EQ(shell.calls, std::vector<std::string>{"status bar"});
    EXPECT_EQ(shell.flags.bDesignRunDone, 0);
}

}  // namespace
}  // namespace fundara::testing
