#pragma once
// The captions that carry a unit and the usual values each box offers, by the
// design's input unit system (0 English, 1 Metric in kilogram-force units,
// 2 SI). A box whose values do not depend on the system has the same list in
// all three; an input system outside 0..2 gives the unit-dependent boxes no
// list.

#include "options/OptionEntries.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fundara::options {

// The caption of the box's label; "" for a box whose label carries no unit.
std::string UnitCaption(Box box, int16_t unitSystem);

// The unit of the box's values in the system ("ksi"); "" for a box without one.
std::string UnitOf(Box box, int16_t unitSystem);
// The caption of the constant subgrade-modulus option.
std::string SubgradeConstantCaption(int16_t unitSystem);

// The list items of a box.
std::vector<std::string> ValueList(Box box, int16_t unitSystem);

// The anchor yield strength of the "Rebar Sizes" tab: its caption and list.
std::string AnchorYieldStrengthCaption(int16_t unitSystem);
std::vector<std::string> AnchorYieldStrengthList(int16_t unitSystem);

}  // namespace fundara::options
