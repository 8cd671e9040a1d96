/*
 * Finds the circle through the centres of the longitudinal bars and places one anchor on each bar.
 * Shaft diameter and cover are first brought from input units to the inches or millimetres of the
 * output system, so that bar and tie diameters can be subtracted from them.
 */
#include "model/BarCircle.h"

#include <algorithm>

namespace fundara {

double BarCircleDiameter(double shaftDiameter, double cover, double tieDiameter, double barDiameter)
{
    // Cover and tie are taken off both sides, and half a bar at each end: 1000 - 2 * (75 + 10) -
    // 25 = 805.
    return shaftDiameter - 2.0 * (cover + tieDiameter) - barDiameter;
}

ShaftInBarUnits ShaftInBarUnitsOf(const ShaftRecord& design)
{
    const DesignParameterRecord& parameters = design.udtDesignParams;
    const bool englishIn = parameters.iInpUnits == 0;
    // These defaults serve metric input and output: cover stays as it is and metres become
    // millimetres.
    double coverFactor = 1;
    double diameterFactor = 1000;
    if (parameters.iOutUnits == 0) {
        coverFactor = englishIn ? 1 : 0.03937008;
        diameterFactor = englishIn ? 12 : 39.37008;
    } else if (englishIn) {
        coverFactor = 25.4;
        diameterFactor = 304.8;
    }
    return {SingleOrOverflow(design.rShaftDia * diameterFactor), SingleOrOverflow(parameters.rConcCover * coverFactor)};
}

float BarCircleOf(const ShaftRecord& design, const RebarDesignRecord& bars)
{
    const ShaftInBarUnits shaft = ShaftInBarUnitsOf(design);
    return SingleOrOverflow(
        BarCircleDiameter(shaft.diameter, shaft.cover, bars.udtTieBar.rDiameter, bars.udtLongBar.rDiameter));
}

float FirstBarAngle(const RebarDesignRecord& bars)
{
    if (bars.iBarOrientation == 0 || bars.iNumLongBars <= 0) return 0;
    // Half the spacing between bars: 8 bars stand 45 degrees apart and start at 22.5.
    return SingleOrOverflow(180.0 / bars.iNumLongBars);
}

bool LayAnchorsOnBars(AnchorLayoutRecord& layout, const RebarDesignRecord& bars, const ShaftRecord& design)
{
    constexpr int16_t kCircularPattern = 1;
    constexpr int16_t kUserPattern = 2;
    // Must be read before the pattern and flag are overwritten below; it tells the caller that
    // typed coordinates were replaced.
    const bool typedGivenUp = layout.bUserCoordinates != 0 || layout.iAnchorPattern == kUserPattern;
    const int16_t n = std::max<int16_t>(bars.iNumLongBars, 0);
    layout.iAnchorPattern = kCircularPattern;
    layout.bUserCoordinates = 0;
    layout.bConsiderConflict = 0;
    layout.iNumAnchors = layout.iNumAnchorsCircular = n;
    const float circle = BarCircleOf(design, bars);
    layout.rRadiusToAnchors = circle;  // the field holds the circle's diameter
    layout.rOffsetAngle = FirstBarAngle(bars);
    layout.udtAnchorXZ.Redim(n);
    layout.udtAnchorGeom.RedimPreserve(n);
    layout.udtAnchorInfo.RedimPreserve(n);
    // Without bars the division by n below must not be reached.
    if (n == 0) return typedGivenUp;
    layout.rAnchorCalcValue = SingleOrOverflow(circle / 2.0 * std::sin(6.28318 / n));
    for (int32_t i = 1; i <= n; ++i) layout.udtAnchorGeom[i].rAnchorDia = bars.udtLongBar.rDiameter;
    EachOnCircle(n, circle, layout.rOffsetAngle, [&layout](int32_t i, PlanPoint at) { layout.udtAnchorXZ[i] = at; });
    return typedGivenUp;
}

}  // namespace fundara
