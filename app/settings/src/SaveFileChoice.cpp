/*
 * Proposes a name for a report file and repeats the save dialog until the user settles on a file
 * or cancels. When adding the default extension leads to an existing file, ChooseSaveFile asks
 * before replacing it, and any answer but yes brings the dialog back.
 */
#include "settings/SaveFileChoice.h"

#include "settings/SettingsKeys.h"

#include <system_error>

namespace fundara {

namespace fs = std::filesystem;

fs::path ProposedReportFile(const std::string& projectPath, const fs::path& documentsFolder,
                            std::string_view suffix, std::string_view extension)
{
    const fs::path project = projectPath;
    // For "/jobs/Tower.dat", suffix "Report" and extension ".txt" the result is "/jobs/Tower
    // Report.txt"; an empty project path gives the unsaved project's name in the documents folder.
    const std::string name = project.empty() ? std::string(kUnsavedProjectName) : project.stem().string();
    const fs::path folder = project.empty() ? documentsFolder : project.parent_path();
    return folder / (name + " " + std::string(suffix) + std::string(extension));
}

std::string ReplaceQuestion(const fs::path& path)
{
    return path.string() + " already exists.\rDo you want to replace it?";
}

std::optional<fs::path> ChooseSaveFile(CommonFileDialog& dialog, MessageService& messages,
                                       const SaveFileChoice& choice)
{
    for (;;) {
        // Set again on each pass, since the round before left the user's typed name in the dialog.
        dialog.Filter = choice.filter;
        dialog.FileName.clear();
        if (!choice.proposed.empty()) {
            dialog.InitDir = choice.proposed.parent_path().string();
            dialog.FileName = choice.proposed.filename().string();
        }
        if (!dialog.ShowSave() || dialog.FileName.empty()) return std::nullopt;
        std::string name = dialog.FileName;
        AddDefaultExtension(name, choice.extension);
        const fs::path path = name;
        // The dialog asked about the name as typed; a name it did not see is asked about here.
        std::error_code ec;
        if (name == dialog.FileName || !fs::exists(path, ec)) return path;
        if (messages.Show(ReplaceQuestion(path), MessageButtons::YesNo, MessageIcon::Exclamation,
                          std::string(settings::kApplicationName)) == MessageAnswer::Yes)
            return path;
    }
}

}  // namespace fundara
