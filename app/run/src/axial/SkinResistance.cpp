// Submerged layers, vertical effective stresses, the layers of the tip and of
// the casing tip, and the skin resistance by direct unit values or by soil
// parameters (α for the cohesive part, β for the frictional part of each
// layer), with the reduction along a steel casing. SI working units.

#include "AxialWork.h"
#include "CheckedMath.h"

#include "model/ShaftType.h"

#include <algorithm>
#include <cmath>

namespace fundara::axial {

namespace {

// The skin-factor lists hold one element per layer; a shorter list grows.
void SizeSkinFactorLists(AxialWork& work)
{
    for (BoundedArray<LayerSkinFactor>* list : {&work.axial.udtComputedSkinFactors, &work.axial.udtUserSkinFactors}) {
        if (!list->IsAllocated() || list->UBound() < work.LayerCount()) list->RedimPreserve(work.LayerCount());
    }
}

// Fraction of the skin resistance that a steel casing leaves. Only a concrete
// drilled shaft is cased: the switch a drilled design left on means nothing to
// an auger-cast shaft or a caisson.
double CasingFactor(const AxialWork& work)
{
    return SteelCasingInForce(work.project) ? (100.0 - work.params.rCasingSkinReduction) / 100.0 : 1.0;
}

// Length of the stretch [top, bottom] that lies inside the casing.
double CasedLength(const AxialWork& work, double top, double bottom)
{
    if (!SteelCasingInForce(work.project)) return 0;
    const double casingTip = ToWorking(work.params.rCasingLength, kLength, work.units);
    return std::clamp(casingTip - top, 0.0, std::max(bottom - top, 0.0));
}

// Side resistance of a unit resistance over [top, bottom] of the shaft, the
// cased part reduced by the casing factor.
double SideResistance(const AxialWork& work, double unitResistance, double top, double bottom)
{
    const double length = std::max(bottom - top, 0.0);
    const double factor = std::min(CasingFactor(work), 1.0);
    const double cased = CasedLength(work, top, bottom);
    const double perimeter = work.geometry.shaftDiameter * kPi;
    return Finite(unitResistance * perimeter * (factor * cased + (length - cased)), "side resistance");
}

// The bell and one shaft diameter above it carry no side resistance
// (O'Neill and Reese 1999, FHWA-IF-99-025, 11.3): the soil there moves with
// the bell.
void DirectSkin(AxialWork& work)
{
    const WorkingGeometry& g = work.geometry;
    const double top = g.neglectedZone;
    const double bottom = g.bellHeight > 0 ? g.embeddedLength - g.bellHeight - g.shaftDiameter : g.embeddedLength;
    work.ultimateSkin = SideResistance(work, ToWorking(work.params.rUltSkinResistance, kSoilStress, work.units), top,
                                       bottom);
    work.ultimatePullOut = SideResistance(
        work, ToWorking(work.params.rUltPullOutResistance, kSoilStress, work.units), top, bottom);
}

// Vertical effective stress at the middle of the part of layer m above the tip.
double LayerMiddleStress(const AxialWork& work, int16_t m)
{
    const WorkingLayer& layer = work.layers[static_cast<std::size_t>(m)];
    return EffectiveStressAt(work, (layer.top + std::min(layer.bottom, work.geometry.embeddedLength)) / 2);
}

void SoilParameterSkin(AxialWork& work)
{
    AxialCapacityRecord& axial = work.axial;
    for (int16_t m = 1; m <= work.tipLayer; ++m) {
        const WorkingLayer& layer = work.layers[static_cast<std::size_t>(m)];
        SoilLayerRecord& entered = work.design.udtSoil.udtSoilProfile[m];
        entered.rAllSideFriction = 0;
        const CountedPart part = CountedPartOf(work, m);
        const double stress = LayerMiddleStress(work, m);
        const bool computed = work.params.bProgSkinResistance != 0;
        double layerSkin = 0;
        if (layer.cohesion > 0) {
            double alpha = axial.udtUserSkinFactors[m].rAlpha;
            if (computed) {
                alpha = SoilParameterAlpha(work.params.iPileType, stress, layer.cohesion);
                axial.udtComputedSkinFactors[m].rAlpha = static_cast<float>(alpha);
            }
            layerSkin += SideResistance(work, alpha * layer.cohesion, part.top, part.bottom);
        }
        if (layer.frictionAngle > 0) {
            double beta = axial.udtUserSkinFactors[m].rBeta;
            if (computed) {
                beta = SoilParameterBeta(layer.frictionAngle);
                axial.udtComputedSkinFactors[m].rBeta = static_cast<float>(beta);
            }
            layerSkin += SideResistance(work, beta * stress, part.top, part.bottom);
        }
        // Both parts of a c-φ layer, not only the one computed last.
        entered.rAllSideFriction = FromWorking(layerSkin, kForce, work.units);
        work.ultimateSkin += layerSkin;
    }
}

}  // namespace

void SetSubmergedLayerFlags(AxialWork& work)
{
    SizeSkinFactorLists(work);
    const double water = work.geometry.waterDepth;
    const bool waterAboveTip = work.geometry.embeddedLength > water;
    for (int16_t i = 1; i <= work.LayerCount(); ++i) {
        const bool submerged = waterAboveTip && water < work.layers[static_cast<std::size_t>(i)].bottom;
        const int16_t flag = submerged ? int16_t{-1} : int16_t{0};
        work.axial.udtComputedSkinFactors[i].bSubmerged = flag;
        work.axial.udtUserSkinFactors[i].bSubmerged = flag;
    }
}

void ComputeEffectiveStresses(AxialWork& work)
{
    const double tip = work.geometry.embeddedLength;
    for (int16_t i = 1; i <= work.LayerCount(); ++i) {
        const float stress = FromWorking(LayerMiddleStress(work, i), kEffectiveStress, work.units);
        work.axial.udtComputedSkinFactors[i].rEffStress = stress;
        work.axial.udtUserSkinFactors[i].rEffStress = stress;
        if (work.layers[static_cast<std::size_t>(i)].bottom >= tip - kDepthTolerance) break;  // layers below the tip keep their stresses
    }
    work.tipEffectiveStress = EffectiveStressAt(work, tip);
}

void FindTipLayers(AxialWork& work)
{
    work.tipLayer = LayerHoldingDepth(work, work.geometry.embeddedLength);
    work.axial.iTipLayer = work.tipLayer;
    if (SteelCasingInForce(work.project)) {
        const double casingTip = ToWorking(work.params.rCasingLength, kLength, work.units);
        work.params.iCasingTipLayer = LayerHoldingDepth(work, casingTip);
    }
}

void ComputeSkinResistance(AxialWork& work)
{
    work.ultimateSkin = 0;
    work.ultimatePullOut = 0;
    switch (work.params.iAxialCapMethod) {
    case 0: DirectSkin(work); break;
    case 1: SoilParameterSkin(work); break;
    default: break;  // no method: no skin resistance
    }
    work.params.rSkinResistance = FromWorking(work.ultimateSkin, kForce, work.units);
    ComputeAllowableSkin(work, work.ultimateSkin);
}

void ComputeAllowableSkin(AxialWork& work, double ultimateSkin)
{
    AxialParamRecord& params = work.params;
    if (params.rSFSkinFriction == 0) params.rSFSkinFriction = 1.0f;
    work.allowableSkin = std::max(
        Divide(params.rPercSkinResistance / 100.0 * ultimateSkin, params.rSFSkinFriction, "skin safety factor"), 0.0);
    params.rAllowSkinResistance = FromWorking(work.allowableSkin, kForce, work.units);
}

double SoilParameterAlpha(int16_t pileType, double effectiveStress, double cohesion)
{
    const double k = pileType == 0 ? 0.4 : pileType == 1 ? 0.5 : 0.0;
    const double ratio = Divide(effectiveStress, cohesion, "effective stress over cohesion");
    return std::min(k * Power(ratio, 0.45, "power of the stress ratio"), 1.0);
}

double SoilParameterBeta(double frictionAngleDegrees)
{
    const double phi = frictionAngleDegrees * kPi / 180;
    return (1 - std::sin(phi)) * std::tan(phi);
}

}  // namespace fundara::axial
