#pragma once
// Tie (transverse) reinforcement of piers in shear for seven design-code
// families. The caller converts into the family's units (see TieBarRecords.h);
// the class converts nothing. A step that cannot be evaluated (a missing array
// element, a division by zero, a root of a negative number) leaves its value
// as it was, so results hold no NaN or infinity. Inputs no design can be made
// from are refused with TiebarAreaRefused and change nothing.
//
// ACI 318 and IBC take the pier as a circular shaft of diameter h (its depth
// along the shear): bw = h, d = 0.8 h (ACI 318 11.3.3), Ag = pi h^2 / 4.

#include "core/BoundedArray.h"
#include "tiebar/TieBarRecords.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace fundara {

// Codes of TiebarAreaRefused.
inline constexpr int16_t kUnknownCodeEdition = 7012;  // ACI 318 or IBC with an edition text none of the five

class TiebarAreaRefused : public std::runtime_error {
public:
    TiebarAreaRefused(int16_t code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int16_t Code() const { return code_; }

private:
    int16_t code_;
};

// Design-code families as `Codeindex` numbers them.
enum class DesignCode : int16_t {
    American = 0,   // ACI 318
    British = 1,    // BS 8110
    Canadian = 2,   // CSA A23.3
    IBC = 3,
    Euro = 4,       // Eurocode 2
    Indian = 5,     // IS 456
    Singapore = 6,  // CP 65
};

class KorvanTiebarArea {
public:
    // Per pier and load case: concrete shear, tie shear, spacing, minimum and
    // required tie area. `vFcPrime` is f'c, fcu or fck as the family names it;
    // BS 8110 and CP 65 cap it at 40 N/mm2 and write the cap back. The family
    // is the one in `Codeindex`; `iCodeIndex` is accepted for callers that pass
    // both and is not consulted. `iDirection` 0 takes shear along X with the
    // moment about Z, any other value shear along Z with the moment about X.
    // Every family designs the pier as a round shaft of the dimension along the
    // shear (bw = D, d = 0.8 D, Ag = pi D^2 / 4); `vConCover` is not consulted.
    // Throws TiebarAreaRefused (kUnknownCodeEdition) for ACI 318 and IBC when
    // CodeVersion names none of "ACI 318 - 1995", "- 1999", "- 2002", "- 2005"
    // and "IBC - 2000"; the object and vFcPrime are then left as they were.
    BoundedArray<udtTieBarArea> CalcTiebarArea(const udtLoadInfo& tLoadInfo, double& vFcPrime, double vFy,
                                               double vConCover, int16_t iDirection, int16_t iCodeIndex);

    // The governing tie area of pier `iNumPier` over load cases 1..iNumLoadCases:
    // per case the larger of minimum and required area, the first case that
    // reaches the largest value wins. Starts from -1E8 with case 1. An area
    // beyond single precision throws RuntimeError(Overflow).
    float CalcMaxArea(const BoundedArray<udtTieBarArea>& tTieBar, int16_t iNumPier, int16_t iNumLoadCases,
                      int16_t& iControlLoadCase) const;

    // Keeps a copy of the pier moments for the next CalcTiebarArea.
    void GetPierMoments(const udtGroupMoments& PierMom);

    float GammaM() const { return gammaM_; }
    void SetGammaM(float value) { gammaM_ = value; }

    // Longitudinal tension steel area per pier (BS 8110, CP 65, Eurocode 2, IS 456).
    const BoundedArray<float>& TensionSteelArea() const { return tensionSteelArea_; }
    void SetTensionSteelArea(const BoundedArray<float>& value) { tensionSteelArea_ = value; }

    // 0..m; -1 for a pier whose shear exceeded the section's upper limit in at
    // least one load case of the last CalcTiebarArea. Element 0 is always 0.
    const BoundedArray<int16_t>& bIncreasePierSize() const { return increasePierSize_; }
    void SetbIncreasePierSize(const BoundedArray<int16_t>& value) { increasePierSize_ = value; }

    float phiS() const { return phiS_; }
    void SetphiS(float value) { phiS_ = value; }

    const std::string& CodeVersion() const { return codeVersion_; }
    void SetCodeVersion(const std::string& value) { codeVersion_ = value; }

    int16_t Codeindex() const { return codeIndex_; }
    void SetCodeindex(int16_t value) { codeIndex_ = value; }

    // Eurocode 2 factors. Assignments outside a factor's meaningful range take
    // the recommended value of EN 1992-1-1.
    float MaxDesignShearStressFactorVrdmax() const { return vrdMaxFactor_; }
    void SetMaxDesignShearStressFactorVrdmax(float value) { vrdMaxFactor_ = value <= 0 ? 0.5f : value; }
    float ConcShearStrengthReductionFactorv() const { return nuCoefficient_; }
    void SetConcShearStrengthReductionFactorv(float value) { nuCoefficient_ = value <= 0 ? 0.6f : value; }
    float ConcMaterialSafetyFactorPersistent() const { return gammaC_; }
    void SetConcMaterialSafetyFactorPersistent(float value) { gammaC_ = value == 0 ? 1.5f : value; }
    // gammaS of the links' design yield fywd = fyk / gammaS (2.4.2.4).
    float ReinfSteelMaterialSafetyFactorPersistent() const { return gammaS_; }
    void SetReinfSteelMaterialSafetyFactorPersistent(float value) { gammaS_ = value <= 0 ? 1.15f : value; }
    float LongTermCompStrengthEffectFactorAlphaCc() const { return alphaCc_; }
    void SetLongTermCompStrengthEffectFactorAlphaCc(float value) { alphaCc_ = value == 0 ? 1.0f : value; }
    // Tie spacing chosen by the user (mm); 0 or less lets the code derive it.
    float MaxPierTransReinftSpacing() const { return userSpacing_; }
    void SetMaxPierTransReinftSpacing(float value) { userSpacing_ = value; }
    // CRd,c; 0 or less means 0.18/gammaC.
    float ShearResistanceCrdc() const { return cRdc_; }
    void SetShearResistanceCrdc(float value) { cRdc_ = value; }
    float MinShearResistanceVmin() const { return vMinCoefficient_; }
    void SetMinShearResistanceVmin(float value) { vMinCoefficient_ = value <= 0 ? 0.035f : value; }

private:
    void ResetResults(int16_t numPiers, int16_t numLoadCases);

    float gammaM_ = 0;
    BoundedArray<float> tensionSteelArea_;
    BoundedArray<int16_t> increasePierSize_;
    float phiS_ = 0;
    std::string codeVersion_;
    int16_t codeIndex_ = 0;
    float vrdMaxFactor_ = 0;
    float nuCoefficient_ = 0;
    float gammaC_ = 0;
    float gammaS_ = 1.15f;
    float alphaCc_ = 0;
    float userSpacing_ = 0;
    float cRdc_ = 0;
    float vMinCoefficient_ = 0;

    udtGroupMoments pierMoments_;
    BoundedArray<udtTieBarArea> results_;
};

}  // namespace fundara
