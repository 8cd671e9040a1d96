#include "model/ShaftQuantities.h"

#include "core/Numbers.h"
#include "model/ShaftBody.h"
#include "model/ShaftType.h"
#include "model/UnitConversion.h"

namespace fundara {

namespace {

float RoundedSingle(float value, int16_t decimals)
{
    return SingleOrOverflow(RoundHalfEven(value, decimals));
}

// A volume in cubic metres, in the volume unit of the output system.
float OutputVolume(double cubicMetres, int16_t outUnits)
{
    const float volume = SingleOrOverflow(cubicMetres);
    return outUnits == English ? ConvertValueFromSI(volume, "CuYard") : volume;
}

}  // namespace

void DeriveShaftLengths(ShaftRecord& design)
{
    // Single arithmetic as the stored lengths; an infinite sum is refused before
    // either length changes.
    const float lenShaft =
        SingleOrOverflow(design.rWeatheringZone + design.rHtAboveGrade + design.rDepthBelowWeatheringZone -
                         design.rLenBell);
    const float totalLength =
        SingleOrOverflow(design.rDepthBelowWeatheringZone + design.rHtAboveGrade + design.rWeatheringZone);
    design.rLenShaft = lenShaft;
    design.rTotalLength = totalLength;
}

void ComputeConcreteVolumes(ShaftRecord& siDesign)
{
    const ShaftBody body = ShaftBodyOf(siDesign, UnitSystem::SI, kConcreteDrilledShaft, 0);
    const int16_t outUnits = siDesign.udtDesignParams.iOutUnits;
    QuantityRecord& q = siDesign.udtQuantities;

    const double bell = VolumeBelow(body, body.totalLength - body.bellHeight);
    q.rShaftConcVol = OutputVolume(VolumeBelow(body, 0) - bell, outUnits);
    q.rBellConcVol = OutputVolume(bell, outUnits);
    q.rTotalConcVol = RoundedSingle(q.rShaftConcVol + q.rBellConcVol, siDesign.udtDesignParams.iDecimalDisplay);
}

}  // namespace fundara
