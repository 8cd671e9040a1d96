#pragma once
// The Save dialog of a file the program writes for the user (a report): the
// dialog opened on a proposed file, the extension added to a name typed
// without one, and the question before replacing a file the dialog did not
// see under that name.

#include "model/FileDialog.h"
#include "model/MessageService.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fundara {

struct SaveFileChoice {
    std::string filter;      // "Description|*.ext|..."
    std::string extension;   // ".html": added to a name without a point
    // The file the dialog proposes (its folder and name); empty: the dialog's
    // last folder and no name.
    std::filesystem::path proposed;
};

// The name of a report of a project never saved, and what follows the
// project's name in the name of its report.
inline constexpr std::string_view kUnsavedProjectName = "Fundara";
inline constexpr std::string_view kReportFileSuffix = "Report";

// The report file a Save dialog proposes: "<project file name> <suffix>"
// and `extension` beside the project file, or "Fundara <suffix>" in
// `documentsFolder` for a project never saved.
std::filesystem::path ProposedReportFile(const std::string& projectPath, const std::filesystem::path& documentsFolder,
                                         std::string_view suffix, std::string_view extension);

// The question before a file the user did not name exactly is replaced.
std::string ReplaceQuestion(const std::filesystem::path& path);

// The file to write; nullopt when the user cancelled.
std::optional<std::filesystem::path> ChooseSaveFile(CommonFileDialog& dialog, MessageService& messages,
                                                    const SaveFileChoice& choice);

}  // namespace fundara
