#pragma once
// The installation kind and the folders a client installation works in, read
// once from the machine-wide setup key and kept while the program runs.

#include "model/MessageService.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace fundara {

struct InstallPathCache {
    std::string sClientInstallPath;  // without a trailing separator
    std::string sBackupFolder;       // the backup copy's folder, once worked out
    std::string sBackupInstallPath;  // "InstallPath" as read for it, or the folder used instead
};

struct InstallationState {
    std::string sInstallType;  // "kvServer" or "kvClient"; read at start-up
    InstallPathCache udtInstallPathCache;
};

// The one state of the process.
InstallationState& Installation();

// The folder a client installation writes its working files into, read from
// "InstallPath" of the setup key on first use. "" for a server installation.
// When the value cannot be read the temporary folder serves; an empty value is
// reported and read again next time.
std::string GetClientInstallPath(MessageService& messages);

// The first line of the message shown when a client installation has no
// usable "InstallPath" for its backup copy.
inline constexpr std::string_view kNoClientInstallPathMessage = "Unable to locate Client Install Path Information.";

// The folder of the project's backup copy. A client installation keeps it in
// its install folder ("InstallPath" of the setup key, read once); when that
// cannot be read, or is not an absolute path, the user is told once and the
// per-user data folder serves instead. Every other installation keeps it in
// the per-user data folder (the program's own folder is read-only).
std::filesystem::path GetBackupFolder(MessageService& messages);

// Blanks around the folder and one trailing separator removed.
std::string TrimInstallPath(std::string folder);

}  // namespace fundara
