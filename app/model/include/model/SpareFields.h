#pragma once
// Field kinds that the project records carry only so that a project file keeps
// its layout: nothing reads them, they are copied and stored as they are.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fundara {

// A spare variant member. In the project file it is a 2-byte type code and then
// the value as its type is written; an empty one (type code 0) has no value
// bytes. The value bytes are kept verbatim so that a file reads back unchanged.
struct SpareVariant {
    int16_t iTypeCode = 0;
    std::vector<uint8_t> valueBytes;
    bool operator==(const SpareVariant&) const = default;
};

// A block of values whose inner fields no operation addresses; the file holds
// its bytes verbatim.
template <std::size_t N>
using SpareBytes = std::array<uint8_t, N>;

}  // namespace fundara
