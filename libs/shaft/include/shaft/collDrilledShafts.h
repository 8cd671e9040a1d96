#pragma once
// The ordered, optionally keyed collection that owns the shaft objects.
// Positions are 1-based; removing an object moves the later ones up.

#include "shaft/cDrilledShaft.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fundara {

class collDrilledShafts {
public:
    // A new object with every value 0 or empty, its Key set and NumShafts 1.
    // With a non-empty sKey the object is also found under that key; a key
    // already in use throws std::invalid_argument and nothing is added.
    std::shared_ptr<cDrilledShaft> Add(const std::string& Key, const std::string& sKey = {});

    // An unknown position throws SubscriptOutOfRange, an unknown key
    // std::out_of_range.
    std::shared_ptr<cDrilledShaft> Item(int32_t position) const;
    std::shared_ptr<cDrilledShaft> Item(const std::string& key) const;
    int32_t Count() const;
    void Remove(int32_t position);
    void Remove(const std::string& key);

    // The objects in position order.
    std::vector<std::shared_ptr<cDrilledShaft>> NewEnum() const;

private:
    struct Entry {
        std::string key;  // empty when added without a key
        std::shared_ptr<cDrilledShaft> shaft;
    };
    std::size_t IndexOf(int32_t position) const;
    std::size_t IndexOf(const std::string& key) const;

    std::vector<Entry> entries_;
};

}  // namespace fundara
