// The two computing methods. Each runs its steps in order under their own
// status codes and stops at the first failure.

#include "ModelSteps.h"
#include "core/RuntimeError.h"

#include "stiffness/StiffnessStatus.h"
#include "stiffness/clsStiffness.h"

#include <cmath>
#include <optional>

namespace fundara {

using namespace lateral;

namespace {

// One step of a computation: the status it reports when a run-time failure
// escapes it, and what it does (returning a status, or nothing).
template <class Action>
struct Step {
    int16_t failureCode;
    Action action;
};
// Lets Step{code, lambda} deduce Action from the lambda, whose type has no name that could be
// written as the template argument.
template <class Action>
Step(int16_t, Action) -> Step<Action>;

// Runs the steps in order and stops at the first that does not succeed.
template <class... Actions>
int16_t RunSteps(Step<Actions>... steps)
{
    // Each step overwrites this. The fold over && runs left to right and short-circuits, so after
    // a failure the remaining actions are not called and status still holds the failing step's
    // code.
    int16_t status = StiffnessStatus::Success;
    (((status = StepStatus(steps.failureCode, steps.action)) == StiffnessStatus::Success) && ...);
    return status;
}

}  // namespace

int16_t clsStiffness::ComputeLateralDeflections()
{
    // Cleared before the build starts, so a build that fails leaves it false and
    // CompleteFlexAnalysis refuses to run on a half-built model.
    modelReady_ = false;
    // SolveCurrentLoadCase takes a positive stiffness order and a set factorised flag as work
    // already done for the current model, so what the last model left must go before a new one is
    // built.
    working_.ForgetModel();
    const int16_t status = StepStatus(StiffnessStatus::ModelBuildFailed, [this] { return BuildModel(); });
    modelReady_ = status == StiffnessStatus::Success;
    return status;
}

// The order matters: the soil stage uses the nodes, elements and layer bottoms that the mesh step
// leaves in model_ and working_.
int16_t clsStiffness::BuildModel()
{
    return RunSteps(
        Step{StiffnessStatus::ModelStageFailed,
             [this] {
                 return RunSteps(Step{StiffnessStatus::MeshFailed, [this] { return BuildMesh(); }},
                                 Step{StiffnessStatus::ElementPropertiesFailed,
                                      [this] { return AssignElementProperties(); }});
             }},
        Step{StiffnessStatus::SoilStageFailed,
             [this] {
                 // Filled by the first step and read by the second, both through a reference
                 // capture; that holds because RunSteps finishes before this lambda returns.
                 SubgradeProfile profile;
                 return RunSteps(
                     Step{StiffnessStatus::SubgradeModulusFailed, [&] { return ReadSubgradeProfile(profile); }},
                     Step{StiffnessStatus::NodeSpringsFailed, [&] { BuildSoilStiffness(model_, profile, working_); }});
             }});
}

int16_t clsStiffness::CheckUpperZoneInput() const
{
    // Written as a negated condition so that NaN, for which each comparison is false, is rejected
    // along with negative values; isfinite rejects infinity.
    if (!(elemLenAboveGrade_ >= 0.0f && std::isfinite(elemLenAboveGrade_))) {
        return StiffnessStatus::HeightAboveGradeInvalid;
    }
    if (!(erosiveZoneDepth_ >= 0.0f && std::isfinite(erosiveZoneDepth_))) {
        return StiffnessStatus::NeglectedZoneInvalid;
    }
    return StiffnessStatus::Success;
}

int16_t clsStiffness::BuildMesh()
{
    int16_t iErr = 0;
    const float total = TotalElemLength(iErr);
    if (iErr != 0) {
        return iErr;
    }
    if (const int16_t status = CheckUpperZoneInput(); status != StiffnessStatus::Success) {
        return status;
    }
    // For a total of 20 with 1 above grade and 1 neglected, 18 is meshed, while the tip lies at
    // depth 19 below grade.
    const float supportedLength = total - (elemLenAboveGrade_ + erosiveZoneDepth_);
    if (!(supportedLength > 0.0f)) {
        return StiffnessStatus::MeshFailed;  // no length left below the neglected zone to mesh
    }

    // The line only refers to the vectors in working_, so each step below edits the same storage.
    // spans passes from the layer boundary step to the even spacing step.
    NodeLine line{working_.nodeDepths, working_.elementLengths};
    std::vector<LayerSpan> spans;
    const bool hasLayers = numSoilLayers_ >= 1;
    const bool hasUpperZone = elemLenAboveGrade_ + erosiveZoneDepth_ > 0.0f;
    const int32_t maxNodes = MaxElements + 1;
    return RunSteps(
        Step{StiffnessStatus::StartingMeshFailed, [&] { StartingMesh(supportedLength, line); }},
        Step{StiffnessStatus::LayerBoundariesFailed,
             [&]() -> int16_t {
                 if (!hasLayers) {
                     return StiffnessStatus::Success;
                 }
                 int16_t readErr = 0;
                 ReadSoilLayerDepths(readErr);
                 if (readErr != 0) {
                     return readErr;
                 }
                 LayerBottomDepths(soilProfile_, working_.layerBottoms);
                 // With a supported length of 16 and no neglected zone, nodes 8 and 9 start at
                 // depths 5 and 6. A layer bottom at 5.9 is within a third of an element of node 9
                 // and moves it there; one at 5.5 lies between 5.333 and 5.667 and gets a new
                 // node.
                 spans = SnapNodesToLayerBottoms(line, working_.layerBottoms, erosiveZoneDepth_,
                                                 DepthTolerance(total), maxNodes);
                 return line.LastNode() > maxNodes ? StiffnessStatus::TooManyElements : StiffnessStatus::Success;
             }},
        Step{StiffnessStatus::EvenSpacingFailed,
             [&] {
                 if (hasLayers) {
                     // A layer from node 1 at depth 0 to node 9 at 5.9 becomes eight elements of
                     // 0.7375. The last node is then set to the tip depth given here, which
                     // removes the rounding of the summed lengths.
                     SpaceNodesEvenly(line, spans, total - elemLenAboveGrade_);
                 }
             }},
        Step{StiffnessStatus::UpperZoneFailed,
             [&]() -> int16_t {
                 if (!hasUpperZone) {
                     return StiffnessStatus::Success;
                 }
                 int16_t readErr = 0;
                 const float diameter = ElemDiameter(readErr);
                 if (readErr != 0) {
                     return readErr;
                 }
                 const int32_t room = maxNodes - line.LastNode();
                 // A height of 1.5 and a neglected depth of 1 with diameter 1 give a ratio of 2.5,
                 // which rounds half to even: two elements of 1.25. A ratio below 1 still gives
                 // one element.
                 const std::optional<int32_t> count =
                     UpperZoneElementCount(elemLenAboveGrade_, erosiveZoneDepth_, diameter, room);
                 if (!count) {
                     return StiffnessStatus::TooManyElements;
                 }
                 PrependUpperZone(line, elemLenAboveGrade_, erosiveZoneDepth_, *count);
                 return StiffnessStatus::Success;
             }},
        Step{StiffnessStatus::ElementLengthsFailed, [&] { BuildNodesAndElements(model_, line); }});
}

int16_t clsStiffness::AssignElementProperties()
{
    int16_t iErr = 0;
    ReadMomentOfInertia(iErr);
    if (iErr != 0) {
        return iErr;
    }
    const double defaultInertia = ElemMomOfInertia(iErr);
    if (iErr != 0) {
        return iErr;
    }
    const double elasticModulus = ElemElasticModulus(iErr);
    if (iErr != 0) {
        return iErr;
    }
    // Needs BuildMesh to have run, since it works on the element records and layer bottoms made
    // there. The reads above return their own codes before an element is given properties.
    AssignSectionProperties(model_, soilProfile_, working_.layerBottoms, elasticModulus, defaultInertia, elemDiameter_,
                            DepthTolerance(totalElemLength_));
    return StiffnessStatus::Success;
}

int16_t clsStiffness::ReadSubgradeProfile(SubgradeProfile& profile)
{
    if (useSubgradeModEquation_ != 0) {
        // Each coefficient has its own code for an exact zero; a negative one passes here and is
        // judged by the moduli it produces at the nodes.
        if (subgradeModA_ == 0.0f) {
            return StiffnessStatus::EquationAIsZero;
        }
        if (subgradeModB_ == 0.0f) {
            return StiffnessStatus::EquationBIsZero;
        }
        if (subgradeModN_ == 0.0f) {
            return StiffnessStatus::EquationNIsZero;
        }
        profile = SubgradeProfile::Equation(subgradeModA_, subgradeModB_, subgradeModN_, userInputUnit_,
                                            erosiveZoneDepth_);
    } else {
        int16_t iErr = 0;
        ReadSubgradeModulus(iErr);
        if (iErr != 0) {
            return iErr;
        }
        profile = SubgradeProfile::Layered(soilProfile_, working_.layerBottoms, erosiveZoneDepth_,
                                           DepthTolerance(totalElemLength_));
    }
    // Catches a modulus that is negative or not finite at a node: A = -100, B = 50 and n = 1 give
    // -50 at a supported depth of 1 m.
    return AssignNodeModuli(model_, profile) ? StiffnessStatus::Success : StiffnessStatus::SubgradeModulusInvalid;
}

int16_t clsStiffness::CompleteFlexAnalysis(FlexResults& udtFlexResults)
{
    if (!modelReady_) {
        return StiffnessStatus::LoadVectorFailed;  // nothing to load: no model has been built
    }
    return StepStatus(StiffnessStatus::AnalysisFailed, [&] { return SolveCurrentLoadCase(udtFlexResults); });
}

// The element matrices and the band depend on the model alone: they are made
// by the first solution of a model, and the factor of each head restraint by
// the first solution under it. Every later load case only back-substitutes.
int16_t clsStiffness::SolveCurrentLoadCase(FlexResults& udtFlexResults)
{
    const int32_t restrained = RestrainedDof(supportCondition_);
    // Read once before the steps run; a positive order marks the band as assembled for this model.
    const bool assembled = working_.stiffness.order > 0;
    // The restrained degree of freedom doubles as the slot number, with slot 0 for a free head.
    // Returning to an earlier restraint finds its factor still there.
    const std::size_t restraint = static_cast<std::size_t>(restrained);
    // References, not copies, so the factor and its flag outlast this load case and serve the next
    // one under the same restraint.
    SymmetricBand& factor = working_.factors.at(restraint);
    bool& factorised = working_.factorised.at(restraint);
    ResultMagnitudes magnitudes;
    return RunSteps(
        Step{StiffnessStatus::ElementMatricesFailed,
             [&] {
                 if (!assembled) {
                     AssembleElements(model_, working_);
                 }
             }},
        Step{StiffnessStatus::LoadVectorFailed,
             [&] { BuildLoadVector(model_, working_, elemLateralForce_, elemMoment_, restrained); }},
        Step{StiffnessStatus::HeadRestraintFailed,
             [&] {
                 // Once factorised, the slot holds L instead of the restrained matrix, and
                 // restraining again would overwrite it. The assembled band is only read here, so
                 // another restraint can start from it.
                 if (!factorised) {
                     RestrainBand(working_.stiffness, restrained, factor);
                 }
             }},
        // The results are computed with the solution; each step then holds
        // its own values to single precision.
        Step{StiffnessStatus::SolutionFailed,
             [&]() -> int16_t {
                 // The caller's records are passed as const here and written only by the last
                 // step, so a mechanism or a value beyond single precision leaves them as they
                 // were.
                 if (!SolveDisplacements(model_, working_, factor, factorised, erosiveZoneDepth_, udtFlexResults,
                                         magnitudes)) {
                     return StiffnessStatus::SolutionFailed;  // not positive definite: a mechanism
                 }
                 magnitudes.displacements.Require();
                 return StiffnessStatus::Success;
             }},
        Step{StiffnessStatus::SpringForcesFailed, [&] { magnitudes.springForces.Require(); }},
        Step{StiffnessStatus::SoilPressuresFailed, [&] { magnitudes.soilPressures.Require(); }},
        Step{StiffnessStatus::BendingMomentsFailed, [&] { magnitudes.bendingMoments.Require(); }},
        Step{StiffnessStatus::ShearForcesFailed, [&] { magnitudes.shearForces.Require(); }},
        Step{StiffnessStatus::ResultCopyFailed, [&] { WriteResults(model_, working_, udtFlexResults); }});
}

}  // namespace fundara
