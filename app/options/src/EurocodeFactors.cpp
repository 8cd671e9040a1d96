#include "options/EurocodeFactors.h"

#include "settings/SettingsStore.h"

#include "core/Numbers.h"

#include <optional>

namespace fundara::options {

namespace {

namespace keys = settings;

constexpr std::string_view kPersistent = "(Persistent and Transient)";

const std::array<EurocodeFactorEntry, kEurocodeFactorCount> kEntries{{
    {"Concrete Partial Safety Factor Yc:", kPersistent, {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5"},
     keys::ConcSFPersistent, &EurocodeFactorRecord::ConcMaterialSafetyFactorPersistent},
    {"Reinf Steel Partial Safety Factor Ys:", kPersistent, {"1.00", "1.10", "1.15", "1.20", "1.25", "1.30"},
     keys::SteelSFPersistent, &EurocodeFactorRecord::ReinfSteelMaterialSafetyFactorPersistent},
    {"Long Term Comp Strength Effect Acc", "", {"0.8", "0.9", "1.0"},
     keys::LongTermCompEffectFactor, &EurocodeFactorRecord::LongTermCompStrengthEffectFactor},
    {"Long Term Tension Strength Effect Act", "", {"0.8", "0.9", "1.0"},
     keys::LongTermTensEffectFactor, &EurocodeFactorRecord::LongTermTensionStrengthEffectFactor},
    {"Geometric Imperfection Factor Theta0", "", {"0.001", "0.002", "0.003", "0.004", "0.005"},
     keys::GeometricImperfectionSF, &EurocodeFactorRecord::GeometricImperfectionFactor},
    {"Max Longitudinal Reinft factor with As,max in pier", "", {"0.02", "0.04", "0.06", "0.08"},
     keys::MaxPierReinft, &EurocodeFactorRecord::MaxPierLongTensionReinftFactorInAsmax},
    {"Max Pier Transverse Reinft Spacing Scl,tmax", "", {"200", "300", "400", "500"},
     keys::MaxTransReinftSpacing, &EurocodeFactorRecord::MaxPierTransReinftSpacing},
    {"Shear Resistance Factor Crd,c", "", {"0.10", "0.12", "0.14", "0.16", "0.18", "0.20"},
     keys::ShearResistanceCrdc, &EurocodeFactorRecord::ShearResistanceCrdc},
    {"Min Shear Resistance Vmin", "", {"0.020", "0.025", "0.030", "0.035"},
     keys::MinShearResistanceVmin, &EurocodeFactorRecord::MinShearResistanceVmin},
    {"Conc Shear Strength Reduction Factor v", "", {"0.2", "0.4", "0.6", "0.8", "1.0"},
     keys::ConcShearRedFactorv, &EurocodeFactorRecord::ConcShearStrengthReductionFactorv},
    {"Max Design Shear Stress Vrd,max", "", {"0.25", "0.50", "0.75", "1.00"},
     keys::MaxDesignShearStressVrdmax, &EurocodeFactorRecord::MaxDesignShearStressFactorVrdmax},
}};

float PositiveOr(double value, float fallback)
{
    const std::optional<float> single = ToSingle(value);
    return single && *single > 0 ? *single : fallback;
}

EurocodeFactorRecord CodeFactors()
{
    EurocodeFactorRecord code;
    code.ConcreteDesignCode = std::string(kEurocodeDesignCode);
    for (const EurocodeFactorEntry& entry : kEntries)
        code.*entry.field = static_cast<float>(LeadingNumber(entry.setting.defaultText));
    return code;
}

}  // namespace

const std::array<EurocodeFactorEntry, kEurocodeFactorCount>& EurocodeFactorEntries()
{
    return kEntries;
}

EurocodeFactorTexts EurocodeFactorCodeTexts()
{
    EurocodeFactorTexts texts;
    for (size_t i = 0; i < kEntries.size(); ++i)
        texts[i] = std::string(kEntries[i].setting.defaultText);
    return texts;
}

EurocodeFactorRecord UserEurocodeFactors(const SettingsStore& store)
{
    const EurocodeFactorRecord code = CodeFactors();
    EurocodeFactorRecord user = code;
    for (const EurocodeFactorEntry& entry : kEntries) {
        const std::optional<double> stored = ReadWholeNumber(store.GetSetting(entry.setting));
        user.*entry.field = stored ? PositiveOr(*stored, code.*entry.field) : code.*entry.field;
    }
    return user;
}

EurocodeFactorTexts TextsOf(const EurocodeFactorRecord& factors, const EurocodeFactorRecord& fallback)
{
    EurocodeFactorTexts texts;
    for (size_t i = 0; i < kEntries.size(); ++i) {
        const float value = factors.*kEntries[i].field;
        texts[i] = SingleToText(value > 0 ? value : fallback.*kEntries[i].field);
    }
    return texts;
}

EurocodeFactorRecord FactorsFromTexts(const EurocodeFactorTexts& texts, const EurocodeFactorRecord& fallback)
{
    EurocodeFactorRecord factors;
    factors.ConcreteDesignCode = std::string(kEurocodeDesignCode);
    for (size_t i = 0; i < kEntries.size(); ++i)
        factors.*kEntries[i].field = PositiveOr(LeadingNumber(texts[i]), fallback.*kEntries[i].field);
    return factors;
}

void SaveUserEurocodeFactors(SettingsStore& store, const EurocodeFactorTexts& texts)
{
    for (size_t i = 0; i < kEntries.size(); ++i)
        store.SaveSetting(kEntries[i].setting, texts[i]);
}

void StoreSpecialFactors(const EurocodeFactorRecord& factors, SpecialFactorsInstance& objSpecialFactors)
{
    clsSpecialFactors& run = objSpecialFactors ? *objSpecialFactors : objSpecialFactors.emplace();
    run.SetConcreteDesignCode(factors.ConcreteDesignCode);
    run.SetConcMaterialSafetyFactorPersistent(factors.ConcMaterialSafetyFactorPersistent);
    run.SetReinfSteelMaterialSafetyFactorPersistent(factors.ReinfSteelMaterialSafetyFactorPersistent);
    run.SetLongTermCompStrengthEffectFactor(factors.LongTermCompStrengthEffectFactor);
    run.SetLongTermTensionStrengthEffectFactor(factors.LongTermTensionStrengthEffectFactor);
    run.SetGeometricImperfectionFactor(factors.GeometricImperfectionFactor);
    run.SetMaxPierLongTensionReinftFactorInAsmax(factors.MaxPierLongTensionReinftFactorInAsmax);
    run.SetMaxPierTransReinftSpacing(factors.MaxPierTransReinftSpacing);
    run.SetShearResistanceCrdc(factors.ShearResistanceCrdc);
    run.SetMinShearResistanceVmin(factors.MinShearResistanceVmin);
    run.SetConcShearStrengthReductionFactorv(factors.ConcShearStrengthReductionFactorv);
    run.SetMaxDesignShearStressFactorVrdmax(factors.MaxDesignShearStressFactorVrdmax);
}

EurocodeFactorRecord ShownEurocodeFactors(const SpecialFactorsInstance& objSpecialFactors,
                                          const SettingsStore& store)
{
    const EurocodeFactorRecord user = UserEurocodeFactors(store);
    if (!objSpecialFactors)
        return user;
    const clsSpecialFactors& run = *objSpecialFactors;
    EurocodeFactorRecord factors;
    factors.ConcreteDesignCode = std::string(kEurocodeDesignCode);
    factors.ConcMaterialSafetyFactorPersistent = run.ConcMaterialSafetyFactorPersistent();
    factors.ReinfSteelMaterialSafetyFactorPersistent = run.ReinfSteelMaterialSafetyFactorPersistent();
    factors.LongTermCompStrengthEffectFactor = run.LongTermCompStrengthEffectFactor();
    factors.LongTermTensionStrengthEffectFactor = run.LongTermTensionStrengthEffectFactor();
    factors.GeometricImperfectionFactor = run.GeometricImperfectionFactor();
    factors.MaxPierLongTensionReinftFactorInAsmax = run.MaxPierLongTensionReinftFactorInAsmax();
    factors.MaxPierTransReinftSpacing = run.MaxPierTransReinftSpacing();
    factors.ShearResistanceCrdc = run.ShearResistanceCrdc();
    factors.MinShearResistanceVmin = run.MinShearResistanceVmin();
    factors.ConcShearStrengthReductionFactorv = run.ConcShearStrengthReductionFactorv();
    factors.MaxDesignShearStressFactorVrdmax = run.MaxDesignShearStressFactorVrdmax();
    for (const EurocodeFactorEntry& entry : kEntries)
        factors.*entry.field = PositiveOr(factors.*entry.field, user.*entry.field);
    return factors;
}

}  // namespace fundara::options
