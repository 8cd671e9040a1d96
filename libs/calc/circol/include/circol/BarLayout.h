#pragma once
// Longitudinal bars equally spaced on one circle.

#include "circol/ColumnRecords.h"

#include <cstdint>

namespace fundara {

struct BarCircle {
    double rColDiameter = 0;
    double rBarSize = 0;  // bar diameter
    double rBarArea = 0;
    double rConcCover = 0;
    // Orientation 1 turns the pattern by a fraction 1 / angleDivisor of the bar spacing,
    // which moves bars off a neutral axis they happened to lie on.
    int16_t iBarOrientation = 0;
    int16_t iAngleDivisor = 0;
    bool operator==(const BarCircle&) const = default;
};

// The cover leaves no circle for the bars: negative, or at least D/2 less half a bar.
inline constexpr int16_t kNoBarCircle = 7029;

// Lays out group.iNumBars bars (0..n, used from 1). Returns 0, 7001 (no bars),
// 7002 (fewer than four), 7029 (no bar circle) or 7004 (the layout cannot be computed).
int16_t PlaceBars(GroupBarInfo& group, const BarCircle& circle);

// The bar with the smallest x; the lowest number wins a tie. 0 when there is no bar.
int16_t FarthestTensionBar(const GroupBarInfo& group);

}  // namespace fundara
