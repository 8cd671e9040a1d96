#include "shaft/collDrilledShafts.h"

#include "core/BoundedArray.h"

#include <algorithm>
#include <stdexcept>

namespace fundara {

std::shared_ptr<cDrilledShaft> collDrilledShafts::Add(const std::string& Key, const std::string& sKey)
{
    if (!sKey.empty() &&
        std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == sKey; })) {
        throw std::invalid_argument("shaft key already in use: " + sKey);
    }
    auto shaft = std::make_shared<cDrilledShaft>();
    shaft->Key = Key;
    shaft->SetNumShafts(1);
    entries_.push_back({sKey, shaft});
    return shaft;
}

std::shared_ptr<cDrilledShaft> collDrilledShafts::Item(int32_t position) const
{
    return entries_[IndexOf(position)].shaft;
}

std::shared_ptr<cDrilledShaft> collDrilledShafts::Item(const std::string& key) const
{
    return entries_[IndexOf(key)].shaft;
}

int32_t collDrilledShafts::Count() const
{
    return static_cast<int32_t>(entries_.size());
}

void collDrilledShafts::Remove(int32_t position)
{
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(IndexOf(position)));
}

void collDrilledShafts::Remove(const std::string& key)
{
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(IndexOf(key)));
}

std::vector<std::shared_ptr<cDrilledShaft>> collDrilledShafts::NewEnum() const
{
    std::vector<std::shared_ptr<cDrilledShaft>> shafts;
    shafts.reserve(entries_.size());
    for (const Entry& e : entries_) {
        shafts.push_back(e.shaft);
    }
    return shafts;
}

std::size_t collDrilledShafts::IndexOf(int32_t position) const
{
    if (position < 1 || position > Count()) {
        throw SubscriptOutOfRange("no shaft at position " + std::to_string(position));
    }
    return static_cast<std::size_t>(position - 1);
}

std::size_t collDrilledShafts::IndexOf(const std::string& key) const
{
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return !key.empty() && e.key == key; });
    if (found == entries_.end()) {
        throw std::out_of_range("no shaft with key " + key);
    }
    return static_cast<std::size_t>(found - entries_.begin());
}

}  // namespace fundara
