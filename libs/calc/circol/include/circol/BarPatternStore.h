#pragma once
// The bar patterns a column keeps. A column keeps its own last few; callers
// that evaluate the same sections in several passes (a bar design on two
// analysis bases, designed again inside other ties and then checked) give
// their columns one larger store to share. Every pattern is keyed by every
// property its values depend on, so a pattern found is the one that laying
// it out again would give, and a capacity kept with it is the one that
// evaluating it again would give.

#include "circol/BarPattern.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace fundara {

class BarPatternStore {
public:
    // Keeps at most `size` patterns (at least one), replacing the oldest.
    explicit BarPatternStore(std::size_t size);

    // The kept pattern of the key, nullptr when none is kept.
    BarPattern* Find(const BarPatternKey& key);
    // A cleared pattern, to be laid out for `key`, in place of the oldest
    // when the store is full (taking over its arrays).
    BarPattern& Add(const BarPatternKey& key);

private:
    std::vector<std::optional<BarPattern>> patterns_;
    // The slot of each kept pattern by a digest of its key. A pattern whose
    // digest another key takes over is no longer found, and is laid out
    // again when asked for.
    static std::uint64_t DigestOf(const BarPatternKey& key);
    std::unordered_map<std::uint64_t, std::size_t> slots_;
    std::size_t next_ = 0;  // the slot filled next
};

}  // namespace fundara
