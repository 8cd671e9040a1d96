#pragma once
// Anchor-bolt records that the shaft library publishes for its clients; the
// main program uses them as its own anchor-bolt layout.

#include "core/BoundedArray.h"

#include <cstdint>
#include <string>

namespace fundara {

struct EachAnchorBoltStruct {
    std::string sName;
    float rXCoord = 0;
    float rZCoord = 0;
    float rSize = 0;
    float rArea = 0;
    float rDiameter = 0;
    float rWeight = 0;  // per unit length
    bool operator==(const EachAnchorBoltStruct&) const = default;
};

struct AnchorBoltStruct {
    int16_t iPatternInd = 0;  // 0 rectangular, 1 circular
    int16_t iTotal = 0;
    int16_t iNumXBolts = 0;
    int16_t iNumZBolts = 0;
    float rXEdgeDist = 0;
    float rZEdgeDist = 0;
    float rXSpac = 0;
    float rZSpac = 0;
    float rOffangle = 0;  // degrees
    float rProj = 0;
    float rGrout = 0;
    std::string sUserNumTxt;
    std::string sUserDescTxt;
    std::string sUserProjTxt;
    std::string sUserProjDescTxt;
    std::string sUserSpacDescTxt;
    int16_t bInclABSketch = 0;
    int16_t bTextChanged = 0;
    BoundedArray<EachAnchorBoltStruct> udtEachAnchorBolt;
    bool operator==(const AnchorBoltStruct&) const = default;
};

}  // namespace fundara
