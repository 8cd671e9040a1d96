#include "SectionTrial.h"

#include "StrainPlane.h"

#include <limits>

namespace fundara {
namespace {

// The force as the bar record holds it. A force beyond single precision makes
// the final evaluation fail with its code; here it only has to stay finite.
double AsStoredForce(double force)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(force, -kLargest, kLargest));
}

}  // namespace

TrialPoint SectionTrial::At(double c) const
{
    const ConcreteSegment block = CalcConcreteSegment(section_, code_, c).value_or(ConcreteSegment{});
    TrialPoint sum{block.rForce, block.rLocationX * block.rForce};
    const StrainPlane plane(section_, code_, c);
    for (const double x : barX_) {
        const double force = AsStoredForce(plane.At(x).rForce);
        sum.rAxialForce += force;
        sum.rMoment += x * force;
    }
    return sum;
}

}  // namespace fundara
