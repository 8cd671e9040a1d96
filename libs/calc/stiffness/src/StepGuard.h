#pragma once
// How a step of the analysis reports a failure: anything inside it that would
// let a NaN, an infinity, an overflow or an index outside an array into the
// model throws, and the step's guard turns that into the step's own status.

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <type_traits>

namespace fundara::lateral {

class NumericFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value as the single-precision records hold it; refuses NaN, infinity and
// anything beyond the float range.
float StoreFloat(double value);

// A node, element or degree-of-freedom count as the 16-bit records hold it.
int16_t StoreCount(int64_t value);

// Runs one step. A step that returns a status passes it on; any exception
// inside it becomes `failureCode`, so no later step runs on a broken model.
template <class Step>
int16_t Guarded(int16_t failureCode, Step&& step)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
            step();
            return 0;
        } else {
            return step();
        }
    } catch (const std::exception&) {
        return failureCode;
    }
}

}  // namespace fundara::lateral
