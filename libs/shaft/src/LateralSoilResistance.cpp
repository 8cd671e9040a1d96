#include "LateralSoilResistance.h"

#include "LayerResistance.h"
#include "RunTimeChecks.h"

#include <algorithm>

namespace fundara {
namespace {

// Moment about d of the resistance of layer j counted from `start` down to d.
double PartialLayerMoment(const LateralSoil& soil, int32_t j, double top, double start, double d)
{
    const LayerForces forces = LayerForcesBetween(soil.Layer(j), soil.Layer(j - 1).rPassiveFactor, top, start, d);
    return forces.passiveLever * forces.passive + forces.cohesive * forces.cohesiveLever;
}

bool InsideNeglectedZone(const LateralSoil& soil, int32_t j)
{
    return j < soil.zoneLayer;
}

}  // namespace

float LateralSoil::TopOf(int32_t j) const
{
    float top = 0;
    for (int32_t i = 1; i < j; ++i) {
        top = SingleOrOverflow(double{top} + Layer(i).rDepth);
    }
    return top;
}

int16_t SoilMomentInLayer(const LateralSoil& soil, int16_t layer, float depth, float& moment)
{
    return StepStatus(-1, [&]() -> int16_t {
        const double d = depth;
        const double above = UpperLayersMomentAbout(soil.profile, layer - 1, d);
        const double top = soil.TopOf(layer);
        if (d - top <= 0) {
            moment = 0;
            return 0;
        }
        const double start = layer == soil.zoneLayer ? double{soil.weatheringZone} : top;
        // A depth still inside the neglected zone has no resistance of this
        // layer above it; the partial formulas would turn the negative counted
        // length into a positive moment.
        const double partial = d > start ? PartialLayerMoment(soil, layer, top, start, d) : 0.0;
        moment = SingleOrOverflow(above + partial);
        return 0;
    });
}

int16_t SoilMomentAtDepth(const LateralSoil& soil, float depth, float& moment)
{
    return StepStatus(-1, [&]() -> int16_t {
        // Below the profile the resistance line of the last layer continues.
        const int32_t holding = std::min<int32_t>(LayerHolding(soil.profile, depth), soil.LayerCount());
        if (holding <= 0) {
            moment = 0;  // no soil above the depth, no resistance
            return 0;
        }
        if (InsideNeglectedZone(soil, holding)) {
            moment = SingleOrOverflow(UpperLayersMomentAbout(soil.profile, holding - 1, depth));
            return 0;
        }
        return SoilMomentInLayer(soil, static_cast<int16_t>(holding), depth, moment);
    });
}

float TotalSoilResistance(const GroupSoilProfileStruct& profile)
{
    double total = 0;
    for (int32_t j = 1; j <= profile.iNumLayers; ++j) {
        try {
            const SoilProfileStruct& layer = profile.udtSoilProfile[j];
            total += double{layer.rLatPassiveForce} + layer.rLatCohesiveForce;
        } catch (const std::exception&) {
            // A layer that cannot be read adds nothing.
        }
    }
    const auto stored = ToSingle(total);
    return stored ? *stored : 0.0f;
}

}  // namespace fundara
