// The mesh: graded elements from the top of the supported length down, nodes
// pulled to the layer bottoms so that elements rarely straddle two soils (the
// soil stiffness splits those that do), equal elements within each layer, and
// elements of about one diameter through the part of the shaft that has no
// soil support.

#include "ModelSteps.h"
#include "StoredCount.h"
#include "core/Numbers.h"

#include <algorithm>

namespace fundara::lateral {

namespace {

void RecomputeLengths(NodeLine& line)
{
    line.lengths.reserve(line.depths.size());
    line.lengths.assign(1, 0.0f);
    for (int32_t node = 1; node < line.LastNode(); ++node) {
        line.lengths.push_back(line.depths.at(node + 1) - line.depths.at(node));
    }
}

// A node within a third of an element of a layer bottom is moved there;
// otherwise a node is inserted. The factor and its rounding are part of the
// mesh every stored result was computed on.
float ThirdOfElementFrom(float depth, double sign, float length)
{
    return SingleOrOverflow(depth + sign * 0.333 * length);
}

}  // namespace

double DepthTolerance(float totalLength)
{
    return 1e-5 * static_cast<double>(totalLength);
}

void LayerBottomDepths(const SoilProfile& soil, std::vector<float>& bottoms)
{
    bottoms.assign(1, 0.0f);
    for (int32_t layer = 1; layer <= soil.iNumLayers; ++layer) {
        bottoms.push_back(SingleOrOverflow(bottoms.back() + soil.rDepth[layer]));
    }
}

void StartingMesh(float supportedLength, NodeLine& line)
{
    // Four elements of Ls/32, six of Ls/16, four of Ls/8: fine where the
    // moments change fast, coarse towards the tip.
    const float h = supportedLength / 32.0f;
    constexpr int32_t kElements = 14;
    line.depths.assign(2, 0.0f);  // index 0, and node 1 at the top of the supported length
    line.lengths.assign(1, 0.0f);
    for (int32_t element = 1; element <= kElements; ++element) {
        const float length = element <= 4 ? h : element <= 10 ? 2.0f * h : 4.0f * h;
        line.lengths.push_back(length);
        line.depths.push_back(line.depths.back() + length);
    }
}

std::vector<LayerSpan> SnapNodesToLayerBottoms(NodeLine& line, const std::vector<float>& layerBottoms,
                                               float erosiveZoneDepth, double tolerance, int32_t maxNodes)
{
    // The supported length starts at the bottom of the neglected zone.
    for (int32_t node = 1; node <= line.LastNode(); ++node) {
        line.depths.at(node) += erosiveZoneDepth;
    }
    std::vector<LayerSpan> spans;
    int32_t top = 1;
    for (std::size_t layer = 1; layer < layerBottoms.size() && line.LastNode() <= maxNodes; ++layer) {
        const float z = layerBottoms[layer];
        if (z < erosiveZoneDepth) {
            continue;
        }
        // A layer whose bottom lies within the tolerance of the tip reaches it.
        int32_t m = 2;
        while (m <= line.LastNode() && !(line.depths.at(m) > z + tolerance)) {
            ++m;
        }
        int32_t bottom = top;
        if (m <= line.LastNode()) {
            const float length = line.lengths.at(m - 1);
            if (z > ThirdOfElementFrom(line.depths.at(m), -1.0, length)) {
                line.depths.at(m) = z;
                bottom = m;
            } else if (z < ThirdOfElementFrom(line.depths.at(m - 1), 1.0, length)) {
                if (m - 1 != 1) {  // the top of the supported length never moves
                    line.depths.at(m - 1) = z;
                    bottom = m - 1;
                }
            } else {
                line.depths.insert(line.depths.begin() + m, z);
                RecomputeLengths(line);
                bottom = m;
            }
        }
        spans.push_back({top, bottom});
        top = bottom;
    }
    return spans;
}

void SpaceNodesEvenly(NodeLine& line, const std::vector<LayerSpan>& spans, float tipDepth)
{
    for (const LayerSpan& span : spans) {
        if (span.bottom <= span.top) {
            continue;
        }
        const float step = (line.depths.at(span.bottom) - line.depths.at(span.top)) /
                           static_cast<float>(span.bottom - span.top);
        for (int32_t node = span.top + 1; node < span.bottom; ++node) {
            line.depths.at(node) = line.depths.at(node - 1) + step;
        }
    }
    line.depths.at(line.LastNode()) = tipDepth;
}

std::optional<int32_t> UpperZoneElementCount(float lenAboveGrade, float erosiveZoneDepth, float diameter,
                                             int32_t maxCount)
{
    const double zoneLength = static_cast<double>(lenAboveGrade) + erosiveZoneDepth;
    const float ratio = SingleOrOverflow(zoneLength / diameter);
    if (!(ratio <= static_cast<float>(maxCount))) {
        return std::nullopt;  // checked before the conversion: a large float fits no integer
    }
    return ratio < 1.0f ? 1 : static_cast<int32_t>(RoundHalfEven(ratio));
}

void PrependUpperZone(NodeLine& line, float lenAboveGrade, float erosiveZoneDepth, int32_t count)
{
    const double zoneLength = static_cast<double>(lenAboveGrade) + erosiveZoneDepth;
    const float step = SingleOrOverflow(zoneLength / count);

    // The zone's nodes 1..count go in front of the line's.
    line.depths.insert(line.depths.begin() + 1, static_cast<std::size_t>(count), 0.0f);
    line.depths[1] = -lenAboveGrade;
    for (std::size_t node = 2; node <= static_cast<std::size_t>(count); ++node) {
        line.depths[node] = line.depths[node - 1] + step;
    }
    RecomputeLengths(line);
}

void BuildNodesAndElements(GroupFlexStructure& model, const NodeLine& line)
{
    const int16_t numNodes = StoreCount(line.LastNode());
    model.iNumNodes = numNodes;
    model.udtNode.Redim(0, numNodes);
    model.iNumElements = StoreCount(numNodes - 1);
    // Element records of the count the last model had keep their storage:
    // the steps that build the model and assemble its band write every field
    // a model sets, in every record, before a load case reads one, and no
    // step writes the others.
    if (!HasModelBounds(model.udtElement, model)) {
        model.udtElement.Redim(0, model.iNumElements);
    }
    const auto nodes = NodeRecords(model);
    const auto elements = ElementRecords(model);
    for (int32_t node = 1; node <= numNodes; ++node) {
        nodes[node].rDepth = line.depths.at(node);
    }
    for (int32_t element = 1; element <= model.iNumElements; ++element) {
        elements[element].rLength = nodes[element + 1].rDepth - nodes[element].rDepth;
    }
}

}  // namespace fundara::lateral
