#include "project/ProjectReset.h"

#include "model/AnalysisResets.h"
#include "model/DesignList.h"
#include "model/ProjectRecords.h"

#include <exception>
#include <string>
#include <utility>

namespace fundara {

namespace {

constexpr const char* kResetFailure = "There was an error initializing structures.";

void ResetGraphSelection(ReportGraphSelection& selection)
{
    selection.iNumGraphs = 0;
    selection.iGraphCombs.Redim(0, 0, 0, 0);
}

void ResetGraphGroup(ReportGraphGroup& group)
{
    ResetGraphSelection(group.udtAllX);
    ResetGraphSelection(group.udtAllZ);
    ResetGraphSelection(group.udtUltX);
    ResetGraphSelection(group.udtUltZ);
}

// The report layout dialog starts again from nothing chosen.
void ResetReportLayout(ReportLayoutRecord& layout)
{
    layout.bSectionsChosen = 0;
    layout.bGraphsChosen = 0;
    layout.bLayoutDone = 0;
    layout.bCustomReport = 0;
    ReportSectionsRecord& sections = layout.udtSections;
    sections.bDesignInfo = 0;
    sections.bSoilProfile = 0;
    sections.bAppLoads = 0;
    sections.bUnfactoredCombs = 0;
    sections.bFactoredCombs = 0;
    sections.bAxialCapa = 0;
    for (ReportLateralSection* section : {&sections.udtLatDeflection, &sections.udtSoilPressure,
                                          &sections.udtShearForce, &sections.udtBendingMoment,
                                          &sections.udtSpareSection}) {
        section->bChosen = 0;
    }
    layout.udtDesignSections.bDesignSketch = 0;
    layout.udtDesignSections.bDesignSummary = 0;
    ReportGraphsRecord& graphs = layout.udtGraphs;
    for (ReportGraphGroup* group : {&graphs.udtSpareGroup, &graphs.udtLatDeflection, &graphs.udtSoilPressure,
                                    &graphs.udtShearForce, &graphs.udtBendingMoment}) {
        ResetGraphGroup(*group);
    }
}

void ResetHeader(ProjectFileHeader& header)
{
    header.rFileVersion = 0;
    header.sProjectPath.clear();
    header.sSignature.assign(kSignatureLength, ' ');
}

}  // namespace

void InitAnchorBoltData(AnchorLayoutRecord& layout)
{
    layout.iAnchorPattern = 0;
    layout.iNumAnchors = 0;
    layout.iNumAnchorsX = 0;
    layout.iNumAnchorsZ = 0;
    layout.rConflictLimit = 0;
    layout.rEdgeDistX = 0;
    layout.rEdgeDistZ = 0;
    layout.rSpacingX = 0;
    layout.rSpacingZ = 0;
    layout.rRadiusToAnchors = 0;
    layout.rOffsetAngle = 0;
    layout.bShowOnSketch = 0;
    layout.bConsiderConflict = 0;
    layout.bUserCoordinates = 0;
    layout.bUserAnchorNote = 0;
    layout.rAnchorCalcValue = 0;
    layout.sAnchorNote.clear();
    layout.udtAnchorGeom.Redim(0, 0);
    layout.udtAnchorInfo.Redim(0, 0);
    layout.udtAnchorXZ.Redim(0, 0);
}

void ForgetDesignParameters(ProjectState& project)
{
    if (project.udtShafts.udtShaft.Contains(project.iCurrentShaft)) {
        DesignParameterRecord& params = project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams;
        params.iLongMaxEngRebarSize = 0;
        params.rConcStrength = 0;
    }
    project.bParametersSet = 0;
}

int16_t InitProjectData(ProjectState& project, MessageService& messages,
                        const std::function<void()>& resetRunState)
{
    ProjectState& p = project;
    try {
        // The current design in both copies; each reports its own failure.
        ResetShaftRecord(p.udtShafts, p.iCurrentShaft, messages);
        ResetShaftRecord(p.udtShaftsSI, p.iCurrentShaft, messages);
        ResetHeader(p.udtFileHeader);
        ResetDesignResults(p.udtRigidDesign);
        ResetDesignResults(p.udtFEDesign);
        ResetResultArrays(p.udtFlexInput);
        ResetResultArrays(p.udtFlexInputSI);
        p.udtShaftTable.iNumRows = 0;
        p.udtShaftTable.udtRows.Redim(0, 0);
        p.rLastTotalLengthSI = 0;
        p.iAnalysisBasis = 0;
        p.cageRule = {};
        InitAnchorBoltData(p.udtAnchorLayout);
        ResetAxialCapacity(p.udtAxial);
        p.udtAnchorTables.bUseAnchorsAsRebars = 0;
        ResetReportLayout(p.udtReportLayout);
        if (resetRunState) resetRunState();
        project.flags.bBaseInSandAnswered = 0;
        project.flags.iTipCohesionWarnings = 0;
        project.flags.iPercEndBearingConfirms = 0;
        project.flags.bDesignRunDone = 0;
        project.bUseFHWAMethod = 0;
    } catch (const std::exception&) {
        messages.Show(kResetFailure, MessageButtons::Ok);
        return -1;
    }
    return 0;
}

int16_t StartProjectAfresh(ProjectState& project, MessageService& messages,
                           const std::function<void()>& resetRunState)
{
    ProjectState fresh;
    fresh.iNumDesigns = project.iNumDesigns;
    fresh.iCurrentShaft = project.iCurrentShaft;
    try {
        ResizeShaftArray(fresh.udtShafts, project.udtShafts.iNumShafts);
    } catch (const std::exception&) {
        messages.Show(kResetFailure, MessageButtons::Ok);
        return -1;
    }
    project = std::move(fresh);
    return InitProjectData(project, messages, resetRunState);
}

}  // namespace fundara
