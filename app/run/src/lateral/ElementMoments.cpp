#include "ElementMoments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fundara::lateral_moments {

namespace {

double SamplePoint(double length, int i) { return length * i / kSamples; }

// Samples fall in stretches of kStretch points; the samples at the ends of
// the stretches (the knots) are worked out first, and a stretch whose bound
// stays below the largest knot holds no peak and is not sampled.
constexpr int kStretches = 8;
constexpr int kStretch = kSamples / kStretches;
static_assert(kStretch * kStretches == kSamples);

// Bounds of |M(x)| as sampled, from the end moments and the soil reaction.
// Between two points M is the straight line through its values there plus w
// with w'' = k D v and w = 0 at both points, so |w| <= max|k D v| h² / 8 over
// a span h. The Hermite shape functions of the end deflections are never
// negative and add up to 1, those of the end rotations stay within 4/27 L,
// so |v| <= max(|v1|, |v2|) + 4/27 L (|θ1| + |θ2|) =: V. The sampled quintic
// meets M2 at L up to rounding. Every sample is a sum of terms whose
// magnitudes add up to at most 2 |M1| + |M2| + |k D| L² (|a0| + |a1| L +
// |a2| L² + |a3| L³) <= 3 max(|M1|, |M2|) + 27 |k D| L² V, so its rounding,
// and that of the bounds themselves, stays far below 1e-9 of
// 3 max(|M1|, |M2|) + 30 |k D| L² V.
struct MomentBounds {
    double element = 0;  // over the whole element
    double bulge = 0;    // added to the larger end of a stretch's chord
};

MomentBounds BoundsOf(double m1, double m2, double kd, double t1, double v1, double t2, double v2, double l)
{
    constexpr double kRoundingMargin = 1e-9;
    const double deflection = std::max(std::fabs(v1), std::fabs(v2)) + 4.0 / 27 * l * (std::fabs(t1) + std::fabs(t2));
    const double line = std::max(std::fabs(m1), std::fabs(m2));
    const double soil = std::fabs(kd) * deflection * l * l;
    const double rounding = kRoundingMargin * (3 * line + 30 * soil);
    return {line + soil / 8 + rounding, soil / (8 * kStretches * kStretches) + rounding};
}

}  // namespace

const SamplePowers::Powers& SamplePowers::For(double length)
{
    for (std::size_t k = 0; k < byLength_.size(); ++k) {
        const std::size_t at = (last_ + k) % byLength_.size();
        if (byLength_[at].length == length) {
            last_ = at;
            return byLength_[at].powers;
        }
    }
    Powers& powers = byLength_.emplace_back(Entry{length, {}}).powers;
    last_ = byLength_.size() - 1;
    for (int i = 0; i <= kSamples; ++i) {
        const double x = SamplePoint(length, i);
        powers.x[i] = x;
        powers.fourth[i] = std::pow(x, 4);
        powers.fifth[i] = std::pow(x, 5);
    }
    return powers;
}

bool PeakInElement(const FlexResults& result, int32_t e, SamplePowers& powers, float atMost, ElementPeak& peak)
{
    const int32_t top = e;
    const int32_t bottom = e + 1;
    const BoundedArray<float>& dofs = result.rDisplacementVector;
    const BoundedArray<float>& moments = result.udtOutResults.rBendingMoment;
    if (!result.udtElement.Contains(e) || !result.udtNode.Contains(bottom) || !moments.Contains(bottom) ||
        !dofs.Contains(2 * top - 1) || !dofs.Contains(2 * bottom)) {
        return false;
    }
    const ElementStructure& element = result.udtElement[e];
    const double length = element.rLength;
    if (!(length > 0)) return false;
    // Both end moments, and the element's degrees of freedom (rotation and
    // deflection of each end), lie next to each other in their arrays.
    const float* endMoments = &moments[top];
    const float* endDofs = &dofs[2 * top - 1];
    const double m1 = endMoments[0];
    const double m2 = endMoments[1];
    const double t1 = endDofs[0];
    const double v1 = endDofs[1];
    const double t2 = endDofs[2];
    const double v2 = endDofs[3];
    const double l = length;
    const double kd = static_cast<double>(element.rSoilSubgradeModulus) * element.rShaftDiameter;
    const MomentBounds bounds = BoundsOf(m1, m2, kd, t1, v1, t2, v2, l);
    if (bounds.element <= atMost) return false;
    // v(x) = a0 + a1 x + a2 x² + a3 x³ (Hermite cubic).
    const std::array<double, 4> a{v1, t1, (3 * (v2 - v1) - (2 * t1 + t2) * l) / (l * l),
                                  (2 * (v1 - v2) + (t1 + t2) * l) / (l * l * l)};
    // k D ∫0^x ∫0^η v dξ dη at sample point i (the last one is x = L).
    const SamplePowers::Powers& power = powers.For(l);
    const auto bending = [&](int i) {
        const double x = power.x[i];
        return kd * (a[0] * x * x / 2 + a[1] * x * x * x / 6 + a[2] * power.fourth[i] / 12 +
                     a[3] * power.fifth[i] / 20);
    };
    const double slope = (m2 - m1 - bending(kSamples)) / l;
    const auto sample = [&](int i) { return m1 + slope * power.x[i] + bending(i); };

    std::array<double, kSamples> sampled;
    for (int k = 1; k < kStretches; ++k) sampled[k * kStretch] = sample(k * kStretch);
    const auto knot = [&](int k) { return k == 0 ? m1 : k == kStretches ? m2 : sampled[k * kStretch]; };
    double largestKnot = 0;
    for (int k = 0; k <= kStretches; ++k) largestKnot = std::max(largestKnot, std::fabs(knot(k)));
    std::array<bool, kStretches> inside{};
    for (int k = 0; k < kStretches; ++k) {
        const double chord = std::max(std::fabs(knot(k)), std::fabs(knot(k + 1)));
        if (chord + bounds.bulge < largestKnot) continue;
        inside[k] = true;
        for (int i = k * kStretch + 1; i < (k + 1) * kStretch; ++i) sampled[i] = sample(i);
    }

    // Of equal magnitudes the deeper sample wins; the far end is M2 itself.
    int largest = 0;
    double largestMagnitude = std::fabs(m1);
    const auto consider = [&](int i) {
        if (std::fabs(sampled[i]) >= largestMagnitude) {
            largest = i;
            largestMagnitude = std::fabs(sampled[i]);
        }
    };
    for (int k = 0; k < kStretches; ++k) {
        if (inside[k]) {
            for (int i = k * kStretch + 1; i < (k + 1) * kStretch; ++i) consider(i);
        }
        if (k + 1 < kStretches) consider((k + 1) * kStretch);
    }
    const double depth = result.udtNode[top].rDepth;
    if (std::fabs(m2) >= largestMagnitude) {
        peak = {m2, depth + power.x[kSamples]};
    } else {
        peak = largest == 0 ? ElementPeak{m1, depth} : ElementPeak{sampled[largest], depth + power.x[largest]};
    }
    return std::isfinite(peak.moment);
}

}  // namespace fundara::lateral_moments
