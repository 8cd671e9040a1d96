#include "shell/ProjectFileChecks.h"

#include "settings/ProgramMessage.h"

namespace fundara {

namespace fs = std::filesystem;

bool IsFileReadOnly(const fs::path& path)
{
    if (path.empty())
        return false;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec)
        return true;
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

int16_t FileCheckForReadOnly(const fs::path& path, MessageService& messages)
{
    if (path.empty())
        return -1;
    std::error_code ec;
    if (!fs::exists(path, ec) && !ec)
        return 0;
    if (!IsFileReadOnly(path))
        return 0;
    switch (messages.Show(kReadOnlyQuestion, MessageButtons::YesNoCancel, MessageIcon::Question,
                          std::string(settings::kApplicationName))) {
    case MessageAnswer::Yes:
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
        if (ec) {
            ShowProgramMessage(messages, std::string(kReadOnlyCheckFailure) + ec.message());
            return -1;
        }
        return 0;
    case MessageAnswer::No:
        return kReadOnlyNo;
    default:
        return kReadOnlyCancel;
    }
}

}  // namespace fundara
