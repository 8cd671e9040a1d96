#pragma once
// The rigid-shaft results handed back to the caller, one array per analysis.

#include "core/BoundedArray.h"
#include "shaft/AllLoadCombStruct.h"
#include "shaft/UltLoadCombStruct.h"

namespace fundara {

struct DrilledShaftResults {
    BoundedArray<AllLoadCombStruct> udtAllLoadCombOut;
    BoundedArray<AllLoadCombStruct> udtDesAllLoadCombOut;
    BoundedArray<UltLoadCombStruct> udtUltLoadCombOut;
    BoundedArray<UltLoadCombStruct> udtDesUltLoadCombOut;
    bool operator==(const DrilledShaftResults&) const = default;
};

}  // namespace fundara
