#include "model/FileDialog.h"

#include <filesystem>

namespace fundara {

void AddDefaultExtension(std::string& name, std::string_view extension)
{
    // A point in a folder name ("/home/a.b/plan") is no extension of the file.
    if (std::filesystem::path(name).filename().string().find('.') == std::string::npos)
        name += extension;
}

bool CommonFileDialog::Show(bool save)
{
    FileDialogAnswer answer = chooser_.Choose({save, InitDir, FileName, Filter});
    if (!answer.folder.empty())
        InitDir = std::move(answer.folder);
    FileName = answer.fileName.value_or(std::string());
    return answer.fileName.has_value();
}

}  // namespace fundara
