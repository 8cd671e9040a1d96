#pragma once
// The circle the longitudinal bars of a design stand on, and the anchor bolts
// that stand on it when they are the bars.
//
// The clear cover is measured to the outermost steel, the tie's outer face
// (ACI 318 7.7.1, as the column capacity takes it); the bars lie inside the
// tie, so their centres lie on a circle of diameter D − 2 (c + dt) − db. One
// circle serves the capacity check's section, the anchor layout and its
// conflict check, and the drawings of the plan and the section.

#include "core/Numbers.h"
#include "model/AnalysisRecords.h"
#include "model/ProjectRecords.h"
#include "model/ShaftRecord.h"

#include <cmath>
#include <cstdint>

namespace fundara {

// The bar circle's diameter, all four lengths in one unit.
double BarCircleDiameter(double shaftDiameter, double cover, double tieDiameter, double barDiameter);

// The shaft diameter and the clear cover of `design` (the input record: ft
// and in, or m and mm) in the small unit of its output system, in or mm, the
// unit of its bar tables.
struct ShaftInBarUnits {
    float diameter = 0;
    float cover = 0;
};
ShaftInBarUnits ShaftInBarUnitsOf(const ShaftRecord& design);

// The bar circle of `bars` (an actual or program design, bars and ties in the
// output tables' unit) in a shaft of `design`, in in or mm.
float BarCircleOf(const ShaftRecord& design, const RebarDesignRecord& bars);

// Where bar 1 of `bars` stands, in degrees from +X: on +X, or half a step
// round where the capacity check turned the pattern (as the section draws it).
float FirstBarAngle(const RebarDesignRecord& bars);

// n points on a circle of the given diameter, the first at `offsetDegrees`
// from +X, then counter-clockwise in steps of 6.28318 / n; place(i, point)
// for i = 1..n. Computed in single precision step by step, so that a pattern
// recomputed from a project file gives the numbers it stored.
template <class Place>
void EachOnCircle(int32_t n, float diameter, float offsetDegrees, Place place)
{
    const float step = SingleOrOverflow(6.28318 / n);
    float angle = offsetDegrees == 0 ? 0.0f : SingleOrOverflow(offsetDegrees * (3.14159 / 180));
    for (int32_t i = 1; i <= n; ++i) {
        place(i, PlanPoint{SingleOrOverflow(diameter * 0.5 * std::cos(angle)),
                           SingleOrOverflow(diameter * 0.5 * std::sin(angle))});
        angle = SingleOrOverflow(double{angle} + step);
    }
}

// Anchor bolts used as the longitudinal bars: the anchors of `layout` become
// a bolt circle on the bar circle of `bars`, one anchor on each bar, of the
// bar's diameter; the conflict check is off (the anchors are the bars) and
// coordinates typed for another layout no longer apply. Returns whether
// typed coordinates were given up.
bool LayAnchorsOnBars(AnchorLayoutRecord& layout, const RebarDesignRecord& bars, const ShaftRecord& design);

}  // namespace fundara
