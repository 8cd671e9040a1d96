#include "run/DesignRun.h"
#include "run/RigidShearFailures.h"

#include "core/RuntimeError.h"
#include "model/DesignFailures.h"
#include "model/AnalysisResets.h"
#include "model/DesignToSI.h"
#include "model/RigidShearFailureText.h"
#include "model/ResultsFromSI.h"
#include "model/ShaftType.h"
#include "model/SketchTakeOff.h"
#include "run/DesignRunMessages.h"
#include "run/InputChecks.h"
#include "run/RunMessage.h"
#include "run/ShaftDataLoading.h"
#include "run/axial/AxialCapacity.h"
#include "settings/DesignParameterDefaults.h"
#include "settings/ProgramMessage.h"

#include <array>
#include <exception>
#include <utility>
#include <string>

namespace fundara {

namespace {

// Explorer images set by a complete run.
constexpr int16_t kResultImage = 2;
constexpr int16_t kResultsBranchImage = 5;
constexpr int16_t kResultsFailedImage = 9;

bool HasDesignToRun(const ProjectState& project)
{
    return project.iNumDesigns != 0 && project.udtShafts.iNumShafts != 0 &&
           project.udtShafts.udtShaft.Contains(project.iCurrentShaft);
}

// The layer (from 1) whose accumulated bottom first reaches the depth; 0 when
// the profile ends above it.
int32_t LayerAtDepth(const SoilProfileRecord& soil, float depth)
{
    float bottom = 0;
    for (int32_t i = 1; i <= soil.iNumLayers && soil.udtSoilProfile.Contains(i); ++i) {
        bottom += soil.udtSoilProfile[i].rDepth;
        if (bottom >= depth) return i;
    }
    return 0;
}

// A bell founded in sand may lose its base resistance to loosening during
// excavation: the user confirms once per project. False ends the run.
bool ConfirmBellInSand(DesignRunContext& run, const ShaftRecord& design)
{
    RunProjectFlags& flags = run.shell.ProjectFlags();
    const bool concrete = run.project.iShaftType == 0 || run.project.iShaftType == 1;
    const bool belled = design.rLenBell > 0 && design.rBellDia > 0;
    if (flags.bBaseInSandAnswered != 0 || !concrete || !belled) return true;

    const float bellTop = design.rWeatheringZone + design.rDepthBelowWeatheringZone - design.rLenBell;
    const int32_t layer = LayerAtDepth(design.udtSoil, bellTop);
    if (layer == 0 || design.udtSoil.udtSoilProfile[layer].sName != "Sand") return true;

    const MessageAnswer answer = run.messages.Show(
        "The base of the drilled shaft is in a sand layer." + std::string(kLineBreak) +
            "Do you want to continue with the analysis?",
        MessageButtons::YesNo, MessageIcon::None, "Warning");
    flags.bBaseInSandAnswered = answer == MessageAnswer::Yes ? -1 : 0;
    return answer == MessageAnswer::Yes;
}

// With the axial capacity from soil parameters, the tip cohesion entered for
// the end bearing should be that of the layer the last axial computation
// found at the tip; the user is told once per project when it is not.
void WarnOfTipCohesion(DesignRunContext& run, const ShaftRecord& design)
{
    RunProjectFlags& flags = run.shell.ProjectFlags();
    const AxialCapacityRecord& axial = run.project.udtAxial;
    if (axial.udtAxialParams.iAxialCapMethod != 1 || flags.iTipCohesionWarnings != 0) return;

    const BoundedArray<SoilLayerRecord>& layers = design.udtSoil.udtSoilProfile;
    const int16_t tipLayer = axial.iTipLayer;
    // A tip layer that the profile has lost since is taken as differing.
    const bool recorded = tipLayer >= 0 && tipLayer <= design.udtSoil.iNumLayers && layers.Contains(tipLayer);
    if (recorded && layers[tipLayer].rCohesion == axial.udtAxialParams.rTipCohesion) return;

    run.messages.Show("The shaft tip cohesion is not equal to the cohesion " + std::string(kLineBreak) +
                          "in the soil layer at the base of the shaft.",
                      MessageButtons::Ok, MessageIcon::None, "Warning");
    ++flags.iTipCohesionWarnings;
}

// The FHWA method takes the base strength of a cohesive base from the tip
// cohesion alone: without one the shaft gets no end bearing, and the user is
// told once per project, as of a tip cohesion that differs from the layer's.
void WarnOfFHWABaseWithoutCohesion(DesignRunContext& run)
{
    RunProjectFlags& flags = run.shell.ProjectFlags();
    if (flags.iTipCohesionWarnings != 0) return;
    const AxialProjectSettings settings{run.project.bUseFHWAMethod, run.project.rCaissonThickness};
    if (!FHWABaseLacksCohesion(run.project, settings)) return;
    run.messages.Show("The shaft tip cohesion is 0 in the cohesive soil layer at the base of the shaft:" +
                          std::string(kLineBreak) + "the FHWA Method gives the shaft no end bearing.",
                      MessageButtons::Ok, MessageIcon::None, "Warning");
    ++flags.iTipCohesionWarnings;
}

// The conversion only reads the SI results and rebuilds the output ones whole
// from them, so neither needs to be copied with the rest of the project: the
// SI designs and axial record, and the lateral results, the bulk of a project.
constexpr std::array kLateralResultsSI{&ProjectState::udtAllFlexResultsXSI, &ProjectState::udtUltFlexResultsXSI,
                                       &ProjectState::udtAllFlexResultsZSI, &ProjectState::udtUltFlexResultsZSI};
constexpr std::array kLateralResultsOut{&ProjectState::udtAllFlexResultsX, &ProjectState::udtUltFlexResultsX,
                                        &ProjectState::udtAllFlexResultsZ, &ProjectState::udtUltFlexResultsZ};

// Exchanges the SI results the conversion reads; the lateral ones only where
// the run has them.
void SwapResultsSI(ProjectState& a, ProjectState& b, bool lateral)
{
    std::swap(a.udtShaftsSI, b.udtShaftsSI);
    std::swap(a.udtAxialSI, b.udtAxialSI);
    if (lateral) {
        for (const auto results : kLateralResultsSI) std::swap(a.*results, b.*results);
    }
}

// A copy of the project without the SI results and, where the run has them,
// without the lateral results in either units.
ProjectState CopyWithoutResults(ProjectState& project, bool lateral)
{
    // Held aside while the rest is copied, and given back however the copy ends.
    struct Held {
        ProjectState& project;
        bool lateral;
        ProjectState aside;
        Held(ProjectState& from, bool withLateral) : project(from), lateral(withLateral) { Exchange(); }
        ~Held() { Exchange(); }
        void Exchange()
        {
            SwapResultsSI(project, aside, lateral);
            if (!lateral) return;
            for (const auto results : kLateralResultsOut) std::swap(project.*results, aside.*results);
            std::swap(project.udtFlexResultSet, aside.udtFlexResultSet);
        }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
    } held(project, lateral);
    return project;
}

// Brings the results into the output units on a copy of the project and
// keeps them only when every conversion succeeded, so that no half-converted
// result is ever shown as current. The copy borrows the SI results instead
// of copying them, and a failed conversion gives them back.
bool ConvertResultsToOutputUnits(DesignRunContext& run)
{
    // Lateral diagrams exist only where the lateral run is part of the build.
    const bool lateral = static_cast<bool>(run.steps.runLateralFEAnalysis);
    ProjectState converted;
    bool borrowed = false;  // converted holds the SI results of the project
    try {
        converted = CopyWithoutResults(run.project, lateral);
        SwapResultsSI(run.project, converted, lateral);
        borrowed = true;
        ConvertResultsFromSI(converted);
        if (lateral) ConvertAllDiagramsFromSI(converted);
        if (const int16_t status = ConvertDesignRecordFromSI(converted, converted.udtAxialOut)) {
            const auto number = static_cast<RuntimeErrorNumber>(status);
            throw RuntimeError(number, RuntimeErrorDescription(number));
        }
        run.project = std::move(converted);
        return true;
    } catch (const std::exception& error) {
        if (borrowed) SwapResultsSI(run.project, converted, lateral);
        ShowProgramMessage(run.messages,
                           UnknownErrorText("There was an error converting the results into the output units.", error));
        return false;
    }
}

// The Results branch of a design that fails carries the failure mark, never
// the check of a design that passes.
void MarkResults(ShellServices& shell, bool designFails)
{
    shell.MarkResultNodes(kResultImage);
    if (const int16_t results = shell.FindNodeIndex("Results"))
        shell.SetNodeImage(results, designFails ? kResultsFailedImage : kResultsBranchImage);
    shell.UpdateInputDataNodeCheck();
}

// The failures no step of the chain told: shear beyond the section and the
// failed checks of the unfactored combinations (stability ratio, bearing,
// axial capacity, uplift), told as the run tells the others.
void TellShearAndSoilFailures(DesignRunContext& run)
{
    for (const std::string& line : ShearAndSoilFailureLines(DesignFailuresOf(run.project)))
        ShowProgramMessage(run.messages, line);
}

void RunCurrentDesign(DesignRunContext& run)
{
    ProjectState& project = run.project;
    if (!HasDesignToRun(project)) {
        ShowProgramMessage(run.messages, "There is no drilled shaft data entered for design.");
        return;
    }
    if (SetDesignParameters(project, run.bParametersSet, run.settings, run.messages) != 0) return;
    run.shell.ShowDesignCodeInStatusBar();

    if (CheckShaftGeometry(project, run.messages) != 0) return;
    if (CheckShaftLoads(project, run.messages) != 0) return;
    if (CheckSoilProfileDepth(project, project.udtShafts, run.messages) == 0) return;
    if (CheckSoilLayerValues(project, run.messages) != 0) return;

    const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    if (!ConfirmBellInSand(run, design)) return;
    WarnOfTipCohesion(run, design);

    // From here on the run overwrites the stored results, the axial capacity
    // first: they stand for a complete run again only when this one completes.
    RunProjectFlags& flags = run.shell.ProjectFlags();
    flags.bDesignRunDone = 0;
    if (run.steps.computeAxialCapacity && run.steps.computeAxialCapacity(run) != 0) return;
    WarnOfFHWABaseWithoutCohesion(run);
    if (const int16_t status = ConvertInputToSI(project)) {
        // Only a design the program cannot read fails here; the user is told.
        const auto number = static_cast<RuntimeErrorNumber>(status);
        ShowProgramMessage(run.messages, UnknownErrorText("There was an error converting the design into SI units.",
                                                          RuntimeError(number, RuntimeErrorDescription(number))));
        return;
    }
    if (PutDesignData(run) != 0) return;
    if (RunShaftAnalysis(run) != 0) return;
    if (!ConvertResultsToOutputUnits(run)) return;
    // The quantities and cost of the new results, for whoever reads them
    // before the sketch is drawn.
    if (!ComputeSketchTakeOff(project)) {
        ShowProgramMessage(run.messages, "There was an error computing the quantities and cost of the design.");
        return;
    }
    TellShearAndSoilFailures(run);
    MarkResults(run.shell, CurrentDesignFails(project));
    flags.bDesignRunDone = -1;
}

void ReportCode(DesignRunContext& run, int16_t code, const std::string& failedX, const std::string& failedZ)
{
    ShowDesignRunError(run.messages, code, failedX, failedZ);
}

// The codes an analysis stored in its list, in order, then its own status.
void ReportAnalysis(DesignRunContext& run, int16_t status, const BoundedArray<int16_t>& iErr, int16_t bErrorPresent,
                    const std::string& failedX, const std::string& failedZ)
{
    if (bErrorPresent != 0) {
        for (const int16_t code : iErr) {
            if (code != 0) ReportCode(run, code, failedX, failedZ);
        }
    }
    if (status != 0) ReportCode(run, status, failedX, failedZ);
}

int16_t AnalysisChain(DesignRunContext& run)
{
    const DesignRunSteps& steps = run.steps;
    cDrilledShaft& shaft = *run.objShafts.Item(run.project.iCurrentShaft);
    SetRigidShearFailures(run.project, {});
    run.project.cageRule = {};
    SetShearBeyondSection(run.project, false);
    shaft.SetShaftUnitLength(10);
    shaft.SetTotalUnitsAlongShaft(20);

    DrilledShaftResults results;
    std::string failedX;
    std::string failedZ;
    BoundedArray<int16_t> iErr;
    int16_t bErrorPresent = 0;

    int16_t status = shaft.GetShaftParameters(results, failedX, failedZ, iErr, bErrorPresent);
    ReportAnalysis(run, status, iErr, bErrorPresent, failedX, failedZ);
    if (!steps.storeAllowableResults) return 0;
    if (const int16_t stored = steps.storeAllowableResults(run, results)) {
        ReportCode(run, stored, failedX, failedZ);
        return stored;
    }

    status = shaft.GetUltimateValues(results, failedX, failedZ, iErr, bErrorPresent);
    ReportAnalysis(run, status, iErr, bErrorPresent, failedX, failedZ);
    // The design factored analysis works in the plane of the resultant: one list.
    status = shaft.GetDesUltimateValues(results, failedX, iErr, bErrorPresent);
    failedZ.clear();
    ReportAnalysis(run, status, iErr, bErrorPresent, failedX, failedZ);
    RecordRigidShearFailures(run.project, shaft.TotalLateralSoilResistance());
    if (!steps.storeUltimateResults) return 0;
    if (const int16_t stored = steps.storeUltimateResults(run, results)) {
        ReportCode(run, stored, failedX, failedZ);
        return stored;
    }

    if (!steps.runLateralFEAnalysis) return 0;
    if (const int16_t lateral = steps.runLateralFEAnalysis(run)) {
        // A layer without a subgrade modulus is what the engineer can mend:
        // say which one, and where, rather than that the deflections failed.
        if (const int32_t layer = FirstLayerWithoutSubgradeModulus(run.project))
            ShowProgramMessage(run.messages, NoSubgradeModulusMessage(layer));
        else
            ReportCode(run, lateral, failedX, failedZ);
        return lateral;
    }
    if (!steps.computeFEDesignMoments) return 0;
    steps.computeFEDesignMoments(run);

    // A steel caisson gets no reinforcement design, and keeps none of an
    // earlier concrete design of the project; its rigid analysis still failed
    // where it failed.
    if (!IsReinforcedConcrete(run.project.iShaftType)) {
        const std::vector<int16_t> rigidFailures = RigidShearFailures(run.project);
        ClearDesignResults(run.project.udtRigidDesign);
        ClearDesignResults(run.project.udtFEDesign);
        SetRigidShearFailures(run.project, rigidFailures);
        return 0;
    }
    if (steps.designReinforcement) steps.designReinforcement(run);
    return 0;
}

}  // namespace

int16_t RunShaftAnalysis(DesignRunContext& run)
{
    try {
        return AnalysisChain(run);
    } catch (const std::exception&) {
        ShowProgramMessage(run.messages, "There was an unknown error populating the shaft results.");
        return -1;
    }
}

void RunDesign(DesignRunContext& run)
{
    try {
        RunCurrentDesign(run);
    } catch (const std::exception& error) {
        ShowProgramMessage(run.messages, UnknownErrorText("There was an unknown error running the design.", error));
    }
}

}  // namespace fundara
