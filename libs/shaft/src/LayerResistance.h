#pragma once
// The resistance of single soil layers: the forces of a layer's resistance
// line over a depth range, the moment of its derived forces about a depth, and
// the layer that holds a depth. Inside layer j the line is
//   q(z) = 2·P(j)·(z − z(j)) + 2·P(j−1)·z(j) + C(j),
// its own passive part growing from the top z(j) of the layer, the overburden
// above that top carrying the factor of the layer above.

#include "shaft/GroupSoilProfileStruct.h"

#include <cstdint>

namespace fundara {

struct LayerForces {
    double passive = 0;        // kN
    double passiveLever = 0;   // m above the lower end of the range
    double cohesive = 0;       // kN
    double cohesiveLever = 0;  // m above the lower end of the range
};

// Forces of the line of `layer` between the depths `start` and `end` (top ≤
// start ≤ end), `passiveAbove` being P(j−1). The passive force acts at the
// centroid of a pressure proportional to depth, the cohesive one at the middle.
LayerForces LayerForcesBetween(const SoilProfileStruct& layer, double passiveAbove, double top, double start,
                               double end);

// Moment about `depth` of the derived forces of one layer, positive for forces
// above that depth; and the sum of it over layers 1 … last.
double LayerMomentAbout(const SoilProfileStruct& layer, double depth);
double UpperLayersMomentAbout(const GroupSoilProfileStruct& profile, int32_t last, double depth);

// The layer whose depths (top, bottom] hold `depth`, so a depth on a boundary
// belongs to the upper layer: 0 when the depth is not below grade or there
// are no layers, one past the last layer below the profile.
int32_t LayerHolding(const GroupSoilProfileStruct& profile, float depth);

}  // namespace fundara
