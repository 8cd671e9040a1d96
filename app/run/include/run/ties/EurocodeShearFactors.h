#pragma once
// The EN 1992-1-1:2004 factors of the shear design of the ties, as the design
// parameters dialog keeps them for Eurocode designs. A run for which none
// were stored takes the recommended values of the code.

namespace fundara {

struct EurocodeShearFactors {
    float rConcMaterialSafetyFactor = 0;     // γc, persistent and transient situations (2.4.2.4)
    float rSteelMaterialSafetyFactor = 0;    // γs of the links, fywd = fyk / γs (2.4.2.4)
    float rLongTermCompStrengthFactor = 0;   // αcc (3.1.6(1))
    float rShearResistanceCrdc = 0;          // CRd,c (6.2.2(1)); 0 or less: 0.18/γc
    float rMinShearResistanceVmin = 0;       // c of vmin = c·k^1.5·√fck (6.2.2(1))
    float rConcShearStrengthReductionV = 0;  // c of ν = c·(1 − fck/250) (6.2.2(6))
    float rMaxDesignShearStressVrdmax = 0;   // factor on ν·fcd of VRd,max (6.2.3(3))
    float rMaxTieSpacing = 0;                // mm; 0 or less: the code's limit, min(D, 400 mm) (9.5.3(3))
};

// The recommended values, as the program's settings hold them by default:
// γc 1.5, γs 1.15, αcc 1.0, CRd,c 0.12, vmin 0.035, ν 0.6, VRd,max factor 0.5; the tie
// spacing is left to the code's limit.
EurocodeShearFactors RecommendedEurocodeShearFactors();

}  // namespace fundara
