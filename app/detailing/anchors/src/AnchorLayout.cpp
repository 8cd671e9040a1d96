#include "anchors/AnchorLayout.h"

#include "PlanPattern.h"
#include "core/Numbers.h"

#include <cmath>
#include <exception>
#include <optional>

namespace fundara::anchors {

namespace {

int16_t LayOutCircle(AnchorLayoutRecord& layout)
{
    const int32_t n = layout.iNumAnchors;
    if (n <= 0)
        return kAnchorLayoutFailed;
    const float diameter = layout.rRadiusToAnchors;
    layout.rAnchorCalcValue = SingleOrOverflow(diameter / 2.0 * std::sin(6.28318 / n));
    if (diameter == 0)
        return kAnchorLayoutFailed;
    EachOnCircle(n, diameter, layout.rOffsetAngle, [&](int32_t i, PlanPoint at) { layout.udtAnchorXZ[i] = at; });
    return 0;
}

// A single row or column: one spacing apart, symmetric about the centre; a
// column numbered from the top down, a row from +X towards -X.
int16_t LayOutLine(AnchorLayoutRecord& layout, int32_t nx, int32_t nz)
{
    const std::optional<int16_t> count = ToInt16(static_cast<double>(nx) * nz);
    if (!count || *count <= 0) {
        if (count)
            layout.iNumAnchors = *count;
        return kAnchorLayoutFailed;
    }
    const int32_t n = *count;
    layout.iNumAnchors = *count;
    layout.udtAnchorXZ.RedimPreserve(n);
    layout.udtAnchorGeom.RedimPreserve(n);
    const bool column = nx < 2;
    const float spacing = column ? layout.rSpacingZ : layout.rSpacingX;
    for (int32_t k = 1; k <= (n + 1) / 2; ++k) {
        const float offset = 2 * k == n + 1 ? 0.0f : SingleOrOverflow(((n + 1) / 2.0 - k) * spacing);
        const auto along = [column](float v) { return column ? PlanPoint{0.0f, v} : PlanPoint{v, 0.0f}; };
        layout.udtAnchorXZ[k] = along(offset);
        layout.udtAnchorXZ[n + 1 - k] = along(offset == 0 ? 0.0f : -offset);
    }
    return 0;
}

// Laid out at the spacings given, whether or not they fit the shaft: the
// conflict check and the plan show anchors beyond it where they are.
int16_t LayOutRectangle(AnchorLayoutRecord& layout)
{
    const int32_t nx = layout.iNumAnchorsX;
    const int32_t nz = layout.iNumAnchorsZ;
    if (nx < 2 || nz < 2)
        return LayOutLine(layout, nx, nz);
    const std::optional<int16_t> count = ToInt16(2.0 * nx + 2.0 * nz - 4);
    if (!count)
        return kAnchorLayoutFailed;
    layout.iNumAnchors = *count;
    layout.udtAnchorXZ.Redim(*count);
    EachOnPerimeter(nx, nz, layout.rSpacingX, layout.rSpacingZ,
                    [&](int32_t i, PlanPoint at) { layout.udtAnchorXZ[i] = at; });
    return 0;
}

// The surface test of one anchor; nothing for a shape the check does not know.
std::optional<int16_t> SurfaceStatus(const AnchorLayoutRecord& layout, PlanPoint anchor, float anchorRadius,
                                     double anchorDistance)
{
    const PierDataRecord& pier = layout.udtPierData;
    const RebarLayoutRecord& cage = layout.udtRebarLayout;
    // The clear cover reaches the tie's outer face.
    const float required = cage.rCover;
    if (pier.iPierShape == 1) {
        const double edge = pier.rPierDiameter / 2.0 - (anchorRadius + anchorDistance);
        if (SingleOrOverflow(edge) < required)
            return edge < 0 ? kAnchorOutsideShaft : kAnchorOutsideCage;
        return std::nullopt;
    }
    if (pier.iPierShape == 0) {
        if (SingleOrOverflow(pier.rPierDimX / 2.0 - std::fabs(anchor.rX)) < required ||
            SingleOrOverflow(pier.rPierDimZ / 2.0 - std::fabs(anchor.rZ)) < required)
            return kAnchorOutsideCage;
    }
    return std::nullopt;
}

int16_t StatusOf(const AnchorLayoutRecord& layout, const AnchorCheckState& state, int32_t i)
{
    const RebarLayoutRecord& cage = layout.udtRebarLayout;
    const PlanPoint anchor = layout.udtAnchorXZ[i];
    const float anchorRadius = layout.udtAnchorGeom[i].rAnchorDia / 2.0f;
    const double anchorDistance = std::hypot(double{anchor.rX}, double{anchor.rZ});
    const float limit = layout.rConflictLimit;
    for (int32_t j = 1; j <= state.iNumCageBars; ++j) {
        const PlanPoint bar = cage.udtBarXZ[j];
        const double centres = std::hypot(double{bar.rX} - anchor.rX, double{bar.rZ} - anchor.rZ);
        // An anchor that overlaps a bar or the tie conflicts whatever the
        // clear spacing asked for.
        if (centres < anchorRadius + cage.rBarDiameter / 2.0 || SingleOrOverflow(centres) <= limit)
            return kAnchorConflictsWithRebar;
        // The tie's centre line runs at rB + db/2 + dt/2; the gap is taken so
        // that, against the same limit, it compares clear spacings.
        const double hoop = std::hypot(double{bar.rX}, double{bar.rZ}) + cage.rBarDiameter / 2.0 +
                            cage.rTieDiameter / 2.0;
        if (std::fabs(hoop - anchorDistance) < anchorRadius + cage.rTieDiameter / 2.0)
            return kAnchorConflictsWithRebar;
        const float gap = SingleOrOverflow(std::fabs(hoop - anchorDistance) -
                                           (cage.rTieDiameter / 2.0 - cage.rBarDiameter / 2.0));
        if (gap <= limit)
            return kAnchorConflictsWithRebar;
    }
    // The shaft's surface is checked only where there is a cage.
    if (state.iNumCageBars > 0) {
        if (const std::optional<int16_t> surface = SurfaceStatus(layout, anchor, anchorRadius, anchorDistance))
            return *surface;
    }
    return kAnchorValid;
}

}  // namespace

int16_t ComputeAnchorCoordinates(AnchorLayoutRecord& layout)
{
    try {
        switch (layout.iAnchorPattern) {
        case kCircularPattern: return LayOutCircle(layout);
        case kRectangularPattern: return LayOutRectangle(layout);
        default: return 0;
        }
    } catch (const std::exception&) {
        return kAnchorLayoutFailed;  // what was written before stays
    }
}

int16_t CheckAnchorRebarConflict(const AnchorLayoutRecord& layout, AnchorCheckState& state)
{
    try {
        for (int32_t i = 1; i <= layout.iNumAnchors; ++i) {
            state.iAnchorStatus[i] = kAnchorValid;
            state.iAnchorStatus[i] = StatusOf(layout, state, i);
        }
    } catch (const std::exception&) {
        // The statuses found so far stay.
    }
    return 0;
}

int16_t UpdateAnchorLayout(AnchorLayoutRecord& layout, AnchorCheckState& state, const std::function<int16_t()>& draw)
{
    if (layout.bUserCoordinates == 0) {
        if (const int16_t code = ComputeAnchorCoordinates(layout); code != 0)
            return code;
    }
    state.iAnchorStatus.Redim(1, layout.iNumAnchors);
    if (layout.bConsiderConflict != 0)
        CheckAnchorRebarConflict(layout, state);
    return draw ? draw() : 0;
}

}  // namespace fundara::anchors
