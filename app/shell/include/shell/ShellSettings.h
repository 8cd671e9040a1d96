#pragma once
// The per-user settings only the shell's own windows read: the tip window's
// switch and the maker's web address that View > Web Browser opens.

#include "settings/SettingsKeys.h"

#include <string_view>

namespace fundara::settings {

inline constexpr std::string_view kProgramOptions = "Options";

// "1" shows the tip of the day, "0" not.
inline constexpr Setting ShowTipsAtStartup{kProgramOptions, "Show Tips at Startup", "1"};
// Set by the installation; while empty the browser window opens on no page.
inline constexpr Setting MakerWebAddress{kProgramOptions, "Maker Web Address", ""};

}  // namespace fundara::settings
