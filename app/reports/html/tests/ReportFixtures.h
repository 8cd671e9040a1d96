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
// client named with an omega; with the results of a run.
ProjectState SmallEnglishDesign();

ShaftRecord& Design(ProjectState& project);

// The small design by the FHWA method with the program's factors: the sand
// below 8 ft gives 30 blows, the base stands in it.
void UseFHWAMethod(ProjectState& project);

// A 4 x 3 PNG.
std::vector<uint8_t> FixedSketchPng();

// The lines of the report of `project` with the fixed date and picture.
std::vector<std::string> ReportLines(const ProjectState& project);
// For the independent reader: `stem`.html holds the report, `stem`.texts the
// project texts as entered (UTF-8), each ended by a NUL byte.
void WriteReportForReader(const std::string& stem, const std::vector<uint8_t>& report, const ProjectState& project);

// The lines of the section under `heading`, up to the end of its table.
std::vector<std::string> Section(const ProjectState& project, const std::string& heading);
// The lines joined, each followed by "\n".
std::string Joined(const std::vector<std::string>& lines);
// Whether `lines` hold `expected` one after the other.
bool HasRun(const std::vector<std::string>& lines, const std::vector<std::string>& expected);
bool Has(const std::vector<std::string>& lines, const std::string& line);
// How many of `lines` begin with `prefix`.
std::size_t CountOf(const std::vector<std::string>& lines, const std::string& prefix);

}  // namespace fundara::html::test
