#include "options/HelpFile.h"

#include "settings/Installation.h"
#include "settings/ProgramMessage.h"
#include "settings/ProgramPlaces.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <string>

namespace fundara::options {

namespace {

namespace keys = settings;

constexpr std::string_view kHelpFolder = "Help";

// Reads a setup value into `cached` unless it holds one; false when it cannot be read.
bool ReadOnce(std::string& cached, std::string_view valueName)
{
    if (!cached.empty())
        return true;
    return RegReadValue(kHkeyLocalMachine, keys::kSetupKey, valueName, cached, kReadAccess) != 0;
}

}  // namespace

std::optional<std::filesystem::path> DesignParametersHelpPath(OptionDialogState& state, MessageService& messages)
{
    const std::string& installType = Installation().sInstallType;
    const std::filesystem::path file{std::string(kDesignParametersHelpFile)};
    if (installType != keys::kInstallTypeClient) {
        const std::filesystem::path& program = CurrentProgramPlaces().installFolder;
        return installType == keys::kInstallTypeServer ? program / kHelpFolder / file : program / file;
    }
    std::string& server = state.helpServerLocation[0];
    std::string& prefixedServer = state.helpServerLocation[1];
    std::string& share = state.helpServerLocation[2];
    if (!ReadOnce(server, keys::kServerMachineValue)) {
        ShowProgramMessage(messages, std::string(kNoServerMessage));
        return std::nullopt;
    }
    prefixedServer = "//" + server;
    if (!ReadOnce(share, keys::kSharenameValue)) {
        ShowProgramMessage(messages, std::string(kNoShareMessage));
        return std::nullopt;
    }
    return std::filesystem::path(prefixedServer) / share / kHelpFolder / file;
}

}  // namespace fundara::options
