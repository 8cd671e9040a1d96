#include "SoilProfilePopulation.h"

#include "LayerResistance.h"
#include "RunTimeChecks.h"
#include "shaft/ShaftErrorCodes.h"

#include <cmath>

namespace fundara {
namespace {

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
// bottom of the neglected zone) down to its bottom.
void DeriveForces(SoilProfileStruct& layer, double passiveAbove, double top, double start, double bottom)
{
    const LayerForces forces = LayerForcesBetween(layer, passiveAbove, top, start, bottom);
    layer.rLatPassiveForce = SingleOrOverflow(forces.passive);
    layer.rLatPassiveResultant = SingleOrOverflow(bottom - forces.passiveLever);
    layer.rLatCohesiveForce = SingleOrOverflow(forces.cohesive);
    layer.rLatCohesiveResultant = SingleOrOverflow(bottom - forces.cohesiveLever);
}

}  // namespace

int16_t DeriveLateralResistance(GroupSoilProfileStruct& profile, const LateralSoilInputs& inputs,
                                int16_t& zoneLayer)
{
    return StepStatus(ShaftError::SoilProfileFailed, [&]() -> int16_t {
        // A zone reaching below the profile leaves every layer inside it.
        const auto holding = ToInt16(LayerHolding(profile, inputs.weatheringZone));
        if (!holding) {
            throw RuntimeError(RuntimeErrorNumber::Overflow, "too many layers");
        }
        zoneLayer = *holding;
        const double zone = inputs.weatheringZone;
        float bottom = 0;
        for (int32_t j = 1; j <= profile.iNumLayers; ++j) {
            SoilProfileStruct& layer = profile.udtSoilProfile[j];
            const float passiveAbove = profile.udtSoilProfile[j - 1].rPassiveFactor;
            bottom = SingleOrOverflow(double{bottom} + layer.rDepth);
            const double top = double{bottom} - layer.rDepth;
            DeriveFactors(layer, inputs);
            if (j < zoneLayer) {
                layer.rLatPassiveForce = 0;
                layer.rLatCohesiveForce = 0;
                layer.rLatPassiveResultant = 0;
                layer.rLatCohesiveResultant = 0;
            } else if (j == zoneLayer) {
                DeriveForces(layer, passiveAbove, top, zone, bottom);
            } else {
                DeriveForces(layer, passiveAbove, top, top, bottom);
            }
        }
        return 0;
    });
}

}  // namespace fundara
