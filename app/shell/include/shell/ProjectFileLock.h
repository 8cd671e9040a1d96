#pragma once
// The lock on the open project file: an advisory whole-file lock (flock) held
// on a read descriptor for as long as the project is open, so that a second
// instance of the program that opens the same file learns that it is in use.
// Every save of this program replaces the file by a rename, so the lock is
// released before a save and taken again on the new file after it.

#include <filesystem>
#include <system_error>

namespace fundara {

enum class LockOutcome {
    Locked,  // the lock is held on the file
    InUse,   // another program (or another instance) holds it
    Failed,  // the file could not be opened or locked
};

class ProjectFileLock {
public:
    ProjectFileLock() = default;
    ~ProjectFileLock() { Release(); }
    ProjectFileLock(const ProjectFileLock&) = delete;
    ProjectFileLock& operator=(const ProjectFileLock&) = delete;

    // Releases any lock held, then locks `path`.
    LockOutcome Lock(const std::filesystem::path& path);
    void Release();
    bool Held() const { return descriptor_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }
    // Why the last Lock failed or found the file in use.
    std::error_code LastError() const { return lastError_; }

    // Whether a program other than this lock's holder holds the lock on
    // `path`; a file that does not exist is in use by nobody.
    bool HeldElsewhere(const std::filesystem::path& path) const;

private:
    int descriptor_ = -1;
    std::filesystem::path path_;
    std::error_code lastError_;
};

}  // namespace fundara
