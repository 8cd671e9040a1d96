#pragma once
// Opening a file with the program the desktop associates with it (the help
// file, a report workbook).

#include <filesystem>

namespace fundara {

// False when no program opened the file.
bool OpenWithDesktop(const std::filesystem::path& file);

}  // namespace fundara
