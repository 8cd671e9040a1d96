#pragma once
// Words in a combination's name that raise its allowable soil pressure.

#include <string_view>

namespace fundara {

enum class PressureKeyword { None, Wind, Earthquake, Test };

// Looks for "Wind", "WL", "Earthquake", "EQ", "Seismic", "Seis", "Test" in
// this order, ignoring case, and returns the kind of the first one found. A
// keyword counts only where it begins a word (no letter before it, so a factor
// such as "0.75Wind" may precede it); the two-letter "WL" and "EQ" also need
// no letter after them, so "EQ-X" and "WL2" count and "Equipment" does not.
PressureKeyword FindPressureKeyword(std::string_view combinationName);

}  // namespace fundara
