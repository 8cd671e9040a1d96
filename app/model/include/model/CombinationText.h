#pragma once
// The text of a load combination (sComb), built from its factors: each load
// case with a nonzero factor gives one term, the factor's text directly
// followed by the case name ("1.4Dead"); a factor of exactly 1 gives the bare
// name. Terms are joined by "  +  ". A factor is written as a plain decimal
// ("10000000Dead", never "1E+07Dead", whose "+" would split the term), so that
// the load template reader reads the same format back.

#include "core/BoundedArray.h"
#include "model/ShaftRecord.h"

#include <cstdint>
#include <string>

namespace fundara {

inline constexpr const char* kCombinationSeparator = "  +  ";

// Load cases and factors 1..numLoadCases; an index missing from either array
// throws SubscriptOutOfRange.
std::string CombinationText(const BoundedArray<LoadCaseRecord>& loads, const BoundedArray<float>& factors,
                            int16_t numLoadCases);

}  // namespace fundara
