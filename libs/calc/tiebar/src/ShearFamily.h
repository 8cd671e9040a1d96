#pragma once
// The shear rules of one design-code family: the concrete shear of a load
// case and the tie design that follows from it. The per-pier and per-case
// flow around them is the same for every family.

#include <cstdint>
#include <optional>
#include <string_view>

namespace fundara::tiebar {

// The metric families work in mm and kN and give tie areas per metre of pier.
inline constexpr double kMmPerMetre = 1000;
inline constexpr double kNewtonsPerKilonewton = 1000;

// The pier section in the direction of the shear: a circular shaft of
// diameter D = h, taken as a web bw = D with the effective depth d = 0.8 D
// (ACI 318 11.3.3, the form every family's shear rules are applied with) and
// the circle's gross area.
struct PierSection {
    double h = 0;          // diameter, the depth along the shear
    double b = 0;          // web width bw = D
    double d = 0;          // effective depth 0.8 D
    double grossArea = 0;  // Ag = pi D^2 / 4
    double webArea = 0;    // bw d
    std::optional<double> tensionSteel;  // As, when the caller gave one for the pier
};

// One load case: N signed (compression positive), V and M as magnitudes.
struct CaseForces {
    double axial = 0;
    double shear = 0;
    double moment = 0;
};

// Eurocode 2 factors as the object holds them.
struct EurocodeFactors {
    double gammaC = 0;
    double gammaS = 0;
    double alphaCc = 0;
    double nuCoefficient = 0;
    double vrdMaxFactor = 0;
    double cRdc = 0;
    double vMinCoefficient = 0;
    double userSpacing = 0;
};

struct ShearSettings {
    double concreteStrength = 0;  // f'c, fcu or fck as the family names it
    double steelYield = 0;        // fy of the ties
    double phi = 0;               // strength reduction of the shear
    double phiS = 0;              // strength reduction of the tie steel
    double gammaM = 0;            // partial factor of the concrete shear stress
    std::string_view codeVersion;
    EurocodeFactors euro;
};

// The ties of one load case; a value that no step sets stays 0.
struct TieDesign {
    double shearToTies = 0;
    double spacing = 0;
    double minimumArea = 0;    // per unit length of pier
    double requiredArea = 0;   // per unit length of pier
    bool sectionTooSmall = false;
};

class ShearFamily {
public:
    constexpr ShearFamily() = default;
    virtual ~ShearFamily() = default;

    // The circular pier of diameter h; the cover plays no part, as d is fixed
    // at 0.8 D.
    static PierSection Section(double h);

    // The family's strength reduction of the shear for an edition text;
    // nullopt for an edition the family cannot design to. Families whose
    // shear rules hold their own material factors use none.
    virtual std::optional<double> StrengthReduction(std::string_view /*codeVersion*/) const { return 1.0; }
    // Upper limit of the concrete strength the family's shear formulas accept.
    virtual std::optional<double> StrengthCap() const { return std::nullopt; }

    // Concrete shear of a case, N signed. In axial tension each family takes
    // its code's own rule, and 0 where the code gives the concrete no shear
    // strength in tension.
    virtual double ConcreteShear(const ShearSettings& settings, const PierSection& section,
                                 const CaseForces& forces) const = 0;
    // Ties of a case with shear.
    virtual TieDesign DesignTies(const ShearSettings& settings, const PierSection& section,
                                 const CaseForces& forces, double concreteShear) const = 0;
};

// 100 As / bd of a section whose tension steel is given; 0 when bd admits no
// finite ratio. Each family applies its own cap.
double SteelRatioPercent(const PierSection& section);

// nullptr for a number outside the seven families.
const ShearFamily* ShearFamilyFor(int16_t codeIndex);

const ShearFamily& AciFamily();        // ACI 318 and IBC
const ShearFamily& Bs8110Family();
const ShearFamily& Cp65Family();
const ShearFamily& CsaFamily();
const ShearFamily& EurocodeFamily();
const ShearFamily& Is456Family();

}  // namespace fundara::tiebar
