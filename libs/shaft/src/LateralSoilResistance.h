#pragma once
// The moments that the lateral resistance line of the soil (LayerResistance.h)
// produces against a rigid shaft. The line is counted from the top of each
// layer, or from the bottom of the neglected zone in the layer that holds it;
// layers wholly inside the zone resist nothing.

#include "shaft/GroupSoilProfileStruct.h"

#include <cstdint>

namespace fundara {

struct LateralSoil {
    const GroupSoilProfileStruct& profile;
    float weatheringZone = 0;  // depth of the neglected zone, m
    int16_t zoneLayer = 0;     // layer holding its bottom (see DeriveLateralResistance)

    const SoilProfileStruct& Layer(int32_t j) const { return profile.udtSoilProfile[j]; }
    int16_t LayerCount() const { return profile.iNumLayers; }
    // Depth of the top of layer j below grade.
    float TopOf(int32_t j) const;
};

// Moment about depth d of the soil resistance above it, when d lies in layer
// `layer` (the zero-shear layer of a combination). 0 when d is not below the
// top of that layer; only the layers above count when d lies above the bottom
// of the neglected zone in it. Returns 0, or -1 after a run-time failure with
// `moment` unchanged.
int16_t SoilMomentInLayer(const LateralSoil& soil, int16_t layer, float depth, float& moment);

// Moment about any depth d of the soil resistance above it; the layer is the
// one that holds d, or the last layer when d lies below the profile (its
// resistance line continues). Returns 0, or -1 with `moment` unchanged.
int16_t SoilMomentAtDepth(const LateralSoil& soil, float depth, float& moment);

// Sum of the passive and cohesive forces of all layers; a layer that cannot be
// read is left out.
float TotalSoilResistance(const GroupSoilProfileStruct& profile);

}  // namespace fundara
