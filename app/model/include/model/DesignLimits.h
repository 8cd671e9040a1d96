#pragma once
// The most a design can hold. The dialogs enforce these limits at entry and a
// project file that asks for more is refused before anything is allocated.

#include "stiffness/clsStiffness.h"

#include <cstdint>
#include <limits>

namespace fundara {

// Soil layers of one profile.
inline constexpr int16_t kMaxSoilLayers = 99;

// Any list counted by a 16-bit count (load cases, combinations, designs, bars,
// rows): its count is at most 32767.
inline constexpr int32_t kMaxListCount = std::numeric_limits<int16_t>::max();

// Elements and nodes of the lateral finite-element model.
inline constexpr int32_t kMaxLateralElements = clsStiffness::MaxElements;
inline constexpr int32_t kMaxLateralNodes = kMaxLateralElements + 1;

}  // namespace fundara
