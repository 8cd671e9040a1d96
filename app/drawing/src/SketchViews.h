#pragma once
// What the views of the foundation sketch share.

#include "model/ProjectState.h"

#include <string>

namespace fundara::sketch {

// The design the sketch shows and its SI working copy; nullptr when the
// project has no current design (or no copy of it).
const ShaftRecord* CurrentDesign(const ProjectState& project);
const ShaftRecord* CurrentDesignSI(const ProjectState& project);

// A value as the design shows it: written with its number format and read back.
float AsShown(float value, const std::string& numberFormat);

// A length as the sketch writes it, from its value in the unit it is shown
// in: whole millimetres on a metric sketch (a drawing gives millimetres
// without decimals, and never a rounding of metres), else at the design's
// decimals.
float AsDimension(double value, bool millimetres, const std::string& numberFormat);

// The general text of a single-precision value (up to seven digits).
std::string Text(float value);

bool Reinforced(const ProjectState& project);  // a concrete drilled shaft or an auger-cast shaft

}  // namespace fundara::sketch
