#include "rebarinfo/RebarCollection.h"

#include "core/Text.h"

#include <algorithm>

namespace fundara {

std::shared_ptr<cRebars> RebarCollection::Add(const std::string& Key, const std::string& sKey)
{
    if (!sKey.empty() && std::any_of(keys_.begin(), keys_.end(), [&](const std::string& k) { return EqualsIgnoringCase(k, sKey); })) {
        throw DuplicateKeyError("the key \"" + sKey + "\" is already in the bar collection");
    }
    auto bar = std::make_shared<cRebars>();
    bar->SetKey(Key);
    items_.push_back(bar);
    keys_.push_back(sKey);
    return bar;
}

std::size_t RebarCollection::IndexOf(int32_t position) const
{
    if (position < 1 || position > Count()) {
        throw SubscriptOutOfRange("no bar at position " + std::to_string(position));
    }
    return static_cast<std::size_t>(position - 1);
}

std::size_t RebarCollection::IndexOf(std::string_view key) const
{
    const auto found = std::find_if(keys_.begin(), keys_.end(),
                                    [&](const std::string& k) { return !k.empty() && EqualsIgnoringCase(k, key); });
    if (found == keys_.end()) {
        throw SubscriptOutOfRange("no bar under the key \"" + std::string(key) + "\"");
    }
    return static_cast<std::size_t>(found - keys_.begin());
}

std::shared_ptr<cRebars> RebarCollection::Item(int32_t position) const { return items_[IndexOf(position)]; }

std::shared_ptr<cRebars> RebarCollection::Item(std::string_view key) const { return items_[IndexOf(key)]; }

void RebarCollection::Remove(int32_t position) { RemoveAt(IndexOf(position)); }

void RebarCollection::Remove(std::string_view key) { RemoveAt(IndexOf(key)); }

void RebarCollection::RemoveAt(std::size_t index)
{
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

void RebarCollection::SaveRebarParameters()
{
    if (items_.empty()) {
        return;
    }
    snapshot_.Redim(0, Count());
    for (int32_t row = 1; row <= Count(); ++row) {
        items_[static_cast<std::size_t>(row - 1)]->GetRebarParameters(snapshot_[row]);
    }
}

}  // namespace fundara
