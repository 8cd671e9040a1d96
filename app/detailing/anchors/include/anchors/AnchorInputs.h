#pragma once
// What the anchor layout window writes into the layout record from its
// boxes: the anchor count and arrays of a pattern, the geometry every anchor
// shares, and the conflict limit from the chosen criterion. Lengths in the
// small unit of the output system.

#include "anchors/AnchorLayout.h"
#include "model/ProjectRecords.h"

#include <optional>
#include <string>

namespace fundara::anchors {

inline constexpr const char* kAnchorDiametersBasis = "Anchor Diameters";
inline constexpr const char* kRebarDiametersBasis = "Rebar Diameters";

// The count of the record's pattern from the counts shown (a rectangle counts
// its perimeter, 2 (nx + nz - 2); a circle its anchors; user coordinates keep
// theirs), 4 when that leaves none; then the three per-anchor arrays sized to
// it, emptied, and the coordinates marked as computed again.
void ResizeAnchorArrays(AnchorLayoutRecord& layout, std::optional<int> countX, std::optional<int> countZ,
                        std::optional<int> circleCount);

// The values given into every anchor 1..iNumAnchors; an absent value leaves
// its field alone.
struct AnchorGeometry {
    std::optional<float> diameter{};
    std::optional<float> embedment{};
    std::optional<float> projection{};
    std::optional<float> grout{};
};
void StoreAnchorGeometry(AnchorLayoutRecord& layout, const AnchorGeometry& geometry);

// The conflict criterion as the window's boxes show it.
struct ConflictCriterion {
    bool considered = false;         // "Consider Anchor - Rebar conflict?"
    bool byDistance = false;         // "Distance:" chosen
    std::optional<float> distance{};   // the clear distance, when one is typed
    std::optional<float> factor{};     // N of "N diameters", when one is given
    std::string basis{};             // "Anchor Diameters", "Rebar Diameters" or none
};

// rConflictLimit, the centre distance at which an anchor and a bar conflict:
// the required clear spacing plus both radii. With a distance s:
// da/2 + s + db/2; with N anchor diameters: N da + (da + db)/2; with N bar
// diameters: N db + (db + da)/2 (da of anchor 1, db the bar). Also writes the
// criterion's own fields. Without the number the criterion needs no clearance
// is asked, and the limit is (da + db)/2: an anchor touching or overlapping a
// bar conflicts. Returns whether a limit now stands; without the check none
// does and the record keeps its values.
bool ConflictThreshold(AnchorLayoutRecord& layout, const ConflictCriterion& criterion);

}  // namespace fundara::anchors
