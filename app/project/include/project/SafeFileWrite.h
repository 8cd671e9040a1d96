#pragma once
// Replacing a file so that a failure at any point leaves either the previous
// file or the complete new one, never a part: the bytes go to a new file in the
// same folder, are flushed to the disk, and the new file is renamed over the
// old one (a rename within one file system is atomic), then the folder entry
// is flushed too.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace fundara {

// The file-system steps of a safe write. Each throws std::system_error with
// the system's error code when it fails; tests replace them to fail a step.
class FileSystemSteps {
public:
    virtual ~FileSystemSteps() = default;
    // Creates `path`, which must not exist, writes `bytes` into it and flushes
    // them to the disk. The file gets `mode` when given, else the usual
    // permissions less the user's umask.
    virtual void WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                              std::optional<std::filesystem::perms> mode) = 0;
    // Renames `from` over `to` and flushes the folder that holds them.
    virtual void Replace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
};

// The steps on the real file system (POSIX calls).
FileSystemSteps& SystemFileSteps();

// The steps every safe write takes unless it is given its own: the system's,
// or those a test put in place with ScopedFileSystemSteps.
FileSystemSteps& CurrentFileSteps();

// Puts `steps` in place of the system's for every safe write made while it
// lives, so that a test can fail a save made deep inside a command.
class ScopedFileSystemSteps {
public:
    explicit ScopedFileSystemSteps(FileSystemSteps& steps);
    ~ScopedFileSystemSteps();
    ScopedFileSystemSteps(const ScopedFileSystemSteps&) = delete;
    ScopedFileSystemSteps& operator=(const ScopedFileSystemSteps&) = delete;

private:
    FileSystemSteps* previous_;
};

// Writes `bytes` to `path` through a temporary file beside it. A symbolic
// link is followed: the file it names is replaced and the link stays. A
// target that exists without write permission is refused (EACCES), as saving
// over a read-only file is; the new file keeps the old one's permissions.
// Temporary files that earlier saves of the same file left behind when their
// process died are removed first. On failure the temporary file is removed and
// std::system_error is thrown, its text naming the file and the reason.
void WriteFileSafely(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                     FileSystemSteps& steps = CurrentFileSteps());
void WriteFileSafely(const std::filesystem::path& path, std::string_view text,
                     FileSystemSteps& steps = CurrentFileSteps());

}  // namespace fundara
