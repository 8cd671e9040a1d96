/*
 * Holds the installation state for the life of the program and derives the client install path and
 * the backup folder from it. Both functions check the install type first and turn to the registry
 * only for a client installation. What they find is cached in the shared state, so a later change
 * in the registry goes unnoticed.
 */
#include "settings/Installation.h"

#include "core/Text.h"
#include "settings/ProgramMessage.h"
#include "settings/ProgramPlaces.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <exception>

namespace fundara {

InstallationState& Installation()
{
    static InstallationState state;
    return state;
}

// Blanks go first so that a separator in front of them becomes the last character: "/opt/app/ "
// gives "/opt/app". Only one separator is removed, and "/" alone becomes empty.
std::string TrimInstallPath(std::string folder)
{
    folder = std::string(TrimBlanks(folder));
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    return folder;
}

std::string GetClientInstallPath(MessageService& messages)
{
    static constexpr const char* kReadFailure = "There was an error accessing the client install path from the registry.";
    InstallationState& state = Installation();
    std::string& cached = state.udtInstallPathCache.sClientInstallPath;
    // Other install types get the cached text as it stands, which may be empty.
    if (state.sInstallType != settings::kInstallTypeClient || !cached.empty())
        return cached;
    try {
        std::string folder;
        if (RegReadValue(kHkeyLocalMachine, settings::kSetupKey, settings::kInstallPathValue, folder,
                         kReadAccess) == 0) {
            cached = CurrentProgramPlaces().tempFolder.string();
            return cached;
        }
        // A value that exists but is empty is not cached, so the next call reads the registry
        // again.
        if (folder.empty()) {
            ShowProgramMessage(messages, kReadFailure);
            return {};
        }
        cached = TrimInstallPath(std::move(folder));
        return cached;
    } catch (const std::exception&) {
        ShowProgramMessage(messages, kReadFailure);
        return {};
    }
}

std::filesystem::path GetBackupFolder(MessageService& messages)
{
    InstallationState& state = Installation();
    const std::filesystem::path userData = CurrentProgramPlaces().userDataFolder;
    if (state.sInstallType != settings::kInstallTypeClient)
        return userData;
    InstallPathCache& cache = state.udtInstallPathCache;
    if (!cache.sBackupFolder.empty())
        return cache.sBackupFolder;
    std::string folder;
    // The result can be ignored because a failed read leaves the text empty, which the test below
    // handles.
    RegReadValue(kHkeyLocalMachine, settings::kSetupKey, settings::kInstallPathValue, folder, kReadAccess);
    folder = TrimInstallPath(std::move(folder));
    // A relative folder would follow whatever the working folder happens to be,
    // and a shared temporary folder would let other users read or plant the
    // copy: the user's own data folder stands in for both.
    if (folder.empty() || !std::filesystem::path(folder).is_absolute()) {
        folder = userData.string();
        ShowProgramMessage(messages, std::string(kNoClientInstallPathMessage) + "\nCreating default files under " +
                                         folder + " folder.\nPlease create " + folder +
                                         " directory if one does not exist.");
    }
    cache.sBackupInstallPath = folder;
    cache.sBackupFolder = folder;
    return folder;
}

}  // namespace fundara
