#pragma once
// The moments that the lateral resistance line of the soil (LayerResistance.h)
// produces against a rigid shaft. The line is counted from the top of each
// layer, or from the bottom of the neglected zone in the layer that holds it;
// layers wholly inside the zone resist nothing.

#include "LayerResistance.h"
#include "ProfileLines.h"
#include "shaft/GroupSoilProfileStruct.h"

#include <cstdint>

namespace fundara {

// The soil of a derived profile as the rigid analyses see it. It keeps the
// lines of the profile as they stand when it is made (ProfileLines.h): make
// it after the lateral resistance is derived, for one step at a time.
struct LateralSoil {
    LateralSoil(const GroupSoilProfileStruct& profile, const LateralSoilInputs& inputs, int16_t zoneLayer)
        : profile(profile), inputs(inputs), zoneLayer(zoneLayer), lines(profile, inputs)
    {
    }

    const GroupSoilProfileStruct& profile;
    LateralSoilInputs inputs;
    int16_t zoneLayer = 0;  // layer holding the bottom of the zone (see DeriveLateralResistance)
    ProfileLines lines;

    const SoilProfileStruct& Layer(int32_t j) const { return profile.udtSoilProfile[j]; }
    int16_t LayerCount() const { return profile.iNumLayers; }
    LayerLine Line(int32_t j) const { return lines.Line(j); }
    // Depth where the resistance of layer j starts: its top, or the bottom of
    // the neglected zone in the zone layer.
    double StartOf(const LayerLine& line, int32_t j) const;
};

// Moment about depth d of the soil resistance above it, when d lies in layer
// `layer` (the zero-shear layer of a combination). A depth at or above the top
// of that layer (on the boundary, or a rounding above it) gets the full moment
// of the layers above; so does a depth still inside the neglected zone.
// Returns 0, or -1 after a run-time failure with `moment` unchanged.
int16_t SoilMomentInLayer(const LateralSoil& soil, int16_t layer, float depth, float& moment);

// Moment about any depth d of the soil resistance above it; the layer is the
// one that holds d, or the last layer when d lies below the profile (its
// resistance line continues). Returns 0, or -1 with `moment` unchanged.
int16_t SoilMomentAtDepth(const LateralSoil& soil, float depth, float& moment);

// Sum of the passive and cohesive forces of all layers; a layer that cannot be
// read is left out.
float TotalSoilResistance(const GroupSoilProfileStruct& profile);

}  // namespace fundara
