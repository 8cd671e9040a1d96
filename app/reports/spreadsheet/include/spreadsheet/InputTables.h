#pragma once
// The input tables of the report, in the design's input units: the soil
// layers (type, depth, cohesion, friction angle, unit weight, the lateral
// analysis's subgrade modulus and moment of inertia of each layer, blow
// count), the applied load cases and the unfactored and factored load
// combinations as entered (axial load, shears along X and Z, moments about Z
// and X). A design without layers, load cases or combinations gets the
// table's title and header and no data rows.

#include "spreadsheet/ExcelReport.h"

#include <string_view>

namespace fundara {

inline constexpr std::string_view kSoilLayersError = "There was an error retrieving soil layer information.";
inline constexpr std::string_view kAppliedLoadsError = "There was an error retrieving the applied loads information.";
inline constexpr std::string_view kUnfactoredCombsError =
    "There was an error retrieving the unfactored load combination information.";
inline constexpr std::string_view kFactoredCombsError =
    "There was an error retrieving the factored load combination information.";

// From the title at the first counter's row; both counters end at title + n + 8.
bool WriteExcelSoilLayers(ExcelReport& report, int16_t& currentRow, int16_t& nextRow);
bool WriteExcelAppliedLoads(ExcelReport& report, int16_t& currentRow, int16_t& nextRow);
bool WriteExcelUnfactoredCombs(ExcelReport& report, int16_t& currentRow, int16_t& nextRow);
bool WriteExcelFactoredCombs(ExcelReport& report, int16_t& currentRow, int16_t& nextRow);

}  // namespace fundara
