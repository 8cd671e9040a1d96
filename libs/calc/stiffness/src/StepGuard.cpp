#include "StepGuard.h"

#include "core/Numbers.h"

#include <limits>

namespace fundara::lateral {

float StoreFloat(double value)
{
    const auto single = ToSingle(value);
    if (!single) {
        throw NumericFailure("value outside the single-precision range");
    }
    return *single;
}

int16_t StoreCount(int64_t value)
{
    if (value < 0 || value > std::numeric_limits<int16_t>::max()) {
        throw NumericFailure("count outside the 16-bit range");
    }
    return static_cast<int16_t>(value);
}

}  // namespace fundara::lateral
