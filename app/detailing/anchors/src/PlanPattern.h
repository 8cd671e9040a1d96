#pragma once
// The plan patterns that bolt groups and anchor layouts share, computed in
// single precision step by step as the stored coordinates always were, so
// that a pattern recomputed from a project file gives the same numbers.

#include "core/Numbers.h"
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

// n points on a circle of the given diameter, the first at `offsetDegrees`
// from +X, then counter-clockwise; place(i, point) for i = 1..n.
template <class Place>
void EachOnCircle(int32_t n, float diameter, float offsetDegrees, Place place)
{
    const float step = SingleOrOverflow(6.28318 / n);
    float angle = offsetDegrees == 0 ? 0.0f : SingleOrOverflow(offsetDegrees * (3.14159 / 180));
    for (int32_t i = 1; i <= n; ++i) {
        place(i, PlanPoint{SingleOrOverflow(diameter * 0.5 * std::cos(angle)),
                           SingleOrOverflow(diameter * 0.5 * std::sin(angle))});
        angle = SingleOrOverflow(double{angle} + step);
    }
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
