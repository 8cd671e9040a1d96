#pragma once
// The installation kind and the folders a client installation works in, read
// once from the machine-wide setup key and kept while the program runs.

#include "model/MessageService.h"

#include <string>

namespace fundara {

struct InstallPathCache {
    std::string sClientInstallPath;  // without a trailing separator
    std::string sBackupFolder;       // with a trailing separator; kept by the project-file code
    std::string sBackupInstallPath;  // kept by the project-file code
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

// Blanks around the folder and one trailing separator removed.
std::string TrimInstallPath(std::string folder);

}  // namespace fundara
