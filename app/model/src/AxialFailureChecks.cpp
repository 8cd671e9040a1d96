#include "model/AxialFailureChecks.h"

#include <cmath>

namespace fundara {

bool EndBearingCounts(const AxialParamRecord& axial)
{
    if (axial.iAxialCapMethod == 0)
        return axial.rUltEndBearing > 0 && axial.rPercEndBearing > 0;
    if (axial.iAxialCapMethod == 1)
        return axial.bConsiderEndBearing != 0;
    return false;
}

bool PullOutExceeded(const UnfactoredCombRecord& stored, const AxialCapacityRecord& axialOut)
{
    return std::fabs(axialOut.rPullOutCapacity) < std::fabs(stored.rNetUplift);
}

bool UpliftSafetyShort(const UnfactoredCombRecord& stored, const AxialCapacityRecord& axialOut,
                       const DesignParameterRecord& parameters)
{
    const float pullOut = std::fabs(axialOut.rPullOutCapacity);
    const float uplift = std::fabs(stored.rNetUplift);
    return uplift > 0 && pullOut > 0 && static_cast<float>(pullOut / uplift) < parameters.rFSUplift;
}

bool BearingExceeded(const UnfactoredCombRecord& stored, bool x, const AxialParamRecord& axial)
{
    return (x ? stored.bBearingExceededX : stored.bBearingExceededZ) != 0 && EndBearingCounts(axial);
}

}  // namespace fundara
