#include "circol/BarPatternStore.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace fundara {
namespace {

// A fresh pattern in the storage of a replaced one: a bar design lays out one
// pattern after another, and would otherwise allocate each one's arrays anew.
void Renew(BarPattern& replaced)
{
    BarPattern fresh;
    fresh.bars.udtBarCoord = std::move(replaced.bars.udtBarCoord);
    fresh.bars.udtBarCoord.Erase();
    fresh.rBarX = std::move(replaced.rBarX);
    fresh.rBarX.clear();
    fresh.rJumpDepths = std::move(replaced.rJumpDepths);
    fresh.rJumpDepths.clear();
    fresh.trials = std::move(replaced.trials);
    fresh.trials.Clear();
    fresh.capacities = std::move(replaced.capacities);
    fresh.capacities.clear();
    replaced = std::move(fresh);
}

}  // namespace

BarPatternStore::BarPatternStore(std::size_t size) : patterns_(std::max<std::size_t>(size, 1)) {}

std::uint64_t BarPatternStore::DigestOf(const BarPatternKey& key)
{
    const BarCircle& c = key.circle;
    std::uint64_t digest = static_cast<std::uint32_t>(key.iNumBars);
    const auto mix = [&digest](double part) {
        digest = (digest ^ std::bit_cast<std::uint64_t>(part)) * 0x9E3779B97F4A7C15u;
    };
    for (const double part : {c.rColDiameter, c.rBarSize, c.rBarArea, c.rConcCover, key.section.rModElasSteel}) {
        mix(part);
    }
    if (key.code) {
        for (const double part : {key.code->rStressBlockDepthFactor, key.code->rBlockStress,
                                  key.code->rDesignYieldStress, key.code->rUltimateConcStrain}) {
            mix(part);
        }
    }
    return digest ^ (static_cast<std::uint64_t>(static_cast<std::uint16_t>(c.iBarOrientation)) << 16 |
                     static_cast<std::uint16_t>(c.iAngleDivisor));
}

BarPattern* BarPatternStore::Find(const BarPatternKey& key)
{
    const auto slot = slots_.find(DigestOf(key));
    if (slot == slots_.end()) return nullptr;
    std::optional<BarPattern>& kept = patterns_[slot->second];
    return kept && kept->key == key ? &*kept : nullptr;
}

BarPattern& BarPatternStore::Add(const BarPatternKey& key)
{
    const std::size_t index = next_;
    next_ = (next_ + 1) % patterns_.size();
    std::optional<BarPattern>& slot = patterns_[index];
    if (slot) {
        // The replaced pattern is no longer found (unless another key of the
        // same digest took its place in the index since).
        if (const auto entry = slots_.find(DigestOf(slot->key)); entry != slots_.end() && entry->second == index)
            slots_.erase(entry);
        Renew(*slot);
    } else {
        slot.emplace();
    }
    slot->key = key;
    // A different key of the same digest is no longer found: only a lost pattern, laid out again when asked for.
    slots_[DigestOf(key)] = index;
    return *slot;
}

}  // namespace fundara
