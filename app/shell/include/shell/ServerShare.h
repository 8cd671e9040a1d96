#pragma once
// A folder of the installation that a client installation finds on the
// server's share ("//server/share/<folder>"): Help and Examples. The server
// machine and the share name are read from the setup key on first use and
// kept by the caller while the program runs.

#include "model/MessageService.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fundara {

struct ServerShare {
    std::string serverMachine;
    std::string shareName;
};

// The texts shown when the server machine or the share name cannot be read.
struct ServerShareMessages {
    std::string_view noServerMachine;
    std::string_view noShareName;
};

// "//server/share/<folder>"; nullopt after the message for the value that
// could not be read.
std::optional<std::filesystem::path> ServerShareFolder(std::string_view folder, ServerShare& share,
                                                       const ServerShareMessages& failures,
                                                       MessageService& messages);

}  // namespace fundara
