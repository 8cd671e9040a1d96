#pragma once
// The spreadsheet report command's run: the guards, the sketch, the workbook,
// and the file that the desktop opens. The workbook is a new file "Fundara
// Report.xlsx" ("Fundara Report 2.xlsx" and so on when that name is taken) in
// the given folder, written completely under a temporary name before it takes
// its own; a failure leaves no file and says which file and why.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "spreadsheet/ExcelReport.h"
#include "spreadsheet/ReportState.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace fundara {

struct ExcelReportServices {
    ProjectState& project;
    MessageService& messages;
    ReportState& state;
    ReportShell shell;
    // Brings up the current design's sketch and gives its picture as PNG; nullopt when it cannot.
    std::function<std::optional<std::vector<uint8_t>>()> captureSketch;
    // Opens the file with the desktop's program; false when no program opened it.
    std::function<bool(const std::filesystem::path&)> openReport;
    ExcelSectionWriters writers;
    std::filesystem::path folder;
};

inline constexpr const char* kReportStem = "Fundara Report";

// The first free name "<stem>.xlsx", "<stem> 2.xlsx" ... in `folder`.
std::filesystem::path FreeReportPath(const std::filesystem::path& folder, const std::string& stem = kReportStem);

// Writes the workbook as a new file in `folder`; the file, or nullopt after a
// message naming the file and the reason.
std::optional<std::filesystem::path> SaveReportWorkbook(const sheet::Workbook& workbook,
                                                        const std::filesystem::path& folder,
                                                        MessageService& messages,
                                                        const std::string& stem = kReportStem);

// Opens a written report with the desktop's program; a message when none did.
void OpenReportFile(const std::filesystem::path& file,
                    const std::function<bool(const std::filesystem::path&)>& openReport, MessageService& messages);

// The report of the current design after the guards (a report already
// running, no results, stale results); the file shown, or nullopt.
std::optional<std::filesystem::path> GenerateExcelReport(ExcelReportServices& services);

// Today's date on this machine.
sheet::Date Today();

}  // namespace fundara
