#pragma once
// Pieces shared by the conversion of a design into SI working units and of its
// results back into the output units: the unit of a quantity in each unit
// system.

#include "core/BoundedArray.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "model/RunTimeErrorTrap.h"
#include "model/UnitConversion.h"
#include "model/UnitNames.h"

#include <cstdint>
#include <string_view>

namespace fundara {

// Converts a value in place from SI working units into the named unit.
inline void FromSI(float& value, std::string_view unit) { value = ConvertValueFromSI(value, unit); }
inline void FromSI(float& value, float factor) { value = ConvertFromSI(value, factor); }

// Subscripts for converting runs of array entries: the checked one throws
// SubscriptOutOfRange where an array ends, the unchecked one serves the
// entries every array of the run was found to hold.
struct CheckedAt {
    template <class Array>
    auto& operator()(Array& array, int32_t i) const
    {
        return array[i];
    }
};
struct UncheckedAt {
    template <class Array>
    auto& operator()(Array& array, int32_t i) const
    {
        return array.begin()[i - array.LBound()];
    }
};

}  // namespace fundara
