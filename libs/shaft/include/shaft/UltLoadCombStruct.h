#pragma once
// One factored load combination with its rigid-shaft results; the design
// factored analysis uses the same record for the resultant of both directions.

#include "core/BoundedArray.h"

#include <cstdint>
#include <string>

namespace fundara {

struct UltLoadCombStruct {
    std::string sComb;
    float rAxialload = 0;  // kN
    float rShearX = 0;     // kN
    float rShearZ = 0;     // kN
    float rMomX = 0;       // kN·m
    float rMomZ = 0;       // kN·m
    BoundedArray<float> rAllFactors;  // 0..number of load cases, used from 1
    float rMaxMomentX = 0;
    float rMaxMomentZ = 0;
    float rMinMomentX = 0;
    float rMinMomentZ = 0;
    BoundedArray<float> rMomentsX;     // station moments, kN·m
    BoundedArray<float> rMomentsZ;
    BoundedArray<float> rLocMomentsX;  // station depths below grade, m
    BoundedArray<float> rLocMomentsZ;
    float rMomCrossOverDistX = 0;    // m
    float rMomCrossOverDistZ = 0;
    float rReactionHydroStatic = 0;  // kN
    float rLocMaxMomX = 0;           // m
    float rLocMaxMomZ = 0;
    float rNetUplift = 0;  // kN
    int16_t iUltZeroShearLayerX = 0;
    int16_t iUltZeroShearLayerZ = 0;
    int16_t iDesZeroShearLayerX = 0;
    int16_t iDesZeroShearLayerZ = 0;
    bool operator==(const UltLoadCombStruct&) const = default;
};

}  // namespace fundara
