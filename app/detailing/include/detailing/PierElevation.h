#pragma once
// The elevation of the pier in the tie bar dialog: the shaft from top to tip
// (its height always stands for the total length), the cage with its two
// longitudinal bars, the ties of the three zones, the remaining zone marked
// and labelled at the left, and the dimensions of the total and the cage
// length. The picture works in inches: s = 0.8 H / total length (picture
// inches per real inch); spacings in mm are taken at 25.4 mm to the inch.
// Texts in "Small Fonts" 7 pt.

#include "detailing/TieLayoutRules.h"
#include "drawing/DrawingSurface.h"

namespace fundara {

// Draws the tie layout stored in the design in use of the current basis: the
// last layout the editor accepted, never one its boxes hold while a refusal
// is on screen (a layout short of the required tie area, closer zones the
// cage cannot hold, a text that is no number). A zone draws no more ties
// than the practical maximum; a shaft without length shows the cleared
// picture only; closer zones that cannot be built leave out every tie and the
// zone label. The editor gives the units, the cage length and the maximum.
void DrawPierElevation(DrawingSurface& surface, const TieLayoutEditor& layout, const ProjectState& project);

}  // namespace fundara
