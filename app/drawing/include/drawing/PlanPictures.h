#pragma once
// Small pictures other windows show beside their tables: the load sign
// convention (load cases, combinations, finite-element results) and the plan
// axes of the anchor bolt layout. Each clears the picture first.

#include "drawing/DrawingSurface.h"

namespace fundara {

// The oblique X, Y, Z cross; leaves the picture in inches.
void DrawLoadSignConvention(DrawingSurface& picture);
// The X and Z axes of a plan, in the picture's own scale.
void DrawAnchorPlanAxes(DrawingSurface& picture);

}  // namespace fundara
