#include "detailing/CapacityDisplay.h"

#include "model/UnitConversion.h"

namespace fundara {

float ReinforcementPercent(float areaProvided, const ShaftRecord& si)
{
    constexpr double kPi = 3.14159;
    const bool english = si.udtDesignParams.iOutUnits == English;
    const double d = ConvertValueFromSI(si.rShaftDia, english ? "Inch" : "Millimeter");
    const double gross = kPi * d * d / 4;
    return gross > 0 ? static_cast<float>(areaProvided / gross * 100) : 0.0F;
}

}  // namespace fundara
