#include "circol/CodeParameters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace fundara {
namespace {

// The parts of a code edition that do not depend on the material strengths.
struct EditionConstants {
    CodeFamily family;
    PhiRule phiRule;
    double rUltimateConcStrain;
    double rMaxAxialFactor;
    double rPhiCompression;
    double rSteelFactor;
    double rPhiTension;
};

struct EditionRow {
    std::string_view code;
    EditionConstants constants;
};

//                    family               phi rule                    ecu     P0max  phi_c  steel  phi_t
constexpr EditionConstants kAci99{CodeFamily::Aci, PhiRule::AxialLoad, 0.003, 0.8, 0.70, 0.0, 0.9};
constexpr EditionConstants kAci02{CodeFamily::Aci, PhiRule::NetTensileStrain, 0.003, 0.8, 0.65, 0.0, 0.9};
constexpr EditionConstants kIbc{CodeFamily::Aci, PhiRule::AxialLoad, 0.003, 0.8, 0.65, 0.0, 0.9};
constexpr EditionConstants kCsa{CodeFamily::Csa, PhiRule::MaterialFactors, 0.0035, 0.8, 1.0, 0.0, 1.0};
constexpr EditionConstants kEuro{CodeFamily::Euro, PhiRule::MaterialFactors, 0.0035, 1.0, 1.0, 0.0, 1.0};
constexpr EditionConstants kIndian{CodeFamily::Indian, PhiRule::MaterialFactors, 0.0035, 1.0, 1.0, 0.67, 1.0};
constexpr EditionConstants kBritish{CodeFamily::British, PhiRule::MaterialFactors, 0.0035, 1.0, 1.0, 0.75, 1.0};

constexpr std::array<EditionRow, 10> kEditions{{
    {"ACI 318 - 1995", kAci99},
    {"ACI 318 - 1999", kAci99},
    {"ACI 318 - 2002", kAci02},
    {"ACI 318 - 2005", kAci02},
    {"IBC - 2000", kIbc},
    {"CSA A23.3 - 94", kCsa},
    {"EURO 2 - 2004", kEuro},
    {"IS 456 - 2000", kIndian},
    {"BSI 8110 - 1985", kBritish},
    {"CP 65 - 1999", kBritish},
}};

// CSA A23.3-94 10.1.7 with phi_c = 0.60 and phi_s = 0.85 (8.4.2, 8.4.3).
constexpr double kCsaPhiConcrete = 0.60;
constexpr double kCsaPhiSteel = 0.85;

void SetCsaStrength(CodeParameters& p, const MaterialStrengths& m)
{
    const double fcMPa = m.rConcCompStrength / 1000.0;
    const double alpha1 = std::max(0.85 - 0.0015 * fcMPa, 0.67);
    p.rStressBlockDepthFactor = std::max(0.97 - 0.0025 * fcMPa, 0.67);
    p.rBlockStress = alpha1 * kCsaPhiConcrete * m.rConcCompStrength;
    p.rDesignYieldStress = kCsaPhiSteel * m.rYieldStrSteel;
}

// EN 1992-1-1 3.1.7(3): eta fcd is reduced by 10 % where the width of the
// compression zone decreases towards the extreme compression fibre, as it does
// in every circular section.
constexpr double kNarrowingZoneFactor = 0.9;

// EN 1992-1-1 3.1.6 (fcd), 3.1.7(3) (lambda, eta) and Table 3.1 (epsilon_cu3).
void SetEuroStrength(CodeParameters& p, const MaterialStrengths& m)
{
    const double fck = m.rConcCompStrength / 1000.0;
    const bool highStrength = fck > 50.0 && fck <= 90.0;
    const double lambda = highStrength ? 0.8 - (fck - 50.0) / 400.0 : 0.8;
    const double eta = highStrength ? 1.0 - (fck - 50.0) / 200.0 : 1.0;
    const double fcd = m.rLongTermCompStrengthEffectFactor * m.rConcCompStrength / m.rConcMaterialSafetyFactor;
    p.rStressBlockDepthFactor = lambda;
    p.rBlockStress = kNarrowingZoneFactor * eta * fcd;
    p.rDesignYieldStress = m.rYieldStrSteel / m.rReinfSteelMaterialSafetyFactor;
    if (highStrength) {
        p.rUltimateConcStrain = (2.6 + 35.0 * std::pow((90.0 - fck) / 100.0, 4)) / 1000.0;
    }
}

// BS 8110-1:1985 3.4.4.4 and Figure 2.1 / 2.2: 0.67 fcu / 1.5 over 0.9 x, bars at fy / 1.15.
void SetBritishStrength(CodeParameters& p, const MaterialStrengths& m)
{
    p.rStressBlockDepthFactor = 0.9;
    p.rBlockStress = 0.67 * m.rConcCompStrength / 1.5;
    p.rDesignYieldStress = m.rYieldStrSteel / 1.15;
}

// Mild steel bars, Fe 250 and below (IS 432), follow Fig. 23A; stronger bars
// are cold-worked deformed bars (IS 1786) and follow Fig. 23B, whatever their
// grade between or beyond Fe 415 and Fe 500: the curve is one shape scaled
// to 0.87 fy.
constexpr double kIndianMildSteelYield = 250000;  // kPa

// IS 456:2000 38.1: 0.36 fck xu acting at 0.42 xu, as a uniform block of depth
// 0.84 xu; bars to 0.87 fy by Fig. 23A or 23B.
void SetIndianStrength(CodeParameters& p, const MaterialStrengths& m)
{
    p.rStressBlockDepthFactor = 0.84;
    p.rBlockStress = 0.36 / 0.84 * m.rConcCompStrength;
    p.rDesignYieldStress = 0.87 * m.rYieldStrSteel;
    p.barCurve = m.rYieldStrSteel > kIndianMildSteelYield ? BarStressCurve::ColdWorked
                                                          : BarStressCurve::ElasticPlastic;
}

void SetAciStrength(CodeParameters& p, const MaterialStrengths& m)
{
    p.rStressBlockDepthFactor = AciStressBlockDepthFactor(m.rConcCompStrength);
    p.rBlockStress = 0.85 * m.rConcCompStrength;
    p.rDesignYieldStress = m.rYieldStrSteel;
}

}  // namespace

double AciStressBlockDepthFactor(double fc)
{
    // The 4000 psi threshold is the single-precision value of 27579.03 kPa, as
    // the strength itself is held in single precision.
    constexpr double kFourKsi = 27579.03f;
    if (fc <= kFourKsi) {
        return 0.85;
    }
    return std::max(0.85 - (fc - 27579.03) / 6894.757 * 0.05, 0.65);
}

std::optional<CodeParameters> CodeParametersFor(std::string_view code, const MaterialStrengths& materials)
{
    const auto row = std::find_if(kEditions.begin(), kEditions.end(),
                                  [code](const EditionRow& r) { return r.code == code; });
    if (row == kEditions.end()) {
        return std::nullopt;
    }
    const EditionConstants& c = row->constants;
    CodeParameters p;
    p.family = c.family;
    p.phiRule = c.phiRule;
    p.rUltimateConcStrain = c.rUltimateConcStrain;
    p.rMaxAxialFactor = c.rMaxAxialFactor;
    p.rPhiCompression = c.rPhiCompression;
    p.rSteelFactor = c.rSteelFactor;
    p.rPhiTension = c.rPhiTension;
    switch (c.family) {
    case CodeFamily::Aci: SetAciStrength(p, materials); break;
    case CodeFamily::Csa: SetCsaStrength(p, materials); break;
    case CodeFamily::Euro: SetEuroStrength(p, materials); break;
    case CodeFamily::British: SetBritishStrength(p, materials); break;
    case CodeFamily::Indian: SetIndianStrength(p, materials); break;
    }
    return p;
}

}  // namespace fundara
