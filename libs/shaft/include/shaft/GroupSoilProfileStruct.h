#pragma once
// The soil profile of one design, top layer first.

#include "core/BoundedArray.h"
#include "shaft/SoilProfileStruct.h"

#include <cstdint>

namespace fundara {

struct GroupSoilProfileStruct {
    int16_t iNumLayers = 0;
    int16_t bProfileChanged = 0;  // kept for the caller; the analyses ignore it
    BoundedArray<SoilProfileStruct> udtSoilProfile;  // 0..iNumLayers, used from 1
    bool operator==(const GroupSoilProfileStruct&) const = default;
};

}  // namespace fundara
