#include "results/ValueAxisScale.h"

#include "core/Numbers.h"

#include <cmath>

namespace fundara {

namespace {

struct SizeClass {
    int decimals;
    const char* numberFormat;
};

// By a tenth of the larger magnitude, compared in single precision.
SizeClass SizeClassOf(float magnitude)
{
    const float tenth = magnitude / 10.0f;
    if (tenth >= 1.0f)
        return {0, "#0"};
    if (tenth >= 0.1f)
        return {2, "#0.#"};
    if (tenth >= 0.01f)
        return {4, "#0.##"};
    return {6, "#0.####0"};
}

}  // namespace

ValueAxisScale ScaleValueAxis(float largest, float smallest)
{
    if (largest == 0)
        largest = 0.0001f;
    const float magnitude = std::fabs(smallest) > largest ? std::fabs(smallest) : largest;
    const SizeClass size = SizeClassOf(magnitude);
    // In the finest class the quarter limits stay unrounded: rounded to six
    // places they could fall back to zero.
    const auto quarterOf = [&](double limit) {
        const double quarter = limit * 0.25;
        return size.decimals == 6 ? quarter : RoundHalfEven(quarter, size.decimals);
    };

    ValueAxisScale scale;
    scale.decimals = size.decimals;
    scale.numberFormat = size.numberFormat;
    scale.maximum = RoundHalfEven(double{largest} * 1.1, size.decimals);
    scale.minimum = RoundHalfEven(double{smallest} * 1.1, size.decimals);
    if (std::fabs(scale.minimum) < std::fabs(scale.maximum * 0.25))
        scale.minimum = -std::fabs(quarterOf(scale.maximum));
    if (std::fabs(scale.maximum) < std::fabs(scale.minimum * 0.25))
        scale.maximum = std::fabs(quarterOf(scale.minimum));
    scale.majorUnit = (scale.maximum - scale.minimum) / 5;
    scale.minorUnit = scale.majorUnit / 5;
    return scale;
}

}  // namespace fundara
