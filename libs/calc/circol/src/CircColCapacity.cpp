// The driver of one capacity evaluation and the balanced point.

#include "circol/CircColCapacity.h"

#include "StoreSingle.h"
#include "circol/AxialLimit.h"
#include "circol/BarLayout.h"
#include "circol/DesignBarStress.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace fundara {
namespace {
// Runs one capacity evaluation of a circular column: the code parameters are settled first, then
// the bar pattern is found or laid out together with its balanced point, and the capacity point is
// worked out from it. While a bar falls on the neutral axis, the evaluation may start over with a
// turned pattern. The steps return 0 or a status that ends the run, and hand their values on
// through udtResults_, block_ and evaluation_, so their order matters. Patterns and finished
// capacities are kept, so that equal inputs can skip the work.
constexpr double kPi = 3.1415927410125732;
// The turned patterns start at the bar spacing divided by 2, 3 ... 6.
constexpr int16_t kFirstTurn = 2;
constexpr int16_t kLastTurn = 6;
}  // namespace

// A failing step returns its code before columnresults is assigned, so the caller's results stay
// as they were. The column's bar orientation may come out changed, as a turned pattern leaves it
// at 1.
int16_t CircColCapacity::GetColumnCapacity(CircColumnResults& columnresults)
{
    // Nothing of an earlier call carries into this one but the patterns it
    // laid out and the capacities kept with them, which the same properties
    // give again the same way.
    udtResults_ = {};
    rMaxAxialCapacity_ = 0;
    // The divisor is part of the pattern key: every call has to start from the same one to meet
    // the patterns kept before.
    iAngleDivisor_ = kFirstTurn;
    // Has to come before PatternOf, since code_ goes into the key and scales the jump depths.
    SetCodeStressBlock();
    BarPattern& first = PatternOf(Circle());
    if (!TakeKeptCapacity(first)) {
        const BarPatternKey firstKey = first.key;
        bool turned = false;
        if (const int16_t code = EvaluateCapacity(first, turned)) {
            return code;
        }
        // A turned pattern may have taken the place of the first one in the store.
        KeepCapacity(turned ? Patterns().Find(firstKey) : &first);
    }
    columnresults = udtResults_;
    return 0;
}

// Tries patterns until no bar lies on the neutral axis, the hold forbids turning or the turns run
// out. From an orientation other than 1 that is at most six passes: as given, then orientation 1
// with the divisors 2, 3, 4, 5 and 6. After the last one the result stands, even with a bar still
// on the axis.
int16_t CircColCapacity::EvaluateCapacity(BarPattern& first, bool& turned)
{
    for (BarPattern* next = &first;; next = &PatternOf(Circle())) {
        BarPattern& pattern = *next;
        if (pattern.iPlaceStatus != 0) {
            return pattern.iPlaceStatus;
        }
        if (const int16_t code = CalcMaxAxialCapacity()) {
            return code;
        }
        if (pattern.iBalancedStatus != 0) {
            return pattern.iBalancedStatus;
        }
        // A pattern found in the store runs no balanced step, so its balanced values reach the
        // results only through these copies.
        udtResults_.iFarthestTensionBarID = pattern.iFarthestTensionBarID;
        udtResults_.rEffectiveDepth = pattern.rEffectiveDepth;
        udtResults_.rBalancedNA = pattern.rBalancedNA;
        udtResults_.rBalancedEccentricity = pattern.rBalancedEccentricity;
        udtResults_.rBalancedForcePn = pattern.rBalancedForcePn;
        udtResults_.rBalancedMomentMn = pattern.rBalancedMomentMn;
        if (const int16_t code = CalcCapacityPoint(pattern)) {
            return code;
        }
        if (udtResults_.bOnAxis == 0 || bHoldBarPattern_) {
            return 0;
        }
        // A bar on the neutral axis makes the capacity hinge on its exact position:
        // turn the pattern by a smaller part of the bar spacing each time.
        turned = true;
        if (udtColumn_.iBarOrientation != 1) {
            udtColumn_.iBarOrientation = 1;
        } else if (iAngleDivisor_ < kLastTurn) {
            ++iAngleDivisor_;
        } else {
            return 0;
        }
    }
}

// A capacity evaluated before from the same pattern, with the same
// eccentricity, materials and hold, is taken as it ended, orientation included.
bool CircColCapacity::TakeKeptCapacity(const BarPattern& first)
{
    // Compared by bits, not by value: 0.0 and -0.0 count as different, and a NaN matches the same
    // NaN.
    const uint32_t eccentricity = std::bit_cast<uint32_t>(udtColumn_.rColEccentricity);
    const MaterialStrengths materials = Materials();
    for (const KeptCapacity& kept : first.capacities) {
        if (kept.eccentricityBits == eccentricity && kept.bHoldBarPattern == bHoldBarPattern_ &&
            kept.materials == materials) {
            udtResults_ = kept.results;
            udtColumn_.iBarOrientation = kept.iBarOrientation;
            return true;
        }
    }
    return false;
}

// Kept with the pattern the evaluation started from, when it is still in the store.
void CircColCapacity::KeepCapacity(BarPattern* first)
{
    if (first != nullptr) {
        // Room at once for a few combinations: most patterns are tried at one
        // or two, the pattern of a design at every one.
        constexpr std::size_t kTypicalCapacities = 8;
        if (first->capacities.capacity() == 0) first->capacities.reserve(kTypicalCapacities);
        // The pattern's key holds the orientation the run began with; this entry holds the one it
        // ended with.
        first->capacities.push_back({std::bit_cast<uint32_t>(udtColumn_.rColEccentricity), Materials(),
                                     bHoldBarPattern_, udtResults_, udtColumn_.iBarOrientation});
    }
}

BarCircle CircColCapacity::Circle() const
{
    return {udtColumn_.rColDiameter, rBarSize_, rBarArea_, udtColumn_.rConcCover, udtColumn_.iBarOrientation,
            iAngleDivisor_};
}

BarPattern& CircColCapacity::PatternOf(const BarCircle& circle)
{
    // The key carries the resolved parameters, not the edition's name: ACI 318 - 1995 and 1999
    // share one row of constants and so give equal keys.
    const BarPatternKey key{circle, iNumBars_, Section(), code_};
    if (BarPattern* kept = Patterns().Find(key)) {
        return *kept;
    }
    // Added before the bars are placed, so a failure is kept too: the next request finds its
    // status instead of trying again.
    BarPattern& pattern = Patterns().Add(key);
    PlaceBars(pattern);
    if (pattern.iPlaceStatus == 0) {
        // The balanced point writes the fields of the results it stores; the
        // capacity point overwrites all but the balanced ones.
        for (const auto step : {&CircColCapacity::FindFarthestTensionBar, &CircColCapacity::CalcBalancedNA,
                                &CircColCapacity::CalcBalancedBarForces, &CircColCapacity::StoreBalancedPoint}) {
            // Each step needs the one before: the bar gives the effective depth, that the balanced
            // axis, that the bar forces, and these the sums. CalcBalancedNA also stops a run
            // without code parameters before the later steps dereference code_.
            if (const int16_t code = (this->*step)(pattern)) {
                pattern.iBalancedStatus = code;
                break;
            }
        }
    }
    return pattern;
}

int16_t CircColCapacity::StoreBalancedPoint(BarPattern& pattern)
{
    // Fills block_, which SumForces adds to the bar forces found at this same depth.
    if (const int16_t code = CalcConcreteSegment(pattern.rBalancedNA)) {
        return code;
    }
    if (const int16_t code = SumForces(pattern.bars)) {
        return code;
    }
    pattern.rBalancedEccentricity = udtResults_.rNominalEccentricityE;
    // Taken from the unrounded sums. With a factor of 0.65, a nominal force of 1000 is stored as
    // 650; the eccentricity needs no factor, as it would cancel out.
    if (!StoreSingle(pattern.rBalancedForcePn, code_->rPhiCompression * evaluation_.rAxialForce)) {
        return 7020;
    }
    return StoreSingle(pattern.rBalancedMomentMn, code_->rPhiCompression * evaluation_.rMoment) ? 0 : 7021;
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
    // kPi is the single-precision value of pi widened to double, so the area differs from one with
    // a full double pi from about the eighth digit on.
    return kPi * d * d / 4;
}

double CircColCapacity::SteelArea() const { return double{rBarArea_} * iNumBars_; }

void CircColCapacity::SetCodeStressBlock()
{
    const MaterialStrengths materials = Materials();
    // An unknown edition is remembered as well: code_ stays empty and is not looked up again until
    // the name or a material changes.
    if (codeSource_ && codeSource_->code == udtColumn_.sCode && codeSource_->materials == materials) {
        return;
    }
    code_ = CodeParametersFor(udtColumn_.sCode, materials);
    codeSource_ = {udtColumn_.sCode, materials};
}

void CircColCapacity::PlaceBars(BarPattern& pattern)
{
    GroupBarInfo& bars = pattern.bars;
    bars.iNumBars = iNumBars_;
    pattern.iPlaceStatus = StepStatus(7004, [&] { return fundara::PlaceBars(bars, pattern.key.circle); });
    if (pattern.iPlaceStatus != 0 || !code_) {
        return;
    }
    pattern.rBarX.reserve(static_cast<std::size_t>(bars.iNumBars));
    pattern.rJumpDepths.reserve(static_cast<std::size_t>(bars.iNumBars));
    for (int32_t i = 1; i <= bars.iNumBars; ++i) {
        const double x = bars.udtBarCoord[i].rXcoord;
        pattern.rBarX.push_back(x);
        // The neutral-axis depth at which the edge of the stress block reaches the bar. With a
        // diameter of 500, x = 165 and a factor of 0.85: (250 - 165) / 0.85 = 100.
        pattern.rJumpDepths.push_back((udtColumn_.rColDiameter / 2.0 - x) / code_->rStressBlockDepthFactor);
    }
    // The neutral-axis search looks up jumps by halving and takes the last as the deepest, so they
    // must ascend. rBarX stays in bar order.
    std::sort(pattern.rJumpDepths.begin(), pattern.rJumpDepths.end());
}

int16_t CircColCapacity::CalcMaxAxialCapacity()
{
    // Returning 0 lets EvaluateCapacity go on to the balanced status, where CalcBalancedNA reports
    // the missing parameters as 7012.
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

int16_t CircColCapacity::FindFarthestTensionBar(BarPattern& pattern)
{
    const int16_t id = FarthestTensionBar(pattern.bars);
    // Bars are numbered from 1, so 0 means that none was found.
    if (id == 0) {
        return 7010;
    }
    pattern.iFarthestTensionBarID = id;
    return 0;
}

int16_t CircColCapacity::CalcBalancedNA(BarPattern& pattern)
{
    return StepStatus(7013, [&]() -> int16_t {
        const double es = udtColumn_.rModElasSteel;
        // Written as a negation so that a NaN modulus is refused too.
        if (!(es > 0)) {
            return 7013;
        }
        if (!code_) {
            return 7012;  // no code parameters, no ultimate strain
        }
        pattern.rYieldStrain = DesignYieldStrain(es, *code_);
        const double farthestX = pattern.bars.udtBarCoord[pattern.iFarthestTensionBarID].rXcoord;
        const double d = std::abs(farthestX) + udtColumn_.rColDiameter / 2.0;
        const double ecu = code_->rUltimateConcStrain;
        // Similar triangles of strain: ecu at the compressed face, yield at the farthest bar. With
        // d = 435, ecu = 0.003 and a yield strain of 0.0021, cb = 435 x 0.003 / 0.0051, about
        // 255.9.
        const double cb = d * ecu / (ecu + pattern.rYieldStrain);
        if (!StoreSingle(pattern.rEffectiveDepth, d)) {
            return 7013;
        }
        if (!(cb > 0)) {
            return 7012;
        }
        return StoreSingle(pattern.rBalancedNA, cb) ? 0 : 7013;
    });
}

int16_t CircColCapacity::CalcBalancedBarForces(BarPattern& pattern)
{
    return StepStatus(7014, [&]() -> int16_t {
        return fundara::CalcBarForcesAtDepth(pattern.bars, Section(), *code_, pattern.rBalancedNA) ? 0 : 7014;
    });
}

int16_t CircColCapacity::CalcConcreteSegment(double depth)
{
    return StoreConcreteSegment(fundara::CalcConcreteSegment(Section(), *code_, depth));
}

int16_t CircColCapacity::StoreConcreteSegment(const std::optional<ConcreteSegment>& segment)
{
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
    // Replaced only once every value has been stored; after a failure block_ still holds the
    // segment before.
    block_ = *segment;
    return 0;
}

int16_t CircColCapacity::SumForces(const GroupBarInfo& bars)
{
    return StepStatus(7020, [&] { return StoreResultant(SumSectionForces(bars, block_)); });
}

int16_t CircColCapacity::StoreResultant(const SectionResultant& sum)
{
    const double p = sum.rAxialForce;
    if (!StoreSingle(udtResults_.rNominalForcePn, p)) {
        return 7020;
    }
    if (!StoreSingle(udtResults_.rNominalMomentMn, sum.rMoment)) {
        return 7021;
    }
    // Pure bending has no finite eccentricity; it is stored as 0 instead of dividing by zero.
    if (!StoreSingle(udtResults_.rNominalEccentricityE, p != 0 ? sum.rMoment / p : 0.0)) {
        return 7022;
    }
    // Keeps the sums in double for StoreBalancedPoint, which would otherwise scale values already
    // rounded to single.
    evaluation_ = {p, sum.rMoment};
    return 0;
}

}  // namespace fundara
