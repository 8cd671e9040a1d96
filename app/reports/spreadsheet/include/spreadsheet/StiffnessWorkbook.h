#pragma once
// The stiffness analysis results workbook that the finite-element results
// window prints: one worksheet "Stiffness Analysis Results" with the project
// file's path, a title and, for every combination of the window's kind, the
// combination's text over a ten-column table of its nodal results in the
// design's output units (depth, soil modulus, spring constant and force,
// deflection, rotation in degrees, soil pressure, the shear of the element
// above the node, bending moment). It is its own file, saved where the user
// says (the Save dialog proposes "<project file name> Stiffness Analysis
// Results.xlsx" beside the project file) and opened with the desktop's program.

#include "model/FileDialog.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "model/StiffnessTable.h"
#include "spreadsheet/SheetModel.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fundara {

inline constexpr std::string_view kStiffnessSheetName = "Stiffness Analysis Results";
inline constexpr std::string_view kStiffnessReportTitle = "STIFFNESS ANALYSIS RESULTS";
inline constexpr std::string_view kStiffnessWorkbookError = "There was an error creating worksheet in Excel";

struct StiffnessReportServices {
    const ProjectState& project;
    MessageService& messages;
    // Opens the file with the desktop's program; false when no program opened it.
    std::function<bool(const std::filesystem::path&)> openReport;
    CommonFileDialog& dialog;
    // Where the dialog opens for a project never saved.
    std::filesystem::path documentsFolder;
};

// The title the workbook prints above every page: `title` with the kind of
// combination and the direction ("STIFFNESS ANALYSIS RESULTS - FACTORED LOAD
// COMBINATIONS, Z DIRECTION"), so that every sheet of paper says which it is.
std::string StiffnessSelectionTitle(const std::string& title, const StiffnessTableSelection& selection);

// The workbook of the window's selection under `title`. Each combination is
// kept on one printed page where it fits; one longer than a page is carried
// over under its title, marked "(continued)", and its headings again.
sheet::Workbook BuildStiffnessWorkbook(const ProjectState& project, const StiffnessTableSelection& selection,
                                       const std::string& title);

// Column widths and one block per combination of the selection's kind, from
// row 5, with the page breaks that keep every printed page headed.
void WriteStiffnessResults(const ProjectState& project, const StiffnessTableSelection& selection,
                           sheet::Worksheet& sheet);

// The nodal rows of one combination from `row`, which comes back N + 3 further.
// A node whose result lists are short stays empty.
void WriteStiffnessNodeRows(sheet::Worksheet& sheet, int16_t& row, const FlexResults& results);

// Asks for the file, builds, writes and opens the workbook; the file, or
// nullopt after Cancel or a message.
std::optional<std::filesystem::path> GenerateStiffnessExcelReport(const StiffnessReportServices& services,
                                                                  const std::string& title,
                                                                  const StiffnessTableSelection& selection);

}  // namespace fundara
