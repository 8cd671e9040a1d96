// The capacity point at the load eccentricity: the neutral-axis search, the
// strength reduction and the limits in axial compression and tension.

#include "circol/CircColCapacity.h"

#include "StoreSingle.h"
#include "circol/StrengthReduction.h"
#include "core/RuntimeError.h"

#include <cmath>

namespace fundara {

int16_t CircColCapacity::CalcCapacityPoint()
{
    return StepStatus(7027, [&]() -> int16_t {
        const double e = udtColumn_.rColEccentricity;
        const double eb = udtResults_.rBalancedEccentricity;
        if (!std::isfinite(e)) {
            return 7027;
        }
        LoadMode mode = LoadMode::AxialTension;
        if (e >= 0 && e < eb) {
            mode = LoadMode::CompressionControlled;
        } else if (e >= eb) {
            mode = LoadMode::TensionControlled;
        }
        const int16_t code = FindNeutralAxis(mode);
        if (code != 0 || mode != LoadMode::AxialTension) {
            return code;
        }
        return ApplyTensionLimit();
    });
}

// A value that does not fit the bar record shows again, with its code, in the
// final evaluation at the depth found.
TrialPoint CircColCapacity::EvaluateTrial(double depth)
{
    fundara::CalcBarForcesAtDepth(udtBars_, Section(), *code_, depth);
    const ConcreteSegment block = fundara::CalcConcreteSegment(Section(), *code_, depth).value_or(ConcreteSegment{});
    const SectionResultant sum = SumSectionForces(udtBars_, block);
    return {sum.rAxialForce, sum.rMoment, block.rLocationX};
}

int16_t CircColCapacity::FindNeutralAxis(LoadMode mode)
{
    return StepStatus(7028, [&]() -> int16_t {
        udtResults_.bOnAxis = 0;
        const SearchResult search = fundara::FindNeutralAxis([this](double depth) { return EvaluateTrial(depth); },
                                                             mode, udtColumn_.rColEccentricity,
                                                             udtResults_.rBalancedNA, udtColumn_.rColDiameter);
        if (search.end == SearchEnd::LoadInsideBlock) {
            return SetAxialLimitGoverns();
        }
        return EvaluateCapacityPoint(mode, search);
    });
}

int16_t CircColCapacity::SetAxialLimitGoverns()
{
    const double force = rMaxAxialCapacity_;
    if (!StoreSingle(udtResults_.rNominalForcePn, force) ||
        !StoreSingle(udtResults_.rNominalMomentMn, force * udtColumn_.rColEccentricity)) {
        return 7028;
    }
    udtResults_.rNominalNA = udtColumn_.rColDiameter;
    return 0;
}

int16_t CircColCapacity::EvaluateCapacityPoint(LoadMode mode, const SearchResult& search)
{
    const double depth = search.rDepth;
    if (const int16_t code = CalcBarForcesAtDepth(depth)) {
        return code;
    }
    if (const int16_t code = CalcConcreteSegment(depth)) {
        return code;
    }
    if (const int16_t code = SumForces()) {
        return code;
    }
    if (search.end == SearchEnd::NotConverged) {
        return 7026;
    }
    const double e = udtColumn_.rColEccentricity;
    double force = 0;
    double moment = 0;
    switch (mode) {
    case LoadMode::CompressionControlled:
        force = code_->rPhiCompression * evaluation_.rAxialForce;
        moment = e * force;
        break;
    case LoadMode::TensionControlled: {
        // The moment comes from the section itself: at large eccentricities the
        // axial force is small and its residual from the search, multiplied by e,
        // would swamp the moment.
        const double phi = CalcPhi(depth);
        force = phi * evaluation_.rAxialForce;
        moment = phi * evaluation_.rMoment;
        break;
    }
    case LoadMode::AxialTension: {
        // ACI 318-99 gives axial tension with flexure 0.9 outright; from 318-02 a
        // section in net tension is tension-controlled only once its extreme bar
        // reaches 0.005 (10.3.4), so a heavily reinforced one may still be in transition.
        const double phi =
            code_->phiRule == PhiRule::NetTensileStrain ? CalcPhi(depth) : code_->rPhiTension;
        force = phi * evaluation_.rAxialForce;
        moment = phi * evaluation_.rMoment;
        break;
    }
    }
    if (!StoreSingle(udtResults_.rNominalForcePn, force) || !StoreSingle(udtResults_.rNominalMomentMn, moment)) {
        return 7028;
    }
    MarkBarOnAxis(depth);
    udtResults_.rNominalNA = static_cast<float>(depth);
    return 0;
}

double CircColCapacity::CalcPhi(double depth)
{
    PhiInputs in;
    in.rAxialForce = evaluation_.rAxialForce;
    in.rConcCompStrength = udtColumn_.rConcCompStrength;
    in.rGrossArea = GrossArea();
    in.rBalancedForcePn = udtResults_.rBalancedForcePn;
    in.rNetTensileStrain = (udtResults_.rEffectiveDepth - depth) / depth * code_->rUltimateConcStrain;
    in.rYieldStrain = rYieldStrain_;
    udtResults_.rPhi = static_cast<float>(fundara::CalcPhi(*code_, in));
    return udtResults_.rPhi;
}

void CircColCapacity::MarkBarOnAxis(double depth)
{
    const double halfBar = rBarSize_ / 2.0;
    for (int32_t i = 1; i <= udtBars_.iNumBars; ++i) {
        const double barDepth = udtColumn_.rColDiameter / 2.0 - udtBars_.udtBarCoord[i].rXcoord;
        if (halfBar > std::abs(barDepth - depth)) {
            udtResults_.bOnAxis = -1;
            return;
        }
    }
}

int16_t CircColCapacity::ApplyTensionLimit()
{
    // Every bar yielded in tension at its design stress.
    const double tensionLimit = -code_->rPhiTension * code_->rDesignYieldStress * SteelArea();
    const double e = udtColumn_.rColEccentricity;
    if (!(rBarSize_ / 2.0 > std::abs(e) || udtResults_.rNominalForcePn < tensionLimit)) {
        return 0;
    }
    if (!StoreSingle(udtResults_.rNominalForcePn, tensionLimit) ||
        !StoreSingle(udtResults_.rNominalMomentMn, tensionLimit * e)) {
        return 7027;
    }
    return 0;
}

}  // namespace fundara
