/*
 * Picks the folder a template dialog opens in, runs the dialog and remembers where the user went.
 * The folder is the per-user registry value; where that cannot be read, a machine-wide value or a
 * newly made folder is used and stored for the user. The dialog object carries data both ways:
 * folder, name and filter go in, and its InitDir is compared afterwards to see whether the folder
 * changed. A folder that cannot be made and a cancelled dialog are told by the return code,
 * registry failures by a message.
 */
#include "settings/TemplateFolders.h"

#include "settings/Installation.h"
#include "settings/ProgramMessage.h"
#include "settings/ProgramPlaces.h"
#include "settings/Registry.h"
#include "settings/SaveFileChoice.h"
#include "settings/SettingsKeys.h"

namespace fundara {

namespace {

// The installation folder is read-only here, so the per-user data folder takes
// the place of the program's own folder; it also serves a client installation
// whose install folder cannot be read.
std::filesystem::path TemplateBase()
{
    if (Installation().sInstallType == settings::kInstallTypeClient) {
        std::string installPath;
        // The result needs no check: a failed read leaves the text empty, and the user's data
        // folder is then returned below.
        RegReadValue(kHkeyLocalMachine, settings::kSetupKey, settings::kInstallPathValue, installPath, kReadAccess);
        installPath = TrimInstallPath(std::move(installPath));
        if (!installPath.empty())
            return installPath;
    }
    return CurrentProgramPlaces().userDataFolder;
}

std::string MakeTemplateFolder(std::string_view kind, int16_t& lastError)
{
    const std::filesystem::path folder = TemplateFolderUnder(TemplateBase(), kind);
    std::error_code error;
    // With an error_code a failure is not thrown but noted in lastError. The path is returned even
    // so, and FolderExists later keeps it out of the dialog.
    std::filesystem::create_directories(folder, error);
    if (error)
        lastError = kTemplateFolderError;
    return folder.string();
}

bool FolderExists(const std::string& folder)
{
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder, error);
}

}  // namespace

std::filesystem::path TemplateFolderUnder(const std::filesystem::path& base, std::string_view kind)
{
    return base / "Templates" / kind;
}

int16_t TemplateFileDialog(int16_t save, const std::string& kind, CommonFileDialog& dialog,
                           MessageService& messages)
{
    const std::string key = std::string(settings::kTemplatesKeyPrefix) + kind;
    int16_t lastError = 0;
    std::string folder;
    // RegReadValue gives 0 when it reads nothing, so this branch serves a user who has no folder
    // stored yet.
    if (RegReadValue(kHkeyCurrentUser, key, settings::kDefaultDirectoryValue, folder, kReadAccess) == 0) {
        RegReadValue(kHkeyLocalMachine, key, settings::kDefaultDirectoryValue, folder, kReadAccess);
        // On a client installation even a machine-wide value that was found gives way to a folder
        // made under TemplateBase.
        if (folder.empty() || Installation().sInstallType == settings::kInstallTypeClient)
            folder = MakeTemplateFolder(kind, lastError);
        // The key has to come first: RegWriteString fails on a key that does not exist.
        if (!RegCreateKey(kHkeyCurrentUser, key))
            ShowProgramMessage(messages, "Registry Key not created " + key);
        else if (RegWriteString(kHkeyCurrentUser, key, settings::kDefaultDirectoryValue, folder) == 0)
            ShowProgramMessage(messages, "Registry Key not set" + key);
    }

    if (FolderExists(folder))
        dialog.InitDir = folder;
    dialog.FileName.clear();
    dialog.Filter = kTemplateFilter;
    // Opening this kind stops here with the dialog prepared but not shown.
    if (save == 0 && kind == kLoadCasesTemplateKind)
        return lastError;

    bool chosen = false;
    if (save != 0) {
        // A name typed without ".kvxml" gets it: the open dialog lists no other.
        const std::optional<std::filesystem::path> file =
            ChooseSaveFile(dialog, messages, {std::string(kTemplateFilter), std::string(kTemplateExtension), {}});
        chosen = file.has_value();
        dialog.FileName = file ? file->string() : std::string();
    } else {
        chosen = dialog.ShowOpen();
    }
    // Cancelling replaces a folder error noted earlier, so the caller sees the cancel code.
    if (!chosen)
        lastError = kTemplateDialogCancelled;
    if (dialog.InitDir != folder &&
        RegWriteString(kHkeyCurrentUser, key, settings::kDefaultDirectoryValue, dialog.InitDir) == 0)
        ShowProgramMessage(messages, "Registry Key not set" + key);
    return lastError;
}

}  // namespace fundara
