#pragma once
// The checks a project save makes on its file name and file: the default
// extension (AddDefaultExtension), and the read-only question.

#include "model/FileDialog.h"
#include "model/MessageService.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fundara {

inline constexpr const char* kReadOnlyQuestion =
    "This file is marked Read Only.  Do you want to turn off the Read Only attribute and continue saving?";
inline constexpr const char* kReadOnlyCheckFailure = "There was an error in function FileCheckForReadOnly.  The error was ";

// Answers of FileCheckForReadOnly besides 0 (go on saving) and -1 (the check
// failed after its message; the save goes on).
inline constexpr int16_t kReadOnlyCancel = 2;
inline constexpr int16_t kReadOnlyNo = 7;

inline constexpr std::string_view kProjectFileExtension = ".fdr";

// Whether the file cannot be written by its owner; a path that cannot be
// queried counts as read-only, an empty path as not.
bool IsFileReadOnly(const std::filesystem::path& path);

// 0 when the file does not exist or may be written; for a read-only file the
// user is asked whether to make it writable: Yes does so and gives 0, No gives
// kReadOnlyNo, Cancel kReadOnlyCancel. -1 for an empty path or after a failure
// has been shown.
int16_t FileCheckForReadOnly(const std::filesystem::path& path, MessageService& messages);

}  // namespace fundara
