#include "SoilProfilePopulation.h"

#include "RunTimeChecks.h"
#include "shaft/ShaftErrorCodes.h"

#include <cmath>
#include <limits>

namespace fundara {
namespace {

int16_t FindZoneLayer(const GroupSoilProfileStruct& profile, float zone)
{
    const int16_t n = profile.iNumLayers;
    if (zone <= 0 || n <= 0) {
        return 0;
    }
    float bottom = 0;
    for (int16_t i = 1; i <= n; ++i) {
        const float thickness = profile.udtSoilProfile[i].rDepth;
        bottom = SingleOrOverflow(double{bottom} + thickness);
        if (zone > bottom - thickness && zone <= bottom) {
            return i;
        }
    }
    // The zone reaches below the profile: no layer resists.
    if (n == std::numeric_limits<int16_t>::max()) {
        throw RuntimeError(RuntimeErrorNumber::Overflow, "too many layers");
    }
    return static_cast<int16_t>(n + 1);
}

void DeriveFactors(SoilProfileStruct& layer, const LateralSoilInputs& in)
{
    const double angle = kPi / 180 * layer.rIntAngleFriction / 2 + kPi / 4;
    const double kp = SingleOrOverflow(std::pow(std::tan(angle), 2.0));
    layer.rSoilAngleFactor = static_cast<float>(kp);
    layer.rSoilCohesionFactor = SingleOrOverflow(Divide(layer.rCohesion, in.fsSoilCohesion));
    layer.rCohesiveFactor = SingleOrOverflow(2.0 * layer.rSoilCohesionFactor * in.shapeFactor * in.shaftDia * SquareRoot(kp));
    layer.rPassiveFactor = SingleOrOverflow(double{layer.rUnitWt} * in.shaftDia * in.shapeFactor * kp / 2);
}

// Forces over the counted part of the layer, from `start` (its top, or the
// bottom of the neglected zone) down to its bottom. The passive pressure below
// the top of the layer uses the layer's own factor; the overburden above it
// uses the factor of the layer directly above over the whole depth to the top.
void DeriveForces(SoilProfileStruct& layer, double passiveAbove, double top, double bottom, double start)
{
    const double thickness = bottom - top;
    const double inZone = start - top;
    const double counted = bottom - start;
    layer.rLatPassiveForce =
        SingleOrOverflow((thickness * thickness - inZone * inZone) * layer.rPassiveFactor + 2 * passiveAbove * top * counted);
    layer.rLatPassiveResultant = SingleOrOverflow(bottom - counted / 3 * Divide(2 * start + bottom, start + bottom));
    layer.rLatCohesiveForce = SingleOrOverflow(counted * layer.rCohesiveFactor);
    layer.rLatCohesiveResultant = SingleOrOverflow(start + counted / 2);
}

}  // namespace

int16_t DeriveLateralResistance(GroupSoilProfileStruct& profile, const LateralSoilInputs& inputs,
                                int16_t& zoneLayer)
{
    return StepStatus(ShaftError::SoilProfileFailed, [&]() -> int16_t {
        zoneLayer = FindZoneLayer(profile, inputs.weatheringZone);
        const double zone = inputs.weatheringZone;
        float bottom = 0;
        for (int32_t j = 1; j <= profile.iNumLayers; ++j) {
            SoilProfileStruct& layer = profile.udtSoilProfile[j];
            const float passiveAbove = profile.udtSoilProfile[j - 1].rPassiveFactor;
            bottom = SingleOrOverflow(double{bottom} + layer.rDepth);
            const double top = double{bottom} - layer.rDepth;
            DeriveFactors(layer, inputs);
            if (zone > 0 && j < zoneLayer) {
                layer.rLatPassiveForce = 0;
                layer.rLatCohesiveForce = 0;
                layer.rLatPassiveResultant = 0;
                layer.rLatCohesiveResultant = 0;
            } else if (zone > 0 && j == zoneLayer) {
                DeriveForces(layer, passiveAbove, top, bottom, zone);
            } else {
                DeriveForces(layer, passiveAbove, top, bottom, top);
            }
        }
        return 0;
    });
}

}  // namespace fundara
