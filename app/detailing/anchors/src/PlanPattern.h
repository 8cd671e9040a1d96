#pragma once
// The plan patterns that bolt groups and anchor layouts share, computed in
// single precision step by step as the stored coordinates always were, so
// that a pattern recomputed from a project file gives the same numbers.

#include "core/Numbers.h"
#include "model/BarCircle.h"
#include "model/ProjectRecords.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace fundara::anchors {

// The corner at -X, +Z of an nx by nz grid centred on the shaft.
inline PlanPoint GridCorner(int32_t nx, int32_t nz, float sx, float sz)
{
    const auto halfExtent = [](int32_t count, float spacing) {
        return count % 2 != 0 ? (count / 2) * double{spacing} : (count / 2.0 - 1) * spacing + spacing / 2.0;
    };
    return {SingleOrOverflow(-halfExtent(nx, sx)), SingleOrOverflow(halfExtent(nz, sz))};
}

// The 2 nx + 2 nz - 4 points on the perimeter of an nx by nz grid (both at
// least 2): the top row from -X to +X, the side pairs (left, right) from the
// top down, the bottom row from -X to +X.
template <class Place>
void EachOnPerimeter(int32_t nx, int32_t nz, float sx, float sz, Place place)
{
    if (nx < 2 || nz < 2)
        return;
    const PlanPoint corner = GridCorner(nx, nz, sx, sz);
    std::vector<float> rowX(static_cast<std::size_t>(nx));
    rowX[0] = corner.rX;
    for (int32_t k = 1; k < nx; ++k)
        rowX[static_cast<std::size_t>(k)] = SingleOrOverflow(double{rowX[static_cast<std::size_t>(k - 1)]} + sx);
    int32_t i = 0;
    for (float x : rowX)
        place(++i, PlanPoint{x, corner.rZ});
    float sideZ = corner.rZ;
    for (int32_t p = 1; p <= nz - 2; ++p) {
        sideZ = SingleOrOverflow(double{sideZ} - sz);
        place(++i, PlanPoint{rowX.front(), sideZ});
        place(++i, PlanPoint{rowX.back(), sideZ});
    }
    const float bottomZ = SingleOrOverflow(double{corner.rZ} - static_cast<double>(nz - 1) * sz);
    for (float x : rowX)
        place(++i, PlanPoint{x, bottomZ});
}

}  // namespace fundara::anchors
