#include "results/CapacityChecks.h"

#include "model/AxialFailureChecks.h"

namespace fundara {

CapacityColumn CapacityColumnOf(CapacityLayout layout, const UnfactoredCombRecord& stored,
                                const UnfactoredCombRecord& output, float settlement,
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
    column.overturningMoment = x ? stored.rOverturnMomZ : stored.rOverturnMomX;
    column.resistingMoment = x ? stored.rResistMomZ : stored.rResistMomX;
    column.stabilityRatio = x ? stored.rFSOverturningZ : stored.rFSOverturningX;
    column.allowableStabilityRatio = parameters.rFSOverturning;
    column.remark = CapacityRemark(layout, stored, output, axialOut, axial, parameters);
    return column;
}

std::string CapacityRemark(CapacityLayout layout, const UnfactoredCombRecord& stored,
                           const UnfactoredCombRecord& output, const AxialCapacityRecord& axialOut,
                           const AxialParamRecord& axial, const DesignParameterRecord& parameters)
{
    const bool x = layout == CapacityLayout::X;
    std::string remark;
    if ((x ? stored.rFSOverturningZ : stored.rFSOverturningX) < parameters.rFSOverturning)
        remark = "SR < All";
    if (BearingExceeded(stored, x, axial))
        remark = "Bearing Exc.";
    if (output.rAxialload > axialOut.rTotalAxialCapacity)
        remark = "Axial Capa Exc.";
    if (PullOutExceeded(stored, axialOut))
        remark = "Pull-Out Exc.";
    if (UpliftSafetyShort(stored, axialOut, parameters))
        remark = x ? "SF Uplift < All" : "SF Uplift Exc.";
    return remark;
}

}  // namespace fundara
