#pragma once
// Projects, pictures and stand-in section writers for the report tests.

#include "model/ProjectState.h"
#include "spreadsheet/ExcelReport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fundara::testing {

struct ReportCounts {
    int16_t layers = 3;
    int16_t loadCases = 3;
    int16_t unfactored = 2;
    int16_t factored = 2;
    int16_t lateralNodes = 10;
};

// Lateral results of combination k: node i at depth i - 1, deflection
// (100 k + i) / 1000, soil pressure (100 k + i) / 100, moment 100 k + i, shear
// of element i (100 k + i) / 10.
FlexResults LateralResults(int16_t nodes, int16_t k);

// One design with these counts, results present, and the standard layout.
ProjectState ReportProject(const ReportCounts& counts = {});

// A fixed picture of 400 x 300 pixels standing in for the captured sketch.
std::vector<uint8_t> FixedSketchPng();

// A writer that puts `title` at column A of the current row and leaves both
// counters `rows` further on.
SectionWriter TitleWriter(std::string title, int rows);
// A writer that leaves both counters at `row` after its title.
SectionWriter TitleEndingAt(std::string title, int16_t row);
// Lateral sections: the quantity at column A of the current row, counters `rows` on.
LateralWriter LateralTitleWriter(int rows);

// A cell's text ("" for none), number, or whether it holds no value.
std::string CellText(const sheet::Worksheet& sheet, int row, int column);
double CellNumber(const sheet::Worksheet& sheet, int row, int column);
bool CellEmpty(const sheet::Worksheet& sheet, int row, int column);

// Only the given sections of the layout switched on; the design block off.
void OnlySections(ProjectState& project, std::initializer_list<int16_t> numbers);

}  // namespace fundara::testing
