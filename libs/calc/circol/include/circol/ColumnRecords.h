#pragma once
// The bars and the section inputs of one circular column.

#include "core/BoundedArray.h"

#include <cstdint>
#include <string>

namespace fundara {

struct BarInfo {
    int16_t iId = 0;       // bar number 1..n
    float rSize = 0;       // never filled
    float rArea = 0;
    float rXcoord = 0;     // from the centre; the compression face is at x = +D/2
    float rYcoord = 0;
    float rStrain = 0;     // magnitude at the last evaluation
    float rStress = 0;     // magnitude, at most the design yield stress
    float rForce = 0;      // positive in compression, negative in tension
    bool operator==(const BarInfo&) const = default;
};

struct GroupBarInfo {
    int32_t iNumBars = 0;
    BoundedArray<BarInfo> udtBarCoord;  // 0..n, used from 1
    bool operator==(const GroupBarInfo&) const = default;
};

struct ColumnInfo {
    std::string sCode;
    float rColDiameter = 0;
    float rConcCover = 0;
    double rModElasSteel = 0;
    float rYieldStrSteel = 0;
    float rColEccentricity = 0;
    float rConcCompStrength = 0;
    int16_t iBarOrientation = 0;
    bool operator==(const ColumnInfo&) const = default;
};

}  // namespace fundara
