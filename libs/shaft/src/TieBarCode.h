#pragma once
// What the tie-area component needs to know of the design code that the shaft
// names by its CodeType: the factors from SI working units into the units of
// the code family, and the family settings to make on the component.

#include "tiebar/KorvanTiebarArea.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fundara {

struct TieBarCode {
    float lengthFactor = 0;        // m to in or mm
    float forceFactor = 0;         // kN to lbf or kN
    float stressFactor = 0;        // kPa to psi or N/mm2
    float spacingBase = 0;         // the length the component's areas are given per: 12 in or 1000 mm
    // The inch-pound families take moments in lbf·in, the metric ones in kN·m,
    // so only the inch-pound families convert the lever arm.
    float momentLengthFactor = 0;
    std::optional<DesignCode> family;  // none for a code type the component does not know
    float phiS = 0;

    // The family number handed to CalcTiebarArea; 0 when there is no family.
    int16_t CodeIndex() const { return static_cast<int16_t>(family.value_or(DesignCode::American)); }
};

// The exact, case-sensitive code type: "American", "IBC", "British" or
// "Canadian"; any other text gives all factors 0 and no family.
TieBarCode TieBarCodeFor(const std::string& codeType);

// Sets family, edition and tie-steel factor on the component. An American
// edition is set only when it is one the component knows; a code type without
// a family sets nothing.
void SetTieBarCode(KorvanTiebarArea& tieArea, const TieBarCode& code, const std::string& shaftCodeVersion);

}  // namespace fundara
