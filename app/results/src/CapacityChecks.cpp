#include "results/CapacityChecks.h"

#include "core/Numbers.h"
#include "model/AxialFailureChecks.h"

#include <cmath>

namespace fundara {

std::string ZeroPercentagesNote(const AxialParamRecord& axial)
{
    const bool noEndBearing = axial.rPercEndBearing == 0;
    const bool noSkin = axial.rPercSkinResistance == 0;
    if (!noEndBearing && !noSkin)
        return {};
    const std::string where = std::string(noEndBearing && noSkin ? " Set them" : " Set it") +
                              " under \"Axial Capacity Parameters\" on the Soil Profile page, then run the "
                              "design again.";
    if (noEndBearing && noSkin)
        return "End Bearing Percent Considered and Skin Resistance Percent Considered are 0: the allowable axial "
               "capacity counts neither end bearing nor skin resistance." +
               where;
    return std::string(noEndBearing ? "End Bearing Percent Considered" : "Skin Resistance Percent Considered") +
           " is 0: the allowable axial capacity counts no " + (noEndBearing ? "end bearing" : "skin resistance") +
           "." + where;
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
    column.remark = CapacityRemark(layout, stored, resultant, axialOut, axial, parameters);
    return column;
}

std::string CapacityRemark(CapacityLayout layout, const UnfactoredCombRecord& stored,
                           const UnfactoredCombRecord& resultant, const AxialCapacityRecord& axialOut,
                           const AxialParamRecord& axial, const DesignParameterRecord& parameters)
{
    const BearingDirection direction = layout == CapacityLayout::X ? BearingDirection::X : BearingDirection::Z;
    return AxialCheckRemark(AxialCheckFailures(0, stored, resultant, direction, axialOut, axial, parameters));
}

}  // namespace fundara
