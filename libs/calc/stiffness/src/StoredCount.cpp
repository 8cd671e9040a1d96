#include "StoredCount.h"

#include "core/RuntimeError.h"

#include <limits>

namespace fundara::lateral {

int16_t StoreCount(int64_t value)
{
    if (value < 0 || value > std::numeric_limits<int16_t>::max()) {
        throw RuntimeError(RuntimeErrorNumber::Overflow, "count outside the 16-bit range");
    }
    return static_cast<int16_t>(value);
}

}  // namespace fundara::lateral
