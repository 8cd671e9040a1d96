/*
 * Fills the layout record with a shaft's reinforcement cage: the bar, tie, cover and pier sizes
 * first, then one plan point for each longitudinal bar on the bar circle.
 */
#include "anchors/CageBars.h"

#include "model/BarCircle.h"

namespace fundara::anchors {

void PlaceCageBars(AnchorLayoutRecord& layout, AnchorCheckState& state, const RebarDesignRecord& actual,
                   const ShaftRecord& design)
{
    const ShaftInBarUnits shaft = ShaftInBarUnitsOf(design);
    RebarLayoutRecord& cage = layout.udtRebarLayout;
    cage.rBarDiameter = actual.udtLongBar.rDiameter;
    cage.rTieDiameter = actual.udtTieBar.rDiameter;
    cage.rCover = shaft.cover;
    PierDataRecord& pier = layout.udtPierData;
    pier.rPierDiameter = pier.rPierDimX = pier.rPierDimZ = shaft.diameter;
    pier.iPierShape = 1;

    // A negative count is taken as zero; the array is still resized below, before the early
    // return.
    const int16_t bars = actual.iNumLongBars > 0 ? actual.iNumLongBars : 0;
    state.iNumCageBars = bars;
    cage.udtBarXZ.Redim(1, bars);
    if (bars == 0)
        return;
    EachOnCircle(bars, BarCircleOf(design, actual), FirstBarAngle(actual),
                 [&cage](int32_t i, PlanPoint at) { cage.udtBarXZ[i] = at; });
}

}  // namespace fundara::anchors
