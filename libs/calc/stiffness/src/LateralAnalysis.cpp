// The two computing methods. Each runs its steps in order under their own
// status codes and stops at the first failure.

#include "ModelSteps.h"
#include "core/RuntimeError.h"

#include "stiffness/StiffnessStatus.h"
#include "stiffness/clsStiffness.h"

#include <functional>
#include <initializer_list>
#include <utility>

namespace fundara {

using namespace lateral;

namespace {

using Step = std::pair<int16_t, std::function<int16_t()>>;

int16_t RunSteps(std::initializer_list<Step> steps)
{
    for (const auto& [failureCode, step] : steps) {
        if (const int16_t status = StepStatus(failureCode, step); status != StiffnessStatus::Success) {
            return status;
        }
    }
    return StiffnessStatus::Success;
}

// Wraps a step that only reports failures by throwing.
template <class Action>
std::function<int16_t()> Plain(Action action)
{
    return [action]() mutable {
        action();
        return StiffnessStatus::Success;
    };
}

}  // namespace

int16_t clsStiffness::ComputeLateralDeflections()
{
    modelReady_ = false;
    const int16_t status = StepStatus(StiffnessStatus::ModelBuildFailed, [this] { return BuildModel(); });
    modelReady_ = status == StiffnessStatus::Success;
    return status;
}

int16_t clsStiffness::BuildModel()
{
    return RunSteps({
        {StiffnessStatus::ModelStageFailed,
         [this] {
             return RunSteps({{StiffnessStatus::MeshFailed, [this] { return BuildMesh(); }},
                              {StiffnessStatus::ElementPropertiesFailed, [this] { return AssignElementProperties(); }}});
         }},
        {StiffnessStatus::SoilStageFailed,
         [this] {
             return RunSteps({{StiffnessStatus::SubgradeModulusFailed, [this] { return AssignSubgradeModuli(); }},
                              {StiffnessStatus::NodeSpringsFailed,
                               Plain([this] { ComputeNodeSprings(model_, erosiveZoneDepth_); })}});
         }},
    });
}

int16_t clsStiffness::BuildMesh()
{
    int16_t iErr = 0;
    const float total = TotalElemLength(iErr);
    if (iErr != 0) {
        return iErr;
    }
    const float supportedLength = total - (elemLenAboveGrade_ + erosiveZoneDepth_);
    if (!(supportedLength > 0.0f)) {
        return StiffnessStatus::MeshFailed;  // no length left below the neglected zone to mesh
    }

    NodeLine line;
    std::vector<LayerSpan> spans;
    const bool hasLayers = numSoilLayers_ >= 1;
    const bool hasUpperZone = elemLenAboveGrade_ + erosiveZoneDepth_ > 0.0f;
    return RunSteps({
        {StiffnessStatus::StartingMeshFailed, Plain([&] { line = StartingMesh(supportedLength); })},
        {StiffnessStatus::LayerBoundariesFailed,
         [&]() -> int16_t {
             if (!hasLayers) {
                 return StiffnessStatus::Success;
             }
             int16_t readErr = 0;
             GetSoilLayerDepths(readErr);
             if (readErr != 0) {
                 return readErr;
             }
             spans = SnapNodesToLayerBottoms(line, LayerBottomDepths(soilProfile_), erosiveZoneDepth_);
             return StiffnessStatus::Success;
         }},
        {StiffnessStatus::EvenSpacingFailed,
         Plain([&] {
             if (hasLayers) {
                 SpaceNodesEvenly(line, spans, total - elemLenAboveGrade_);
             }
         })},
        {StiffnessStatus::UpperZoneFailed,
         [&]() -> int16_t {
             if (!hasUpperZone) {
                 return StiffnessStatus::Success;
             }
             int16_t readErr = 0;
             const float diameter = ElemDiameter(readErr);
             if (readErr != 0) {
                 return readErr;
             }
             PrependUpperZone(line, elemLenAboveGrade_, erosiveZoneDepth_, diameter);
             return StiffnessStatus::Success;
         }},
        {StiffnessStatus::ElementLengthsFailed, Plain([&] { BuildNodesAndElements(model_, line); })},
    });
}

int16_t clsStiffness::AssignElementProperties()
{
    int16_t iErr = 0;
    GetMomentOfInertia(iErr);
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
    AssignSectionProperties(model_, soilProfile_, elasticModulus, defaultInertia, elemDiameter_);
    return StiffnessStatus::Success;
}

int16_t clsStiffness::AssignSubgradeModuli()
{
    if (useSubgradeModEquation_ != 0) {
        if (subgradeModA_ == 0.0f) {
            return StiffnessStatus::EquationAIsZero;
        }
        if (subgradeModB_ == 0.0f) {
            return StiffnessStatus::EquationBIsZero;
        }
        if (subgradeModN_ == 0.0f) {
            return StiffnessStatus::EquationNIsZero;
        }
        AssignModuliFromEquation(model_, subgradeModA_, subgradeModB_, subgradeModN_, userInputUnit_,
                                 erosiveZoneDepth_);
    } else {
        int16_t iErr = 0;
        GetSubgradeModulus(iErr);
        if (iErr != 0) {
            return iErr;
        }
        AssignModuliPerLayer(model_, soilProfile_, erosiveZoneDepth_);
    }
    AverageElementModuli(model_);
    return StiffnessStatus::Success;
}

int16_t clsStiffness::CompleteFlexAnalysis(FlexResults& udtFlexResults)
{
    if (!modelReady_) {
        return StiffnessStatus::LoadVectorFailed;  // nothing to load: no model has been built
    }
    return StepStatus(StiffnessStatus::AnalysisFailed, [&] { return SolveCurrentLoadCase(udtFlexResults); });
}

int16_t clsStiffness::SolveCurrentLoadCase(FlexResults& udtFlexResults)
{
    return RunSteps({
        {StiffnessStatus::ElementMatricesFailed, Plain([this] { BuildElementMatrices(model_); })},
        {StiffnessStatus::AssemblyFailed, Plain([this] { AssembleGlobalMatrix(model_, working_); })},
        {StiffnessStatus::LoadVectorFailed,
         Plain([this] { BuildLoadVector(model_, working_, elemLateralForce_, elemMoment_); })},
        {StiffnessStatus::HeadRestraintFailed,
         Plain([this] { ApplyHeadRestraint(model_, working_, supportCondition_); })},
        {StiffnessStatus::SolutionFailed, [this] { return SolveDisplacements(model_, working_); }},
        {StiffnessStatus::SpringForcesFailed, Plain([this] { ComputeSpringForces(model_, working_); })},
        {StiffnessStatus::SoilPressuresFailed,
         Plain([this] { ComputeSoilPressures(model_, working_, erosiveZoneDepth_); })},
        {StiffnessStatus::BendingMomentsFailed, Plain([this] { ComputeBendingMoments(model_, working_); })},
        {StiffnessStatus::ShearForcesFailed, Plain([this] { ComputeShearForces(model_, working_); })},
        {StiffnessStatus::ResultCopyFailed, Plain([&] { CopyResults(model_, udtFlexResults); })},
    });
}

}  // namespace fundara
