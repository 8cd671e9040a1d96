#include "model/ShaftQuantities.h"

#include "core/Numbers.h"
#include "model/UnitConversion.h"

#include <stdexcept>
#include <string>

namespace fundara {

namespace {

float CheckedSingle(double value, const char* what)
{
    const std::optional<float> single = ToSingle(value);
    if (!single) {
        throw std::overflow_error(std::string(what) + " is beyond single precision");
    }
    return *single;
}

float RoundedSingle(float value, int16_t decimals, const char* what)
{
    return CheckedSingle(RoundHalfEven(value, decimals), what);
}

}  // namespace

void DeriveShaftLengths(ShaftRecord& design)
{
    design.rLenShaft =
        design.rWeatheringZone + design.rHtAboveGrade + design.rDepthBelowWeatheringZone - design.rLenBell;
    design.rTotalLength = design.rDepthBelowWeatheringZone + design.rHtAboveGrade + design.rWeatheringZone;
}

void ComputeConcreteVolumes(ShaftRecord& siDesign, float volumeFactor)
{
    const double d = siDesign.rShaftDia;
    const double bellD = siDesign.rBellDia;
    const double bellH = siDesign.rLenBell;
    const double pi = kTakeOffPi;
    QuantityRecord& q = siDesign.udtQuantities;

    q.rShaftConcVol = CheckedSingle(d * d * pi * (siDesign.rTotalLength - bellH) / 4.0 * volumeFactor,
                                    "shaft concrete volume");
    // The bell is a frustum from the shaft diameter out to the bell diameter.
    q.rBellConcVol = CheckedSingle((bellD * bellD + d * d + bellD * d) * pi * bellH / 12.0 * volumeFactor,
                                   "bell concrete volume");
    q.rTotalConcVol = RoundedSingle(q.rShaftConcVol + q.rBellConcVol, siDesign.udtDesignParams.iDecimalDisplay,
                                    "total concrete volume");
}

void ComputeTotalRebarWeight(QuantityRecord& quantities, int16_t outUnits, int16_t decimals)
{
    quantities.rTotalRebarWt =
        RoundedSingle(quantities.rLongBarWt + quantities.rTieBarWt, decimals, "total rebar weight");
    if (outUnits == Metric || outUnits == SI) {
        quantities.rTotalRebarWt =
            RoundedSingle(ConvertValueFromSI(quantities.rTotalRebarWt, "Kg"), decimals, "total rebar weight");
    }
}

}  // namespace fundara
