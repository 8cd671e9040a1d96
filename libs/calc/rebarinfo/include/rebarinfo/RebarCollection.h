#pragma once
// Keyed collections of bars, one for the English and one for the metric bar
// table. Positions are 1-based; a collection key is optional and compared
// without regard to case.

#include "core/BoundedArray.h"
#include "rebarinfo/RebarData.h"
#include "rebarinfo/cRebars.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fundara {

// Raised by Add when another item already holds the collection key.
class DuplicateKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class RebarCollection {
public:
    // A new bar with its Key property set to `Key`, appended under the
    // collection key `sKey` unless that is empty. Throws DuplicateKeyError.
    std::shared_ptr<cRebars> Add(const std::string& Key, const std::string& sKey = "");

    // Throw SubscriptOutOfRange for a position or key the collection lacks.
    std::shared_ptr<cRebars> Item(int32_t position) const;
    std::shared_ptr<cRebars> Item(std::string_view key) const;
    void Remove(int32_t position);
    void Remove(std::string_view key);

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }

    // The items in the order they were added.
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

    // Takes a snapshot of every bar into rows 1..Count (row 0 stays empty);
    // an empty collection keeps the previous snapshot.
    void SaveRebarParameters();
    const BoundedArray<RebarData>& Snapshot() const { return snapshot_; }

private:
    std::size_t IndexOf(int32_t position) const;
    std::size_t IndexOf(std::string_view key) const;
    void RemoveAt(std::size_t index);

    std::vector<std::shared_ptr<cRebars>> items_;
    std::vector<std::string> keys_;  // parallel to items_; empty when added without one
    BoundedArray<RebarData> snapshot_;
};

// English bars (keys "EB" and the table row).
class collEngRebars : public RebarCollection {};
// Metric bars (keys "MB" and the table row).
class collMetRebars : public RebarCollection {};

}  // namespace fundara
