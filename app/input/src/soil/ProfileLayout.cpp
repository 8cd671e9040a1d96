#include "input/soil/ProfileLayout.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace fundara::soil {
namespace {

// Fractions of the picture: the column, and the band under it that holds the
// total depth and the four capacities, taller where a short picture (a small
// screen, a large scale) leaves less than those texts need.
constexpr double kColumnLeft = 0.17;
constexpr double kColumnRight = 0.40;
constexpr double kColumnTop = 0.03;
constexpr double kColumnBottom = 0.80;

}  // namespace

ProfileColumn ColumnForPicture(double width, double height, double textsBelow)
{
    const double top = kColumnTop * height;
    const double bottom = std::max(top, std::min(kColumnBottom * height, height - textsBelow));
    return {kColumnLeft * width, top, kColumnRight * width, bottom};
}

std::optional<double> LayOutProfile(SoilProfileRecord& soil, float profileDepth, const ProfileColumn& column)
{
    if (soil.iNumLayers <= 0 || !(profileDepth > 0) || !std::isfinite(profileDepth)) return std::nullopt;
    const int32_t n = soil.iNumLayers;
    if (!soil.udtSoilProfile.Contains(n) || !soil.udtLayerRect.Contains(n)) return std::nullopt;

    const double height = column.bottom - column.top;
    const double scale = height / profileDepth;
    soil.udtLayerRect[0].rBottom = static_cast<float>(column.top);

    int32_t freeLayers = 0;
    double usedHeight = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const SoilLayerRecord& layer = soil.udtSoilProfile[i];
        if (layer.bUserSetDepth == 0)
            ++freeLayers;
        else
            usedHeight += layer.rDepth * scale;
    }
    const double freeHeight = freeLayers > 0 ? (height - usedHeight) / freeLayers : 0;
    const float freeDepth = SingleOrOverflow(freeHeight / scale);

    for (int32_t i = 1; i <= n; ++i) {
        SoilLayerRecord& layer = soil.udtSoilProfile[i];
        LayerRectRecord& rect = soil.udtLayerRect[i];
        rect.rLeft = static_cast<float>(column.left);
        rect.rRight = static_cast<float>(column.right);
        rect.rTop = soil.udtLayerRect[i - 1].rBottom;
        if (layer.bUserSetDepth != 0) {
            rect.rBottom = SingleOrOverflow(rect.rTop + layer.rDepth * scale);
        } else {
            rect.rBottom = SingleOrOverflow(rect.rTop + freeHeight);
            layer.rDepth = freeDepth;
        }
    }
    return scale;
}

int16_t LayerAt(const SoilProfileRecord& soil, double x, double y)
{
    for (int32_t i = 1; i <= soil.iNumLayers && soil.udtLayerRect.Contains(i); ++i) {
        const LayerRectRecord& r = soil.udtLayerRect[i];
        if (r.rLeft <= x && x <= r.rRight && r.rTop <= y && y <= r.rBottom) return static_cast<int16_t>(i);
    }
    return 0;
}

}  // namespace fundara::soil
