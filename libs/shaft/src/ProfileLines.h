#pragma once
// The resistance lines of all layers of a profile (LayerResistance.h), built
// in one walk down from grade, with the depths and derived forces that the
// soil moments read. A moment at a depth then costs no walk over the layers
// above it, however many stations ask. The lines are those of the profile as
// it stands when they are built: build them after the lateral resistance is
// derived and keep them only while the profile stays unchanged.
// Units: m, kN.

#include "LayerResistance.h"
#include "shaft/GroupSoilProfileStruct.h"

#include <cstdint>
#include <vector>

namespace fundara {

class ProfileLines {
public:
    ProfileLines(const GroupSoilProfileStruct& profile, const LateralSoilInputs& inputs);

    // The same answers as LineOfLayer, LayerHolding and UpperLayersMomentAbout
    // on the profile, failures included: a layer that cannot be read, or whose
    // bottom a single cannot hold, is not built, and a question that reaches
    // it is handed to those functions, which fail on it as they always do.
    LayerLine Line(int32_t j) const { return Built(j) ? built_[static_cast<std::size_t>(j - 1)].line : WalkedLine(j); }
    int32_t LayerHolding(float depth) const;
    double UpperLayersMomentAbout(int32_t last, double depth) const;

private:
    struct BuiltLayer {
        float top;
        float bottom;
        LayerLine line;
        LayerResultants resultants;
    };
    // Layers 1..built_.size() of the profile, in order.
    bool Built(int32_t j) const { return j >= 1 && j <= static_cast<int32_t>(built_.size()); }
    LayerLine WalkedLine(int32_t j) const;

    const GroupSoilProfileStruct& profile_;
    LateralSoilInputs inputs_;
    std::vector<BuiltLayer> built_;
};

}  // namespace fundara
