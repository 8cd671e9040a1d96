#pragma once
// Design-code parameters of the section strength: the rectangular stress block,
// the design stress of the bars, the axial limit factors and the strength
// reduction rule of each supported code edition. Strengths are in kPa.

#include <optional>
#include <string_view>

namespace fundara {

enum class CodeFamily { Aci, Csa, Euro, British, Indian };

// How the strength reduction on the tension-controlled side is found.
enum class PhiRule {
    AxialLoad,          // ACI 318-99 9.3.2.2: raised from phi_c towards 0.9 as the axial load falls
    NetTensileStrain,   // ACI 318-02/-05 9.3.2.2: from the net tensile strain of the extreme bar
    MaterialFactors,    // the material factors are in the section strength; 1.0
};

// The design stress-strain curve of the bars.
enum class BarStressCurve {
    ElasticPlastic,  // linear up to the design yield stress, flat beyond
    ColdWorked,      // IS 456:2000 Fig. 23B: leaves the line at 0.8 fyd, fyd at 0.002 inelastic strain
};

struct MaterialStrengths {
    double rConcCompStrength = 0;  // f'c, fck or fcu
    double rYieldStrSteel = 0;     // fy
    // Eurocode 2 only.
    double rConcMaterialSafetyFactor = 1.5;           // gamma_c
    double rReinfSteelMaterialSafetyFactor = 1.15;    // gamma_s
    double rLongTermCompStrengthEffectFactor = 1.0;  // alpha_cc
    bool operator==(const MaterialStrengths&) const = default;
};

struct CodeParameters {
    CodeFamily family = CodeFamily::Aci;
    PhiRule phiRule = PhiRule::MaterialFactors;
    double rStressBlockDepthFactor = 0;  // block depth / neutral-axis depth (beta1, lambda, 0.9, 0.84)
    double rBlockStress = 0;             // design stress over the block
    double rDesignYieldStress = 0;       // design yield stress of the bars in the section
    BarStressCurve barCurve = BarStressCurve::ElasticPlastic;
    double rUltimateConcStrain = 0;      // epsilon_cu
    double rMaxAxialFactor = 0;
    double rPhiCompression = 0;          // phi on the compression-controlled side
    double rSteelFactor = 0;             // steel factor of the axial limit (BS 8110, IS 456)
    double rPhiTension = 0;              // phi for axial tension
    bool operator==(const CodeParameters&) const = default;
};

// nullopt for a code text that names no supported edition.
std::optional<CodeParameters> CodeParametersFor(std::string_view code, const MaterialStrengths& materials);

// ACI 318 10.2.7.3: 0.85 up to 4000 psi, 0.05 less per 1000 psi above, at least 0.65.
double AciStressBlockDepthFactor(double fc);

}  // namespace fundara
