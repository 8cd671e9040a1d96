#pragma once
// Designs the report tests write: a small English design that every section
// shows, and the fixed sketch picture.

#include "model/ProjectState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fundara::html::test {

// Two soil layers with entered skin factors, two load cases, two unfactored
// and one factored combination; the project name "Café <A&B> \"Q\"" and a
// client named with an omega.
ProjectState SmallEnglishDesign();

ShaftRecord& Design(ProjectState& project);

// A 4 x 3 PNG.
std::vector<uint8_t> FixedSketchPng();

// The lines of the report of `project` with the fixed date and picture.
std::vector<std::string> ReportLines(const ProjectState& project);
// The whole report as one text, lines joined by "\n".
std::string ReportText(const ProjectState& project);

}  // namespace fundara::html::test
