#pragma once

#include <cstdint>

namespace fundara {

// The root (√(b² − 4ac) − b) / 2a of a·x² + b·x + c = 0, taken in the form
// that does not cancel when b² is much larger than 4ac. Returns 0, or -1 and
// leaves `root` unchanged when a is 0 or the discriminant is not above 0.
int16_t SolveQuadraticRoot(float a, float b, float c, float& root);

}  // namespace fundara
