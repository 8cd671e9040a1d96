#include "LayerResistance.h"
#include "LoadResultants.h"
#include "RunTimeChecks.h"
#include "shaft/cDrilledShaft.h"

namespace fundara {

int16_t cDrilledShaft::ComputeOverturningCapacity(float rTotalShaftLength, float rEmbedmentLength,
                                                  float& rOverturningMoment, float& rResistance) const
{
    rOverturningMoment = 0;
    rResistance = 0;

    // Base moment of each combination, its shears acting the whole shaft length
    // above the base.
    for (int32_t i = 1; i <= mNumAllLoadComb; ++i) {
        const PlaneMoments base = BaseMoments(udtAllLoadCombIn[i], rTotalShaftLength);
        const float resultant = SingleOrOverflow(Resultant(base.aboutX, base.aboutZ));
        if (rOverturningMoment < resultant) {
            rOverturningMoment = resultant;
        }
    }

    // Resisting moment of the layers about the depth of embedment. A layer cut
    // by that depth counts with the share of its thickness above it, and no
    // layer below it counts.
    const double embedment = rEmbedmentLength;
    float layerBottom = 0;
    for (int32_t i = 1; i <= udtGroupSoilProfile.iNumLayers; ++i) {
        const SoilProfileStruct& layer = udtGroupSoilProfile.udtSoilProfile[i];
        const double thickness = layer.rDepth;
        layerBottom = SingleOrOverflow(double{layerBottom} + thickness);
        double shareAbove = 1;
        if (layerBottom > embedment) {
            shareAbove = Divide(embedment - (layerBottom - thickness), thickness);
        }
        rResistance = SingleOrOverflow(rResistance + LayerMomentAbout(layer, embedment) * shareAbove);
        if (shareAbove != 1) {
            break;
        }
    }
    return 0;
}

}  // namespace fundara
