#pragma once
// The readers that take a file name read each fuzz input from a memory file:
// no disk is touched and every input replaces the last.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace fundara::fuzz {

// The path of a memory file that holds `size` bytes of `data`.
inline std::string InputFile(const uint8_t* data, std::size_t size)
{
    static const int fd = ::memfd_create("fuzz-input", 0);
    if (fd < 0 || ::ftruncate(fd, 0) != 0) __builtin_trap();
    for (std::size_t written = 0; written < size;) {
        const ssize_t n = ::pwrite(fd, data + written, size - written, static_cast<off_t>(written));
        if (n <= 0) __builtin_trap();
        written += static_cast<std::size_t>(n);
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace fundara::fuzz
