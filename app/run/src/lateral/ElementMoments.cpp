#include "ElementMoments.h"

#include <array>
#include <cmath>

namespace fundara::lateral_moments {

namespace {

double SamplePoint(double length, int i) { return length * i / kSamples; }

}  // namespace

const SamplePowers::Powers& SamplePowers::For(double length)
{
    const auto [entry, added] = byLength_.try_emplace(length);
    Powers& powers = entry->second;
    if (added) {
        for (int i = 0; i <= kSamples; ++i) {
            const double x = SamplePoint(length, i);
            powers.fourth[i] = std::pow(x, 4);
            powers.fifth[i] = std::pow(x, 5);
        }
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
    const double m1 = moments[top];
    const double m2 = moments[bottom];
    // Element degrees of freedom: rotation and deflection of each end.
    const double t1 = dofs[2 * top - 1];
    const double v1 = dofs[2 * top];
    const double t2 = dofs[2 * bottom - 1];
    const double v2 = dofs[2 * bottom];
    // v(x) = a0 + a1 x + a2 x² + a3 x³ (Hermite cubic).
    const double l = length;
    const std::array<double, 4> a{v1, t1, (3 * (v2 - v1) - (2 * t1 + t2) * l) / (l * l),
                                  (2 * (v1 - v2) + (t1 + t2) * l) / (l * l * l)};
    const double kd = static_cast<double>(element.rSoilSubgradeModulus) * element.rShaftDiameter;
    // k D ∫0^x ∫0^η v dξ dη at sample point i (the last one is x = L).
    const SamplePowers::Powers& power = powers.For(l);
    const auto bending = [&](int i) {
        const double x = SamplePoint(l, i);
        return kd * (a[0] * x * x / 2 + a[1] * x * x * x / 6 + a[2] * power.fourth[i] / 12 +
                     a[3] * power.fifth[i] / 20);
    };
    const double slope = (m2 - m1 - bending(kSamples)) / l;
    // |M(x)| <= |M1| + |c| L + k D (|a0| L²/2 + |a1| L³/6 + |a2| L⁴/12 + |a3| L⁵/20)
    // for 0 <= x <= L; the margin covers the rounding of the samples.
    constexpr double kRoundingMargin = 1 + 1e-9;
    const double bound = (std::fabs(m1) + std::fabs(slope) * l +
                          std::fabs(kd) * (std::fabs(a[0]) * l * l / 2 + std::fabs(a[1]) * l * l * l / 6 +
                                           std::fabs(a[2]) * power.fourth[kSamples] / 12 +
                                           std::fabs(a[3]) * power.fifth[kSamples] / 20)) *
                         kRoundingMargin;
    if (bound <= atMost && std::fabs(m2) <= atMost) return false;
    const double depth = result.udtNode[top].rDepth;
    peak = {m1, depth};
    for (int i = 1; i <= kSamples; ++i) {
        const double x = SamplePoint(l, i);
        const double m = i == kSamples ? m2 : m1 + slope * x + bending(i);
        if (std::fabs(m) >= std::fabs(peak.moment)) peak = {m, depth + x};
    }
    return std::isfinite(peak.moment);
}

}  // namespace fundara::lateral_moments
