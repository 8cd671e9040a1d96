/*
 * Decides whether the current shaft's input can go into a run, stopping at the first shortcoming
 * and telling the user which dialog to correct. The geometry, load and layer-value checks return 0
 * to pass and a code to refuse, while the soil depth check returns -1 to pass and 0 to refuse.
 * Some checks also write: they fill in a missing total length and shape factor, recompute the
 * combination totals and create a default soil layer. The soil depth check measures against the
 * total length, so a length still at 0 has to be filled in by the geometry check first.
 */
#include "run/InputChecks.h"

#include "core/RuntimeError.h"
#include "run/CombinationTotals.h"
#include "run/RunMessage.h"
#include "settings/ProgramMessage.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace fundara {

namespace {

// Refers into the project's own list, so whatever a check fills in through it stays in the
// project.
ShaftRecord& CurrentDesign(ProjectState& project) { return project.udtShafts.udtShaft[project.iCurrentShaft]; }

// Runs a check; an unexpected failure shows "<whatFailed>" with the error and
// refuses.
template <class Check>
int16_t Guarded(MessageService& messages, const std::string& whatFailed, Check&& check)
{
    try {
        return check();
    } catch (const std::exception& error) {
        // The check may have stopped half way: values it had already filled in are not taken back.
        ShowProgramMessage(messages, UnknownErrorText(whatFailed, error));
        return RunCheck::Refused;
    }
}

// The comparison is exact, without a tolerance. It serves both the load cases as entered and the
// factored products.
template <class Load>
bool AllComponentsZero(const Load& load)
{
    return load.rAxialload == 0 && load.rShearX == 0 && load.rMomZ == 0 && load.rShearZ == 0 && load.rMomX == 0;
}

// True when every load case contributes nothing to the combination: each
// product of factor and load component, in single precision, is 0. Products,
// not totals, are judged, so contributions that cancel out pass.
template <class Combination>
bool ProducesNoLoad(const ShaftRecord& design, const Combination& combination)
{
    // Without load cases the loop does not run and the answer is true; CheckShaftLoads therefore
    // rules out an empty list before it gets here.
    for (int32_t l = 1; l <= design.iNumLoadCase; ++l) {
        const float factor = combination.rAllFactors[l];
        const LoadCaseRecord& load = design.udtLoads[l];
        // The products are placed by position, so their order has to match the member order of
        // LoadCaseRecord. Factors 1 and -1 on two axial loads of 50 give 50 and -50: the first
        // product is already non-zero and the combination passes, although its total is 0.
        const LoadCaseRecord product{{}, factor * load.rAxialload, factor * load.rShearX, factor * load.rShearZ,
                                     factor * load.rMomX,       factor * load.rMomZ};
        if (!AllComponentsZero(product)) return false;
    }
    return true;
}

// The number of the first combination that produces no load, 0 when none.
template <class Combination>
int32_t FirstCombinationWithoutLoad(const ShaftRecord& design, const BoundedArray<Combination>& combinations,
                                    int16_t count)
{
    // Combinations are numbered from 1, which leaves 0 free to mean none and lets the caller test
    // the result directly.
    for (int32_t k = 1; k <= count; ++k) {
        if (ProducesNoLoad(design, combinations[k])) return k;
    }
    return 0;
}

// A failure of the totals is a failure of the check.
void RequireTotals(int16_t status)
{
    const auto number = static_cast<RuntimeErrorNumber>(status);
    // Thrown rather than returned, so that Guarded shows the number with its description and
    // answers Refused; the raw status would otherwise mix with the check's own codes.
    if (status != 0) throw RuntimeError(number, RuntimeErrorDescription(number));
}

// One kind of combination as the load check judges it.
template <class Combination>
struct CombinationKind {
    // Refers to the design's array without copying it, so this record must not outlive the design.
    const BoundedArray<Combination>& combinations;
    int16_t count;
    int16_t (*computeTotals)(ProjectState&, int16_t);
    // Returned when the count is 0, so that the caller can tell which kind is missing; a
    // combination without load gives the general Refused.
    int16_t missingCode;
    std::string kind;    // "unfactored"
    std::string dialog;  // where the user enters them
};

// 0 when there are combinations of the kind and each produces a load; the
// totals of the kind are recomputed on the way.
template <class Combination>
int16_t CheckCombinations(ProjectState& project, MessageService& messages, const CombinationKind<Combination>& kind)
{
    if (kind.count == 0) {
        ShowProgramMessage(messages, "Please enter " + kind.kind + " load combinations in the " + kind.dialog +
                                         " dialog.");
        return kind.missingCode;
    }
    // The test below multiplies factors and load cases itself and does not read these totals.
    // Their place before it means that a failure in the totals is reported ahead of an empty
    // combination.
    RequireTotals(kind.computeTotals(project, project.iCurrentShaft));
    if (const int32_t k = FirstCombinationWithoutLoad(CurrentDesign(project), kind.combinations, kind.count)) {
        ShowProgramMessage(messages, "Please enter a load combination factor that results in at least" +
                                         std::string(kLineBreak) + "one non-zero load for " + kind.kind +
                                         " load combination " + std::to_string(k) + kLineBreak + "in the " +
                                         kind.dialog + " dialog.");
        return RunCheck::Refused;
    }
    return 0;
}

// Gives a shaft without a soil profile one layer, made from the soil values of its design
// parameters. The per-layer arrays of the lateral and axial input are kept in the project, not in
// the shaft, and are resized here to match the single layer.
void CreateDefaultLayer(ProjectState& project, ShaftRecord& design)
{
    const DesignParameterRecord& params = design.udtDesignParams;
    SoilProfileRecord& soil = design.udtSoil;
    soil.iNumLayers = 1;
    soil.udtSoilProfile.Redim(1);
    soil.udtLayerRect.Redim(1);
    SoilLayerRecord& layer = soil.udtSoilProfile[1];
    layer.sName = params.sSoilType;
    // The layer ends exactly at the tip: a total length of 12 with 2 above grade gives a layer of
    // 10.
    layer.rDepth = design.rTotalLength - design.rHtAboveGrade;
    layer.rCohesion = params.rSoilCohesion;
    layer.rIntAngleFriction = params.rIntFrictionAngle;
    layer.rUnitWt = params.rSoilUnitWt;
    layer.bUserSetDepth = -1;

    FlexInputRecord& flex = project.udtFlexInput;
    flex.rLayerSubgradeModulus.Redim(1);
    flex.rLayerMomOfInertia.Redim(1);
    // If the constant modulus is itself 0, FirstLayerWithoutSubgradeModulus reports layer 1,
    // unless the equation is in use.
    flex.rLayerSubgradeModulus[1] = flex.rConstSubgradeModulus;
    flex.rLayerMomOfInertia[1] = flex.rDefaultMomOfInertia;

    project.udtAxial.iNumLayers = 1;
    project.udtAxial.udtComputedSkinFactors.Redim(1);
    project.udtAxial.udtUserSkinFactors.Redim(1);
}

}  // namespace

// Works through the required dimensions first and fills in the derived ones after they have
// passed, so a refused shaft keeps its total length and shape factor as they were.
int16_t CheckShaftGeometry(ProjectState& project, MessageService& messages)
{
    return Guarded(messages, "There was an unknown error checking the shaft geometry.", [&]() -> int16_t {
        ShaftRecord& design = CurrentDesign(project);
        if (design.rShaftDia == 0) {
            ShowProgramMessage(messages, "Please enter a non-zero shaft diameter in the Shaft/Bell Geometry dialog.");
            return RunCheck::ZeroShaftDiameter;
        }
        if (design.rDepthBelowWeatheringZone == 0) {
            ShowProgramMessage(messages, "Please enter a non-zero shaft length below the neglected soil resistance "
                                         "zone in the Shaft/Bell Geometry dialog.");
            return RunCheck::ZeroLengthBelowNeglectedZone;
        }
        // The caisson's tube is its section for the lateral model.
        if (project.iShaftType == 2 && !(project.rCaissonThickness > 0)) {
            // Because the test is written as not greater than 0, a negative or NaN thickness is
            // refused along with 0.
            ShowProgramMessage(messages, "Please enter a non-zero caisson thickness in the Shaft/Bell Geometry "
                                         "dialog.");
            return RunCheck::ZeroCaissonThickness;
        }
        // A total length already stored is kept. Otherwise it is the sum of its parts: 2 above
        // grade, 3 in the weathering zone and 25 below it give 30.
        if (design.rTotalLength == 0)
            design.rTotalLength = design.rHtAboveGrade + design.rDepthBelowWeatheringZone + design.rWeatheringZone;
        if (design.rShaftShapeFactor == 0) design.rShaftShapeFactor = 1;
        return 0;
    });
}

// Goes from the load cases to the combinations built on them, so the later steps can count on at
// least one case with a non-zero component.
int16_t CheckShaftLoads(ProjectState& project, MessageService& messages)
{
    return Guarded(messages, "There was an unknown error checking the shaft loads.", [&]() -> int16_t {
        ShaftRecord& design = CurrentDesign(project);
        if (design.iNumLoadCase == 0) {
            ShowProgramMessage(messages, "Please enter load cases in the Load Cases dialog.");
            return RunCheck::NoLoadCases;
        }
        bool anyLoad = false;
        for (int32_t l = 1; l <= design.iNumLoadCase && !anyLoad; ++l) anyLoad = !AllComponentsZero(design.udtLoads[l]);
        if (!anyLoad) {
            ShowProgramMessage(messages, "Please enter at least one non-zero load in the Load Cases dialog.");
            return RunCheck::Refused;
        }

        // A refusal here ends the check, and the factored totals are then not recomputed.
        if (const int16_t refused = CheckCombinations(
                project, messages,
                CombinationKind<UnfactoredCombRecord>{design.udtAllLoadCombs, design.iNumAllLoadComb,
                                                      ComputeUnfactoredCombinations,
                                                      RunCheck::NoUnfactoredCombinations, "unfactored",
                                                      "Unfactored Load Combinations"}))
            return refused;
        return CheckCombinations(project, messages,
                                 CombinationKind<FactoredCombRecord>{design.udtUltLoadCombs, design.iNumUltLoadComb,
                                                                     ComputeFactoredCombinations,
                                                                     RunCheck::NoFactoredCombinations, "factored",
                                                                     "Factored Load Combinations"});
    });
}

namespace {

// The layers' sum in double, so that adding thirty layers loses nothing more.
double SoilProfileDepth(const ShaftRecord& design)
{
    const SoilProfileRecord& soil = design.udtSoil;
    double depth = 0;
    for (int32_t i = 1; i <= soil.iNumLayers; ++i) {
        // A layer that is counted but absent from the array adds no depth, so such a profile comes
        // out shallower instead of throwing.
        if (soil.udtSoilProfile.Contains(i)) depth += soil.udtSoilProfile[i].rDepth;
    }
    return depth;
}

}  // namespace

// Each length is stored in single precision (about seven significant digits)
// and the SI working copy rounds each once more in its conversion: a profile
// entered exactly as deep as the shaft (30 layers of 10 ft under 300 ft) may
// add up a few units in the last place short of the shaft's length. Within the
// precision of the values taking part, the profile reaches the tip.
bool SoilProfileReachesTip(const ShaftRecord& design)
{
    const double total = design.rTotalLength;
    const double above = design.rHtAboveGrade;
    const double below = std::fabs(total - above);
    const double depth = SoilProfileDepth(design);
    // The values are the layers plus the total length and the height above grade; a negative layer
    // count is taken as 0.
    const double valuesTakingPart = std::max(design.udtSoil.iNumLayers, int16_t{0}) + 2.0;
    // For 30 layers under a length of 300 this is 32 · 1.19e-7 · 300, about 0.0011: a profile of
    // 299.999 reaches the tip and one of 299.99 does not.
    const double precision = valuesTakingPart * std::numeric_limits<float>::epsilon() *
                             std::max({depth, std::fabs(total), std::fabs(above)});
    return below <= depth + precision;
}

// Judges the shaft in the list passed in, which may be the SI working copy, while the index and
// the per-layer arrays come from the project. A shaft absent from the list passes, as there is
// nothing to judge. Exceptions are not caught here and reach the caller.
int16_t CheckSoilProfileDepth(ProjectState& project, ShaftListRecord& list, MessageService& messages)
{
    if (!list.udtShaft.Contains(project.iCurrentShaft)) return -1;
    ShaftRecord& design = list.udtShaft[project.iCurrentShaft];
    const SoilProfileRecord& soil = design.udtSoil;

    if (soil.iNumLayers == 0) {
        // The new layer goes into the list passed in and reaches the tip by construction, so the
        // depth test is skipped.
        CreateDefaultLayer(project, design);
        return -1;
    }
    if (!SoilProfileReachesTip(design)) {
        ShowProgramMessage(messages, "The shaft length below grade is greater than the soil profile depth." +
                                         std::string(kLineBreak) +
                                         "Please review/change the depths of the soil layers in the Soil Profile "
                                         "dialog.");
        return 0;
    }
    return -1;
}

// Looks only at layers that begin above the tip, so unfinished layers further down do not stop a
// run.
int16_t CheckSoilLayerValues(const ProjectState& project, MessageService& messages)
{
    if (!project.udtShafts.udtShaft.Contains(project.iCurrentShaft)) return 0;
    const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    const SoilProfileRecord& soil = design.udtSoil;
    const double lengthBelowGrade = std::fabs(double{design.rTotalLength} - design.rHtAboveGrade);
    double top = 0;
    // With 8 below grade and three layers of 5, the tops are 0, 5 and 10: the third layer is not
    // examined.
    for (int32_t i = 1; i <= soil.iNumLayers && soil.udtSoilProfile.Contains(i) && top < lengthBelowGrade; ++i) {
        const SoilLayerRecord& layer = soil.udtSoilProfile[i];
        std::string missing;
        if (layer.sName.empty()) missing = "it has no soil type";
        else if (layer.rUnitWt == 0) missing = "the unit weight is 0";
        if (!missing.empty()) {
            ShowProgramMessage(messages, "Layer " + std::to_string(i) + ": " + missing +
                                             "; enter the layer's values in the Soil Profile dialog.");
            return RunCheck::MissingLayerValues;
        }
        top += layer.rDepth;
    }
    return 0;
}

// Returns 0 at once when the modulus comes from the equation, since the stored values are then not
// consulted. A layer beyond the end of the modulus array is passed over, not reported.
int32_t FirstLayerWithoutSubgradeModulus(const ProjectState& project)
{
    const FlexInputRecord& flex = project.udtFlexInput;
    if (flex.bUseSubgradeModEquation != 0 || !project.udtShafts.udtShaft.Contains(project.iCurrentShaft)) return 0;
    const int16_t layers = project.udtShafts.udtShaft[project.iCurrentShaft].udtSoil.iNumLayers;
    for (int32_t i = 1; i <= layers; ++i)
        if (flex.rLayerSubgradeModulus.Contains(i) && flex.rLayerSubgradeModulus[i] == 0) return i;
    return 0;
}

// Expects a layer number as FirstLayerWithoutSubgradeModulus finds it; its 0 means that there is
// nothing to report.
std::string NoSubgradeModulusMessage(int32_t layer)
{
    return "Layer " + std::to_string(layer) + ": the subgrade modulus is 0; enter it in the Soil Profile dialog.";
}

}  // namespace fundara
