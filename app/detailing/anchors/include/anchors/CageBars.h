#pragma once
// The reinforcement cage the anchor check works against, taken from the
// design's actual rebar design and put into the layout record in the small
// unit of the output system: the shaft diameter D and the clear cover c
// converted from the input units, the bar and tie diameters as the design
// holds them (already in output units), and the bar centres evenly on the
// design's bar circle (model/BarCircle.h: D - 2c - 2dt - db, the clear cover
// to the tie's outer face), bar 1 where the section draws it, then
// counter-clockwise in steps of 2 x 3.14159 / n.

#include "anchors/AnchorLayout.h"
#include "model/ProjectRecords.h"
#include "model/AnalysisRecords.h"
#include "model/ShaftRecord.h"

namespace fundara::anchors {

// Sets the pier data (circular, all three dimensions D), rCover, the bar and
// tie diameters and udtBarXZ 1..n of the layout, and the bar count of `state`.
void PlaceCageBars(AnchorLayoutRecord& layout, AnchorCheckState& state, const RebarDesignRecord& actual,
                   const ShaftRecord& design);

}  // namespace fundara::anchors
