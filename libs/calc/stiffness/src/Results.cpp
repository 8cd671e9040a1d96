// The results of one solution, computed in double precision with it
// (Solution.cpp), written into the caller's records in single precision.

#include "ModelSteps.h"
#include "SingleCopies.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace fundara::lateral {

namespace {

// The number of elements after checking that the solution covers them all
// and the records hold the model's counts.
std::size_t CheckedElementCount(const GroupFlexStructure& model, const FlexWorkingSystem& system)
{
    CheckRecordCounts(model);
    const std::size_t elements = static_cast<std::size_t>(model.iNumElements);
    if (system.solution.size() != 2 * elements + 3 || system.springForces.size() != elements + 2 ||
        system.soilPressures.size() != elements + 2 || system.bendingMoments.size() != elements + 2 ||
        system.shearForces.size() != elements + 1) {
        throw SubscriptOutOfRange("results do not match the model");
    }
    return elements;
}

// Makes `array` 0..upper, keeping its storage when it has those bounds already.
template <class T>
void Shape(BoundedArray<T>& array, int32_t upper)
{
    if (!array.HasBounds(0, upper)) {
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

// Record 0 belongs to no element: it holds what the model's does, nothing,
// its matrices unallocated and its shear 0.
bool HoldsRecordZero(const ElementStructure& model, const ElementStructure& kept)
{
    return SameModelFields(model, kept) && !model.rMemberStiffnessMatrix.IsAllocated() &&
           !kept.rMemberStiffnessMatrix.IsAllocated() && SameBits(model.rShearForce, kept.rShearForce);
}

}  // namespace

bool ElementHoldsModel(const ElementStructure& model, const ElementStructure& kept)
{
    constexpr std::size_t kEntries = (kStoredMatrixUpper + 1) * (kStoredMatrixUpper + 1);
    const BoundedArray2D<float>& stored = kept.rMemberStiffnessMatrix;
    return SameModelFields(model, kept) && HasStoredShape(stored) &&
           std::memcmp(&stored(0, 0), &model.rMemberStiffnessMatrix(0, 0), kEntries * sizeof(float)) == 0;
}

bool HasModelBounds(const BoundedArray<ElementStructure>& records, const GroupFlexStructure& model)
{
    return records.HasBounds(0, model.iNumElements);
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
    // fresh record is one copy of the model's; a kept one was compared with
    // the model's while the solution was computed and is written only where
    // it differs.
    BoundedArray<ElementStructure>& elementArray = results.udtElement;
    const bool fresh = !HasModelBounds(elementArray, model);
    if (fresh) {
        elementArray = model.udtElement;
    } else if (system.keptElementHoldsModel.size() != elements + 1) {
        throw SubscriptOutOfRange("the kept element records were not compared");
    }
    const auto modelElements = model.udtElement.begin();
    const auto elementRecords = elementArray.begin();
    if (!fresh && !HoldsRecordZero(modelElements[0], elementRecords[0])) {
        elementRecords[0] = modelElements[0];
    }
    for (std::size_t e = 1; e <= elements; ++e) {
        ElementStructure& target = elementRecords[static_cast<std::ptrdiff_t>(e)];
        if (!fresh && system.keptElementHoldsModel[e] == 0) {
            target = modelElements[static_cast<std::ptrdiff_t>(e)];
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
