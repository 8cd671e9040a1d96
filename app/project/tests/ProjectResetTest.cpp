#include "FilledProject.h"
#include "model/ScriptedMessageService.h"
#include "model/UnitConversion.h"
#include "project/ProjectReset.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

// A metric caisson project after a run, with the once-per-project questions
// answered.
ProjectState UsedProject()
{
    ProjectState project = test::FilledProject();
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.udtDesignParams.iInpUnits = UnitSystem::Metric;
    design.udtDesignParams.sCodeType = "Euro";
    design.udtDesignParams.sCodeVersion = "EN 1992-1-1:2004";
    design.udtDesignParams.rConcStrength = 30;
    design.udtDesignParams.lRebarColor = 0xFF00;
    project.udtShaftsSI = project.udtShafts;
    project.iShaftType = 2;
    project.rCaissonThickness = 12.5f;
    project.flags.bDesignRunDone = -1;
    project.flags.bBaseInSandAnswered = -1;
    project.flags.iTipCohesionWarnings = 1;
    project.flags.iPercEndBearingConfirms = 1;
    project.bUseFHWAMethod = -1;
    project.bParametersSet = -1;
    project.flags.bProjectDirty = -1;
    project.flags.sLastSavedPath = "/projects/pier.fdr";
    project.rLastTotalLengthSI = 12;
    return project;
}

TEST(ProjectReset, DesignKeepsItsUnitsCodeMaterialsAndColours)
{
    ProjectState project = UsedProject();
    const DesignParameterRecord params = project.udtShafts.udtShaft[1].udtDesignParams;
    ScriptedMessageService messages;
    EXPECT_EQ(InitProjectData(project, messages), 0);
    EXPECT_TRUE(messages.Messages().empty());
    const ShaftRecord& design = project.udtShafts.udtShaft[1];
    EXPECT_EQ(design.udtDesignParams, params);
    EXPECT_EQ(design.rShaftDia, 0.0f);
    EXPECT_EQ(design.iNumLoadCase, 0);
    EXPECT_EQ(design.udtLoads.UBound(), 0);
    EXPECT_EQ(design.udtSoil.iNumLayers, 0);
    EXPECT_EQ(project.udtShaftsSI.udtShaft[1].rShaftDia, 0.0f);
}

TEST(ProjectReset, CaissonTypeAndThicknessCarryOver)
{
    ProjectState project = UsedProject();
    ScriptedMessageService messages;
    InitProjectData(project, messages);
    EXPECT_EQ(project.iShaftType, 2);
    EXPECT_EQ(project.rCaissonThickness, 12.5f);
}

TEST(ProjectReset, OncePerProjectQuestionsAreAskedAgainAndNoResultsRemain)
{
    ProjectState project = UsedProject();
    bool runStateReset = false;
    ScriptedMessageService messages;
    InitProjectData(project, messages, [&] { runStateReset = true; });
    EXPECT_TRUE(runStateReset);
    EXPECT_EQ(project.flags.bBaseInSandAnswered, 0);
    EXPECT_EQ(project.flags.iTipCohesionWarnings, 0);
    EXPECT_EQ(project.flags.iPercEndBearingConfirms, 0);
    EXPECT_EQ(project.flags.bDesignRunDone, 0);
    EXPECT_EQ(project.bUseFHWAMethod, 0);
    EXPECT_EQ(project.rLastTotalLengthSI, 0.0f);
    EXPECT_EQ(project.iAnalysisBasis, 0);
    // Not the reset's to change.
    EXPECT_EQ(project.bParametersSet, -1);
    EXPECT_EQ(project.flags.bProjectDirty, -1);
    EXPECT_EQ(project.flags.sLastSavedPath, "/projects/pier.fdr");
}

TEST(ProjectReset, DesignerAndCheckerClearedOtherProjectTextsKept)
{
    ProjectState project = UsedProject();
    const ProjectInfoRecord before = project.udtShafts.udtShaft[1].udtProjectInfo;
    ScriptedMessageService messages;
    InitProjectData(project, messages);
    ProjectInfoRecord expected = before;
    expected.sEngineer.clear();
    expected.sChecker.clear();
    EXPECT_EQ(project.udtShafts.udtShaft[1].udtProjectInfo, expected);
    EXPECT_TRUE(project.udtShafts.udtShaft[1].sShaftName.empty());
}

// A new design counts its end bearing and skin resistance in full: at 0 %
// its first run would report no axial capacity.
TEST(ProjectReset, AxialMethodAndSafetyFactorsCarryOverPercentagesCountInFull)
{
    ProjectState project = UsedProject();
    const AxialParamRecord before = project.udtAxial.udtAxialParams;
    ScriptedMessageService messages;
    InitProjectData(project, messages);
    const AxialParamRecord& after = project.udtAxial.udtAxialParams;
    EXPECT_EQ(after.rPercEndBearing, 100.0f);
    EXPECT_EQ(after.rPercSkinResistance, 100.0f);
    EXPECT_EQ(after.iAxialCapMethod, before.iAxialCapMethod);
    EXPECT_EQ(after.rSFEndBearing, before.rSFEndBearing);
    EXPECT_EQ(after.rSFSkinFriction, before.rSFSkinFriction);
    EXPECT_EQ(after.rSFPullOut, before.rSFPullOut);
}

TEST(ProjectReset, HeaderTablesLayoutAndReportChoices)
{
    ProjectState project = UsedProject();
    const RebarTablesRecord tables = project.udtRebarTables;
    const PierDataRecord pier = project.udtAnchorLayout.udtPierData;
    ScriptedMessageService messages;
    InitProjectData(project, messages);
    const ProjectState& p = project;
    EXPECT_EQ(p.udtFileHeader.sSignature, std::string(21, ' '));
    EXPECT_EQ(p.udtFileHeader.rFileVersion, 0.0f);
    EXPECT_TRUE(p.udtFileHeader.sProjectPath.empty());
    EXPECT_EQ(p.udtRebarTables, tables);
    EXPECT_EQ(p.udtAnchorLayout.iNumAnchors, 0);
    EXPECT_EQ(p.udtAnchorLayout.udtAnchorGeom.UBound(), 0);
    EXPECT_TRUE(p.udtAnchorLayout.sAnchorNote.empty());
    EXPECT_EQ(p.udtAnchorLayout.udtPierData, pier);
    EXPECT_EQ(p.udtAnchorTables.bUseAnchorsAsRebars, 0);
    EXPECT_EQ(p.udtShaftTable.iNumRows, 0);
    EXPECT_EQ(p.udtRigidDesign.iSelectedOption, 0);
    EXPECT_EQ(p.udtReportLayout.bLayoutDone, 0);
    EXPECT_EQ(p.udtReportLayout.udtSections.udtShearForce.bChosen, 0);
    EXPECT_EQ(p.udtReportLayout.udtGraphs.udtBendingMoment.udtUltZ.iNumGraphs, 0);
    EXPECT_EQ(p.udtReportLayout.udtGraphs.udtBendingMoment.udtUltZ.iGraphCombs.UBound(1), 0);
    EXPECT_EQ(p.udtReportLayout.udtGraphs.udtBendingMoment.udtUltZ.iGraphCombs.UBound(2), 0);
}

// A new or opened project takes nothing from the project before but the
// count of designs and the current one.
TEST(ProjectReset, AFreshStartKeepsOnlyTheDesignsCountAndTheCurrentOne)
{
    ProjectState project = UsedProject();
    project.udtCostOptions.sCostDesignation = "KV-9";
    project.bTypeDepMomOfInertia = -1;
    const int16_t designs = project.udtShafts.iNumShafts;
    ASSERT_GT(project.udtRebarTables.iNumEngBars, 0);
    ScriptedMessageService messages;
    bool runStateReset = false;
    EXPECT_EQ(StartProjectAfresh(project, messages, [&] { runStateReset = true; }), 0);
    EXPECT_TRUE(runStateReset);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(project.udtShafts.iNumShafts, designs);
    EXPECT_EQ(project.iCurrentShaft, 1);
    EXPECT_EQ(project.udtShafts.udtShaft[1].udtDesignParams, DesignParameterRecord{});
    EXPECT_EQ(project.udtRebarTables, RebarTablesRecord{});
    EXPECT_EQ(project.udtCostOptions.sCostDesignation, "");
    EXPECT_EQ(project.bTypeDepMomOfInertia, 0);
    EXPECT_EQ(project.iShaftType, 0);
    EXPECT_EQ(project.bParametersSet, 0);
    EXPECT_EQ(project.flags.bProjectDirty, 0);
    // Then the reset, as at the program's start.
    EXPECT_EQ(project.udtAxial.udtAxialParams.rPercEndBearing, 100.0f);
}

TEST(ProjectReset, ACurrentDesignOutsideTheListIsReportedAndTheResetGoesOn)
{
    ProjectState project = UsedProject();
    project.iCurrentShaft = 7;
    ScriptedMessageService messages;
    EXPECT_EQ(InitProjectData(project, messages), 0);
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages()[0].text, "There was an unknown error initializing the Shaft parameters.");
    EXPECT_EQ(project.flags.bDesignRunDone, 0);
    EXPECT_EQ(project.udtFileHeader.rFileVersion, 0.0f);
}

TEST(ProjectReset, AProjectWithoutDesignsIsResetWithoutAMessage)
{
    ProjectState project;
    project.iCurrentShaft = 1;
    ScriptedMessageService messages;
    EXPECT_EQ(InitProjectData(project, messages), 0);
    EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
}  // namespace fundara
