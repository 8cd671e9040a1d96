#pragma once
// The eleven code-specific factors of a Eurocode 2 design (EN 1992-1-1:2004)
// that the engineer enters in the design parameters dialog: the partial
// factors γc and γs of 2.4.2.4 for persistent and transient situations, the
// long-term coefficients αcc and αct of 3.1.6, the imperfection θ0 of
// 5.2(5), the maximum longitudinal steel As,max/Ac of 9.5.2(3), the maximum
// transverse spacing scl,tmax (mm) of 9.5.3(3), CRd,c and vmin of 6.2.2(1),
// the strength reduction ν of 6.2.2(6) and the factor on the maximum design
// shear stress. All are pure numbers except the spacing (mm).
//
// The factors are kept for the whole program, not in the project file: the
// last Eurocode design applied puts them into the run's one set of special
// factors (SpecialFactorsInstance), and the user's defaults ("SpecialFactors"
// of the settings store) stand in for any factor that was never applied.

#include "run/longitudinal/EurocodeDesignFactors.h"
#include "settings/SettingsKeys.h"

#include <array>
#include <string>
#include <string_view>

namespace fundara {
class SettingsStore;
}

namespace fundara::options {

enum class EurocodeFactor : int {
    ConcSFPersistent,
    SteelSFPersistent,
    AlphaCc,
    AlphaCt,
    GeometricImperfection,
    MaxPierReinft,
    MaxTransReinftSpacing,
    ShearResistanceCrdc,
    MinShearResistanceVmin,
    ConcShearRedFactorv,
    MaxDesignShearStressVrdmax,
    Count
};
inline constexpr int kEurocodeFactorCount = static_cast<int>(EurocodeFactor::Count);

using EurocodeFactorTexts = std::array<std::string, kEurocodeFactorCount>;

// The values the concrete design of a Eurocode run reads.
struct EurocodeFactorRecord {
    std::string ConcreteDesignCode;  // "EURO 2 - 2004"
    float ConcMaterialSafetyFactorPersistent = 0;
    float ReinfSteelMaterialSafetyFactorPersistent = 0;
    float LongTermCompStrengthEffectFactor = 0;
    float LongTermTensionStrengthEffectFactor = 0;
    float GeometricImperfectionFactor = 0;
    float MaxPierLongTensionReinftFactorInAsmax = 0;
    float MaxPierTransReinftSpacing = 0;  // mm
    float ShearResistanceCrdc = 0;
    float MinShearResistanceVmin = 0;
    float ConcShearStrengthReductionFactorv = 0;
    float MaxDesignShearStressFactorVrdmax = 0;
    bool operator==(const EurocodeFactorRecord&) const = default;
};

inline constexpr std::string_view kEurocodeDesignCode = "EURO 2 - 2004";

// One factor: its box's label and usual values, its settings key (whose
// default is the code's value) and its field of the record.
struct EurocodeFactorEntry {
    std::string_view label;
    std::string_view situation;  // "(Persistent and Transient)" or ""
    std::array<std::string_view, 6> items;  // unused items are empty
    const settings::Setting& setting;
    float EurocodeFactorRecord::*field;
};
const std::array<EurocodeFactorEntry, kEurocodeFactorCount>& EurocodeFactorEntries();

// The code's values as the boxes show them ("1.5", "1.15", ...).
EurocodeFactorTexts EurocodeFactorCodeTexts();

// The user's factors: each stored text that reads as a number above 0, else
// the code's value.
EurocodeFactorRecord UserEurocodeFactors(const SettingsStore& store);

// Texts of a record's factors, a factor of 0 replaced by `fallback`'s.
EurocodeFactorTexts TextsOf(const EurocodeFactorRecord& factors, const EurocodeFactorRecord& fallback);

// The boxes' texts as factors: the leading number of each text; a factor of 0
// (or a text that is no number) takes `fallback`'s value.
EurocodeFactorRecord FactorsFromTexts(const EurocodeFactorTexts& texts, const EurocodeFactorRecord& fallback);

// Writes the boxes' texts as the user's factors.
void SaveUserEurocodeFactors(SettingsStore& store, const EurocodeFactorTexts& texts);

// Every Apply of a Eurocode design: the eleven factors into the run's special
// factors, which the concrete design reads; the instance's other factors keep
// their values.
void StoreSpecialFactors(const EurocodeFactorRecord& factors, SpecialFactorsInstance& objSpecialFactors);

// The factors a Eurocode design shows: those of the run's special factors,
// every factor never applied (0, or no instance yet) the user's (or the
// code's) value, so a design reopened from its file shows, and designs with,
// the factors the user keeps.
EurocodeFactorRecord ShownEurocodeFactors(const SpecialFactorsInstance& objSpecialFactors,
                                          const SettingsStore& store);

}  // namespace fundara::options
