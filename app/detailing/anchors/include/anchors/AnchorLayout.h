#pragma once
// The anchors of the project's anchor layout placed in the plan of the shaft
// top, and each anchor classified against the longitudinal bars, the tie
// hoop around them and the shaft surface. Lengths in the small unit of the
// design's output system (inch for English, millimetre for metric and SI);
// origin at the shaft centre, X to the right, Z upward.
//
// Record names: rRadiusToAnchors holds the diameter of the anchor circle,
// iNumAnchorsCircular the anchor count of the circular pattern and
// rAnchorCalcValue the chord span between neighbouring circle anchors.

#include "core/BoundedArray.h"
#include "model/ProjectRecords.h"

#include <cstdint>
#include <functional>

namespace fundara::anchors {

enum AnchorPatternValue : int16_t { kRectangularPattern = 0, kCircularPattern = 1, kUserPattern = 2 };

enum AnchorStatus : int16_t {
    kAnchorValid = 0,
    kAnchorConflictsWithRebar = 1,
    kAnchorOutsideCage = 2,
    kAnchorOutsideShaft = 3,
};

// A pattern that cannot be laid out: a circle without anchors or diameter, a
// row or column without anchors, or an array smaller than the count.
inline constexpr int16_t kAnchorLayoutFailed = 207;

// What the anchor layout window keeps beside the record while it is open:
// the bar count of the cage, the statuses of the last check (1..n) and
// whether the conflict limit has been worked out from the criterion.
struct AnchorCheckState {
    int16_t iNumCageBars = 0;
    BoundedArray<int16_t> iAnchorStatus;
    bool bConflictLimitSet = false;
};

// The anchor centres udtAnchorXZ from the pattern (and iNumAnchors of a
// rectangle), at the spacings given even where a rectangle is as wide as
// the pier or wider. Returns 0 or kAnchorLayoutFailed.
int16_t ComputeAnchorCoordinates(AnchorLayoutRecord& layout);

// Statuses of anchors 1..iNumAnchors against the cage (bars udtBarXZ with
// rBarDiameter db, the tie of rTieDiameter dt wrapping them, cover rCover c):
//   1 when the anchor overlaps a bar or the tie hoop, whatever the limit,
//     or when the centre distance to a bar, or the clear gap to the tie hoop
//     taken the same way, is at most rConflictLimit (bars in stored order,
//     the first hit decides);
//   else, circular shaft: 3 when the anchor's edge passes the shaft surface,
//     2 when it passes the tie's outer face, which the clear cover c
//     reaches (R - ra - rA < c); rectangular pier: 2 when the centre is
//     nearer than c to a face;
//   else 0. Without bars every anchor stays 0. Returns 0.
int16_t CheckAnchorRebarConflict(const AnchorLayoutRecord& layout, AnchorCheckState& state);

// Coordinates (unless the engineer typed them), statuses (checked when the
// conflict check is on), then `draw`. Returns the first non-zero code, else
// what `draw` returns; a failure inside the check ends it with 0.
int16_t UpdateAnchorLayout(AnchorLayoutRecord& layout, AnchorCheckState& state,
                           const std::function<int16_t()>& draw);

}  // namespace fundara::anchors
