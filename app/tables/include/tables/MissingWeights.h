#pragma once
// A bar or anchor typed into a table without its weight: the weight follows
// from its area and the unit weight of steel, so the engineer is offered that
// value when the tables are built, instead of only being told it is missing.

#include "model/MessageService.h"
#include "tables/WorkingBarTables.h"

namespace fundara {

enum class TableEntries { Bars, Anchors };

// Goes through the entries the build checks, in its order (English, then
// Metric), up to the first entry it would refuse for another reason than the
// weight. For each entry with a size, an area and a diameter but no weight it
// asks, naming the size, whether to take the weight of that area of steel
// (`WeightOfArea`; `engSteelUnitWt` in pcf weighs English anchors). Yes writes
// the weight into the working table; No stops, and the build then refuses the
// entry as before. Tables the build would not check are left alone. Returns
// true when a weight was written.
bool OfferMissingWeights(WorkingBarTables& working, TableEntries entries, float engSteelUnitWt,
                         MessageService& messages);

}  // namespace fundara
