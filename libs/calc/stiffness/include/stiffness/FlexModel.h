#pragma once
// The working state of one lateral analysis: the soil layers as last read, the
// beam-on-springs model built from them, and the double-precision system the
// solver works on.

#include "core/BoundedArray.h"
#include "stiffness/FlexResults.h"

#include <cstdint>

namespace fundara {

// Refilled each time a layer array is read through its validating get.
struct SoilProfile {
    int16_t iNumLayers = 0;
    BoundedArray<float> rDepth;              // layer thicknesses, layer 1 at grade
    BoundedArray<double> rSubgradeModulus;
    BoundedArray<double> rMomOfInertia;
};

// The model: mesh, element properties, springs, and the single-precision
// vectors that the last solution left behind.
struct GroupFlexStructure {
    int16_t iNumElements = 0;
    int16_t iNumNodes = 0;
    BoundedArray<float> rDisplacementVector;  // rotation of node i at 2i-1, deflection at 2i
    BoundedArray<float> rSpringForceVector;
    BoundedArray<NodeStructure> udtNode;
    BoundedArray<ElementStructure> udtElement;
    FlexAnaResultStructure udtResultsFlexStruct;
};

// The same system in double precision. A stiff shaft on soft soil has beam
// terms some ten orders of magnitude above its springs; single precision would
// lose the springs entirely, so the solution and every result derived from it
// are computed here and only stored as floats.
struct FlexWorkingSystem {
    BoundedArray2D<double> stiffness;
    BoundedArray<double> load;
    BoundedArray<double> solution;
};

}  // namespace fundara
