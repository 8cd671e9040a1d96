#pragma once
// The shaft as the single pier of the tie-area component: its factored
// combinations in the units of the code family.

#include "TieBarCode.h"
#include "core/BoundedArray.h"
#include "shaft/UltLoadCombStruct.h"
#include "tiebar/TieBarRecords.h"

#include <cstdint>

namespace fundara {

struct TieBarPier {
    udtLoadInfo loads;
    udtGroupMoments moments;
};

// The component designs one direction, so each combination's shear and moment
// go in as the resultants of both directions: shear along Z, moment about X.
// Throws SubscriptOutOfRange when the combinations are not dimensioned to the count.
TieBarPier TieBarPierOf(const BoundedArray<UltLoadCombStruct>& combinations, int16_t numCombinations,
                        float shaftDia, const TieBarCode& code);

}  // namespace fundara
