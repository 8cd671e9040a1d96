// The total allowable axial capacity (allowable end bearing plus allowable skin
// resistance), the weight of the shaft and the allowable pull-out capacity
// (the considered part of the ultimate pull-out resistance over its safety
// factor, plus the effective weight of the shaft: its material at full unit
// weight above the water table and buoyed, γ − γw, below it; FHWA GEC 10,
// FHWA-NHI-10-016, 2010, takes the uplift resistance of a drilled shaft as its
// side resistance plus this weight). The shaft is its whole body, bell
// included (model/ShaftBody.h). SI working units.

#include "AxialWork.h"
#include "CheckedMath.h"

#include "model/ShaftBody.h"

namespace fundara::axial {

namespace {

ShaftBody BodyOf(const AxialWork& work)
{
    return ShaftBodyOf(work.design, work.units, work.project.iShaftType, work.settings.rCaissonThickness);
}

}  // namespace

double MaterialArea(const AxialWork& work) { return SectionArea(BodyOf(work)); }

// The water table stands at its depth below grade; the head lies
// totalLength - embeddedLength above grade.
void ComputeShaftWeight(AxialWork& work)
{
    const ShaftBody body = BodyOf(work);
    const WorkingGeometry& g = work.geometry;
    const double waterBelowHead = g.waterDepth + (g.totalLength - g.embeddedLength);
    work.shaftWeight = Finite(WeightOf(body), "shaft weight");
    work.effectiveShaftWeight =
        Finite(work.shaftWeight - VolumeBelow(body, waterBelowHead) * kWaterUnitWeight, "effective shaft weight");
}

void ComputeTotalAndPullOut(AxialWork& work)
{
    AxialCapacityRecord& axial = work.axial;
    const AxialParamRecord& params = work.params;
    axial.rTotalAxialCapacity = FromWorking(work.allowableEndBearing + work.allowableSkin, kForce, work.units);

    ComputeShaftWeight(work);
    // Direct values give their own ultimate pull-out resistance; soil
    // parameters and the FHWA method pull against the ultimate skin resistance.
    const bool direct = params.iAxialCapMethod == 0 && !work.UsesFHWA();
    const double ultimate = direct ? work.ultimatePullOut : work.ultimateSkin;
    const double pullOut =
        Divide(params.rPercSkinResistance / 100.0 * ultimate, params.rSFPullOut, "pull-out safety factor");
    axial.rPullOutCapacity = FromWorking(pullOut + work.effectiveShaftWeight, kForce, work.units);
}

}  // namespace fundara::axial
