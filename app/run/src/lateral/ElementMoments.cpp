#include "ElementMoments.h"

#include <array>
#include <cmath>

namespace fundara::lateral_moments {

namespace {

// Points along the element at which the quintic is evaluated: with elements
// of at most a fifth of the shaft's characteristic length the peak is then
// found to far below 0.01 %.
constexpr int kSamples = 64;

}  // namespace

bool PeakInElement(const FlexResults& result, int32_t e, ElementPeak& peak)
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
    // k D ∫0^x ∫0^η v dξ dη.
    const auto bending = [&](double x) {
        return kd * (a[0] * x * x / 2 + a[1] * x * x * x / 6 + a[2] * std::pow(x, 4) / 12 +
                     a[3] * std::pow(x, 5) / 20);
    };
    const double slope = (m2 - m1 - bending(l)) / l;
    const double depth = result.udtNode[top].rDepth;
    peak = {m1, depth};
    for (int i = 1; i <= kSamples; ++i) {
        const double x = l * i / kSamples;
        const double m = i == kSamples ? m2 : m1 + slope * x + bending(x);
        if (std::fabs(m) >= std::fabs(peak.moment)) peak = {m, depth + x};
    }
    return std::isfinite(peak.moment);
}

}  // namespace fundara::lateral_moments
