#include "GeneralCombinationTables.h"

#include <array>

namespace fundara::loadcombs {
namespace {

using enum LoadGroup;

// Service combinations shared by ACI 318, IBC, BS 8110, Eurocode 2 and CP 65.
constexpr GroupCombination kServiceCommon[] = {
    // group      Dead   Live   Wind   Earthquake
    {Dead,        1.0f,  {},    {},    {}},
    {Live,        1.0f,  1.0f,  {},    {}},
    {Wind,        1.0f,  1.0f,  1.0f,  {}},
    {Wind,        1.0f,  {},    1.0f,  {}},
    {Earthquake,  1.0f,  1.0f,  {},    1.0f},
    {Earthquake,  1.0f,  {},    {},    1.0f},
};

constexpr GroupCombination kServiceCsa[] = {
    // group      Dead   Live   Wind   Earthquake
    {Dead,        1.0f,  {},    {},    {}},
    {Live,        1.0f,  1.0f,  {},    {}},
    {Wind,        1.0f,  0.7f,  0.7f,  {}},
    {Wind,        1.0f,  {},    1.0f,  {}},
    {Earthquake,  1.0f,  1.0f,  {},    1.0f},
    {Earthquake,  1.0f,  {},    {},    1.0f},
};

constexpr GroupCombination kServiceIs[] = {
    // group      Dead   Live   Wind   Earthquake
    {Dead,        1.0f,  {},    {},    {}},
    {Live,        1.0f,  1.0f,  {},    {}},
    {Wind,        1.0f,  0.8f,  0.8f,  {}},
    {Wind,        0.9f,  {},    1.0f,  {}},
    {Earthquake,  1.0f,  0.8f,  {},    0.8f},
    {Earthquake,  0.9f,  {},    {},    1.0f},
};

constexpr GroupCombination kFactoredAci99[] = {
    // group      Dead   Live    Wind    Earthquake
    {Dead,        1.4f,  {},     {},     {}},
    {Live,        1.4f,  1.7f,   {},     {}},
    {Wind,        1.05f, 1.275f, 1.275f, {}},
    {Wind,        0.9f,  {},     1.3f,   {}},
    {Earthquake,  1.05f, 1.275f, {},     1.4025f},
    {Earthquake,  0.9f,  {},     {},     1.43f},
};

constexpr GroupCombination kFactoredAci02[] = {
    // group      Dead   Live   Wind   Earthquake
    {Dead,        1.4f,  {},    {},    {}},
    {Live,        1.2f,  1.6f,  {},    {}},
    {Live,        1.2f,  1.0f,  {},    {}},
    {Wind,        1.2f,  {},    0.8f,  {}},
    {Wind,        1.2f,  1.0f,  1.6f,  {}},
    {Wind,        0.9f,  {},    1.6f,  {}},
    {Earthquake,  1.2f,  1.0f,  {},    1.0f},
    {Earthquake,  0.9f,  {},    {},    1.0f},
};

// BS 8110 and CP 65.
constexpr GroupCombination kFactoredBsCp[] = {
    // group      Dead   Live   Wind   Earthquake
    {Dead,        1.4f,  {},    {},    {}},
    {Live,        1.4f,  1.6f,  {},    {}},
    {Wind,        1.4f,  1.6f,  1.4f,  {}},
    {Wind,        1.0f,  {},    1.4f,  {}},
    {Earthquake,  1.4f,  1.6f,  {},    1.4f},
    {Earthquake,  1.0f,  {},    {},    1.4f},
};

constexpr GroupCombination kFactoredCsa[] = {
    // group      Dead   Live   Wind   Earthquake
    {Dead,        1.25f, {},    {},    {}},
    {Live,        1.25f, 1.5f,  {},    {}},
    {Live,        0.85f, 1.5f,  {},    {}},
    {Wind,        1.25f, {},    1.5f,  {}},
    {Wind,        1.25f, 1.05f, 1.05f, {}},
    {Wind,        0.85f, {},    1.5f,  {}},
    {Wind,        0.85f, 1.05f, 1.05f, {}},
    {Earthquake,  1.0f,  0.5f,  {},    1.0f},
    {Earthquake,  1.0f,  {},    {},    1.0f},
};

constexpr GroupCombination kFactoredEuro[] = {
    // group      Dead   Live   Wind   Earthquake
    {Dead,        1.35f, {},    {},    {}},
    {Live,        1.35f, 1.5f,  {},    {}},
    {Wind,        1.35f, 1.5f,  1.35f, {}},
    {Wind,        1.0f,  {},    1.35f, {}},
    {Earthquake,  1.35f, 1.5f,  {},    1.5f},
    {Earthquake,  1.0f,  {},    {},    1.5f},
};

constexpr GroupCombination kFactoredIs[] = {
    // group      Dead   Live   Wind   Earthquake
    {Dead,        1.5f,  {},    {},    {}},
    {Live,        1.5f,  1.5f,  {},    {}},
    {Wind,        1.2f,  1.2f,  1.2f,  {}},
    {Wind,        0.9f,  {},    1.5f,  {}},
    {Wind,        1.5f,  {},    1.5f,  {}},
    {Earthquake,  1.2f,  1.2f,  {},    1.2f},
    {Earthquake,  0.9f,  {},    {},    1.5f},
    {Earthquake,  1.5f,  {},    {},    1.5f},
};

constexpr std::array<GeneralCodeSet, kDesignCodeCount> kCodeSets{{
    {DesignCode::Aci99, kServiceCommon, kFactoredAci99},
    {DesignCode::Aci02, kServiceCommon, kFactoredAci02},
    {DesignCode::Bs, kServiceCommon, kFactoredBsCp},
    {DesignCode::Csa, kServiceCsa, kFactoredCsa},
    {DesignCode::Euro, kServiceCommon, kFactoredEuro},
    {DesignCode::Is, kServiceIs, kFactoredIs},
    {DesignCode::Cp, kServiceCommon, kFactoredBsCp},
}};

static_assert(InDesignCodeOrder(kCodeSets));

}  // namespace

const GeneralCodeSet& GeneralCodeSetFor(DesignCode code)
{
    return kCodeSets[static_cast<std::size_t>(code)];
}

}  // namespace fundara::loadcombs
