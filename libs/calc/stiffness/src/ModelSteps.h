#pragma once
// The steps that build and solve the beam-on-soil model. Each step throws on a
// failure inside it (a RuntimeError or an index outside an array); the drivers
// in LateralAnalysis.cpp turn that into the step's status with StepStatus.

#include "SingleCopies.h"
#include "stiffness/FlexModel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fundara::lateral {

// Node depths and element lengths while the mesh is being built, both indexed
// from 1 (element e joins nodes e and e + 1); index 0 holds nothing. The
// vectors are the working storage kept from model to model; StartingMesh
// lays the first line in them.
struct NodeLine {
    std::vector<float>& depths;
    std::vector<float>& lengths;
    int32_t LastNode() const { return static_cast<int32_t>(depths.size()) - 1; }
};

// Top and bottom node of a soil layer that received a bottom node.
struct LayerSpan {
    int32_t top;
    int32_t bottom;
};

// Depths closer than this are one depth. Layer thicknesses are summed in
// single precision, so layers that reach the tip in decimal (ten layers of
// 0.3 m over 3 m) can fall short of it by a few units in the last place; a
// tolerance of 1e-5 of the shaft length (0.2 mm on 20 m) absorbs that and is
// far below any thickness that means something.
double DepthTolerance(float totalLength);

// Depth below grade of the bottom of each layer, [0] = 0 (grade), into
// `bottoms` (whose storage is reused).
void LayerBottomDepths(const SoilProfile& soil, std::vector<float>& bottoms);

// The storage of the node records 0..N and of the element records 0..E, for
// loops that index them by number without a check per access; throws
// SubscriptOutOfRange unless the arrays hold exactly the model's counts.
inline void CheckRecordCounts(const GroupFlexStructure& model)
{
    if (model.udtNode.LBound() != 0 || model.udtNode.UBound() != model.iNumNodes || model.udtElement.LBound() != 0 ||
        model.udtElement.UBound() != model.iNumElements || model.iNumNodes != model.iNumElements + 1) {
        throw SubscriptOutOfRange("records do not match the model's counts");
    }
}
template <class Model>
auto NodeRecords(Model& model)
{
    CheckRecordCounts(model);
    return model.udtNode.begin();
}
template <class Model>
auto ElementRecords(Model& model)
{
    CheckRecordCounts(model);
    return model.udtElement.begin();
}

// --- mesh (Mesh.cpp) ---
void StartingMesh(float supportedLength, NodeLine& line);
// Stops placing nodes once the line holds more than maxNodes; the caller
// refuses such a mesh.
std::vector<LayerSpan> SnapNodesToLayerBottoms(NodeLine& line, const std::vector<float>& layerBottoms,
                                               float erosiveZoneDepth, double tolerance, int32_t maxNodes);
void SpaceNodesEvenly(NodeLine& line, const std::vector<LayerSpan>& spans, float tipDepth);
// Elements of about one diameter over the height above grade and the
// neglected zone; nullopt when they would be more than maxCount.
std::optional<int32_t> UpperZoneElementCount(float lenAboveGrade, float erosiveZoneDepth, float diameter,
                                             int32_t maxCount);
void PrependUpperZone(NodeLine& line, float lenAboveGrade, float erosiveZoneDepth, int32_t count);
void BuildNodesAndElements(GroupFlexStructure& model, const NodeLine& line);

// --- element properties (SectionProperties.cpp) ---
void AssignSectionProperties(GroupFlexStructure& model, const SoilProfile& soil,
                             const std::vector<float>& layerBottoms, double elasticModulus,
                             double defaultMomOfInertia, float diameter, double tolerance);

// --- soil (SubgradeModulus.cpp, SoilStiffness.cpp) ---
// The soil supports the shaft from grade, and below the neglected zone only.
inline bool HasSoilSupport(float depth, float erosiveZoneDepth)
{
    return depth >= 0.0f && depth >= erosiveZoneDepth;
}

// A stretch of the shaft along which the modulus is one smooth function of
// depth: part of one layer, or of the equation's range.
struct SoilPiece {
    double top;
    double bottom;
    double layerModulus;  // kN/m3; not used under the equation
};

// The modulus of subgrade reaction along the shaft, per layer or by
// k = A + B z^n, in kN/m3 with depths in m below grade.
class SubgradeProfile {
public:
    static SubgradeProfile Layered(const SoilProfile& soil, const std::vector<float>& layerBottoms,
                                   float erosiveZoneDepth, double tolerance);
    // Throws RuntimeError(InvalidArgument) for an unknown unit system.
    static SubgradeProfile Equation(float a, float b, float n, int16_t inputUnit, float erosiveZoneDepth);

    // The modulus a node record shows: 0 without soil support or below the
    // deepest layer; a node on a layer boundary takes the deeper layer's.
    double AtNode(float depth) const;
    // The supported parts of [top, bottom], split at the layer boundaries,
    // into `pieces` (cleared first).
    void PiecesAlong(double top, double bottom, std::vector<SoilPiece>& pieces) const;
    // True when the modulus is constant along each piece (layers); false
    // under the equation, where it varies with depth.
    bool ConstantAlongPieces() const { return !equation_; }
    // The modulus at a depth inside a piece.
    double Within(const SoilPiece& piece, double depth) const
    {
        return equation_ ? EquationAt(depth) : piece.layerModulus;
    }

private:
    struct EquationTerms {
        double a, b, n;
        double metresToInputLength;
        double inputModulusToWorking;
    };

    double EquationAt(double depth) const;

    double supportTop_ = 0;
    double tolerance_ = 0;
    std::vector<double> layerBottoms_;  // [0] = grade
    std::vector<double> layerModuli_;   // [j] for layer j
    std::optional<EquationTerms> equation_;
};

// Node moduli from the profile; false when one is negative or not finite.
bool AssignNodeModuli(GroupFlexStructure& model, const SubgradeProfile& profile);
// The consistent soil stiffness of every element, its mean modulus, and the
// node springs that the records show.
void BuildSoilStiffness(GroupFlexStructure& model, const SubgradeProfile& profile, FlexWorkingSystem& system);

// --- stiffness and solution (ElementMatrices.cpp, Assembly.cpp, Solution.cpp) ---
ElementMatrix BeamStiffness(double elasticModulus, double momentOfInertia, double length);
ElementMatrix BeamStiffnessOf(const ElementStructure& element);
// The beam matrix as the stored records show it: single precision, 0..4 x 0..4
// by rows with row and column 0 left at 0.
inline constexpr int32_t kStoredMatrixUpper = 4;
void StoreMemberSingles(const ElementMatrix& beam, BoundedArray2D<float>& stored);
// Beam plus soil of every element added straight into system.stiffness and
// kept per element for the end moments; the model's element records receive
// the beam matrices as the stored records show them.
void AssembleElements(GroupFlexStructure& model, FlexWorkingSystem& system);
// Degree of freedom held at 0 by a head restraint, 0 for none.
int32_t RestrainedDof(int16_t supportCondition);
// The assembled band with the restrained degree of freedom reduced to x = 0,
// into `restrained` (whose storage is reused).
void RestrainBand(const SymmetricBand& stiffness, int32_t restrainedDof, SymmetricBand& restrained);
// The head loads into system.solution, which the solution then overwrites.
void BuildLoadVector(const GroupFlexStructure& model, FlexWorkingSystem& system, double lateralForce,
                     double moment, int32_t restrainedDof);

// The largest magnitude of the displacements and of each result of the
// current load case, gathered as they are computed; the step that owns each
// holds it to single precision (Require) before anything is stored.
struct ResultMagnitudes {
    LargestMagnitude displacements;
    LargestMagnitude springForces;
    LargestMagnitude soilPressures;
    LargestMagnitude bendingMoments;
    LargestMagnitude shearForces;
};
// The displacements for the head loads in system.solution, and from them the
// spring forces, soil pressures, bending moments and shears in double
// precision into `system`. `factor` is the restrained band, factorised first
// unless `factorised` says it is already; false when it is not positive
// definite (a mechanism). The element records of `target`, when it is kept
// from the case before, are compared with the model's on the way
// (system.keptElementHoldsModel).
bool SolveDisplacements(const GroupFlexStructure& model, FlexWorkingSystem& system, SymmetricBand& factor,
                        bool& factorised, float erosiveZoneDepth, const FlexResults& target,
                        ResultMagnitudes& magnitudes);

// --- results (Results.cpp) ---
// True when `records` has the bounds of the model's element records,
// 0..iNumElements: the model's own kept from the last model, or a result
// record kept from the case before.
bool HasModelBounds(const BoundedArray<ElementStructure>& records, const GroupFlexStructure& model);
// True when a kept element record holds the model's fields bit for bit (its
// shear aside, which belongs to the load case).
bool ElementHoldsModel(const ElementStructure& model, const ElementStructure& kept);
// The solution and its results into the caller's records, whose storage is
// kept wherever it has the model's bounds already.
void WriteResults(const GroupFlexStructure& model, const FlexWorkingSystem& system, FlexResults& results);

}  // namespace fundara::lateral
