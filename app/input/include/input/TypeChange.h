#pragma once
// What an applied change of the shaft type does to the values of the old type.
// A type keeps only what it is made of: a steel caisson has no bell, only a
// concrete drilled shaft is drilled through a steel casing, and only a caisson
// has a wall. An applied value the new type has no place for is dropped, after
// the engineer agreed, rather than kept out of sight where a later run or a
// change back would take it up again. Values in the design's input units.

#include "model/MessageService.h"
#include "model/ProjectState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fundara {

// One line per applied value of the current design that a change to `newType`
// drops, naming the value and its box ("Bell Height: 3.5 Ft"); none when the
// type stays or the values are 0.
std::vector<std::string> ValuesDroppedByTypeChange(const ProjectState& project, int16_t newType);

// Asks, Yes/No, before a change to `newType` drops the values above. True when
// nothing is dropped or the engineer answered Yes.
bool ConfirmTypeChange(const ProjectState& project, int16_t newType, MessageService& messages);

// Clears the values of `oldType` that the project's type, now applied, has no
// place for: the bell of a caisson, the steel casing of anything but a
// drilled shaft, the wall of anything but a caisson.
void DropValuesOfOldType(ProjectState& project, int16_t oldType);

// Layers whose inertia is the shaft's default of before (as the soil profile
// copies it in, rounded to 10 decimals) take the new default: an inertia the
// program derived from the old section follows the section, so a concrete
// shaft is never analysed with the steel pipe's inertia it once had.
void LayerInertiasFollowDefault(ProjectState& project, float oldDefault);

// The question's first line, as the type list names the types.
std::string TypeChangeQuestion(int16_t newType, const std::vector<std::string>& dropped);

}  // namespace fundara
