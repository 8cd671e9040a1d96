#include "ProfileLines.h"

#include "core/Numbers.h"

#include <algorithm>
#include <optional>

namespace fundara {

ProfileLines::ProfileLines(const GroupSoilProfileStruct& profile, const LateralSoilInputs& inputs)
    : profile_(profile), inputs_(inputs)
{
    // The walk of LineOfLayer and LayerHolding, once: the same single depths
    // and the same overburden carried from layer to layer.
    built_.reserve(static_cast<std::size_t>(std::max<int32_t>(0, profile.iNumLayers)));
    float top = 0;
    double stress = 0;
    for (int32_t j = 1; j <= profile.iNumLayers && profile.udtSoilProfile.Contains(j); ++j) {
        const SoilProfileStruct& layer = profile.udtSoilProfile[j];
        const std::optional<float> bottom = ToSingle(double{top} + layer.rDepth);
        if (!bottom) {
            break;
        }
        const LayerLine line(top, *bottom, stress, layer, inputs);
        built_.push_back({top, *bottom, line, ResultantsOf(layer)});
        stress = line.StressAtBottom();
        top = *bottom;
    }
}

LayerLine ProfileLines::WalkedLine(int32_t j) const
{
    return LineOfLayer(profile_, inputs_, j);
}

int32_t ProfileLines::LayerHolding(float depth) const
{
    const int32_t n = profile_.iNumLayers;
    if (depth <= 0 || n <= 0) {
        return 0;
    }
    for (std::size_t k = 0; k < built_.size(); ++k) {
        if (built_[k].top < depth && depth <= built_[k].bottom) {
            return static_cast<int32_t>(k) + 1;
        }
    }
    return static_cast<int32_t>(built_.size()) == n ? n + 1 : fundara::LayerHolding(profile_, depth);
}

double ProfileLines::UpperLayersMomentAbout(int32_t last, double depth) const
{
    if (last > static_cast<int32_t>(built_.size())) {
        return fundara::UpperLayersMomentAbout(profile_, last, depth);
    }
    double moment = 0;
    for (int32_t i = 1; i <= last; ++i) {
        moment += built_[static_cast<std::size_t>(i - 1)].resultants.MomentAbout(depth);
    }
    return moment;
}

}  // namespace fundara
