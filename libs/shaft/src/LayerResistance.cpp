#include "LayerResistance.h"

#include "RunTimeChecks.h"

namespace fundara {

LayerForces LayerForcesBetween(const SoilProfileStruct& layer, double passiveAbove, double top, double start,
                               double end)
{
    const double endBelowTop = end - top;
    const double startBelowTop = start - top;
    const double counted = end - start;
    return {.passive = layer.rPassiveFactor * (endBelowTop * endBelowTop - startBelowTop * startBelowTop) +
                       2 * passiveAbove * top * counted,
            .passiveLever = counted / 3 * Divide(2 * start + end, start + end),
            .cohesive = counted * layer.rCohesiveFactor,
            .cohesiveLever = counted / 2};
}

double LayerMomentAbout(const SoilProfileStruct& layer, double depth)
{
    return (depth - layer.rLatPassiveResultant) * layer.rLatPassiveForce +
           (depth - layer.rLatCohesiveResultant) * layer.rLatCohesiveForce;
}

double UpperLayersMomentAbout(const GroupSoilProfileStruct& profile, int32_t last, double depth)
{
    double moment = 0;
    for (int32_t i = 1; i <= last; ++i) {
        moment += LayerMomentAbout(profile.udtSoilProfile[i], depth);
    }
    return moment;
}

int32_t LayerHolding(const GroupSoilProfileStruct& profile, float depth)
{
    const int32_t n = profile.iNumLayers;
    if (depth <= 0 || n <= 0) {
        return 0;
    }
    float top = 0;
    for (int32_t j = 1; j <= n; ++j) {
        const float bottom = SingleOrOverflow(double{top} + profile.udtSoilProfile[j].rDepth);
        if (top < depth && depth <= bottom) {
            return j;
        }
        top = bottom;
    }
    return n + 1;
}

}  // namespace fundara
