#pragma once
// Records exchanged with the tie-area component. Per-load-case arrays are
// indexed by load-case number 1..n and per-pier arrays by pier number 1..m;
// the component reads them by these numbers whatever their lower bound.
// Values the callers hand over as 32-bit floats, 64-bit floats or 16-bit
// integers all fit a double exactly.
//
// Units follow the code family: inch, pound and psi for ACI 318 and IBC;
// millimetre, kilonewton, kilonewton-metre and N/mm2 for the others.

#include "core/BoundedArray.h"

#include <cstdint>

namespace fundara {

// The factored loads of one pier.
struct udtPierLoads {
    float rPierXDim = 0;               // plan dimension along X
    float rPierZDim = 0;               // plan dimension along Z
    BoundedArray<double> vAxialLoad;   // per load case; compression positive
    BoundedArray<double> vShearX;      // per load case
    BoundedArray<double> vShearZ;      // per load case
    bool operator==(const udtPierLoads&) const = default;
};

struct udtLoadInfo {
    int16_t iNumUltLoads = 0;                // n, factored load cases
    int16_t iNumPiers = 0;                   // m
    BoundedArray<udtPierLoads> tPierLoads;   // per pier
    bool operator==(const udtLoadInfo&) const = default;
};

// The moments of one pier.
struct udtMoments {
    BoundedArray<double> vMomX;   // about X, per load case
    BoundedArray<double> vMomZ;   // about Z, per load case
    bool operator==(const udtMoments&) const = default;
};

struct udtGroupMoments {
    BoundedArray<udtMoments> tMoments;   // per pier
    bool operator==(const udtGroupMoments&) const = default;
};

// The tie design of one pier, each array 1..n, 0 where no step set a value.
struct udtTieBarArea {
    BoundedArray<double> vAvMin;     // minimum tie area per unit length of pier
    BoundedArray<double> vAv;        // required tie area per unit length of pier
    BoundedArray<double> vVs;        // shear given to the ties
    BoundedArray<double> vVc;        // shear carried by the concrete
    BoundedArray<double> vSpacing;   // tie spacing
    bool operator==(const udtTieBarArea&) const = default;
};

}  // namespace fundara
