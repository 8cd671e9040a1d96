#pragma once
// Where the program's help lives: the "Help" folder of HTML pages beside the
// program, or on the server's share for a client installation. Its contents
// page is "index.html"; every window's Help opens its own page of it.

#include "model/MessageService.h"
#include "shell/ServerShare.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace fundara {

inline constexpr std::string_view kHelpFolderName = "Help";
inline constexpr std::string_view kHelpContentsPage = "index.html";
inline constexpr std::string_view kNoHelpServerMessage =
    "Unable to display Help Contents because server machine name is not available.";
inline constexpr std::string_view kNoHelpShareMessage =
    "Unable to display Help Contents because share name is not available.";
inline constexpr std::string_view kHelpFolderMissing = "The help folder could not be found:\n";
inline constexpr std::string_view kHelpPageMissing = "The help page could not be found:\n";

// A page of the help and the section of it that a window's Help opens at
// ("" for the page's top).
struct HelpTopic {
    std::string_view page;
    std::string_view section;
};
inline constexpr HelpTopic kHelpContents{kHelpContentsPage, ""};

// A page of the help, for the install type read at start-up: on the
// server's share for "kvClient" (server and share read once into `share`),
// beside the program otherwise. nullopt after a message when the server or
// share cannot be named, or when the folder or the page is missing (the
// message names it).
std::optional<std::filesystem::path> HelpPage(ServerShare& share, MessageService& messages,
                                              std::string_view page = kHelpContentsPage);

}  // namespace fundara
