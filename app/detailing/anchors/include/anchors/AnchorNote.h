#pragma once
// The anchor note kept with the layout: the default text built from the
// anchors' geometry, and the count at the head of the engineer's own note
// kept in step with the number of anchors.

#include "model/ProjectRecords.h"

#include <cstdint>
#include <string>

namespace fundara::anchors {

// The unit the layout's lengths are in: "in." for English output units, "mm"
// for metric and SI.
std::string AnchorUnitText(int16_t outputUnits);

// "n - d u Anchor Bolts", then " with an embedment depth of e u" when e > 0,
// " and a projection of p u" when p > 0, " with g u grout thickness at top of
// shaft" when g > 0; numbers as their shortest text at no more than the
// design's `decimals` (a size converted from 20 mm reads 0.79 in., not
// 0.7874016), u "in." or "mm". Anchor 1's geometry; empty when the layout has
// no anchor 1.
std::string BuildDefaultAnchorNote(const AnchorLayoutRecord& layout, const std::string& unitText, int decimals);

// The note with the text before its " - " replaced by the count, when " - "
// lies within the first six characters and the note's whole leading number is
// not already the count; any other note comes back unchanged.
std::string NoteWithAnchorCount(const std::string& note, int anchors);

}  // namespace fundara::anchors
