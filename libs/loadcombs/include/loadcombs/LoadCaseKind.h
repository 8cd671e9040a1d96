#pragma once
// The kind of load a load case carries, as the code combinations group the
// loads: dead, live, wind or earthquake, or a load the codes' defaults do not
// name, which gets a combination of its own at 1.0.

#include <cstdint>
#include <string_view>

namespace fundara {

enum class LoadCaseKind : int16_t { Unknown = 0, Dead, Live, Wind, Earthquake, Other };

// The kind that a case's name says by one of the names engineers give these
// loads, letter case ignored: "Dead", "Dead Load", "DL", "D", "Self Weight",
// "Permanent"; "Live", "Live Load", "LL", "L", "Imposed", "IL"; "Wind",
// "Wind Load", "WL", "W"; "Earthquake", "EQ", "E", "EL", "Seismic", "Quake".
// A direction or a number may follow ("Wind X", "W1", "EQ-Z", "Seismic N-S",
// "DL 2"); a one-letter name takes only a number or X, Y, Z directly after it
// ("W1", "EX"), any direction after a blank. Any other name ("Snow",
// "Live Roof", "Lateral") is Unknown: only the engineer can say what it is.
LoadCaseKind KindFromCaseName(std::string_view name);

}  // namespace fundara
