// End bearing of the shaft base: a direct unit value, Terzaghi's factors from
// the soil at the tip (Nq, Nγ from the passive coefficient Kpγ, Nc) on the
// vertical effective stress at the tip of the soil profile (for a drilled
// shaft no more than at 15 shaft diameters below grade) and the effective
// unit weight of the tip soil, or
// bearing-capacity factors entered by the engineer in the general equation
// Ap (c Nc dc Sc + n q Nq dq Sq + 0.5 γ' Bp Nγ Sγ) with the depth factors
// dc = 1 + 0.4 k and dq = 1 + 2 tan φ (1 - sin φ)² k, k = atan(L / B).
// SI working units; the allowable value is the considered percentage of the
// ultimate over the safety factor.

#include "AxialWork.h"
#include "CheckedMath.h"

#include "core/RuntimeError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace fundara::axial {

namespace {

struct KpGammaPoint {
    double angle;  // degrees
    double kpGamma;
};

constexpr std::array<KpGammaPoint, 11> kKpGammaTable{{
    {0, 10.8}, {5, 12.2}, {10, 14.7}, {15, 18.6}, {20, 25}, {25, 35},
    {30, 52}, {35, 82}, {40, 141}, {45, 298}, {50, 800},
}};

// Nc of a frictionless tip soil by its cohesion: 6.5 up to 500 psf, 8.0 up to
// 2000 psf, 9.0 above.
double FrictionlessNc(double cohesion)
{
    const double psf = UnitSize(kSoilStress, UnitSystem::English);
    if (cohesion <= 500 * psf) return 6.5;
    if (cohesion <= 2000 * psf) return 8.0;
    return 9.0;
}

// Unit weight of the tip soil in the width term: effective below the water table.
double TipSoilUnitWeight(const AxialWork& work)
{
    const double gamma = ToWorking(work.params.rTipSoilUnitWt, kUnitWeight, work.units);
    return work.geometry.waterDepth < work.geometry.embeddedLength ? gamma - kWaterUnitWeight : gamma;
}

double TipSoilEndBearing(const AxialWork& work, double baseDiameter, double baseArea)
{
    const AxialParamRecord& params = work.params;
    const double c = ToWorking(params.rTipCohesion, kSoilStress, work.units);
    const double gamma = TipSoilUnitWeight(work);
    const double phi = params.rTipAngleOfFriction * kPi / 180;
    const double b = baseDiameter;

    const double a = std::exp((3 * kPi / 4 - phi / 2) * std::tan(phi));
    const double nq = Divide(a * a, 2 * std::pow(std::cos(phi / 2 + kPi / 4), 2), "Nq");
    const double kpGamma = InterpolateKpGamma(params.rTipAngleOfFriction);
    const double nGamma = std::tan(phi) / 2 * (Divide(kpGamma, std::pow(std::cos(phi), 2), "Kpγ") - 1);
    const bool frictionless = params.rTipAngleOfFriction == 0;
    const double nc = frictionless ? FrictionlessNc(c) : c != 0 ? (nq - 1) * Divide(1, std::tan(phi), "cot φ") : 0;

    double unit = 0;
    const double tip = work.geometry.embeddedLength;
    if (params.iPileType == 0) {
        // Drilled: the vertical effective stress at the tip, no more than at
        // the critical depth of fifteen shaft diameters.
        const double overburden = EffectiveStressAt(work, std::min(tip, 15 * work.geometry.shaftDiameter)) * nq;
        unit = frictionless ? 1.3 * nc * c : overburden + 1.3 * c * nc + 0.4 * gamma * b * nGamma;
    } else if (params.iPileType == 1) {
        // Driven: the vertical effective stress at the tip.
        const double overburden = EffectiveStressAt(work, tip) * nq;
        unit = frictionless ? nc * c : overburden + nc * c + 0.5 * gamma * b * nGamma;
    }
    return Finite(baseArea * unit, "end bearing");
}

double FactorEndBearing(const AxialWork& work, double baseDiameter, double baseArea)
{
    const AxialParamRecord& params = work.params;
    const BearingFactorRecord& f = work.axial.udtBearingFactors;
    const double c = ToWorking(params.rTipCohesion, kSoilStress, work.units);
    const double phi = params.rTipAngleOfFriction * kPi / 180;
    const double length = work.geometry.embeddedLength;
    const double b = baseDiameter;

    const double k = std::atan(Divide(length, b, "embedded length over base diameter"));
    const double dc = 1 + 0.4 * k;
    const double dq = 1 + 2 * std::tan(phi) * std::pow(1 - std::sin(phi), 2) * k;
    const WorkingLayer& tip = work.layers[static_cast<std::size_t>(work.tipLayer)];
    const bool submerged = work.axial.udtUserSkinFactors[work.tipLayer].bSubmerged != 0;
    const double gamma = tip.unitWeight - (submerged ? kWaterUnitWeight : 0);

    const double cohesion = f.rNc * c * dc * f.rShapeFactorC;
    const double overburden = f.rEffStressRatio * gamma * length * f.rNFactor * f.rNq * dq * f.rShapeFactorQ;
    const double width = f.rPilePointWidth * b * 0.5 * gamma * f.rNgamma * f.rShapeFactorGamma;
    return Finite((overburden + cohesion + width) * f.rEffAreaRatio * baseArea, "end bearing");
}

}  // namespace

double InterpolateKpGamma(double frictionAngleDegrees)
{
    const double phi = frictionAngleDegrees;
    if (!(phi >= kKpGammaTable.front().angle && phi <= kKpGammaTable.back().angle)) {
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument,
                           "friction angle " + std::to_string(phi) + " outside the Kpγ table");
    }
    const auto above = std::find_if(kKpGammaTable.begin(), kKpGammaTable.end(),
                                    [phi](const KpGammaPoint& p) { return p.angle >= phi; });
    if (above->angle == phi) return above->kpGamma;
    const auto below = above - 1;
    return below->kpGamma + (phi - below->angle) / (above->angle - below->angle) * (above->kpGamma - below->kpGamma);
}

void ComputeEndBearing(AxialWork& work)
{
    AxialParamRecord& params = work.params;
    if (params.iAxialCapMethod == 1 && params.bConsiderEndBearing == 0) {
        work.allowableEndBearing = 0;
        params.rEndBearing = 0;
        return;
    }
    const double b = work.geometry.BaseDiameter();
    const double area = work.geometry.BaseArea();
    double ultimate = 0;
    if (params.iAxialCapMethod == 0) {
        ultimate = area * ToWorking(params.rUltEndBearing, kSoilStress, work.units);
    } else if (params.iAxialCapMethod == 1 && params.iEndBearingMethod == 0) {
        ultimate = TipSoilEndBearing(work, b, area);
    } else if (params.iAxialCapMethod == 1 && params.iEndBearingMethod == 1) {
        ultimate = FactorEndBearing(work, b, area);
    }
    ComputeAllowableEndBearing(work, ultimate);
}

void ComputeAllowableEndBearing(AxialWork& work, double ultimateEndBearing)
{
    AxialParamRecord& params = work.params;
    if (params.rSFEndBearing == 0) params.rSFEndBearing = 2.0f;
    const double allowable = Divide(params.rPercEndBearing / 100.0 * ultimateEndBearing, params.rSFEndBearing,
                                    "end-bearing safety factor");
    work.allowableEndBearing = std::max(allowable, 0.0);
    params.rEndBearing = FromWorking(work.allowableEndBearing, kForce, work.units);
}

}  // namespace fundara::axial
