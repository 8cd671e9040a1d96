#pragma once
// The design's load cases as the load case editor changes them. Load case j
// owns factor j of every unfactored and factored combination, so inserting or
// removing a case inserts or removes that factor everywhere; the other cases
// keep their values and factors. An index outside the lists throws
// SubscriptOutOfRange.

#include "model/ShaftRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fundara {

// The cases a new design starts with; the code combinations are built on them.
inline constexpr std::array<std::string_view, 4> kDefaultLoadCaseNames = {"Dead", "Live", "Wind", "Earthquake"};

// The four default cases with zero loads, replacing whatever the list held.
void SetDefaultLoadCases(ShaftRecord& design);

// A load case name as the design keeps it: without the blanks around it. Every
// name that enters a design (typed, renamed, read from a template) passes
// here, so that a combination text, which holds no blanks at its ends, names
// its cases as they are stored.
std::string LoadCaseName(std::string_view entered);

// A case with zero loads before case `position` (1..iNumLoadCase + 1); every
// combination gets factor 0 for it. Throws RuntimeError(Overflow) beyond 32767
// cases.
void InsertLoadCase(ShaftRecord& design, int16_t position, const std::string& name);

// Removes case `position` (1..iNumLoadCase) with its factor in every
// combination; the lists are shortened to the new count.
void DeleteLoadCase(ShaftRecord& design, int16_t position);

// Whether a case of the design has the name, both
// compared without the blanks around them and with letter case counting.
bool HasLoadCaseNamed(const ShaftRecord& design, std::string_view name);

}  // namespace fundara
