#pragma once
// A list for a message: the first ten items, a line each, then how many more
// there are, so that a long list cannot push the message's buttons off screen.

#include <cstddef>
#include <string>
#include <vector>

namespace fundara {

inline std::string MessageLines(const std::vector<std::string>& items)
{
    constexpr std::size_t kShown = 10;
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < kShown; ++i) text += "\n" + items[i];
    if (items.size() > kShown) text += "\nand " + std::to_string(items.size() - kShown) + " more";
    return text;
}

}  // namespace fundara
