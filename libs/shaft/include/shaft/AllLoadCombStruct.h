#pragma once
// One allowable (unfactored) load combination with its rigid-shaft results.
// The caller fills the name and the factors; the analysis fills the rest.
// The X/Z names follow the moment axis, except the zero-shear layers and the
// base pressures, which follow the shear.

#include "core/BoundedArray.h"

#include <cstdint>
#include <string>

namespace fundara {

struct AllLoadCombStruct {
    std::string sComb;
    float rAxialload = 0;  // kN
    float rShearX = 0;     // kN
    float rShearZ = 0;     // kN
    float rMomX = 0;       // kN·m
    float rMomZ = 0;       // kN·m
    BoundedArray<float> rAllFactors;  // 0..number of load cases, used from 1
    float rOverturnMomX = 0;
    float rOverturnMomZ = 0;
    float rResistMomX = 0;
    float rResistMomZ = 0;
    float rFSOverturningX = 0;
    float rFSOverturningZ = 0;
    float rMaxMomentX = 0;
    float rMaxMomentZ = 0;
    float rMinMomentX = 0;
    float rMinMomentZ = 0;
    BoundedArray<float> rMomentsX;     // station moments, kN·m
    BoundedArray<float> rMomentsZ;
    BoundedArray<float> rLocMomentsX;  // station depths below grade, m
    BoundedArray<float> rLocMomentsZ;
    float rMomCrossOverDistX = 0;  // m
    float rMomCrossOverDistZ = 0;
    float rReactionHydroStatic = 0;  // kN
    float rMinSoilPressureX = 0;     // kPa
    float rMaxSoilPressureX = 0;
    float rMinSoilPressureZ = 0;
    float rMaxSoilPressureZ = 0;
    float rAllSoilPressure = 0;  // kPa
    float rLocMaxMomX = 0;       // m
    float rLocMaxMomZ = 0;
    float rNetUplift = 0;  // kN, negative or 0
    int16_t iAllZeroShearLayerX = 0;
    int16_t iAllZeroShearLayerZ = 0;
    bool operator==(const AllLoadCombStruct&) const = default;
};

}  // namespace fundara
