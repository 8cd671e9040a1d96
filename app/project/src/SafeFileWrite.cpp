#include "project/SafeFileWrite.h"

#include <atomic>
#include <charconv>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fundara {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowSystemError(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now, so that a failing close (a delayed write error) is seen.
    void Close(const std::string& what)
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) ThrowSystemError(what);
    }

private:
    int fd_;
};

class PosixFileSteps : public FileSystemSteps {
public:
    void WriteNewFile(const fs::path& path, std::span<const uint8_t> bytes, std::optional<fs::perms> mode) override
    {
        FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.Get() < 0) ThrowSystemError("create " + path.string());
        // open() applies the umask; a file that replaces another keeps its permissions.
        if (mode && ::fchmod(file.Get(), static_cast<mode_t>(*mode & fs::perms::mask)) != 0) {
            ThrowSystemError("set permissions of " + path.string());
        }
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
            if (n < 0) {
                if (errno == EINTR) continue;
                ThrowSystemError("write " + path.string());
            }
            written += static_cast<std::size_t>(n);
        }
        if (::fsync(file.Get()) != 0) ThrowSystemError("flush " + path.string());
        file.Close("close " + path.string());
    }

    void Replace(const fs::path& from, const fs::path& to) override
    {
        if (::rename(from.c_str(), to.c_str()) != 0) ThrowSystemError("rename to " + to.string());
        const fs::path folder = to.has_parent_path() ? to.parent_path() : fs::path(".");
        FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) ThrowSystemError("flush folder " + folder.string());
    }
};

FileSystemSteps* installedSteps = nullptr;

// The temporary files of `path` are "." + its name + ".saving-" + the
// process id + "-" + a serial number, in its folder.
std::string TemporaryPrefix(const fs::path& path) { return "." + path.filename().string() + ".saving-"; }

fs::path TemporaryPathBeside(const fs::path& path)
{
    static std::atomic<unsigned> counter{0};
    fs::path temporary = path;
    temporary.replace_filename(TemporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    return temporary;
}

bool ProcessIsGone(std::string_view pidText)
{
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    if (error != std::errc() || end != pidText.data() + pidText.size() || pid <= 0) return false;
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// A save killed between writing its temporary file and the rename leaves the
// file behind; it is removed at the next save of the same file. A temporary
// file of a living process is another save in progress and is left alone.
void RemoveTemporariesOfDeadSaves(const fs::path& path)
{
    const std::string prefix = TemporaryPrefix(path);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const std::size_t dash = rest.find('-');
        if (dash == std::string_view::npos || !ProcessIsGone(rest.substr(0, dash))) continue;
        std::error_code ignored;
        fs::remove(entry->path(), ignored);
    }
}

// The file a save through `path` replaces: a symbolic link is followed to
// the file it names (which need not exist yet), as an editor saves it, so that
// the link stays a link.
fs::path FileBehindLinks(const fs::path& path)
{
    constexpr int kMaxLinks = 40;  // the system's own limit on a chain of links
    fs::path target = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) throw std::system_error(ec, "follow the link " + target.string());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels), path.string());
}

}  // namespace

FileSystemSteps& SystemFileSteps()
{
    static PosixFileSteps steps;
    return steps;
}

FileSystemSteps& CurrentFileSteps() { return installedSteps ? *installedSteps : SystemFileSteps(); }

ScopedFileSystemSteps::ScopedFileSystemSteps(FileSystemSteps& steps) : previous_(installedSteps)
{
    installedSteps = &steps;
}

ScopedFileSystemSteps::~ScopedFileSystemSteps() { installedSteps = previous_; }

void WriteFileSafely(const fs::path& path, std::string_view text, FileSystemSteps& steps)
{
    WriteFileSafely(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), steps);
}

void WriteFileSafely(const fs::path& linkOrFile, std::span<const uint8_t> bytes, FileSystemSteps& steps)
{
    const fs::path path = FileBehindLinks(linkOrFile);
    RemoveTemporariesOfDeadSaves(path);
    std::optional<fs::perms> mode;
    std::error_code ec;
    const fs::file_status existing = fs::status(path, ec);
    if (!ec && fs::exists(existing)) {
        if (!fs::is_regular_file(existing)) {
            throw std::system_error(std::make_error_code(std::errc::is_a_directory), path.string());
        }
        if ((existing.permissions() & fs::perms::owner_write) == fs::perms::none) {
            throw std::system_error(std::make_error_code(std::errc::permission_denied), path.string());
        }
        mode = existing.permissions();
    }
    const fs::path temporary = TemporaryPathBeside(path);
    try {
        steps.WriteNewFile(temporary, bytes, mode);
        steps.Replace(temporary, path);
    } catch (const std::system_error& failure) {
        fs::remove(temporary, ec);
        // The temporary file's name means nothing to the user: name the file saved.
        throw std::system_error(failure.code(), "save " + path.string());
    } catch (...) {
        fs::remove(temporary, ec);
        throw;
    }
}

}  // namespace fundara
