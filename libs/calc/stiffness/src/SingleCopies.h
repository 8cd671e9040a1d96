#pragma once
// Single-precision copies of many computed values at once: one range check of
// the largest magnitude (through SingleOrOverflow, which throws
// RuntimeError(Overflow) for a value beyond single precision, an infinity or a
// NaN) instead of one call per value; then each value is simply narrowed.
// And the test of two stored singles for the same bits.

#include "core/Numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace fundara::lateral {

// The largest magnitude of values computed one by one, NaN once one of them
// is NaN.
class LargestMagnitude {
public:
    void Add(double value)
    {
        const double magnitude = std::fabs(value);
        if (!(magnitude <= largest_) && !std::isnan(largest_)) {
            largest_ = magnitude;
        }
    }
    // Throws RuntimeError(Overflow) unless every value fits single precision.
    void Require() const { SingleOrOverflow(largest_); }

private:
    double largest_ = 0.0;
};

template <class Values>
void RequireSingleRange(const Values& values)
{
    LargestMagnitude largest;
    for (const double value : values) {
        largest.Add(value);
    }
    largest.Require();
}

// True when a and b are one single bit for bit (unlike ==, -0 differs from
// 0 and a NaN equals itself).
inline bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace fundara::lateral
