#pragma once
// Opening a file with the program the desktop associates with it (the help
// file, a report workbook), and the desktop's documents folder.

#include <filesystem>

namespace fundara {

// False when no program opened the file.
bool OpenWithDesktop(const std::filesystem::path& file);

// The user's documents folder, where files of a project never saved are
// proposed; the home folder where the desktop has made none (a file dialog
// opened on a folder that does not exist shows the program's working folder).
std::filesystem::path DocumentsFolder();

}  // namespace fundara
