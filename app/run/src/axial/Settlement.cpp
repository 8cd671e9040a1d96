// Settlement of the shaft head under each unfactored combination, by Vesic's
// three terms (Vesic 1977; as in Das, Principles of Foundation Engineering):
//   s1 = (Qp + 0.5 Qs) L / (Ap Ep)      elastic shortening of the shaft
//   s2 = Qp Cp / (D qp)                 settlement from the point load
//   s3 = Cs Qs / (L qp), Cs = (0.93 + 0.16 √(L / D)) Cp   from the shaft load
// with Q the combination's axial load plus the shaft's dry weight (its whole
// body, bell included, as the take-off measures it), Qs the load the
// skin carries: the allowable skin resistance, or all of Q when Q is less
// (the point then carries nothing); Qp = Q - Qs, qp the ultimate unit end
// bearing of this run, and Ap and Ep the area and modulus of the shaft's
// material: the concrete circle, or the steel wall of a caisson. Only a load
// that does not press the shaft down (Q ≤ 0) settles it by 0. SI working units; stored in
// in | mm | mm.

#include "AxialWork.h"
#include "CheckedMath.h"

#include "core/BoundedArray.h"
#include "core/RuntimeError.h"
#include "model/ShaftType.h"
#include "run/ConcreteSection.h"

#include <algorithm>

namespace fundara::axial {

namespace {

// The limits of Cp, defined in English units: cohesion 3000 psf, unit weights
// 115 and 100 pcf.
double EnglishSize(const UnitNames& unit) { return UnitSize(unit, UnitSystem::English); }

// Ultimate unit end bearing: the safety factor times the allowable end bearing
// spread over the base, which is the pressure the allowable soil pressure of
// the combinations starts from.
double UltimateUnitEndBearing(const AxialWork& work)
{
    const AxialParamRecord& params = work.params;
    const bool bearing = params.iAxialCapMethod == 0 || (params.iAxialCapMethod == 1 && params.bConsiderEndBearing != 0);
    if (!bearing) return 0;
    return params.rSFEndBearing * Divide(work.allowableEndBearing, work.geometry.BaseArea(), "base area");
}

double CombinationSettlement(const AxialWork& work, double load, double qp, double ep, double cp)
{
    const WorkingGeometry& g = work.geometry;
    const double d = g.shaftDiameter;
    const double ls = g.skinLength;
    const double ap = MaterialArea(work);
    const double q = load + work.shaftWeight;
    if (q <= 0) return 0;
    const double qs = std::min(work.allowableSkin, q);
    const double s1 = Divide((q - 0.5 * qs) * ls, ap * ep, "shaft stiffness");
    const double s2 = Divide((q - qs) * cp, qp * d, "point resistance times diameter");
    const double cs = (0.93 + 0.16 * SquareRoot(Divide(ls, d, "shaft diameter"), "slenderness")) * cp;
    const double s3 = Divide(cs * qs, ls * qp, "skin length times point resistance");
    return std::max(s1 + s2 + s3, 0.0);
}

}  // namespace

double SettlementCoefficient(double cohesion, double unitWeight)
{
    const double cohesionLimit = 3000 * EnglishSize(kSoilStress);
    if (cohesion > 0) return cohesion >= cohesionLimit ? 0.06 : 0.03 + 0.01 * cohesion / cohesionLimit;
    if (unitWeight > 115 * EnglishSize(kUnitWeight)) return 0.09;
    if (unitWeight >= 100 * EnglishSize(kUnitWeight)) return 0.14;
    return 0.18;
}

double ShaftModulus(const AxialWork& work)
{
    const DesignParameterRecord& params = work.design.udtDesignParams;
    if (IsSteelCaisson(work.project)) return ToWorking(params.rRebarModElas, kSteelModulus, work.units);
    const float entered = work.project.udtFlexInput.rConcElasModulus;
    if (entered != 0) return ToWorking(entered, kConcreteStress, work.units);
    return DefaultConcreteModulus(ToWorking(params.rConcStrength, kConcreteStress, work.units),
                                  ToWorking(params.rConcUnitWt, kUnitWeight, work.units));
}

int16_t ComputeSettlement(AxialWork& work)
{
    const int16_t count = work.design.iNumAllLoadComb;
    BoundedArray<float>& settlements = work.axial.rSettlement;
    settlements.Redim(1, count);
    try {
        const double qp = UltimateUnitEndBearing(work);
        if (qp == 0) return 0;
        const double ep = ShaftModulus(work);
        const WorkingLayer& last = work.layers.back();
        const double cp = SettlementCoefficient(last.cohesion, last.unitWeight);
        for (int32_t i = 1; i <= count; ++i) {
            const double load = ToWorking(work.design.udtAllLoadCombs[i].rAxialload, kForce, work.units);
            settlements[i] = FromWorking(CombinationSettlement(work, load, qp, ep, cp), kSmallLength, work.units);
        }
    } catch (const RuntimeError& error) {
        return error.Code();
    } catch (const SubscriptOutOfRange&) {
        return ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange);
    }
    return 0;
}

}  // namespace fundara::axial
