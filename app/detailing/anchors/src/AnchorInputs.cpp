/*
 * Carries typed anchor values into the layout record: the anchor count with its arrays, the
 * lengths common to the anchors, and the centre distance at or below which an anchor conflicts
 * with a bar. Sizing has to come first, because the geometry is written into those arrays from
 * index 1 and the limit is worked out from the diameter stored for anchor 1.
 */
#include "anchors/AnchorInputs.h"

#include "core/Numbers.h"

namespace fundara::anchors {

void ResizeAnchorArrays(AnchorLayoutRecord& layout, std::optional<int> countX, std::optional<int> countZ,
                        std::optional<int> circleCount)
{
    if (layout.iAnchorPattern == kRectangularPattern && countX && countZ && *countX > 0 && *countZ > 0) {
        // Anchors stand on the perimeter only, with each corner counted once: 4 by 3 gives 2 * (4
        // + 3 - 2) = 10. If the total has no 16-bit value, all three counts keep what they had.
        if (const std::optional<int16_t> n = ToInt16(2.0 * (*countX + *countZ - 2))) {
            layout.iNumAnchorsX = static_cast<int16_t>(*countX);
            layout.iNumAnchorsZ = static_cast<int16_t>(*countZ);
            layout.iNumAnchors = *n;
        }
    } else if (layout.iAnchorPattern == kCircularPattern && circleCount && *circleCount > 0) {
        if (const std::optional<int16_t> n = ToInt16(*circleCount))
            layout.iNumAnchors = layout.iNumAnchorsCircular = *n;
    }
    // A record without a positive count gets four anchors, so that the arrays below have an anchor
    // 1.
    if (layout.iNumAnchors <= 0)
        layout.iNumAnchors = 4;
    layout.udtAnchorXZ.Redim(layout.iNumAnchors);
    layout.udtAnchorGeom.Redim(layout.iNumAnchors);
    layout.udtAnchorInfo.Redim(layout.iNumAnchors);
    // With the flag cleared, UpdateAnchorLayout works out coordinates for the resized array.
    layout.bUserCoordinates = 0;
}

void StoreAnchorGeometry(AnchorLayoutRecord& layout, const AnchorGeometry& geometry)
{
    for (int32_t i = 1; i <= layout.iNumAnchors; ++i) {
        if (layout.udtAnchorGeom.Contains(i)) {
            AnchorGeomRecord& anchor = layout.udtAnchorGeom[i];
            // An absent value leaves the stored one, so a caller can store the diameter alone.
            if (geometry.diameter) anchor.rAnchorDia = *geometry.diameter;
            if (geometry.projection) anchor.rProjectionHeight = *geometry.projection;
            if (geometry.grout) anchor.rGroutThickness = *geometry.grout;
        }
        if (geometry.embedment && layout.udtAnchorInfo.Contains(i))
            layout.udtAnchorInfo[i].rEmbedmentDepth = *geometry.embedment;
    }
}

bool ConflictThreshold(AnchorLayoutRecord& layout, const ConflictCriterion& criterion)
{
    if (!criterion.considered || !layout.udtAnchorGeom.Contains(1))
        return false;
    const double anchor = layout.udtAnchorGeom[1].rAnchorDia;
    const double bar = layout.udtRebarLayout.rBarDiameter;
    // Without the number of its criterion no clearance is asked: an anchor
    // conflicts when it touches or overlaps a bar.
    const bool clearanceGiven = criterion.byDistance ? criterion.distance.has_value() : criterion.factor.has_value();
    if (!clearanceGiven) {
        // Centre to centre: an anchor of 1 and a bar of 1 touch at 1. The stored criterion,
        // distance and factor are not changed here.
        const std::optional<float> touching = ToSingle((anchor + bar) / 2);
        if (!touching)
            return false;
        layout.rConflictLimit = *touching;
        return true;
    }
    if (criterion.byDistance) {
        // The clear distance plus both radii: anchor 1, distance 2 and bar 1 give 0.5 + 2 + 0.5 =
        // 3.
        const std::optional<float> limit = ToSingle(anchor / 2 + *criterion.distance + bar / 2);
        if (!limit)
            return false;
        layout.rConflictDistance = *criterion.distance;
        layout.rConflictLimit = *limit;
        layout.iConflictCriterion = 1;
        return true;
    }
    const double n = *criterion.factor;
    std::optional<float> limit;
    if (criterion.basis == kAnchorDiametersBasis)
        limit = ToSingle(n * anchor + (anchor + bar) / 2);
    else if (criterion.basis == kRebarDiametersBasis)
        limit = ToSingle(n * bar + (bar + anchor) / 2);
    layout.iConflictCriterion = 0;
    layout.rConflictFactor = *criterion.factor;
    if (!criterion.basis.empty())
        layout.sConflictBasis = criterion.basis;
    if (limit)
        layout.rConflictLimit = *limit;  // with no basis chosen the limit stays
    return true;
}

}  // namespace fundara::anchors
