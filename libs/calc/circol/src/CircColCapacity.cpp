// The driver of one capacity evaluation and the balanced point.

#include "circol/CircColCapacity.h"

#include "StoreSingle.h"
#include "circol/AxialLimit.h"
#include "circol/BarLayout.h"
#include "core/RuntimeError.h"

#include <cmath>

namespace fundara {
namespace {
constexpr double kPi = 3.1415927410125732;
// The turned patterns start at the bar spacing divided by 2, 3 ... 6.
constexpr int16_t kFirstTurn = 2;
constexpr int16_t kLastTurn = 6;
}  // namespace

int16_t CircColCapacity::GetColumnCapacity(CircColumnResults& columnresults)
{
    // Nothing of an earlier call carries into this one.
    udtResults_ = {};
    rMaxAxialCapacity_ = 0;
    iAngleDivisor_ = kFirstTurn;
    SetCodeStressBlock();
    for (;;) {
        for (const auto step : {&CircColCapacity::PlaceBars, &CircColCapacity::CalcMaxAxialCapacity,
                                &CircColCapacity::FindFarthestTensionBar, &CircColCapacity::CalcBalancedNA,
                                &CircColCapacity::CalcBalancedBarForces, &CircColCapacity::StoreBalancedPoint,
                                &CircColCapacity::CalcCapacityPoint}) {
            if (const int16_t code = (this->*step)()) {
                return code;
            }
        }
        if (udtResults_.bOnAxis == 0 || bHoldBarPattern_) {
            break;
        }
        // A bar on the neutral axis makes the capacity hinge on its exact position:
        // turn the pattern by a smaller part of the bar spacing each time.
        if (udtColumn_.iBarOrientation != 1) {
            udtColumn_.iBarOrientation = 1;
        } else if (iAngleDivisor_ < kLastTurn) {
            ++iAngleDivisor_;
        } else {
            break;
        }
    }
    columnresults = udtResults_;
    return 0;
}

int16_t CircColCapacity::StoreBalancedPoint()
{
    if (const int16_t code = CalcConcreteSegment(udtResults_.rBalancedNA)) {
        return code;
    }
    if (const int16_t code = SumForces()) {
        return code;
    }
    udtResults_.rBalancedEccentricity = udtResults_.rNominalEccentricityE;
    if (!StoreSingle(udtResults_.rBalancedForcePn, code_->rPhiCompression * evaluation_.rAxialForce)) {
        return 7020;
    }
    return StoreSingle(udtResults_.rBalancedMomentMn, code_->rPhiCompression * evaluation_.rMoment) ? 0 : 7021;
}

MaterialStrengths CircColCapacity::Materials() const
{
    return {udtColumn_.rConcCompStrength, udtColumn_.rYieldStrSteel, rGammaC_, rGammaS_, rAlphaCc_};
}

SectionProperties CircColCapacity::Section() const
{
    return {udtColumn_.rColDiameter, udtColumn_.rModElasSteel, rBarArea_};
}

double CircColCapacity::GrossArea() const
{
    const double d = udtColumn_.rColDiameter;
    return kPi * d * d / 4;
}

double CircColCapacity::SteelArea() const { return double{rBarArea_} * udtBars_.iNumBars; }

void CircColCapacity::SetCodeStressBlock() { code_ = CodeParametersFor(udtColumn_.sCode, Materials()); }

int16_t CircColCapacity::PlaceBars()
{
    const BarCircle circle{udtColumn_.rColDiameter, rBarSize_,  rBarArea_, udtColumn_.rConcCover,
                           udtColumn_.iBarOrientation, iAngleDivisor_};
    const PlacedPattern pattern{circle, udtBars_.iNumBars};
    if (placed_ == pattern) {
        return 0;
    }
    placed_.reset();
    const int16_t status = StepStatus(7004, [&] { return fundara::PlaceBars(udtBars_, circle); });
    if (status == 0) {
        rBarX_.resize(static_cast<std::size_t>(udtBars_.iNumBars));
        for (int32_t i = 1; i <= udtBars_.iNumBars; ++i) {
            rBarX_[static_cast<std::size_t>(i - 1)] = udtBars_.udtBarCoord[i].rXcoord;
        }
        placed_ = pattern;
    }
    return status;
}

int16_t CircColCapacity::CalcMaxAxialCapacity()
{
    if (!code_) {
        return 0;
    }
    const double limit = MaxAxialCapacity(*code_, Materials(), {GrossArea(), SteelArea()});
    if (!StoreSingle(udtResults_.rMaxAxialCapacity, limit)) {
        return 7020;
    }
    rMaxAxialCapacity_ = limit;
    return 0;
}

int16_t CircColCapacity::FindFarthestTensionBar()
{
    const int16_t id = FarthestTensionBar(udtBars_);
    if (id == 0) {
        return 7010;
    }
    udtResults_.iFarthestTensionBarID = id;
    return 0;
}

int16_t CircColCapacity::CalcBalancedNA()
{
    return StepStatus(7013, [&]() -> int16_t {
        const double es = udtColumn_.rModElasSteel;
        if (!(es > 0)) {
            return 7013;
        }
        if (!code_) {
            return 7012;  // no code parameters, no ultimate strain
        }
        rYieldStrain_ = code_->rDesignYieldStress / es;
        const double farthestX = udtBars_.udtBarCoord[udtResults_.iFarthestTensionBarID].rXcoord;
        const double d = std::abs(farthestX) + udtColumn_.rColDiameter / 2.0;
        const double ecu = code_->rUltimateConcStrain;
        const double cb = d * ecu / (ecu + rYieldStrain_);
        if (!StoreSingle(udtResults_.rEffectiveDepth, d)) {
            return 7013;
        }
        if (!(cb > 0)) {
            return 7012;
        }
        return StoreSingle(udtResults_.rBalancedNA, cb) ? 0 : 7013;
    });
}

int16_t CircColCapacity::CalcBalancedBarForces()
{
    return StepStatus(7014, [&]() -> int16_t {
        return fundara::CalcBarForcesAtDepth(udtBars_, Section(), *code_, udtResults_.rBalancedNA) ? 0 : 7014;
    });
}

int16_t CircColCapacity::CalcBarForcesAtDepth(double depth)
{
    return StepStatus(7025, [&]() -> int16_t {
        return fundara::CalcBarForcesAtDepth(udtBars_, Section(), *code_, depth) ? 0 : 7025;
    });
}

int16_t CircColCapacity::CalcConcreteSegment(double depth)
{
    const auto segment = fundara::CalcConcreteSegment(Section(), *code_, depth);
    if (!segment) {
        udtResults_.rConcBlockArea = 0;
        return 7016;
    }
    if (!StoreSingle(udtResults_.rConcBlockAngle, segment->rAngle)) {
        return 7015;
    }
    if (!StoreSingle(udtResults_.rConcBlockArea, segment->rArea)) {
        return 7017;
    }
    if (!StoreSingle(udtResults_.rConcBlockFirstMoment, segment->rFirstMoment)) {
        return 7019;
    }
    if (!StoreSingle(udtResults_.rConcBlockForceCc, segment->rForce) ||
        !StoreSingle(udtResults_.rConcBlockForceLocationX, segment->rLocationX)) {
        return 7023;
    }
    block_ = *segment;
    return 0;
}

int16_t CircColCapacity::SumForces()
{
    return StepStatus(7020, [&]() -> int16_t {
        const SectionResultant sum = SumSectionForces(udtBars_, block_);
        const double p = sum.rAxialForce;
        if (!StoreSingle(udtResults_.rNominalForcePn, p)) {
            return 7020;
        }
        if (!StoreSingle(udtResults_.rNominalMomentMn, sum.rMoment)) {
            return 7021;
        }
        if (!StoreSingle(udtResults_.rNominalEccentricityE, p != 0 ? sum.rMoment / p : 0.0)) {
            return 7022;
        }
        evaluation_ = {p, sum.rMoment};
        return 0;
    });
}

}  // namespace fundara
