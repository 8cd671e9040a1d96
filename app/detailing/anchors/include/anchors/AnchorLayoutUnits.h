#pragma once
// The project's anchor layout keeps its lengths in the small unit of the
// design's output system (in for English, mm for metric and SI), as the
// project file has always stored them. When the output system changes, the
// layout's lengths move into the new unit, so that the anchors stay the same
// physical size and in the same place.

#include "model/ProjectRecords.h"

#include <cstdint>

namespace fundara::anchors {

// Converts every length of `layout` from the small unit of output system
// `from` into that of `to`: the spacings, the anchor circle, the anchors'
// diameter, embedment, projection and grout, their coordinates, the conflict
// limit and clear distance, the chord span, and the shaft and cage the check
// last placed. Counts, angles and factors stay. A default anchor note is
// written again with the new numbers (at the design's `decimals`) and unit;
// the engineer's own note stays as typed. Between metric and SI (both in mm), or for a system that is none
// of the three, nothing changes. Returns false, leaving the layout as it was,
// when a length would leave the range of single precision.
bool ConvertAnchorLayoutUnits(AnchorLayoutRecord& layout, int16_t from, int16_t to, int decimals);

}  // namespace fundara::anchors
