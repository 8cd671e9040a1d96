#include "shell/ProjectFileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fundara {

namespace {

// An exclusive lock without waiting; the descriptor, or -1 with errno set.
int OpenLocked(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    int result = 0;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

}  // namespace

LockOutcome ProjectFileLock::Lock(const std::filesystem::path& path)
{
    Release();
    const int descriptor = OpenLocked(path);
    if (descriptor < 0) {
        lastError_ = std::error_code(errno, std::generic_category());
        return lastError_ == std::errc::operation_would_block ? LockOutcome::InUse : LockOutcome::Failed;
    }
    lastError_.clear();
    descriptor_ = descriptor;
    path_ = path;
    return LockOutcome::Locked;
}

void ProjectFileLock::Release()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);  // closing the only descriptor releases the lock
    descriptor_ = -1;
    path_.clear();
}

bool ProjectFileLock::HeldElsewhere(const std::filesystem::path& path) const
{
    std::error_code ec;
    if (Held() && std::filesystem::equivalent(path, path_, ec))
        return false;
    const int descriptor = OpenLocked(path);
    if (descriptor >= 0) {
        ::close(descriptor);
        return false;
    }
    return errno == EWOULDBLOCK;
}

}  // namespace fundara
