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

// Draws the layout the editor shows for the current design. A zone draws no
// more ties than the practical maximum; a shaft without length shows the
// cleared picture only. Boxes that are no number leave out what they size;
// closer zones that cannot be built (TieLayoutEditor::ShownZoneFault) leave
// out every tie and the zone label.
void DrawPierElevation(DrawingSurface& surface, const TieLayoutEditor& layout, const ProjectState& project);

}  // namespace fundara
