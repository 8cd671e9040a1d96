#pragma once
// Where the layers of a soil profile go in its picture: one column of
// touching rectangles, top to bottom in layer order, drawn to one depth scale.
// A layer whose depth the engineer set keeps it; the free layers share what
// the others leave of the profile depth, and that share is written back into
// their depths. Picture coordinates are twips (1/1440 in) from the top-left
// corner of the picture, y downwards.

#include "model/ShaftRecord.h"

#include <cstdint>
#include <optional>

namespace fundara::soil {

// The column's place in the picture.
struct ProfileColumn {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The column of a picture of the given size: the value texts need the width
// right of it, the total depth and the capacities the height below it, at
// least `textsBelow` (twips).
ProfileColumn ColumnForPicture(double width, double height, double textsBelow);

// Lays out the rectangles of every layer into udtLayerRect (rectangle 0 gets
// the column's top as its bottom) and writes the free layers' share back into
// their depths. Returns the depth scale (twips per unit of depth), or nullopt
// when there are no layers or the profile depth is not above 0: the stored
// rectangles then stay as they were.
std::optional<double> LayOutProfile(SoilProfileRecord& soil, float profileDepth, const ProfileColumn& column);

// The first layer, from 1 down, whose stored rectangle holds the point, edges
// included, so a point on the line two layers share picks the upper one.
// 0 when none does.
int16_t LayerAt(const SoilProfileRecord& soil, double x, double y);

}  // namespace fundara::soil
