#pragma once
// The four size-limit lists of the "Rebar Sizes" tab: the largest and smallest
// longitudinal size (bars, or anchors while anchor bolts serve as longitudinal
// bars) and the largest and smallest tie bar, offered from the table the grid
// shows. Each list's text is the user's last choice from the settings store,
// or the design's own limit once the design has one; the choices are written
// back to the store.

#include "model/ShaftRecord.h"
#include "settings/SettingsStore.h"
#include "tables/WorkingBarTables.h"

#include <string>
#include <vector>

namespace fundara {

enum class ShownTable { None, English, Metric };

struct SizeLimitLists {
    std::vector<std::string> longSizes;  // items of the two longitudinal lists
    std::vector<std::string> tieSizes;   // items of the two tie lists
    std::string longMax;
    std::string longMin;
    std::string tieMax;
    std::string tieMin;
    bool operator==(const SizeLimitLists&) const = default;
};

// Empty lists, and nothing written, while no table is shown.
SizeLimitLists FillSizeLimitLists(ShownTable shown, bool anchorsAsBars, const WorkingBarTables& tables,
                                  const DesignParameterRecord& design, SettingsStore& store);

}  // namespace fundara
