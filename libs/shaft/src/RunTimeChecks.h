#pragma once
// The arithmetic guards of the analyses. A division by zero, a root of a
// negative number or a value that a 32-bit float cannot hold throws
// RuntimeError, which the step that met it turns into its own status code
// (StepStatus).

#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <cmath>

namespace fundara {

inline double Divide(double numerator, double denominator)
{
    if (denominator == 0 || !std::isfinite(numerator) || !std::isfinite(denominator)) {
        throw RuntimeError(RuntimeErrorNumber::DivisionByZero, "division by zero");
    }
    return numerator / denominator;
}

inline double SquareRoot(double value)
{
    if (!(value >= 0) || !std::isfinite(value)) {
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "square root of a negative number");
    }
    return std::sqrt(value);
}

// The single-precision π the analyses use throughout.
inline constexpr double kPi = 3.1415927f;

}  // namespace fundara
