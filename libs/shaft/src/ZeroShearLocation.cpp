#include "ZeroShearLocation.h"

#include "LayerResistance.h"
#include "QuadraticRoot.h"
#include "RunTimeChecks.h"
#include "shaft/ShaftErrorCodes.h"

#include <cmath>

namespace fundara {

int16_t LocateZeroShear(const LateralSoil& soil, float shear, float& lastRoot,
                        ZeroShearPoint& point)
{
    point = {};
    const double v = std::fabs(shear);
    float resistance = 0;
    float top = 0;
    for (int32_t j = 1; j <= soil.LayerCount(); ++j) {
        const SoilProfileStruct& layer = soil.Layer(j);
        const double p = layer.rPassiveFactor;
        const double c = layer.rCohesiveFactor;
        if (p == 0 && c == 0) {
            return ShaftError::LayerWithoutResistance;
        }
        const double layerForce = double{layer.rLatPassiveForce} + layer.rLatCohesiveForce;
        resistance = SingleOrOverflow(resistance + layerForce);
        if (v >= resistance) {
            top = SingleOrOverflow(double{top} + layer.rDepth);
            continue;
        }
        const double forceAbove = double{resistance} - layerForce;
        const double z = top;
        const double passiveAbove = soil.Layer(j - 1).rPassiveFactor;
        // Resistance per unit depth at the top of the layer: overburden from the
        // layer above plus cohesion; the layer's own passive part grows from 0.
        const double atTop = 2 * passiveAbove * z + c;
        // The zone layer counts from the bottom of the neglected zone: its line
        // between its top and that depth resists nothing.
        double uncounted = 0;
        if (j == soil.zoneLayer) {
            const LayerForces inZone = LayerForcesBetween(layer, passiveAbove, z, z, soil.weatheringZone);
            uncounted = inZone.passive + inZone.cohesive;
        }
        int16_t code = 0;
        double x = 0;
        if (p == 0) {
            // Without a passive factor of its own the layer still carries the
            // overburden of the layer above, as its forces do: the line is flat.
            x = Divide(v - forceAbove + uncounted, atTop);
        } else {
            float root = 0;
            const float constant = SingleOrOverflow(forceAbove - v - uncounted);
            if (SolveQuadraticRoot(static_cast<float>(p), SingleOrOverflow(atTop), constant, root) == 0) {
                lastRoot = root;
                x = root;
            } else {
                code = ShaftError::NoUsableRoot;
                x = lastRoot;
            }
        }
        point.found = true;
        point.layer = static_cast<int16_t>(j);
        point.depth = SingleOrOverflow(z + x);
        return code;
    }
    return 0;
}

}  // namespace fundara
