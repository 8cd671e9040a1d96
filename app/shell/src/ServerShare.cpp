#include "shell/ServerShare.h"

#include "settings/ProgramMessage.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

namespace fundara {

namespace {

// Reads a setup value into `cached` unless it holds one; false when it cannot be read.
bool ReadOnce(std::string_view valueName, std::string& cached)
{
    return !cached.empty() ||
           RegReadValue(kHkeyLocalMachine, settings::kSetupKey, valueName, cached, kReadAccess) != 0;
}

}  // namespace

std::optional<std::filesystem::path> ServerShareFolder(std::string_view folder, ServerShare& share,
                                                       const ServerShareMessages& failures,
                                                       MessageService& messages)
{
    if (!ReadOnce(settings::kServerMachineValue, share.serverMachine)) {
        ShowProgramMessage(messages, std::string(failures.noServerMachine));
        return std::nullopt;
    }
    if (!ReadOnce(settings::kSharenameValue, share.shareName)) {
        ShowProgramMessage(messages, std::string(failures.noShareName));
        return std::nullopt;
    }
    return std::filesystem::path("//" + share.serverMachine) / share.shareName / folder;
}

}  // namespace fundara
