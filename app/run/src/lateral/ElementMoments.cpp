#include "ElementMoments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fundara::lateral_moments {

namespace {

double SamplePoint(double length, int i) { return length * i / kSamples; }

// A bound of |M(x)| along the element, 0 <= x <= L, as sampled, from the end
// moments and the soil reaction. Between the ends M is the straight line
// through M1 and M(L) plus w with w'' = k D v and w(0) = w(L) = 0, so
// |w| <= max|k D v| x (L − x) / 2 <= |k D| max|v| L² / 8, with
// max|v| <= |a0| + |a1| L + |a2| L² + |a3| L³. The sampled quintic meets M2
// at L up to rounding. Every sample is a sum of terms whose magnitudes add up
// to at most 2 |M1| + |M2| + |k D| max|v| L² (the slope term |c| x at most
// |M2 − M1| + the soil term at L), so its rounding stays far below 1e-9 of
// 3 max(|M1|, |M2|) + 2 |k D| max|v| L², as does that of the bound itself.
double MomentBound(double m1, double m2, double kd, const std::array<double, 4>& a, double l)
{
    constexpr double kRoundingMargin = 1e-9;
    const double deflection = std::fabs(a[0]) + std::fabs(a[1]) * l + std::fabs(a[2]) * l * l +
                              std::fabs(a[3]) * l * l * l;
    const double line = std::max(std::fabs(m1), std::fabs(m2));
    const double soil = std::fabs(kd) * deflection * l * l;
    return line + soil / 8 + kRoundingMargin * (3 * line + 2 * soil);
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
    // v(x) = a0 + a1 x + a2 x² + a3 x³ (Hermite cubic).
    const double l = length;
    const std::array<double, 4> a{v1, t1, (3 * (v2 - v1) - (2 * t1 + t2) * l) / (l * l),
                                  (2 * (v1 - v2) + (t1 + t2) * l) / (l * l * l)};
    const double kd = static_cast<double>(element.rSoilSubgradeModulus) * element.rShaftDiameter;
    if (MomentBound(m1, m2, kd, a, l) <= atMost) return false;
    // k D ∫0^x ∫0^η v dξ dη at sample point i (the last one is x = L).
    const SamplePowers::Powers& power = powers.For(l);
    const auto bending = [&](int i) {
        const double x = power.x[i];
        return kd * (a[0] * x * x / 2 + a[1] * x * x * x / 6 + a[2] * power.fourth[i] / 12 +
                     a[3] * power.fifth[i] / 20);
    };
    const double slope = (m2 - m1 - bending(kSamples)) / l;
    // All samples first, in one loop the compiler can run two at a time; the
    // one at x = 0 only keeps the loop's length even and is not used.
    std::array<double, kSamples> sampled;
    for (int i = 0; i < kSamples; ++i) sampled[i] = m1 + slope * power.x[i] + bending(i);
    // Of equal magnitudes the deeper sample wins; the far end is M2 itself.
    int largest = 0;
    double largestMagnitude = std::fabs(m1);
    for (int i = 1; i < kSamples; ++i) {
        if (std::fabs(sampled[i]) >= largestMagnitude) {
            largest = i;
            largestMagnitude = std::fabs(sampled[i]);
        }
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
