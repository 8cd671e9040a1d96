#pragma once

#include <cstdint>

namespace fundara {

// One bar or anchor size: the row type of every bar and anchor table.
// Stored as 16 bytes: two 16-bit integers, then three 32-bit floats.
struct RebarData {
    int16_t iId = 0;    // its row in the bar table
    int16_t iSize = 0;  // English bar number, or nominal metric size in mm
    float rDiameter = 0;
    float rArea = 0;
    float rWeight = 0;  // per unit length
    bool operator==(const RebarData&) const = default;
};

}  // namespace fundara
