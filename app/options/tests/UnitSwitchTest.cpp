#include "options/UnitSwitch.h"

#include "RunTestSupport.h"

#include "run/DesignRun.h"

#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace fundara::options {
namespace {

using fundara::testing::SmallDesign;

// A project whose one design is the run's small shaft, with everything else a
// switch has to carry: anchors, a bell, the grade, the lateral input with the
// linear modulus, the axial record, the costs and the caisson wall.
ProjectState FullProject(UnitSystem units)
{
    ProjectState project;
    project.iCurrentShaft = 1;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    ShaftRecord& design = project.udtShafts.udtShaft[1] = SmallDesign(units);
    design.udtDesignParams.sNumberFormat = "###0.00";
    design.rGradeElevation = 101.5f;
    design.rBellDia = 4.5f;
    design.rLenBell = 2.25f;
    design.rHtAboveGrade = 1.5f;
    design.rWeatheringZone = 2;
    design.udtAllLoadCombs[1].rAxialload = 500;
    design.udtAllLoadCombs[1].rMomZ = 20;
    design.udtUltLoadCombs[1].rShearX = 64;

    AnchorBoltRecord& anchors = design.udtAnchorBolts;
    anchors.iTotal = 4;
    anchors.iNumXBolts = anchors.iNumZBolts = 2;
    anchors.rXSpac = anchors.rZSpac = 12;
    anchors.rXEdgeDist = anchors.rZEdgeDist = 6;
    anchors.rCircEdgeDist = 18;
    anchors.rProj = 3;
    anchors.rGrout = 1.5f;
    anchors.udtEachAnchorBolt.Redim(4);
    anchors.udtEachAnchorBolt[1].rXCoord = -6;
    anchors.udtEachAnchorBolt[1].rZCoord = 6;

    FlexInputRecord& flex = project.udtFlexInput;
    flex.rConcElasModulus = 3604997;
    flex.rConstSubgradeModulus = 250;
    flex.rSubgradeModA = 200;
    flex.rSubgradeModB = 2000;
    flex.rSubgradeModN = 0.5f;
    flex.rDefaultMomOfInertia = 3.976f;
    flex.rLayerSubgradeModulus.Redim(1);
    flex.rLayerSubgradeModulus[1] = 127.32f;
    flex.rLayerMomOfInertia.Redim(1);
    flex.rLayerMomOfInertia[1] = 3.976f;

    AxialCapacityRecord& axial = project.udtAxial;
    axial.rTotalAxialCapacity = 850;
    axial.rPullOutCapacity = 300;
    axial.rSettlement.Redim(1);
    axial.rSettlement[1] = 0.4f;
    axial.udtAxialParams.rUltEndBearing = 5000;
    axial.udtAxialParams.rUltSkinResistance = 1000;
    axial.udtAxialParams.rUltPullOutResistance = 500;
    axial.udtAxialParams.rTipCohesion = 2000;
    axial.udtAxialParams.rTipSoilUnitWt = 120;
    axial.udtAxialParams.rCasingLength = 10;
    axial.udtAxialParams.rEndBearing = 220;
    axial.udtAxialParams.rAllowSkinResistance = 630;
    axial.udtComputedSkinFactors.Redim(1);
    axial.udtComputedSkinFactors[1].rEffStress = 1200;

    CostOptionsRecord& costs = project.udtCostOptions;
    costs.udtUnitCosts = {120, 450, 0.8f, 300, 25, 10, 0, {}};
    costs.iNumCostRows = 1;
    costs.udtCostRows.Redim(1);
    costs.udtCostRows[1] = {"KV-1", "Conc Shaft KV-1", 30, -1, "Common Soil", "LF", 120, "", 0, {}};
    project.udtAnchorTables.rAnchorYieldStrength = 60;
    project.rCaissonThickness = 0.5f;
    return project;
}

// Every value a switch converts, in one list.
std::vector<float> ConvertedValues(const ProjectState& project)
{
    const ShaftRecord& d = project.udtShafts.udtShaft[1];
    const DesignParameterRecord& p = d.udtDesignParams;
    std::vector<float> values{p.rConcStrength, p.rConcUnitWt, p.rConcCover, p.rRebarYieldStrength, p.rRebarUnitWt,
                              p.rRebarModElas, p.rMinRebarSpac, p.rSoilUnitWt, p.rBasicAllSoilPressure,
                              p.rSoilCohesion, d.rShaftDia, d.rBellDia, d.rLenShaft, d.rLenBell, d.rGradeElevation,
                              d.rHtAboveGrade, d.rDepthOfWaterTable, d.rWeatheringZone,
                              d.rDepthBelowWeatheringZone, d.rTotalLength};
    const SoilLayerRecord& layer = d.udtSoil.udtSoilProfile[1];
    values.insert(values.end(), {layer.rDepth, layer.rCohesion, layer.rUnitWt});
    for (int i = 1; i <= 2; ++i) {
        const LoadCaseRecord& l = d.udtLoads[i];
        values.insert(values.end(), {l.rAxialload, l.rShearX, l.rShearZ, l.rMomX, l.rMomZ});
    }
    values.insert(values.end(), {d.udtAllLoadCombs[1].rAxialload, d.udtAllLoadCombs[1].rMomZ,
                                 d.udtUltLoadCombs[1].rShearX});
    const AnchorBoltRecord& a = d.udtAnchorBolts;
    values.insert(values.end(), {a.rXSpac, a.rZSpac, a.rXEdgeDist, a.rZEdgeDist, a.rCircEdgeDist, a.rProj, a.rGrout,
                                 a.udtEachAnchorBolt[1].rXCoord, a.udtEachAnchorBolt[1].rZCoord});
    const FlexInputRecord& f = project.udtFlexInput;
    values.insert(values.end(), {f.rConcElasModulus, f.rConstSubgradeModulus, f.rSubgradeModA, f.rSubgradeModB,
                                 f.rDefaultMomOfInertia, f.rLayerSubgradeModulus[1], f.rLayerMomOfInertia[1]});
    const AxialCapacityRecord& x = project.udtAxial;
    const AxialParamRecord& xp = x.udtAxialParams;
    values.insert(values.end(), {x.rTotalAxialCapacity, x.rPullOutCapacity, x.rSettlement[1], xp.rUltEndBearing,
                                 xp.rUltSkinResistance, xp.rUltPullOutResistance, xp.rTipCohesion,
                                 xp.rTipSoilUnitWt, xp.rCasingLength, xp.rEndBearing, xp.rAllowSkinResistance,
                                 x.udtComputedSkinFactors[1].rEffStress});
    const UnitCostRecord& c = project.udtCostOptions.udtUnitCosts;
    values.insert(values.end(), {c.rDrilling, c.rConcrete, c.rReinfSteel, c.rGrouting, c.rBackfilling, c.rOther,
                                 project.udtCostOptions.udtCostRows[1].rCostDiameter,
                                 project.udtCostOptions.udtCostRows[1].rUnitCost,
                                 project.udtAnchorTables.rAnchorYieldStrength, project.rCaissonThickness});
    return values;
}

TEST(UnitSwitch, EnglishToSIConvertsAtFullPrecisionAndShowsTheDesignsFormat)
{
    ScriptedMessageService messages;
    ConversionMemory memory;
    ProjectState project = FullProject(UnitSystem::English);
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.rShaftDia = 3;
    design.udtLoads[1].rAxialload = 10;
    design.udtSoil.udtSoilProfile[1].rDepth = 10;

    ASSERT_EQ(ConvertStoredInput(project, UnitSystem::SI, messages, memory), UnitSwitchResult::Converted);
    EXPECT_EQ(design.udtDesignParams.iInpUnits, UnitSystem::SI);
    EXPECT_EQ(project.iFileInpUnits, UnitSystem::SI);
    EXPECT_FLOAT_EQ(design.rShaftDia, 0.9144f);
    EXPECT_FLOAT_EQ(design.udtLoads[1].rAxialload, 44.482216f);
    EXPECT_FLOAT_EQ(design.udtSoil.udtSoilProfile[1].rDepth, 3.048f);
    EXPECT_FLOAT_EQ(design.udtAnchorBolts.rProj, 76.2f);
    EXPECT_EQ(design.udtAnchorBolts.sUserProjTxt, "76.2 mm");
    // The design's format only shows the values.
    EXPECT_EQ(FormatNumber(design.rShaftDia, design.udtDesignParams.sNumberFormat), "0.91");
    EXPECT_EQ(FormatNumber(design.udtLoads[1].rAxialload, design.udtDesignParams.sNumberFormat), "44.48");
    // Costs per foot become costs per metre; the row's unit follows.
    EXPECT_NEAR(project.udtCostOptions.udtUnitCosts.rDrilling, 120 / 0.3048, 1e-3);
    EXPECT_EQ(project.udtCostOptions.udtCostRows[1].sUnit, "LM");
    // B of k = A + B z^0.5: kip/ft³ per ft^0.5 into MN/m³ per m^0.5.
    EXPECT_NEAR(project.udtFlexInput.rSubgradeModB, 2000 * 0.157087463 / std::sqrt(0.3048), 1e-3);

    ASSERT_EQ(ConvertStoredInput(project, UnitSystem::Metric, messages, memory), UnitSwitchResult::Converted);
    EXPECT_NEAR(design.udtLoads[1].rAxialload, 4535.924f, 1e-3);
    EXPECT_EQ(FormatNumber(design.udtLoads[1].rAxialload, design.udtDesignParams.sNumberFormat), "4535.92");
}

// The bolts are placed again from the converted pattern: a circle of 18 in
// becomes 457.2 mm, so bolt 1 lies 228.6 mm out on +X whatever was stored.
TEST(UnitSwitch, TheBoltsArePlacedAgainFromTheConvertedPattern)
{
    ScriptedMessageService messages;
    ConversionMemory memory;
    ProjectState project = FullProject(UnitSystem::English);
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.rShaftDia = 3;
    design.udtAnchorBolts.iPatternInd = 1;
    design.udtAnchorBolts.bInclABSketch = -1;
    ASSERT_EQ(ConvertStoredInput(project, UnitSystem::SI, messages, memory), UnitSwitchResult::Converted);
    const AnchorBoltRecord& bolts = design.udtAnchorBolts;
    EXPECT_NEAR(bolts.udtEachAnchorBolt[1].rXCoord, 228.6, 1e-3);
    EXPECT_NEAR(bolts.udtEachAnchorBolt[1].rZCoord, 0, 1e-3);
    EXPECT_NEAR(bolts.udtEachAnchorBolt[2].rZCoord, 228.6, 1e-2);
    EXPECT_EQ(bolts.bInclABSketch, -1);  // within the 457.2 mm radius
}

// A bolt list shorter than its pattern cannot be placed: the switch is done,
// and the engineer is told rather than left with bolts where they were.
TEST(UnitSwitch, BoltsThatCannotBePlacedAreToldOf)
{
    ScriptedMessageService messages;
    ConversionMemory memory;
    ProjectState project = FullProject(UnitSystem::English);
    AnchorBoltRecord& bolts = project.udtShafts.udtShaft[1].udtAnchorBolts;
    bolts.iPatternInd = 1;
    bolts.udtEachAnchorBolt.Redim(0, bolts.iTotal - 1);
    ASSERT_EQ(ConvertStoredInput(project, UnitSystem::SI, messages, memory), UnitSwitchResult::Converted);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There was an error getting bolt coordinates");
}

// Every value comes back as it was entered, whichever systems it went
// through: 2500 psf through kPa alone came back 2499.9998.
TEST(UnitSwitch, ASwitchBackReturnsEveryValueAsEntered)
{
    const std::vector<std::vector<UnitSystem>> trips = {
        {UnitSystem::SI, UnitSystem::English},
        {UnitSystem::Metric, UnitSystem::English},
        {UnitSystem::SI, UnitSystem::Metric, UnitSystem::English},
    };
    for (const std::vector<UnitSystem>& trip : trips) {
        SCOPED_TRACE(trip.size());
        ScriptedMessageService messages;
        ConversionMemory memory;
        ProjectState project = FullProject(UnitSystem::English);
        project.udtAxial.udtAxialParams.rTipCohesion = 2500;
        const std::vector<float> original = ConvertedValues(project);
        for (UnitSystem units : trip)
            ASSERT_EQ(ConvertStoredInput(project, units, messages, memory), UnitSwitchResult::Converted);
        EXPECT_EQ(ConvertedValues(project), original);
        EXPECT_EQ(project.udtShafts.udtShaft[1].udtAnchorBolts.sUserProjTxt, "3 in");
        EXPECT_EQ(project.udtCostOptions.udtCostRows[1].sUnit, "LF");
    }
}

// A value changed while the design was in the other system converts anew,
// the others still come back as entered.
TEST(UnitSwitch, AValueChangedInTheOtherSystemConvertsAnew)
{
    ScriptedMessageService messages;
    ConversionMemory memory;
    ProjectState project = FullProject(UnitSystem::English);
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.rShaftDia = 6;
    design.udtLoads[1].rAxialload = 120;
    ASSERT_EQ(ConvertStoredInput(project, UnitSystem::SI, messages, memory), UnitSwitchResult::Converted);
    design.rShaftDia = 1.5f;
    ASSERT_EQ(ConvertStoredInput(project, UnitSystem::English, messages, memory), UnitSwitchResult::Converted);
    EXPECT_FLOAT_EQ(design.rShaftDia, 1.5f / 0.3048f);
    EXPECT_EQ(design.udtLoads[1].rAxialload, 120.0f);
}

// A stored system outside the three, or a value that leaves single precision
// halfway: nothing of the project changes.
TEST(UnitSwitch, ARefusedSwitchChangesNothing)
{
    ScriptedMessageService messages;
    ConversionMemory memory;
    const struct {
        const char* name;
        std::function<void(ProjectState&)> spoil;
        int16_t newUnits;
        UnitSwitchResult result;
    } cases[] = {
        {"stored system 3", [](ProjectState& p) { p.udtShafts.udtShaft[1].udtDesignParams.iInpUnits = 3; },
         UnitSystem::SI, UnitSwitchResult::UnknownUnitSystem},
        {"new system 3", [](ProjectState&) {}, 3, UnitSwitchResult::UnknownUnitSystem},
        {"overflowing cost", [](ProjectState& p) { p.udtCostOptions.udtUnitCosts.rOther = 3e38f; }, UnitSystem::SI,
         UnitSwitchResult::Failed},
        {"more loads than stored", [](ProjectState& p) { p.udtShafts.udtShaft[1].iNumLoadCase = 3; },
         UnitSystem::SI, UnitSwitchResult::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectState project = FullProject(UnitSystem::English);
        c.spoil(project);
        const ProjectState before = project;
        EXPECT_EQ(ConvertStoredInput(project, c.newUnits, messages, memory), c.result);
        EXPECT_EQ(project.udtShafts, before.udtShafts);
        EXPECT_EQ(project.udtFlexInput, before.udtFlexInput);
        EXPECT_EQ(project.udtAxial, before.udtAxial);
        EXPECT_EQ(project.udtCostOptions, before.udtCostOptions);
        EXPECT_EQ(project.udtAnchorTables, before.udtAnchorTables);
        EXPECT_EQ(project.rCaissonThickness, before.rCaissonThickness);
        EXPECT_EQ(project.iFileInpUnits, before.iFileInpUnits);
    }
}

TEST(UnitSwitch, EntriesFollowTheSwitchAndEmptyOrWrongBoxesStay)
{
    OptionEntries entries;
    entries[Box::ConcStr] = "4000";
    entries[Box::Rebcover] = "3";
    entries[Box::SubgradeModulus] = "250";
    entries[Box::LinearSoilModulusB] = "2000";
    entries[Box::LinearSoilModulusN] = "1";
    entries[Box::Cohesion] = "";
    entries[Box::Soilwt] = "12x";
    entries[Box::FSUplift] = "1.5";
    ConversionMemory memory;
    ConvertEntries(entries, UnitSystem::English, UnitSystem::SI, memory);
    EXPECT_NEAR(std::stof(entries[Box::ConcStr]), 27.579f, 1e-3);
    EXPECT_EQ(entries[Box::Rebcover], "76.2");
    EXPECT_NEAR(std::stof(entries[Box::SubgradeModulus]), 39.27f, 1e-2);
    EXPECT_NEAR(std::stof(entries[Box::LinearSoilModulusB]), 2000 * 0.157087463 / 0.3048, 1e-2);
    EXPECT_EQ(entries[Box::Cohesion], "");
    EXPECT_EQ(entries[Box::Soilwt], "12x");
    EXPECT_EQ(entries[Box::FSUplift], "1.5");
}

// The same design, run before and after a switch, gives the same results in
// SI working units.
class UnitSwitchRun : public fundara::testing::RunFixture {};

TEST_F(UnitSwitchRun, TheRunsResultsInSIStayTheSame)
{
    StartProject(SmallDesign(UnitSystem::English));
    // The base alone carries the load, so the base pressure compared below
    // is not 0.
    project.udtAxial.udtAxialParams.rPercSkinResistance = 0;
    const auto run = [this] {
        DesignRunContext context = Context();
        RunDesign(context);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        return std::vector<float>{DesignSI().udtAllLoadCombs[1].rMaxMomentZ, DesignSI().udtAllLoadCombs[1].rLocMaxMomZ,
                                  DesignSI().udtUltLoadCombs[1].rMaxMomentZ, DesignSI().udtAllLoadCombs[1].rMaxSoilPressureX,
                                  context.State().feMoments.rFEDesignMoment[1]};
    };
    const std::vector<float> before = run();
    ConversionMemory memory;
    for (UnitSystem units : {UnitSystem::SI, UnitSystem::Metric}) {
        SCOPED_TRACE(units);
        ASSERT_EQ(ConvertStoredInput(project, units, messages, memory), UnitSwitchResult::Converted);
        const std::vector<float> after = run();
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_GT(std::fabs(before[i]), 0) << i;
            EXPECT_NEAR(after[i], before[i], 1e-4 * std::fabs(before[i])) << i;
        }
    }
}

// The cage in use after a switch of the output units is the one the next run
// designs in the new units: an English cage kept in use would be reported as
// bar size 9 "(mm)" at a tie spacing of 18 "(mm)".
TEST_F(UnitSwitchRun, TheCageInUseFollowsTheOutputUnits)
{
    StartProject(SmallDesign(UnitSystem::English));
    // The base alone carries the load, so the base pressure compared below
    // is not 0.
    project.udtAxial.udtAxialParams.rPercSkinResistance = 0;
    const auto run = [this] {
        DesignRunContext context = Context();
        RunDesign(context);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    };
    run();
    for (UnitSystem units : {UnitSystem::Metric, UnitSystem::SI, UnitSystem::English}) {
        SCOPED_TRACE(units);
        SwitchOutputUnits(project, units);
        EXPECT_EQ(Design().udtDesignParams.iOutUnits, units);
        run();
        for (const DesignResultRecord* basis : {&project.udtRigidDesign, &project.udtFEDesign}) {
            const RebarDesignRecord& inUse = basis->udtActualDesign;
            const RebarDesignRecord& designed = basis->udtOptions[basis->iSelectedOption + 1];
            ASSERT_NE(designed.udtLongBar.iSize, 0);
            EXPECT_EQ(inUse.udtLongBar.iSize, designed.udtLongBar.iSize);
            EXPECT_EQ(inUse.udtTieBar.iSize, designed.udtTieBar.iSize);
            EXPECT_EQ(inUse.rTieSpacing, designed.rTieSpacing);
        }
    }
}

}  // namespace
}  // namespace fundara::options
