#pragma once
// The value axis of the lateral result charts: limits 10 % beyond the largest
// and smallest plotted values, rounded to a number of decimals chosen by the
// size of the larger magnitude, the smaller side of zero widened to a quarter
// of the larger so that a curve on one side still shows its sign, five major
// divisions of five minor ones, and the label pattern of the size class.

#include <string>

namespace fundara {

struct ValueAxisScale {
    double maximum = 0;
    double minimum = 0;
    double majorUnit = 0;
    double minorUnit = 0;
    int decimals = 0;
    std::string numberFormat;  // a display pattern of FormatNumber
    bool operator==(const ValueAxisScale&) const = default;
};

// `largest` is never below 0 and `smallest` never above 0 in the charts; a
// largest of 0 (nothing plotted, or only negative values) counts as 0.0001.
ValueAxisScale ScaleValueAxis(float largest, float smallest);

}  // namespace fundara
