#include "TieBarCode.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fundara {
namespace {

// The rounded factors of the code's conversion table (exact: 39.370079, 224.80894, 0.14503774).
constexpr float kInchesPerMetre = 39.37f;
constexpr float kPoundsPerKilonewton = 224.81f;
constexpr float kPsiPerKilopascal = 0.145f;
constexpr float kInchesPerFoot = 12;
constexpr float kMillimetresPerMetre = 1000;
constexpr float kNewtonsPerMm2PerKilopascal = 0.001f;

constexpr std::array<std::string_view, 4> kAciEditions{"ACI 318 - 1995", "ACI 318 - 1999", "ACI 318 - 2002",
                                                       "ACI 318 - 2005"};

// Inch, pound and psi; areas per foot.
TieBarCode InchPound(DesignCode family, float phiS)
{
    return {.lengthFactor = kInchesPerMetre,
            .forceFactor = kPoundsPerKilonewton,
            .stressFactor = kPsiPerKilopascal,
            .spacingBase = kInchesPerFoot,
            .momentLengthFactor = kInchesPerMetre,
            .family = family,
            .phiS = phiS};
}

// Millimetre, kilonewton and N/mm2; areas per metre.
TieBarCode Metric(DesignCode family, float phiS)
{
    return {.lengthFactor = kMillimetresPerMetre,
            .forceFactor = 1,
            .stressFactor = kNewtonsPerMm2PerKilopascal,
            .spacingBase = kMillimetresPerMetre,
            .momentLengthFactor = 1,
            .family = family,
            .phiS = phiS};
}

}  // namespace

TieBarCode TieBarCodeFor(const std::string& codeType)
{
    if (codeType == "American") {
        return InchPound(DesignCode::American, 0.9f);
    }
    if (codeType == "IBC") {
        return InchPound(DesignCode::IBC, 0.9f);
    }
    if (codeType == "British") {
        return Metric(DesignCode::British, 1.0f);
    }
    if (codeType == "Canadian") {
        return Metric(DesignCode::Canadian, 0.85f);
    }
    return {};
}

void SetTieBarCode(KorvanTiebarArea& tieArea, const TieBarCode& code, const std::string& shaftCodeVersion)
{
    if (!code.family) {
        return;
    }
    tieArea.SetCodeindex(code.CodeIndex());
    switch (*code.family) {
    case DesignCode::American:
        if (std::find(kAciEditions.begin(), kAciEditions.end(), shaftCodeVersion) != kAciEditions.end()) {
            tieArea.SetCodeVersion(shaftCodeVersion);
        }
        break;
    case DesignCode::British:
        tieArea.SetCodeVersion("BSI 8110 - 1985");
        break;
    case DesignCode::Canadian:
        tieArea.SetCodeVersion("CSA A23.3 - 94");
        break;
    case DesignCode::IBC:
        tieArea.SetCodeVersion("IBC - 2000");
        break;
    default:
        break;
    }
    tieArea.SetphiS(code.phiS);
}

}  // namespace fundara
