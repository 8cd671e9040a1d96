#pragma once
// Stiffness of a plane beam element with the degrees of freedom ordered
// (rotation, deflection) of its upper node, then of its lower node; the
// rotation is the slope of the deflection with depth.

#include <array>

namespace fundara::lateral {

using ElementMatrix = std::array<std::array<double, 4>, 4>;

ElementMatrix BeamStiffness(double elasticModulus, double momentOfInertia, double length);

}  // namespace fundara::lateral
