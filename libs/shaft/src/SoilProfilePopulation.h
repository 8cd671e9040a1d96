#pragma once
// Lateral resistance of a layered soil profile below the neglected zone at the
// top of the shaft: passive pressure linear in depth below grade, cohesive
// pressure uniform over the counted part of each layer.

#include "shaft/GroupSoilProfileStruct.h"

#include <cstdint>

namespace fundara {

struct LateralSoilInputs {
    float weatheringZone = 0;  // depth of the neglected zone below grade, m
    float fsSoilCohesion = 0;
    float shapeFactor = 0;
    float shaftDia = 0;  // m
};

// Fills the derived fields of every layer of `profile` in place and sets
// `zoneLayer` to the layer that holds the bottom of the neglected zone: 0 when
// there is no zone, one past the last layer when the zone reaches below the
// profile (then every layer lies inside it). Returns 0, or 2037 after a
// run-time failure (division by zero, missing layer); the layers finished
// before the failure keep their values.
int16_t DeriveLateralResistance(GroupSoilProfileStruct& profile, const LateralSoilInputs& inputs,
                                int16_t& zoneLayer);

}  // namespace fundara
