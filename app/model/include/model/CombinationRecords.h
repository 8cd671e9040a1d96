#pragma once
// The two load-combination records of a design. The input fields (text,
// resultant forces, factors) stay in the design's input units; after a run
// the result fields hold the design's output units. The shaft library's own
// combination records differ in their trailing fields, so results cross
// between the two by field name, never as whole records.

#include "core/BoundedArray.h"

#include <cstdint>
#include <string>

namespace fundara {

// Moment stations along the shaft: 0..20.
inline constexpr int32_t kLastMomentStation = 20;

struct UnfactoredCombRecord {
    std::string sComb;
    float rAxialload = 0;
    float rShearX = 0;
    float rShearZ = 0;
    float rMomX = 0;
    float rMomZ = 0;
    BoundedArray<float> rAllFactors;  // 0..iNumLoadCase, used from 1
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
    BoundedArray<float> rMomentsX;     // 0..kLastMomentStation
    BoundedArray<float> rMomentsZ;     // 0..kLastMomentStation
    BoundedArray<float> rLocMomentsX;  // depths of the stations of rMomentsX
    BoundedArray<float> rLocMomentsZ;  // depths of the stations of rMomentsZ
    float rMomCrossOverDistX = 0;
    float rMomCrossOverDistZ = 0;
    float rReactionHydroStatic = 0;
    float rMinSoilPressureX = 0;
    float rMaxSoilPressureX = 0;  // base bearing pressure of the result storage
    float rMinSoilPressureZ = 0;
    float rMaxSoilPressureZ = 0;
    float rAllSoilPressure = 0;   // allowable pressure for this combination
    int16_t bBearingExceededX = 0;
    int16_t bBearingExceededZ = 0;
    float rLocMaxMomX = 0;
    float rLocMaxMomZ = 0;
    float rNetUplift = 0;
    bool operator==(const UnfactoredCombRecord&) const = default;
};

struct FactoredCombRecord {
    std::string sComb;
    float rAxialload = 0;
    float rShearX = 0;
    float rShearZ = 0;
    float rMomX = 0;
    float rMomZ = 0;
    BoundedArray<float> rAllFactors;  // 0..iNumLoadCase, used from 1
    float rMaxMomentX = 0;
    float rMaxMomentZ = 0;
    float rMinMomentX = 0;
    float rMinMomentZ = 0;
    BoundedArray<float> rMomentsX;  // design factored copies never dimension the X stations
    BoundedArray<float> rMomentsZ;
    BoundedArray<float> rLocMomentsX;
    BoundedArray<float> rLocMomentsZ;
    float rMomCrossOverDistX = 0;
    float rMomCrossOverDistZ = 0;
    float rReactionHydroStatic = 0;
    float rLocMaxMomX = 0;
    float rLocMaxMomZ = 0;
    float rNetUplift = 0;
    bool operator==(const FactoredCombRecord&) const = default;
};

}  // namespace fundara
