#pragma once
// The value of π the design's formulas take (areas, volumes, weights and the
// take-off), so that a value recomputed from a project file gives the number
// it stored.

namespace fundara {

inline constexpr double kDesignPi = 3.14159;

}  // namespace fundara
