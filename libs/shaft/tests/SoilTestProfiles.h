#pragma once
// Soil profiles the tests build, top layer first.

#include "shaft/GroupSoilProfileStruct.h"

#include <initializer_list>

namespace fundara::testing {

struct LayerSpec {
    float thickness;
    float frictionAngle;
    float cohesion;
    float unitWeight;
};

inline GroupSoilProfileStruct Profile(std::initializer_list<LayerSpec> layers)
{
    GroupSoilProfileStruct profile;
    profile.iNumLayers = static_cast<int16_t>(layers.size());
    profile.udtSoilProfile.Redim(0, profile.iNumLayers);
    int32_t j = 1;
    for (const LayerSpec& spec : layers) {
        SoilProfileStruct& layer = profile.udtSoilProfile[j++];
        layer.sName = "Layer";
        layer.rDepth = spec.thickness;
        layer.rIntAngleFriction = spec.frictionAngle;
        layer.rCohesion = spec.cohesion;
        layer.rUnitWt = spec.unitWeight;
    }
    return profile;
}

}  // namespace fundara::testing
