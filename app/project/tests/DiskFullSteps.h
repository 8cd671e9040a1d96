#pragma once
// File-system steps of a disk that fills up half-way through the new file:
// the safe writes of every folder's tests put them in place to show that a
// failed save leaves the previous file as it was and is reported.

#include "project/SafeFileWrite.h"

#include <cerrno>
#include <system_error>

namespace fundara::test {

class DiskFullSteps : public FileSystemSteps {
public:
    void WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                      std::optional<std::filesystem::perms> mode) override
    {
        SystemFileSteps().WriteNewFile(path, bytes.first(bytes.size() / 2), mode);
        throw std::system_error(ENOSPC, std::generic_category(), "write " + path.string());
    }
    void Replace(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        SystemFileSteps().Replace(from, to);
    }
};

}  // namespace fundara::test
