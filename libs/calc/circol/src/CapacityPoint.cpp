// The capacity point at the load eccentricity: the neutral-axis depth at which
// the section's resultant lies on the load line, its strength reduction, and
// the code's axial limit as a cap on the design force.

#include "circol/CircColCapacity.h"

#include "SectionTrial.h"
#include "StoreSingle.h"
#include "circol/StrengthReduction.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace fundara {

int16_t CircColCapacity::CalcCapacityPoint(BarPattern& pattern)
{
    return StepStatus(7027, [&]() -> int16_t {
        if (!std::isfinite(udtColumn_.rColEccentricity)) {
            return 7027;
        }
        return FindNeutralAxis(pattern);
    });
}

int16_t CircColCapacity::FindNeutralAxis(BarPattern& pattern)
{
    return StepStatus(7028, [&]() -> int16_t {
        udtResults_.bOnAxis = 0;
        // A value that does not fit the bar record shows, with its code, in the
        // final evaluation at the depth found.
        const SectionTrial trial(pattern.rBarX, Section(), *code_);
        const SearchResult search =
            fundara::FindNeutralAxis([&trial](double depth) { return trial.At(depth); }, udtColumn_.rColEccentricity,
                                     udtColumn_.rColDiameter, pattern.rJumpDepths, &pattern.trials);
        return EvaluateCapacityPoint(pattern, search);
    });
}

int16_t CircColCapacity::EvaluateCapacityPoint(BarPattern& pattern, const SearchResult& search)
{
    const double depth = search.rDepth;
    // The bars' forces come from the trial at the depth found, which gives
    // them as their records would hold them and says whether every record
    // could: the records themselves are not needed at the capacity point.
    const std::optional<ConcreteSegment> segment = fundara::CalcConcreteSegment(Section(), *code_, depth);
    const ConcreteSegment block = segment.value_or(ConcreteSegment{});
    const SectionTrial::BarSums bars =
        SectionTrial(pattern.rBarX, Section(), *code_).BarsAt(depth, {block.rForce, block.rLocationX * block.rForce});
    if (!bars.fitRecords) {
        return 7025;
    }
    if (const int16_t code = StoreConcreteSegment(segment)) {
        return code;
    }
    if (const int16_t code = StoreResultant({bars.sum.rAxialForce, bars.sum.rMoment})) {
        return code;
    }
    if (search.end == SearchEnd::NotConverged) {
        return 7026;
    }
    const double e = udtColumn_.rColEccentricity;
    const double phi = CalcPhi(pattern, depth);
    double force = phi * evaluation_.rAxialForce;
    // On the load line the section's own moment is e P; taken from the section
    // it stays exact at large eccentricities, where the residual axial force of
    // the search, multiplied by e, would swamp it.
    double moment = phi * evaluation_.rMoment;
    // The code's axial limit caps the design force on the load line; it never
    // stands in for a lower strength of the section. A load nearer the centre
    // than any resultant of the section is carried on its own line.
    if (force > rMaxAxialCapacity_) {
        force = rMaxAxialCapacity_;
        moment = force * e;
    } else if (search.end == SearchEnd::UniformCompression) {
        moment = force * e;
    }
    if (!StoreSingle(udtResults_.rNominalForcePn, force) || !StoreSingle(udtResults_.rNominalMomentMn, moment) ||
        !StoreSingle(udtResults_.rNominalNA, depth) || !StoreSingle(udtResults_.rPhi, phi)) {
        return 7028;
    }
    MarkBarOnAxis(pattern, depth);
    return 0;
}

double CircColCapacity::CalcPhi(const BarPattern& pattern, double depth) const
{
    PhiInputs in;
    in.rAxialForce = evaluation_.rAxialForce;
    in.rConcCompStrength = udtColumn_.rConcCompStrength;
    in.rGrossArea = GrossArea();
    in.rBalancedForcePn = udtResults_.rBalancedForcePn;
    in.rNetTensileStrain = (udtResults_.rEffectiveDepth - depth) / depth * code_->rUltimateConcStrain;
    in.rYieldStrain = pattern.rYieldStrain;
    return fundara::CalcPhi(*code_, in);
}

void CircColCapacity::MarkBarOnAxis(const BarPattern& pattern, double depth)
{
    const double halfBar = rBarSize_ / 2.0;
    for (const double x : pattern.rBarX) {
        const double barDepth = udtColumn_.rColDiameter / 2.0 - x;
        if (halfBar > std::abs(barDepth - depth)) {
            udtResults_.bOnAxis = -1;
            return;
        }
    }
}

}  // namespace fundara
