#include "DesignCodeRouting.h"

namespace fundara::loadcombs {
namespace {

enum CodeFamily : int16_t { American = 0, British = 1, Canadian = 2, Ibc = 3, Euro = 4, Indian = 5, Singapore = 6 };

std::optional<DesignCode> AmericanSet(const std::string& version)
{
    // Projects of the 1995 edition take the 1999 combinations.
    if (version == "ACI 318 - 1995" || version == "ACI 318 - 1999") return DesignCode::Aci99;
    if (version == "ACI 318 - 2002" || version == "ACI 318 - 2005" || version == "IBC - 2000") return DesignCode::Aci02;
    return std::nullopt;
}

}  // namespace

std::optional<DesignCode> RouteDesignCode(int16_t codeIndex, const std::optional<std::string>& codeVersion)
{
    switch (codeIndex) {
    case Euro: return DesignCode::Euro;
    case Indian: return DesignCode::Is;
    case Singapore: return DesignCode::Cp;
    default: break;
    }
    if (!codeVersion) return std::nullopt;
    switch (codeIndex) {
    case American:
    case Ibc: return AmericanSet(*codeVersion);
    case British:
        if (*codeVersion == "BSI 8110 - 1985") return DesignCode::Bs;
        return std::nullopt;
    case Canadian:
        if (*codeVersion == "CSA A23.3 - 94") return DesignCode::Csa;
        return std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace fundara::loadcombs
