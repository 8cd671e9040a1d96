#pragma once
// The values a design held in each input unit system it was switched
// through, so that a switch back gives every value as it was entered. A
// single converted there and back may end a unit in its last place away from
// where it started (2500 psf → 119.7006 kPa → 2499.9998 psf), which shows at
// seven digits and, repeated, drifts; a value remembered is given back as it
// was instead of being converted again.
//
// Values are remembered per kind of quantity (the conversion they take): a
// value converted from one system into another is linked to its result, and a
// later conversion of either into a system the link holds takes the held
// value. A value the engineer changes in between is no longer the one linked
// and converts as usual.

#include "model/UnitConversion.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace fundara::options {

class ConversionMemory {
public:
    // What stands for a kind of quantity: the identity of its conversion and
    // a detail that changes it (the exponent of a subgrade slope).
    struct Kind {
        const void* conversion;
        float detail = 0;
    };

    // The value `value` in `from` was or became in `to`; none when unknown.
    std::optional<float> Recall(Kind kind, UnitSystem from, float value, UnitSystem to) const;

    // Links `value` in `from` with `converted` in `to`.
    void Remember(Kind kind, UnitSystem from, float value, UnitSystem to, float converted);

private:
    using Values = std::array<std::optional<float>, 3>;
    // The kind, the system and the bits of a value.
    using Key = std::tuple<const void*, uint32_t, int16_t, uint32_t>;
    static Key KeyOf(Kind kind, UnitSystem system, float value);

    std::map<Key, std::shared_ptr<Values>> links_;
};

}  // namespace fundara::options
