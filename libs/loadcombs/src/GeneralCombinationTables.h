#pragma once
// Default combinations of the design codes for the four kinds of load: dead,
// live, wind and earthquake. Each kind brings a block of combinations when a
// case of that kind exists.

#include "DesignCodeRouting.h"

#include <optional>
#include <span>

namespace fundara::loadcombs {

enum class LoadGroup { Dead, Live, Wind, Earthquake };

// One combination of a group's block; an empty factor leaves that load out.
struct GroupCombination {
    LoadGroup group;
    std::optional<float> dead, live, wind, earthquake;
};

struct GeneralCodeSet {
    DesignCode code;
    std::span<const GroupCombination> service;   // "All"
    std::span<const GroupCombination> factored;  // "Ult"
};

const GeneralCodeSet& GeneralCodeSetFor(DesignCode code);

}  // namespace fundara::loadcombs
