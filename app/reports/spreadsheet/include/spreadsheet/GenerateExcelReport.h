#pragma once
// The spreadsheet report command's run: the guards, the Save dialog, the
// sketch, the workbook, and the file that the desktop opens. The dialog
// proposes "<project file name> Report.xlsx" beside the project file ("Fundara
// Report.xlsx" in the documents folder for a project never saved); the
// workbook is written completely under a temporary name beside the chosen file
// before it takes the file's place; a failure leaves the old file whole and
// says which file and why.

#include "model/FileDialog.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "spreadsheet/ExcelReport.h"
#include "spreadsheet/ReportState.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
    CommonFileDialog& dialog;
    // Where the dialog opens for a project never saved.
    std::filesystem::path documentsFolder;
};

inline constexpr const char* kWorkbookFilter = "Excel Workbook (*.xlsx)|*.xlsx|All Files (*.*)|*.*";
inline constexpr std::string_view kWorkbookExtension = ".xlsx";

// The Save dialog opened on `proposed`; ".xlsx" is added to a name without
// one. nullopt when the user cancelled.
std::optional<std::filesystem::path> ChooseWorkbookFile(CommonFileDialog& dialog, MessageService& messages,
                                                        const std::filesystem::path& proposed);

// Writes the workbook to `file` through the safe write; false after a message
// naming the file and the reason.
bool SaveReportWorkbook(const sheet::Workbook& workbook, const std::filesystem::path& file, MessageService& messages);

// Opens a written report with the desktop's program; when none did, a message
// names the file that was written.
void OpenReportFile(const std::filesystem::path& file,
                    const std::function<bool(const std::filesystem::path&)>& openReport, MessageService& messages);

// The report of the current design after the guards (a report already
// running, no results, stale results) and the Save dialog; the file written,
// or nullopt (Cancel writes nothing).
std::optional<std::filesystem::path> GenerateExcelReport(ExcelReportServices& services);

// Today's date on this machine.
sheet::Date Today();

}  // namespace fundara
