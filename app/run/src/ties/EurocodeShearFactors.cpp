#include "run/ties/EurocodeShearFactors.h"

#include "core/Numbers.h"
#include "settings/SettingsKeys.h"

namespace fundara {
namespace {

float DefaultOf(const settings::Setting& setting) { return static_cast<float>(LeadingNumber(setting.defaultText)); }

}  // namespace

EurocodeShearFactors RecommendedEurocodeShearFactors()
{
    EurocodeShearFactors factors;
    factors.rConcMaterialSafetyFactor = DefaultOf(settings::ConcSFPersistent);
    factors.rSteelMaterialSafetyFactor = DefaultOf(settings::SteelSFPersistent);
    factors.rLongTermCompStrengthFactor = DefaultOf(settings::LongTermCompEffectFactor);
    factors.rShearResistanceCrdc = DefaultOf(settings::ShearResistanceCrdc);
    factors.rMinShearResistanceVmin = DefaultOf(settings::MinShearResistanceVmin);
    factors.rConcShearStrengthReductionV = DefaultOf(settings::ConcShearRedFactorv);
    factors.rMaxDesignShearStressVrdmax = DefaultOf(settings::MaxDesignShearStressVrdmax);
    // The 400 mm of the settings is one of the three limits of 9.5.3(3); left
    // at 0, the component takes the least of them it knows, min(D, 400 mm).
    factors.rMaxTieSpacing = 0;
    return factors;
}

}  // namespace fundara
