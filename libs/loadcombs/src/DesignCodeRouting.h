#pragma once
// Which combination set serves a design code family and edition.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

namespace fundara::loadcombs {

// In this order the combination tables are indexed.
enum class DesignCode { Aci99, Aci02, Bs, Csa, Euro, Is, Cp };
inline constexpr int kDesignCodeCount = 7;

// True when row i of a per-code table serves DesignCode i, so that a table
// indexed by the code can never hand one code another code's factors.
template <class Table>
constexpr bool InDesignCodeOrder(const Table& table)
{
    for (std::size_t i = 0; i < std::size(table); ++i) {
        if (static_cast<std::size_t>(table[i].code) != i) return false;
    }
    return true;
}

enum class CombKind { Service, Factored };  // "All", "Ult"

// The edition is compared as exact text. ACI 318 and IBC designs need one of
// the listed ACI/IBC editions, BS 8110 and CSA their one edition; Eurocode 2,
// IS 456 and CP 65 have one set each whatever the edition. No value: no set.
std::optional<DesignCode> RouteDesignCode(int16_t codeIndex, const std::optional<std::string>& codeVersion);

}  // namespace fundara::loadcombs
