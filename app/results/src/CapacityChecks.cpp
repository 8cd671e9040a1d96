#include "results/CapacityChecks.h"

#include "core/Numbers.h"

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

CapacityColumn CapacityColumnOf(CapacityLayout layout, const UnfactoredCombRecord& stored,
                                const UnfactoredCombRecord& resultant, const UnfactoredCombRecord& output,
                                float settlement,
                                const AxialCapacityRecord& axialOut, const AxialParamRecord& axial,
                                const DesignParameterRecord& parameters)
{
    const bool x = layout == CapacityLayout::X;
    CapacityColumn column;
    column.appliedAxialLoad = output.rAxialload;
    column.allowableAxialCapacity = axialOut.rTotalAxialCapacity;
    column.settlement = settlement;
    column.netUplift = stored.rNetUplift;
    column.pullOutCapacity = axialOut.rPullOutCapacity > 0 ? -axialOut.rPullOutCapacity : axialOut.rPullOutCapacity;
    // The base pressure the run computed, as both reports show it; whether it
    // is checked against the allowable depends on end bearing (the remark).
    column.bearingPressure = x ? stored.rMaxSoilPressureX : stored.rMaxSoilPressureZ;
    column.allowableBearingPressure = stored.rAllSoilPressure;
    // The design copy holds the resultant's check in its X fields.
    column.overturningMoment = resultant.rOverturnMomZ;
    column.resistingMoment = resultant.rResistMomZ;
    column.stabilityRatio = resultant.rFSOverturningZ;
    // The run keeps the ratio and its soil term; the term of the vertical
    // loads is what the ratio holds beyond the soil's.
    if (column.overturningMoment != 0)
        column.restoringMoment =
            ToSingle(double{column.stabilityRatio} * std::fabs(column.overturningMoment) - column.resistingMoment)
                .value_or(0.0F);
    column.allowableStabilityRatio = parameters.rFSOverturning;
    column.remark = CapacityRemark(layout, stored, resultant, output, axialOut, axial, parameters);
    return column;
}

std::string CapacityRemark(CapacityLayout layout, const UnfactoredCombRecord& stored,
                           const UnfactoredCombRecord& resultant, const UnfactoredCombRecord& output, const AxialCapacityRecord& axialOut,
                           const AxialParamRecord& axial, const DesignParameterRecord& parameters)
{
    const bool x = layout == CapacityLayout::X;
    std::string remark;
    if (resultant.rFSOverturningZ < parameters.rFSOverturning)
        remark = "SR < All";
    if ((x ? stored.bBearingExceededX : stored.bBearingExceededZ) != 0 && EndBearingCounts(axial))
        remark = "Bearing Exc.";
    if (output.rAxialload > axialOut.rTotalAxialCapacity)
        remark = "Axial Capa Exc.";
    const float pullOut = std::fabs(axialOut.rPullOutCapacity);
    const float uplift = std::fabs(stored.rNetUplift);
    if (pullOut < uplift)
        remark = "Pull-Out Exc.";
    if (uplift > 0 && pullOut > 0 && static_cast<float>(pullOut / uplift) < parameters.rFSUplift)
        remark = x ? "SF Uplift < All" : "SF Uplift Exc.";
    return remark;
}

}  // namespace fundara
