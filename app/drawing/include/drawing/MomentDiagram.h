#pragma once
// The bending-moment diagram of one combination along the shaft, as the
// rigid-shaft analysis of the last run stored it: a grey square grid, the
// shaft axis with depth labels, every station's moment from the head down to
// the tip, the cross-over depth (where the moment changes sign) marked, and
// the two ends of the moment axis. The cage length is read from the moments
// below the largest one: none of them is left out.

#include "drawing/DrawingSurface.h"

#include <cstdint>
#include <string_view>

namespace fundara {

struct ProjectState;

// sAxis "X Axis" or "Z Axis"; sCombType "All" (unfactored) or "Ult"
// (factored); iCombNumber from 1. Moments and depths are drawn in the units
// the record holds them in. Nothing is drawn before a run has set the length.
void DrawMomentDiagram(DrawingSurface& objPicture, const ProjectState& project, int16_t iShaftIndex,
                       int16_t iCombNumber, std::string_view sAxis, std::string_view sCombType);

// The same chart of the moments about Z of design factored combination
// iCombNumber (from 1) of design iShaftIndex, as the maximum design moments
// view shows it. On a picture wider than high the chart is a square of the
// height, centred.
void DrawMaxDesignMoments(DrawingSurface& picture, const ProjectState& project, int16_t iShaftIndex,
                          int16_t iCombNumber);

}  // namespace fundara
