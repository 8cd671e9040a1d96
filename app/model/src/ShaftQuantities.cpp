#include "model/ShaftQuantities.h"

#include "core/Numbers.h"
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
    const double d = siDesign.rShaftDia;
    const double bellD = siDesign.rBellDia;
    const double bellH = siDesign.rLenBell;
    const double pi = kTakeOffPi;
    const int16_t outUnits = siDesign.udtDesignParams.iOutUnits;
    QuantityRecord& q = siDesign.udtQuantities;

    q.rShaftConcVol = OutputVolume(d * d * pi * (siDesign.rTotalLength - bellH) / 4.0, outUnits);
    // The bell is a frustum from the shaft diameter out to the bell diameter.
    q.rBellConcVol = OutputVolume((bellD * bellD + d * d + bellD * d) * pi * bellH / 12.0, outUnits);
    q.rTotalConcVol = RoundedSingle(q.rShaftConcVol + q.rBellConcVol, siDesign.udtDesignParams.iDecimalDisplay);
}

}  // namespace fundara
