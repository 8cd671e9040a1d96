#pragma once
// The Reports menu's HTML report: the results and stale-results guards of
// every report, the Save dialog for the report file, the document written
// through the safe write, and the report viewer showing the file.

#include "model/FileDialog.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "project/SafeFileWrite.h"
#include "spreadsheet/ReportState.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fundara::html {

inline constexpr const char* kHtmlReportFilter =
    "HTML Files (*.html)|*.html|HTM Files (*.htm)|*.htm|All Files (*.*)|*.*";
inline constexpr std::string_view kHtmlReportExtension = ".html";

// Today in the system's short date form.
std::string SystemShortDate();

struct HtmlReportServices {
    ProjectState& project;
    MessageService& messages;
    ReportState& reports;
    ReportShell shell;
    CommonFileDialog& dialog;
    // Where the dialog proposes the report of a project never saved.
    std::filesystem::path documentsFolder;
    // The current design's sketch as PNG; nullopt when it cannot be captured.
    std::function<std::optional<std::vector<uint8_t>>()> captureSketch;
    // Shows the report viewer with the file, loading it afresh.
    std::function<void(const std::filesystem::path&)> showReport;
    // The date the report carries.
    std::function<std::string()> today = SystemShortDate;
    int versionMajor = 0;
    int versionMinor = 0;
    FileSystemSteps& fileSteps = SystemFileSteps();
};

class HtmlReportCommand {
public:
    explicit HtmlReportCommand(HtmlReportServices services) : services_(std::move(services)) {}

    // The whole command; the report file, or nullopt when none was written.
    std::optional<std::filesystem::path> Run();

    // The file chosen by the last report ("" before the first).
    const std::string& ReportFilePath() const { return sReportFilePath; }

private:
    HtmlReportServices services_;
    std::string sReportFilePath;
};

}  // namespace fundara::html
