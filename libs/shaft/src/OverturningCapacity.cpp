#include "RunTimeChecks.h"
#include "shaft/cDrilledShaft.h"

#include <cmath>

namespace fundara {

int16_t cDrilledShaft::ComputeOverturningCapacity(float rTotalShaftLength, float rEmbedmentLength,
                                                  float& rOverturningMoment, float& rResistance) const
{
    rOverturningMoment = 0;
    rResistance = 0;

    // Base moment of each combination: its shears act at the top of the shaft,
    // the whole shaft length above the base.
    const double length = rTotalShaftLength;
    for (int32_t i = 1; i <= mNumAllLoadComb; ++i) {
        const AllLoadCombStruct& comb = udtAllLoadCombIn[i];
        const double aboutX = comb.rShearZ * length + comb.rMomX;
        const double aboutZ = comb.rShearX * length + comb.rMomZ;
        const float resultant = SingleOrOverflow(std::sqrt(aboutZ * aboutZ + aboutX * aboutX));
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
        const double moment = (embedment - layer.rLatCohesiveResultant) * layer.rLatCohesiveForce +
                              (embedment - layer.rLatPassiveResultant) * layer.rLatPassiveForce;
        rResistance = SingleOrOverflow(rResistance + moment * shareAbove);
        if (shareAbove != 1) {
            break;
        }
    }
    return 0;
}

}  // namespace fundara
