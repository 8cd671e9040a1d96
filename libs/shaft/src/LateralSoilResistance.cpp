#include "LateralSoilResistance.h"

#include "RunTimeChecks.h"

#include <algorithm>

namespace fundara {
namespace {

// Moments about d of the full forces of layers 1 … last.
double FullLayerMoments(const LateralSoil& soil, int32_t last, double d)
{
    double moment = 0;
    for (int32_t i = 1; i <= last; ++i) {
        const SoilProfileStruct& layer = soil.Layer(i);
        moment += (d - layer.rLatPassiveResultant) * layer.rLatPassiveForce +
                  (d - layer.rLatCohesiveResultant) * layer.rLatCohesiveForce;
    }
    return moment;
}

// Moment about d of the resistance of layer j counted from `start` down to d.
// The passive part acts at the centroid of a pressure proportional to depth
// between start and d, the cohesive part at the middle.
double PartialLayerMoment(const LateralSoil& soil, int32_t j, double top, double start, double d)
{
    const SoilProfileStruct& layer = soil.Layer(j);
    const double passiveAbove = soil.Layer(j - 1).rPassiveFactor;
    const double counted = d - start;
    const double lever = counted / 3 * Divide(2 * start + d, start + d);
    const double passive = layer.rPassiveFactor * ((d - top) * (d - top) - (start - top) * (start - top)) +
                           2 * passiveAbove * top * counted;
    return lever * passive + layer.rCohesiveFactor * counted * counted / 2;
}

bool InsideNeglectedZone(const LateralSoil& soil, int32_t j)
{
    return soil.weatheringZone > 0 && j < soil.zoneLayer;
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
        const double above = FullLayerMoments(soil, layer - 1, d);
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
        const int16_t n = soil.LayerCount();
        const double d = depth;
        if (n <= 0) {
            moment = 0;  // no soil, no resistance
            return 0;
        }
        int32_t holding = n;
        float top = 0;
        for (int32_t j = 1; j <= n; ++j) {
            const float bottom = SingleOrOverflow(double{top} + soil.Layer(j).rDepth);
            if (top < d && d <= bottom) {
                holding = j;
                break;
            }
            top = bottom;
        }
        top = soil.TopOf(holding);
        const double above = FullLayerMoments(soil, holding - 1, d);
        if (d - top <= 0 || InsideNeglectedZone(soil, holding)) {
            moment = d - top <= 0 ? 0.0f : SingleOrOverflow(above);
            return 0;
        }
        double partial = 0;
        if (holding == soil.zoneLayer) {
            const double zone = soil.weatheringZone;
            partial = d > zone ? PartialLayerMoment(soil, holding, top, zone, d) : 0.0;
        } else {
            partial = PartialLayerMoment(soil, holding, top, top, d);
        }
        moment = SingleOrOverflow(above + partial);
        return 0;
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
