#pragma once
// Where the allowable bearing pressure of the bearing check comes from. The
// run replaces the allowable net bearing pressure the engineer types with the
// allowable end bearing of the axial capacity spread over the base (the
// bell's area, else the shaft's; ConvertShaftRecordToSI), so the value typed
// and the value checked differ: every place that shows either says which the
// check used.

#include <string_view>

namespace fundara {

// Beside a value of the check: the source in a few words.
inline constexpr std::string_view kAllowableBearingSource = "allowable end bearing / base area";

// Beside the typed value or the check's results: the whole statement.
inline constexpr std::string_view kAllowableBearingNote =
    "The bearing check uses the allowable end bearing of the axial capacity divided by the base area, "
    "not the allowable net bearing pressure entered in the design parameters.";

}  // namespace fundara
