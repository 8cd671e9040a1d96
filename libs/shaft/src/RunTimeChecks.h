#pragma once
// The arithmetic guards of the analyses. A division by zero, a root of a
// negative number or a value that a 32-bit float cannot hold throws
// RunTimeError, which the step that met it turns into its own status code.

#include "core/Numbers.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace fundara {

class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline double Divide(double numerator, double denominator)
{
    if (denominator == 0 || !std::isfinite(numerator) || !std::isfinite(denominator)) {
        throw RunTimeError("division by zero");
    }
    return numerator / denominator;
}

inline double SquareRoot(double value)
{
    if (!(value >= 0) || !std::isfinite(value)) {
        throw RunTimeError("square root of a negative number");
    }
    return std::sqrt(value);
}

// Every computed value is stored as a 32-bit float.
inline float Single(double value)
{
    const auto stored = ToSingle(value);
    if (!stored) {
        throw RunTimeError("overflow");
    }
    return *stored;
}

// The single-precision π the analyses use throughout.
inline constexpr double kPi = 3.1415927f;

// Runs one step and turns any run-time failure inside it (guarded arithmetic,
// subscript out of range, missing list) into the step's code.
template <class Body>
int16_t Trapped(int16_t failureCode, Body&& body)
{
    try {
        return body();
    } catch (const std::exception&) {
        return failureCode;
    }
}

}  // namespace fundara
