#pragma once
// The steps that build and solve the beam-on-springs model. Each step throws
// on a failure inside it (a RuntimeError or an index outside an array); the
// drivers in LateralAnalysis.cpp turn that into the step's status with
// StepStatus.

#include "stiffness/FlexModel.h"

#include <cstdint>
#include <vector>

namespace fundara::lateral {

// Node depths and element lengths while the mesh is being built, both indexed
// from 1 (element e joins nodes e and e + 1); index 0 holds nothing.
struct NodeLine {
    std::vector<float> depths{0.0f};
    std::vector<float> lengths{0.0f};
    int32_t LastNode() const { return static_cast<int32_t>(depths.size()) - 1; }
};

// Top and bottom node of a soil layer that received a bottom node.
struct LayerSpan {
    int32_t top;
    int32_t bottom;
};

// Depth below grade of the bottom of each layer, [0] = 0 (grade).
std::vector<float> LayerBottomDepths(const SoilProfile& soil);

// --- mesh (Mesh.cpp) ---
NodeLine StartingMesh(float supportedLength);
std::vector<LayerSpan> SnapNodesToLayerBottoms(NodeLine& line, const std::vector<float>& layerBottoms,
                                               float erosiveZoneDepth);
void SpaceNodesEvenly(NodeLine& line, const std::vector<LayerSpan>& spans, float tipDepth);
void PrependUpperZone(NodeLine& line, float lenAboveGrade, float erosiveZoneDepth, float diameter);
void BuildNodesAndElements(GroupFlexStructure& model, const NodeLine& line);

// --- element properties (SectionProperties.cpp) ---
void AssignSectionProperties(GroupFlexStructure& model, const SoilProfile& soil, double elasticModulus,
                             double defaultMomOfInertia, float diameter);

// --- soil (SubgradeModulus.cpp, NodeSprings.cpp) ---
// The soil supports the shaft from grade, and below the neglected zone only.
bool HasSoilSupport(float depth, float erosiveZoneDepth);
void AssignModuliFromEquation(GroupFlexStructure& model, float a, float b, float n, int16_t inputUnit,
                              float erosiveZoneDepth);
void AssignModuliPerLayer(GroupFlexStructure& model, const SoilProfile& soil, float erosiveZoneDepth);
void AverageElementModuli(GroupFlexStructure& model);
void ComputeNodeSprings(GroupFlexStructure& model, float erosiveZoneDepth);

// --- stiffness and solution (ElementMatrices.cpp, Assembly.cpp, Solution.cpp) ---
void BuildElementMatrices(GroupFlexStructure& model);
void AssembleGlobalMatrix(GroupFlexStructure& model, FlexWorkingSystem& system);
void BuildLoadVector(GroupFlexStructure& model, FlexWorkingSystem& system, double lateralForce, double moment);
void ApplyHeadRestraint(GroupFlexStructure& model, FlexWorkingSystem& system, int16_t supportCondition);
int16_t SolveDisplacements(GroupFlexStructure& model, FlexWorkingSystem& system);

// --- results (Results.cpp) ---
void ComputeSpringForces(GroupFlexStructure& model, const FlexWorkingSystem& system);
void ComputeSoilPressures(GroupFlexStructure& model, const FlexWorkingSystem& system, float erosiveZoneDepth);
void ComputeBendingMoments(GroupFlexStructure& model, const FlexWorkingSystem& system);
void ComputeShearForces(GroupFlexStructure& model, const FlexWorkingSystem& system);
void CopyResults(const GroupFlexStructure& model, FlexResults& results);

}  // namespace fundara::lateral
