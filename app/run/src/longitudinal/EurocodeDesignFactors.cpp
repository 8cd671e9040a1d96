// The Eurocode 2 special factors and their defaults. The defaults are the
// built-in values of the design-parameters dialog's settings, read from the
// one table that spells them, so the run and the dialog cannot disagree.

#include "run/longitudinal/EurocodeDesignFactors.h"

#include "core/Numbers.h"
#include "settings/ProgramMessage.h"
#include "settings/SettingsKeys.h"

namespace fundara {

namespace {

float DefaultOf(const settings::Setting& setting)
{
    return static_cast<float>(LeadingNumber(setting.defaultText));
}

std::string DefaultsNotice(const clsSpecialFactors& factors)
{
    return "No Eurocode 2 special factors have been stored in the Design Parameters dialog.\n"
           "The concrete design uses the default values: concrete partial safety factor " +
           SingleToText(factors.ConcMaterialSafetyFactorPersistent()) +
           ", reinforcing steel partial safety factor " +
           SingleToText(factors.ReinfSteelMaterialSafetyFactorPersistent()) +
           ", long term compressive strength factor " +
           SingleToText(factors.LongTermCompStrengthEffectFactor()) + ".";
}

}  // namespace

clsSpecialFactors DefaultSpecialFactors()
{
    namespace keys = settings;
    clsSpecialFactors factors;
    factors.SetConcreteDesignCode(kEurocodeEdition);
    factors.SetConcMaterialSafetyFactorPersistent(DefaultOf(keys::ConcSFPersistent));
    factors.SetReinfSteelMaterialSafetyFactorPersistent(DefaultOf(keys::SteelSFPersistent));
    factors.SetLongTermCompStrengthEffectFactor(DefaultOf(keys::LongTermCompEffectFactor));
    factors.SetLongTermTensionStrengthEffectFactor(DefaultOf(keys::LongTermTensEffectFactor));
    factors.SetGeometricImperfectionFactor(DefaultOf(keys::GeometricImperfectionSF));
    factors.SetMaxPierLongTensionReinftFactorInAsmax(DefaultOf(keys::MaxPierReinft));
    factors.SetMaxPierTransReinftSpacing(DefaultOf(keys::MaxTransReinftSpacing));
    factors.SetShearResistanceCrdc(DefaultOf(keys::ShearResistanceCrdc));
    factors.SetMinShearResistanceVmin(DefaultOf(keys::MinShearResistanceVmin));
    factors.SetConcShearStrengthReductionFactorv(DefaultOf(keys::ConcShearRedFactorv));
    factors.SetMaxDesignShearStressFactorVrdmax(DefaultOf(keys::MaxDesignShearStressVrdmax));
    return factors;
}

const clsSpecialFactors& SpecialFactorsForDesign(SpecialFactorsInstance& objSpecialFactors,
                                                 MessageService& messages)
{
    if (!objSpecialFactors) {
        objSpecialFactors = DefaultSpecialFactors();
        ShowProgramMessage(messages, DefaultsNotice(*objSpecialFactors));
    }
    return *objSpecialFactors;
}

}  // namespace fundara
