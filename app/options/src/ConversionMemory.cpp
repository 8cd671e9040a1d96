#include "options/ConversionMemory.h"

#include <bit>

namespace fundara::options {

ConversionMemory::Key ConversionMemory::KeyOf(Kind kind, UnitSystem system, float value)
{
    return {kind.conversion, std::bit_cast<uint32_t>(kind.detail), static_cast<int16_t>(system),
            std::bit_cast<uint32_t>(value)};
}

std::optional<float> ConversionMemory::Recall(Kind kind, UnitSystem from, float value, UnitSystem to) const
{
    const auto link = links_.find(KeyOf(kind, from, value));
    if (link == links_.end())
        return std::nullopt;
    return (*link->second)[static_cast<size_t>(to)];
}

void ConversionMemory::Remember(Kind kind, UnitSystem from, float value, UnitSystem to, float converted)
{
    std::shared_ptr<Values>& linked = links_[KeyOf(kind, from, value)];
    if (!linked) {
        linked = std::make_shared<Values>();
        (*linked)[static_cast<size_t>(from)] = value;
    }
    (*linked)[static_cast<size_t>(to)] = converted;
    // Two values may convert to the same single: the latest is the one linked.
    links_[KeyOf(kind, to, converted)] = linked;
}

}  // namespace fundara::options
