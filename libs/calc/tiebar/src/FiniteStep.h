#pragma once

#include <cmath>

namespace fundara::tiebar {

// A design step whose value is not a finite number (a zero divisor, the root
// of a negative number) is passed over: the target keeps what it held, so a
// degenerate section or material yields zeros instead of NaN or infinity.
inline void AssignIfFinite(double& target, double value)
{
    if (std::isfinite(value)) {
        target = value;
    }
}

}  // namespace fundara::tiebar
