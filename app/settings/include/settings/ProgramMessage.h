#pragma once
// A plain notice from the program: the Ok button, no icon and the program's
// name as the title, as every failure of the settings and the installation is
// reported.

#include "model/MessageService.h"
#include "settings/SettingsKeys.h"

#include <string>

namespace fundara {

inline void ShowProgramMessage(MessageService& messages, const std::string& text)
{
    messages.Show(text, MessageButtons::Ok, MessageIcon::None, std::string(settings::kApplicationName));
}

}  // namespace fundara
