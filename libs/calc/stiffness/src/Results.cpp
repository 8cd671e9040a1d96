// Results of one solution: spring forces, soil pressures, bending moments and
// shears, all from the double-precision displacements (the float copies would
// lose the curvature of a stiff shaft), then written into the caller's
// records in single precision.
// Sign convention: M = -EI v'' and V = -EI v''' with v the deflection and the
// derivatives taken with depth.
//
// The node moments are the element end moments, the element's beam and soil
// stiffness times its displacements: they keep the equilibrium of every node
// exactly (the applied moment at a free head, 0 at the free tip), where the
// curvature of the cubic would miss the moment of the soil reaction along the
// element. The element shear, plotted at mid-element, is the constant
// -EI v''' of the cubic: the mean shear over the element.

#include "ModelSteps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace fundara::lateral {

namespace {

// Rotation and deflection of the upper node of element e (1-based), then of
// its lower node; the caller has checked the solution's length once.
std::array<double, 4> ElementDisplacements(std::size_t e, const std::vector<double>& solution)
{
    const double* first = solution.data() + 2 * e - 1;  // the upper node's rotation
    return {first[0], first[1], first[2], first[3]};
}

// The number of elements after checking that the solution and the element
// matrices cover them all (element e joins nodes e and e + 1).
std::size_t CheckedElementCount(const GroupFlexStructure& model, const FlexWorkingSystem& system)
{
    const std::size_t elements = static_cast<std::size_t>(model.iNumElements);
    if (model.iNumNodes != model.iNumElements + 1 || system.solution.size() != 2 * elements + 3 ||
        system.soilStiffness.size() != elements || system.elementStiffness.size() != elements ||
        model.udtElement.LBound() != 0 ||
        model.udtElement.UBound() != model.iNumElements || model.udtNode.LBound() != 0 ||
        model.udtNode.UBound() != model.iNumNodes) {
        throw SubscriptOutOfRange("solution does not match the model");
    }
    return elements;
}

double FlexuralRigidity(const ElementStructure& element)
{
    return static_cast<double>(element.rModulusOfElasticity) * element.rMomentOfInertia;
}

// Row `row` of an element matrix times the element's displacements.
double RowTimes(const ElementMatrix& matrix, int row, const std::array<double, 4>& d)
{
    double sum = 0.0;
    for (int j = 0; j < 4; ++j) {
        sum += matrix(row, j) * d[j];
    }
    return sum;
}

double ShearOf(const ElementStructure& element, const std::array<double, 4>& d)
{
    const double length = element.rLength;
    return -FlexuralRigidity(element) / (length * length * length) *
           (6.0 * length * d[0] + 12.0 * d[1] + 6.0 * length * d[2] - 12.0 * d[3]);
}

// Zeros over 0..count, in storage kept from the load case before.
std::vector<double>& Cleared(std::vector<double>& values, std::size_t count)
{
    values.assign(count + 1, 0.0);
    return values;
}

// Entries 0..count with entry 0 at 0, for a caller that writes every other.
std::vector<double>& Sized(std::vector<double>& values, std::size_t count)
{
    values.resize(count + 1);
    values[0] = 0.0;
    return values;
}

// Makes `array` 0..upper, keeping its storage when it has those bounds already.
template <class T>
void Shape(BoundedArray<T>& array, int32_t upper)
{
    if (!(array.IsAllocated() && array.LBound() == 0 && array.UBound() == upper)) {
        array.Redim(0, upper);
    }
}

// The single-precision copy of values[0..], range-checked when computed.
void StoreSingles(const std::vector<double>& values, BoundedArray<float>& target)
{
    Shape(target, static_cast<int32_t>(values.size()) - 1);
    std::transform(values.begin(), values.end(), target.begin(),
                   [](double value) { return static_cast<float>(value); });
}

bool HasStoredShape(const BoundedArray2D<float>& matrix)
{
    return matrix.IsAllocated() && matrix.LBound(1) == 0 && matrix.UBound(1) == kStoredMatrixUpper &&
           matrix.LBound(2) == 0 && matrix.UBound(2) == kStoredMatrixUpper;
}

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// The fields of an element record that belong to the model, not to the load
// case; a field added to the record must join them.
static_assert(sizeof(ElementStructure) == 376, "an element field is missing from SameModelFields");

bool SameModelFields(const ElementStructure& a, const ElementStructure& b)
{
    return a.iSoilStiffMatrixDim == b.iSoilStiffMatrixDim && a.iMemberStiffMatrixDim == b.iMemberStiffMatrixDim &&
           SameBits(a.rLength, b.rLength) && SameBits(a.rShaftDiameter, b.rShaftDiameter) &&
           SameBits(a.rMomentOfInertia, b.rMomentOfInertia) &&
           SameBits(a.rModulusOfElasticity, b.rModulusOfElasticity) &&
           SameBits(a.rSoilSubgradeModulus, b.rSoilSubgradeModulus) && !a.rSoilStiffnessMatrix.IsAllocated() &&
           !b.rSoilStiffnessMatrix.IsAllocated() && SameBits(a.rShearAtNode1, b.rShearAtNode1) &&
           SameBits(a.rShearAtNode2, b.rShearAtNode2) && a.iNode1 == b.iNode1 && a.iNode2 == b.iNode2 &&
           SameBits(a.rDimX, b.rDimX) && SameBits(a.rDimZ, b.rDimZ) &&
           SameBits(a.rMomOfInertiaX, b.rMomOfInertiaX) && SameBits(a.rMomOfInertiaZ, b.rMomOfInertiaZ);
}

// Makes `target` the model's element record, writing only when it does not
// hold exactly that already (a record kept from the load case before does);
// the shear is the caller's.
void StoreElement(const ElementStructure& model, ElementStructure& target)
{
    if (!SameModelFields(model, target)) {
        target = model;
        return;
    }
    const BoundedArray2D<float>& matrix = model.rMemberStiffnessMatrix;
    BoundedArray2D<float>& stored = target.rMemberStiffnessMatrix;
    constexpr std::size_t kEntries = (kStoredMatrixUpper + 1) * (kStoredMatrixUpper + 1);
    if (!HasStoredShape(stored) || std::memcmp(&stored(0, 0), &matrix(0, 0), kEntries * sizeof(float)) != 0) {
        stored = matrix;
    }
}

}  // namespace

void ComputeResults(const GroupFlexStructure& model, FlexWorkingSystem& system, float erosiveZoneDepth)
{
    // One pass over the elements. The spring force at a node is the force the
    // soil along the elements beside it puts on it: its consistent share of
    // the reaction k D v; together they balance the head force exactly. Taken
    // from the head down, every node but the tip ends with the moment at the
    // top of the element below it.
    const std::size_t elements = CheckedElementCount(model, system);
    std::vector<double>& forces = Cleared(system.springForces, elements + 1);
    std::vector<double>& moments = Sized(system.bendingMoments, elements + 1);
    std::vector<double>& shears = Sized(system.shearForces, elements);
    const auto records = model.udtElement.begin();
    for (std::size_t e = 1; e <= elements; ++e) {
        const std::array<double, 4> d = ElementDisplacements(e, system.solution);
        const ElementMatrix& soil = system.soilStiffness[e - 1];
        forces[e] += RowTimes(soil, 1, d);
        forces[e + 1] += RowTimes(soil, 3, d);
        const ElementMatrix& k = system.elementStiffness[e - 1];
        moments[e] = RowTimes(k, 0, d);
        moments[e + 1] = -RowTimes(k, 2, d);
        shears[e] = ShearOf(records[static_cast<std::ptrdiff_t>(e)], d);
    }

    std::vector<double>& pressures = Cleared(system.soilPressures, elements + 1);
    const auto nodes = model.udtNode.begin();
    for (std::size_t node = 1; node <= elements + 1; ++node) {
        const NodeStructure& record = nodes[static_cast<std::ptrdiff_t>(node)];
        if (HasSoilSupport(record.rDepth, erosiveZoneDepth)) {
            pressures[node] = system.solution[2 * node] * record.rSoilSubgradeModulus;
        }
    }
}

void WriteResults(const GroupFlexStructure& model, const FlexWorkingSystem& system, FlexResults& results)
{
    const std::size_t elements = CheckedElementCount(model, system);
    const int32_t nodes = model.iNumNodes;
    // The counts first: a write that fails part way leaves them describing the
    // arrays that follow.
    results.iNumElements = model.iNumElements;
    results.iNumNodes = model.iNumNodes;
    StoreSingles(system.solution, results.rDisplacementVector);
    StoreSingles(system.springForces, results.rSpringForceVector);

    // Bounds checked once per array; the loops then walk the storage.
    Shape(results.udtNode, nodes);
    const auto modelNodes = model.udtNode.begin();
    const auto nodeRecords = results.udtNode.begin();
    nodeRecords[0] = NodeStructure{};
    for (int32_t node = 1; node <= nodes; ++node) {
        NodeStructure record = modelNodes[node];
        record.rBendingMoment = static_cast<float>(system.bendingMoments[static_cast<std::size_t>(node)]);
        if (node == nodes) {
            record.rShearForce = static_cast<float>(system.shearForces[elements]);  // the last element's
        }
        nodeRecords[node] = record;
    }

    // The element records change with the load case only in their shear: a
    // fresh record is one copy of the model's, a kept one is compared.
    BoundedArray<ElementStructure>& elementArray = results.udtElement;
    const bool fresh = !(elementArray.IsAllocated() && elementArray.LBound() == 0 &&
                         elementArray.UBound() == model.iNumElements);
    if (fresh) {
        elementArray = model.udtElement;
    }
    const auto modelElements = model.udtElement.begin();
    const auto elementRecords = elementArray.begin();
    if (!fresh) {
        elementRecords[0] = ElementStructure{};
    }
    for (std::size_t e = 1; e <= elements; ++e) {
        ElementStructure& target = elementRecords[static_cast<std::ptrdiff_t>(e)];
        if (!fresh) {
            StoreElement(modelElements[static_cast<std::ptrdiff_t>(e)], target);
        }
        target.rShearForce = static_cast<float>(system.shearForces[e]);
    }

    FlexAnaResultStructure& out = results.udtOutResults;
    Shape(out.rDisplacement, nodes);
    out.rDisplacement[0] = 0.0f;
    for (int32_t node = 1; node <= nodes; ++node) {
        out.rDisplacement[node] = static_cast<float>(system.solution[2 * static_cast<std::size_t>(node)]);
    }
    StoreSingles(system.soilPressures, out.rSoilPressure);
    StoreSingles(system.bendingMoments, out.rBendingMoment);
    StoreSingles(system.shearForces, out.rElementShearForce);
    out.rNodeShearForce.Erase();
}

}  // namespace fundara::lateral
