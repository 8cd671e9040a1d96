#pragma once
// The section plan of the detailing pages: one drawn design in a picture box,
// sized by the box. With W and H the picture's width and height in inches,
// the shaft circle is 0.95 W across at (0.025 W, 0.025 W), the bars are
// 0.1 W inside its edge and 0.065 W across; a picture wider than high uses H
// for these sizes and centres the circle across the width. The bar label
// stands at (0.45 W, 0.475 H) in 8 pt Times New Roman; the outline and the
// label are in the design's plan sketch colour, the bars filled with its
// rebar colour.

#include "drawing/DrawingSurface.h"
#include "drawing/SectionPlan.h"
#include "model/ProjectState.h"

namespace fundara {

// The view of a picture `width` x `height` (inches) for the current design.
SectionPlanView DetailingSectionView(double width, double height, const ProjectState& project);

// Draws `design` on the whole surface in inches. A design without bars shows
// its shaft and cage circles without a label. 0 when drawn, -1 otherwise.
int16_t DrawDetailingSection(DrawingSurface& surface, const RebarDesignRecord& design, const ProjectState& project);

}  // namespace fundara
