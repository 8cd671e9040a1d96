// The total allowable axial capacity (allowable end bearing plus allowable skin
// resistance), the weight of the shaft and the allowable pull-out capacity
// (the considered part of the ultimate pull-out resistance over its safety
// factor, plus the effective weight of the shaft: its material at full unit
// weight above the water table and buoyed, γ − γw, below it; FHWA GEC 10,
// FHWA-NHI-10-016, 2010, takes the uplift resistance of a drilled shaft as its
// side resistance plus this weight). SI working units.

#include "AxialWork.h"
#include "CheckedMath.h"

#include "core/RuntimeError.h"
#include "model/ShaftType.h"

#include <algorithm>

namespace fundara::axial {

namespace {

// The length of the shaft below the water table: from the water table, or
// from the head when the water stands above it, down to the tip.
double SubmergedLength(const WorkingGeometry& g)
{
    const double head = g.embeddedLength - g.totalLength;  // depth of the head, negative above grade
    return std::clamp(g.embeddedLength - std::max(g.waterDepth, head), 0.0, g.totalLength);
}

}  // namespace

// The caisson's diameter is its outside diameter, as its skin resistance and
// lateral analysis take it, so the wall of thickness t has the area
// π (D² - (D - 2t)²) / 4 = π t (D - t).
double MaterialArea(const AxialWork& work)
{
    const double d = work.geometry.shaftDiameter;
    if (work.project.iShaftType != kSteelCaisson) return kPi * d * d / 4;
    const double t = ToWorking(work.settings.rCaissonThickness, kSmallLength, work.units);
    if (t < 0 || 2 * t > d) {
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "caisson wall thicker than its radius");
    }
    return kPi * t * (d - t);
}

void ComputeShaftWeight(AxialWork& work)
{
    const DesignParameterRecord& params = work.design.udtDesignParams;
    const int16_t type = work.project.iShaftType;
    if (type < 0 || type > kSteelCaisson) {
        work.shaftWeight = work.effectiveShaftWeight = 0;
        return;
    }
    const float enteredUnitWeight = type == kSteelCaisson ? params.rRebarUnitWt : params.rConcUnitWt;
    const double unitWeight = ToWorking(enteredUnitWeight, kUnitWeight, work.units);
    const double area = MaterialArea(work);
    work.shaftWeight = Finite(area * work.geometry.totalLength * unitWeight, "shaft weight");
    work.effectiveShaftWeight =
        Finite(work.shaftWeight - area * SubmergedLength(work.geometry) * kWaterUnitWeight, "effective shaft weight");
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
