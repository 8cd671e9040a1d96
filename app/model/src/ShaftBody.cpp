#include "model/ShaftBody.h"

#include "core/RuntimeError.h"
#include "model/ShaftType.h"
#include "model/UnitNames.h"

#include <algorithm>
#include <optional>

namespace fundara {

namespace {

// The bell as it is built: none on a pipe, never longer than the shaft, and
// never narrower than the shaft above it (the shaft then runs on to the tip).
double BellHeightOf(const ShaftBody& body)
{
    return body.pipe ? 0 : std::clamp(body.bellHeight, 0.0, body.totalLength);
}
double BellDiameterOf(const ShaftBody& body) { return std::max(body.bellDiameter, body.shaftDiameter); }

}  // namespace

double BellVolume(double shaftDiameter, double bellDiameter, double height)
{
    return kDesignPi * height *
           (shaftDiameter * shaftDiameter + shaftDiameter * bellDiameter + bellDiameter * bellDiameter) / 12;
}

double SectionArea(const ShaftBody& body)
{
    const double d = body.shaftDiameter;
    // The pipe's outside diameter is D, so its wall is π (D² − (D − 2t)²) / 4.
    return body.pipe ? kDesignPi * body.wall * (d - body.wall) : kDesignPi * d * d / 4;
}

double VolumeBelow(const ShaftBody& body, double depth)
{
    const double z = std::clamp(depth, 0.0, body.totalLength);
    const double height = BellHeightOf(body);
    const double bellTop = body.totalLength - height;
    const double d = body.shaftDiameter;
    const double db = BellDiameterOf(body);
    if (z <= bellTop) return SectionArea(body) * (bellTop - z) + BellVolume(d, db, height);
    // Within the bell, the frustum from the diameter at z down to the tip.
    const double dz = d + (db - d) * (z - bellTop) / height;
    return BellVolume(dz, db, body.totalLength - z);
}

double WeightOf(const ShaftBody& body) { return VolumeBelow(body, 0) * body.unitWeight; }

ShaftBody ShaftBodyOf(const ShaftRecord& design, UnitSystem units, int16_t shaftType, float caissonThickness)
{
    if (shaftType < kConcreteDrilledShaft || shaftType > kSteelCaisson) {
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "unknown shaft type");
    }
    const double length = UnitFactor(kLengthUnits.For(units));
    const double unitWeight = UnitFactor(kUnitWeightUnits.For(units));
    const DesignParameterRecord& params = design.udtDesignParams;
    ShaftBody body;
    body.shaftDiameter = design.rShaftDia * length;
    body.totalLength = design.rTotalLength * length;
    if (shaftType != kSteelCaisson) {
        body.bellDiameter = design.rBellDia * length;
        body.bellHeight = design.rLenBell * length;
        body.unitWeight = params.rConcUnitWt * unitWeight;
        return body;
    }
    // The wall is entered per project in the small length of the input system.
    const std::optional<UnitSystem> input = AsUnitSystem(params.iInpUnits);
    if (!input) throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "unknown unit system of the caisson wall");
    body.pipe = true;
    body.wall = caissonThickness * double{UnitFactor(kSmallLengthUnits.For(*input))};
    if (body.wall < 0 || 2 * body.wall > body.shaftDiameter) {
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "caisson wall below 0 or past the centre");
    }
    body.unitWeight = params.rRebarUnitWt * unitWeight;
    return body;
}

}  // namespace fundara
