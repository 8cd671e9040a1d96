#include "MinimumIndex.h"

#include "RunTimeChecks.h"
#include "shaft/ShaftErrorCodes.h"

namespace fundara {

int16_t FindMinIndex(const BoundedArray<float>& values, int16_t last, int16_t start, int16_t step, int16_t& index)
{
    index = 0;
    return StepStatus(ShaftError::MinIndexFailed, [&]() -> int16_t {
        if (step == 0) {
            throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "step of 0");
        }
        float minimum = values[start];
        index = start;
        for (int32_t k = start; step > 0 ? k <= last : k >= last; k += step) {
            const int32_t next = k + step;
            if (values[next] < minimum) {
                minimum = values[next];
                index = static_cast<int16_t>(next);
            }
        }
        return 0;
    });
}

}  // namespace fundara
