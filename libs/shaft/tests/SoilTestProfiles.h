#pragma once
// Soil profiles the tests build, top layer first.

#include "shaft/GroupSoilProfileStruct.h"

#include <initializer_list>

namespace fundara::testing {

struct SoilLayerInput {
    float thickness;
    float frictionAngle;
    float cohesion;
    float unitWeight;
};

inline GroupSoilProfileStruct Profile(std::initializer_list<SoilLayerInput> layers)
{
    GroupSoilProfileStruct profile;
    profile.iNumLayers = static_cast<int16_t>(layers.size());
    profile.udtSoilProfile.Redim(0, profile.iNumLayers);
    int32_t j = 1;
    for (const SoilLayerInput& input : layers) {
        SoilProfileStruct& layer = profile.udtSoilProfile[j++];
        layer.sName = "Layer";
        layer.rDepth = input.thickness;
        layer.rIntAngleFriction = input.frictionAngle;
        layer.rCohesion = input.cohesion;
        layer.rUnitWt = input.unitWeight;
    }
    return profile;
}

}  // namespace fundara::testing
