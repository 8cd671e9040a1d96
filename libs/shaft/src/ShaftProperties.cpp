// The two properties that check or convert what they store.

#include "shaft/ShaftErrorCodes.h"
#include "shaft/cDrilledShaft.h"

#include "core/Numbers.h"

#include <stdexcept>

namespace fundara {

float cDrilledShaft::ConcStrength(int16_t& /*iErr*/) const
{
    return mConcStrength;
}

void cDrilledShaft::SetConcStrength(int16_t& iErr, float value)
{
    if (value > 0) {
        mConcStrength = value;
    } else {
        iErr = ShaftError::ConcreteStrengthNotPositive;
    }
}

float cDrilledShaft::OutUnits() const
{
    return mOutUnits;
}

void cDrilledShaft::SetOutUnits(float value)
{
    const auto code = ToInt16(value);
    if (!code) {
        throw std::overflow_error("output unit system out of range");
    }
    mOutUnits = *code;
}

}  // namespace fundara
