#pragma once
// Which combination set serves a design code family and edition.

#include <cstdint>
#include <optional>
#include <string>

namespace fundara::loadcombs {

// In this order the combination tables are indexed.
enum class DesignCode { Aci99, Aci02, Bs, Csa, Euro, Is, Cp };
inline constexpr int kDesignCodeCount = 7;

enum class CombKind { Service, Factored };  // "All", "Ult"

// The edition is compared as exact text. ACI 318 and IBC designs need one of
// the listed ACI/IBC editions, BS 8110 and CSA their one edition; Eurocode 2,
// IS 456 and CP 65 have one set each whatever the edition. No value: no set.
std::optional<DesignCode> RouteDesignCode(int16_t codeIndex, const std::optional<std::string>& codeVersion);

}  // namespace fundara::loadcombs
