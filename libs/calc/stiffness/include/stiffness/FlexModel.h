#pragma once
// The working state of one lateral analysis: the soil layers as last read, the
// beam-on-springs model built from them, and the double-precision band system
// the solver factorises once per model and head restraint.

#include "core/BoundedArray.h"
#include "stiffness/FlexResults.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fundara {

// Refilled each time a layer array is read through its validating get.
struct SoilProfile {
    int16_t iNumLayers = 0;
    BoundedArray<float> rDepth;              // layer thicknesses, layer 1 at grade
    BoundedArray<double> rSubgradeModulus;
    BoundedArray<double> rMomOfInertia;
};

// The model: the node and element records every solution of it shares. Their
// per-load-case fields (moments, shears) stay 0 here: each solution writes its
// own values straight into the caller's records. The element records receive
// their single-precision member matrix with the first solution of the model,
// so that a fresh result record is one copy of them.
struct GroupFlexStructure {
    int16_t iNumElements = 0;
    int16_t iNumNodes = 0;
    BoundedArray<NodeStructure> udtNode;
    BoundedArray<ElementStructure> udtElement;
};

// A symmetric 4 x 4 element matrix in double precision, degrees of freedom
// ordered (rotation, deflection) of the element's upper node, then of its
// lower node. Only the lower triangle is held, row by row, so that an entry
// and its mirror are one value.
class ElementMatrix {
public:
    double operator()(int row, int column) const { return lower_[Index(row, column)]; }
    double& operator()(int row, int column) { return lower_[Index(row, column)]; }
    // The ten distinct entries, row by row: (0, 0), (1, 0), (1, 1), (2, 0), ...
    const std::array<double, 10>& Lower() const { return lower_; }
    std::array<double, 10>& Lower() { return lower_; }
    // Row and column of each of them.
    struct Position {
        int row;
        int column;
    };
    static constexpr std::array<Position, 10> kLowerPositions{
        {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}};

private:
    static constexpr std::size_t Index(int row, int column)
    {
        return row >= column ? static_cast<std::size_t>(row * (row + 1) / 2 + column)
                             : static_cast<std::size_t>(column * (column + 1) / 2 + row);
    }
    std::array<double, 10> lower_{};
};

// A symmetric matrix whose entries lie within three places of the diagonal
// (a node's rotation and deflection couple only with those of its two
// neighbours). Its lower triangle is held by columns the way LAPACK's banded
// routines hold it: entry (i, j), 1 <= j <= i <= j + 3, at
// lower[4 (j - 1) + (i - j)]. Memory and work grow with the order, not its square.
struct SymmetricBand {
    static constexpr int32_t kHalfBandwidth = 3;
    static constexpr int32_t kRows = kHalfBandwidth + 1;
    int32_t order = 0;
    std::vector<double> lower;
};

// The system in double precision. A stiff shaft on soft soil has beam terms
// some ten orders of magnitude above its soil terms; single precision would
// lose the soil entirely, so the solution and every result derived from it
// are computed here and only stored as floats. The storage is kept from model
// to model and from load case to load case: it grows only when a model has
// more elements than every model before it.
struct FlexWorkingSystem {
    // Consistent soil stiffness of each element (index e - 1 for element e).
    std::vector<ElementMatrix> soilStiffness;
    // Beam and soil together, made with the band and kept for the end moments.
    std::vector<ElementMatrix> elementStiffness;
    // Beam and soil assembled, without a head restraint; order 0 until the
    // first solution of the model assembles it.
    SymmetricBand stiffness;
    // Cholesky factor of the restrained matrix for each head restraint
    // (SupportCondition 0, 1, 2), made when that restraint is first solved and
    // reused by every later load case; valid only where `factorised` says so.
    std::array<SymmetricBand, 3> factors;
    std::array<bool, 3> factorised{};
    // The depth below grade of each layer's bottom ([0] = grade), and the
    // node line while the mesh is laid: made by each model's mesh step.
    std::vector<float> layerBottoms;
    std::vector<float> nodeDepths;
    std::vector<float> elementLengths;
    // The head loads over the degrees of freedom 1..2N (entry 0 unused), which
    // the back-substitution turns into the displacements in place.
    std::vector<double> solution;
    // The results of the current load case, over nodes 1..N or elements 1..E
    // (entry 0 held at 0, as the stored arrays keep it).
    std::vector<double> springForces;
    std::vector<double> soilPressures;
    std::vector<double> bendingMoments;
    std::vector<double> shearForces;
    // For each element record of a result record kept from the case before:
    // 1 where it holds the model's fields already, 0 where they must be
    // written; found with the results while the solution is computed.
    std::vector<uint8_t> keptElementHoldsModel;

    // Forgets the model, keeping the storage for the next one.
    void ForgetModel()
    {
        soilStiffness.clear();
        elementStiffness.clear();
        stiffness.order = 0;
        factorised.fill(false);
    }
};
}  // namespace fundara
