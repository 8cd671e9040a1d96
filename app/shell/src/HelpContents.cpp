#include "shell/HelpContents.h"

#include "settings/Installation.h"
#include "settings/ProgramMessage.h"
#include "settings/ProgramPlaces.h"
#include "settings/SettingsKeys.h"

#include <string>
#include <system_error>

namespace fundara {

std::optional<std::filesystem::path> HelpPage(ServerShare& share, MessageService& messages, std::string_view page)
{
    std::filesystem::path folder = CurrentProgramPlaces().installFolder / kHelpFolderName;
    if (Installation().sInstallType == settings::kInstallTypeClient) {
        const std::optional<std::filesystem::path> onServer =
            ServerShareFolder(kHelpFolderName, share, {kNoHelpServerMessage, kNoHelpShareMessage}, messages);
        if (!onServer)
            return std::nullopt;
        folder = *onServer;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        ShowProgramMessage(messages, std::string(kHelpFolderMissing) + folder.string());
        return std::nullopt;
    }
    const std::filesystem::path file = folder / page;
    if (!std::filesystem::is_regular_file(file, ec)) {
        ShowProgramMessage(messages, std::string(kHelpPageMissing) + file.string());
        return std::nullopt;
    }
    return file;
}

}  // namespace fundara
