#include "LayerResistance.h"

#include "RunTimeChecks.h"

#include <algorithm>
#include <string>

namespace fundara {

double LinePiece::Force() const
{
    const double length = bottom - top;
    return atTop * length + slope * length * length / 2;
}

double LinePiece::MomentAboutBottom() const
{
    const double length = bottom - top;
    return atTop * length * length / 2 + slope * length * length * length / 6;
}

LayerLine::LayerLine(double top, double bottom, double stressAtTop, const SoilProfileStruct& layer,
                     const LateralSoilInputs& inputs)
    : top(top),
      bottom(bottom),
      stressAtTop_(stressAtTop),
      unitWt_(layer.rUnitWt),
      waterTable_(inputs.waterTableDepth),
      waterUnitWt_(inputs.waterUnitWt),
      kpWidth_(double{inputs.shaftDia} * inputs.shapeFactor * layer.rSoilAngleFactor),
      cohesive_(layer.rCohesiveFactor)
{
}

double LayerLine::StressAt(double z) const
{
    // Only a table above the bottom of the layer reaches it; below the last
    // layer the line goes on straight.
    const double submerged = waterTable_ < bottom ? std::max(0.0, z - std::max(top, waterTable_)) : 0.0;
    return stressAtTop_ + unitWt_ * (z - top) - waterUnitWt_ * submerged;
}

LayerLine::Pieces LayerLine::PassiveBetween(double start, double end) const
{
    const auto piece = [&](double from, double to) {
        const bool submerged = waterTable_ < bottom && from >= waterTable_;
        const double unitWeight = submerged ? unitWt_ - waterUnitWt_ : unitWt_;
        return LinePiece{from, to, kpWidth_ * StressAt(from), kpWidth_ * unitWeight};
    };
    if (start < waterTable_ && waterTable_ < end && waterTable_ < bottom) {
        return {{piece(start, waterTable_), piece(waterTable_, end)}, 2};
    }
    return {{piece(start, end)}, 1};
}

LayerForces LayerLine::ForcesBetween(double start, double end) const
{
    LayerForces forces;
    const Pieces pieces = PassiveBetween(start, end);
    for (int k = 0; k < pieces.count; ++k) {
        const LinePiece& piece = pieces.piece[k];
        const double force = piece.Force();
        forces.passive += force;
        forces.passiveMoment += piece.MomentAboutBottom() + force * (end - piece.bottom);
    }
    const double counted = end - start;
    forces.cohesive = cohesive_ * counted;
    forces.cohesiveMoment = cohesive_ * counted * counted / 2;
    return forces;
}

bool LayerLine::ResistsNothing() const
{
    return cohesive_ == 0 && kpWidth_ * stressAtTop_ == 0 && kpWidth_ * unitWt_ == 0;
}

LayerLine LineOfLayer(const GroupSoilProfileStruct& profile, const LateralSoilInputs& inputs, int32_t j)
{
    if (j < 1) {
        throw SubscriptOutOfRange("no soil layer " + std::to_string(j));
    }
    float top = 0;
    double stress = 0;
    for (int32_t i = 1;; ++i) {
        const SoilProfileStruct& layer = profile.udtSoilProfile[i];
        const float bottom = SingleOrOverflow(double{top} + layer.rDepth);
        const LayerLine line(top, bottom, stress, layer, inputs);
        if (i == j) {
            return line;
        }
        stress = line.StressAtBottom();
        top = bottom;
    }
}

LayerResultants ResultantsOf(const SoilProfileStruct& layer)
{
    return {layer.rLatPassiveForce, layer.rLatPassiveResultant, layer.rLatCohesiveForce,
            layer.rLatCohesiveResultant};
}

double LayerMomentAbout(const SoilProfileStruct& layer, double depth)
{
    return ResultantsOf(layer).MomentAbout(depth);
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
