#include "anchors/CageBars.h"

#include "core/Numbers.h"

#include <cmath>

namespace fundara::anchors {

namespace {

struct SmallUnitFactors {
    double cover;     // clear cover: in or mm of the input units into the output's
    double diameter;  // shaft diameter: ft or m into in or mm
};

SmallUnitFactors FactorsFor(int16_t inputUnits, int16_t outputUnits)
{
    const bool englishIn = inputUnits == 0;
    if (outputUnits == 0)
        return englishIn ? SmallUnitFactors{1, 12} : SmallUnitFactors{0.03937008, 39.37008};
    return englishIn ? SmallUnitFactors{25.4, 304.8} : SmallUnitFactors{1, 1000};
}

}  // namespace

void PlaceCageBars(AnchorLayoutRecord& layout, AnchorCheckState& state, const RebarDesignRecord& actual,
                   const ShaftRecord& design)
{
    const DesignParameterRecord& parameters = design.udtDesignParams;
    const SmallUnitFactors factors = FactorsFor(parameters.iInpUnits, parameters.iOutUnits);
    const float cover = SingleOrOverflow(parameters.rConcCover * factors.cover);
    const float shaft = SingleOrOverflow(design.rShaftDia * factors.diameter);

    RebarLayoutRecord& cage = layout.udtRebarLayout;
    cage.rBarDiameter = actual.udtLongBar.rDiameter;
    cage.rTieDiameter = actual.udtTieBar.rDiameter;
    cage.rCover = cover;
    PierDataRecord& pier = layout.udtPierData;
    pier.rPierDiameter = pier.rPierDimX = pier.rPierDimZ = shaft;
    pier.iPierShape = 1;

    const int16_t bars = actual.iNumLongBars > 0 ? actual.iNumLongBars : 0;
    state.iNumCageBars = bars;
    cage.udtBarXZ.Redim(1, bars);
    if (bars == 0)
        return;
    // The cover reaches the tie; the bars lie inside it.
    const float circle = SingleOrOverflow(double{shaft} - 2.0 * (double{cover} + cage.rTieDiameter) - cage.rBarDiameter);
    const float step = 2 * 3.14159f / static_cast<float>(bars);
    for (int32_t i = 1; i <= bars; ++i) {
        const float angle = static_cast<float>(i - 1) * step;
        cage.udtBarXZ[i] = {SingleOrOverflow(circle / 2.0 * std::cos(angle)),
                            SingleOrOverflow(circle / 2.0 * std::sin(angle))};
    }
}

}  // namespace fundara::anchors
