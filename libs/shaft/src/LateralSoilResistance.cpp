#include "LateralSoilResistance.h"

#include "RunTimeChecks.h"

#include <algorithm>

namespace fundara {
namespace {

bool InsideNeglectedZone(const LateralSoil& soil, int32_t j)
{
    return j < soil.zoneLayer;
}

}  // namespace

double LateralSoil::StartOf(const LayerLine& line, int32_t j) const
{
    return j == zoneLayer ? double{inputs.weatheringZone} : line.top;
}

int16_t SoilMomentInLayer(const LateralSoil& soil, int16_t layer, float depth, float& moment)
{
    return StepStatus(-1, [&]() -> int16_t {
        const double d = depth;
        const double above = soil.lines.UpperLayersMomentAbout(layer - 1, d);
        const LayerLine line = soil.Line(layer);
        const double start = soil.StartOf(line, layer);
        // Only the part of the layer between its start and d resists; the
        // partial formulas would turn a negative counted length into a
        // positive moment.
        double partial = 0;
        if (d > start) {
            const LayerForces forces = line.ForcesBetween(start, d);
            partial = forces.passiveMoment + forces.cohesiveMoment;
        }
        moment = SingleOrOverflow(above + partial);
        return 0;
    });
}

int16_t SoilMomentAtDepth(const LateralSoil& soil, float depth, float& moment)
{
    return StepStatus(-1, [&]() -> int16_t {
        // Below the profile the resistance line of the last layer continues.
        const int32_t holding = std::min<int32_t>(soil.lines.LayerHolding(depth), soil.LayerCount());
        if (holding <= 0) {
            moment = 0;  // no soil above the depth, no resistance
            return 0;
        }
        if (InsideNeglectedZone(soil, holding)) {
            moment = SingleOrOverflow(soil.lines.UpperLayersMomentAbout(holding - 1, depth));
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
