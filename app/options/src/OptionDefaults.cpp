#include "options/OptionDefaults.h"

#include "options/DesignCodes.h"
#include "options/EurocodeFactors.h"

#include "settings/StoredNumber.h"

#include "core/RuntimeError.h"

#include <initializer_list>
#include <string>

namespace fundara::options {

namespace {

namespace keys = settings;
using settings::Setting;
using settings::UnitSetting;

struct TextKey {
    const Setting& setting;
    Box box;
};

// Table 1 of the dialog's own keys that hold a box's text, in reading order.
const TextKey kTextKeys[] = {
    {keys::Piermaxbars, Box::Maxbars},
    {keys::MinPierReinf, Box::MinReinf},
    {keys::SoilType, Box::SoilType},
    {keys::SoilIntFricAngle, Box::IntFrictionAngle},
    {keys::AllSoilwindstress, Box::AllsoilpresWind},
    {keys::AllSoilEQstress, Box::AllsoilpresEQ},
    {keys::AllSoilTeststress, Box::AllsoilpresTest},
    {keys::FSLatStab, Box::FSLatStability},
    {keys::FSOverturning, Box::FSOverturning},
    {keys::FSCohesion, Box::FSCohesion},
    {keys::FSUplift, Box::FSUplift},
    {keys::SFEndBearing, Box::AxialSFEndBearing},
    {keys::SFSkinFriction, Box::AxialSFSkinFriction},
    {keys::SFPullOut, Box::AxialSFPullOut},
    {keys::TipAngleofFriction, Box::TipIntAngle},
    {keys::DecimalDisplay, Box::DecimalDisplay},
    {keys::AutoFileSave, Box::AutoFileSave},
    {keys::SkinResistanceReduction, Box::SkinReducePercent},
};

// The end-bearing factors, read and written only with "Use Bearing Capacity Factors".
const TextKey kBearingFactorKeys[] = {
    {keys::EffVertStressRatio, Box::EffStressRatio},
    {keys::ShaftPointWidthRatio, Box::PilePointWidth},
    {keys::TipEffAreaRatio, Box::EffAreaRatio},
    {keys::BearFactorNc, Box::BearCapFactorNc},
    {keys::BearFactorNq, Box::BearCapFactorNq},
    {keys::BearFactorNy, Box::BearCapFactorNy},
    {keys::ShapeFactorSc, Box::ShapeFactorSc},
    {keys::ShapeFactorSq, Box::ShapeFactorSq},
    {keys::ShapeFactorSy, Box::ShapeFactorSy},
    {keys::EtaFactorn, Box::nFactor},
};

struct UnitKey {
    const UnitSetting& setting;
    Box box;
    bool read;   // the modulus key is only read
    bool write;  // three soil keys are only written
};

const UnitKey kUnitKeys[] = {
    {keys::ConcCompStrength, Box::ConcStr, true, true},
    {keys::ConcUnitWt, Box::Concwt, true, true},
    {keys::ConcCover, Box::Rebcover, true, true},
    {keys::ConcElasMod, Box::ElasModulus, true, false},
    {keys::YieldStrength, Box::SteelStr, true, true},
    {keys::SteelUnitWt, Box::Steelwt, true, true},
    {keys::SteelElasModulus, Box::Steelelas, true, true},
    {keys::MinRebarSpacing, Box::Rebsp, true, true},
    {keys::SoilUnitWt, Box::Soilwt, true, true},
    {keys::NetAllBearing, Box::AllBearing, true, true},
    {keys::UndrainedShearStrength, Box::UndrainedShearStr, false, true},
    {keys::UnconfinedCompStr, Box::UnconfinedCompStr, false, true},
    {keys::Cohesion, Box::Cohesion, true, true},
    {keys::PassivePressure, Box::PassPress, false, true},
    {keys::ConstSubgradeModulus, Box::SubgradeModulus, true, true},
    {keys::LinearSubgradeModulusA, Box::LinearSoilModulusA, true, true},
    {keys::LinearSubgradeModulusB, Box::LinearSoilModulusB, true, true},
    {keys::LinearSubgradeModulusn, Box::LinearSoilModulusN, true, true},
    {keys::UltAxialCapacity, Box::UltEndBearingCapa, true, true},
    {keys::UltSkinResistance, Box::UltSkinResistance, true, true},
    {keys::UltPullOutCapacity, Box::PullOutSkinResistance, true, true},
    {keys::TipCohesion, Box::TipCohesion, true, true},
    {keys::TipSoilUnitWt, Box::TipUnitWt, true, true},
};

struct Word {
    std::string_view text;
    int index;
};

// A stored word that is none of the choices leaves the group as it is.
void ReadWord(const std::string& stored, int& choice, std::initializer_list<Word> words)
{
    for (const Word& word : words)
        if (stored == word.text)
            choice = word.index;
}

// "True" and "False" set a check; any other text leaves it.
void ReadSwitch(const std::string& stored, bool& check)
{
    if (stored == keys::kTrue)
        check = true;
    else if (stored == keys::kFalse)
        check = false;
}

std::string SwitchText(bool check)
{
    return std::string(check ? keys::kTrue : keys::kFalse);
}

// A stored button index; one outside the group is refused like a text that
// is no number.
int ReadButton(const SettingsStore& store, const Setting& setting, int buttons)
{
    const int16_t index = StoredToInt16(store.GetSetting(setting));
    if (index < 0 || index >= buttons)
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "Invalid procedure call or argument");
    return index;
}

void ReadCode(const std::string& code, const std::string& version, OptionEntries& entries)
{
    const int family = CodeFamilyIndex(code);
    entries[Choice::Code] = family < 0 ? kAmericanFamily : family;
    entries[Choice::AmerEdition] =
        family == kAmericanFamily ? AmericanEditionRow(version) : (family < 0 ? kAci1999Row : kNoChoice);
}

}  // namespace

int16_t LoadOptionDefaults(const SettingsStore& store, OptionEntries& entries)
{
    const auto text = [&](const Setting& setting) { return store.GetSetting(setting); };

    for (const TextKey& key : kTextKeys)
        entries[key.box] = text(key.setting);
    ReadWord(text(keys::SubgradeModulusType), entries[Choice::SubgradeReaction],
             {{keys::kSubgradeConstant, 0}, {keys::kSubgradeLinear, 1}});
    entries[Choice::PileType] = ReadButton(store, keys::ShaftType, 2);
    ReadWord(text(keys::UserSelectedAxialCapMethod), entries[Choice::AxialCapMethod],
             {{keys::kAxialDirect, 0}, {keys::kAxialSoilParameters, 1}});
    ReadSwitch(text(keys::ConsiderEndBearing), entries[Check::ConsiderEndBearing]);
    ReadWord(text(keys::UserSelectedEBMethod), entries[Choice::EndBearingMethod],
             {{keys::kEndBearingSoilProperties, 0}, {keys::kEndBearingBearCapFactors, 1}});
    // The factors are written only while they are used, and shown always, so
    // that choosing the factors later starts from the user's (or built-in) values.
    for (const TextKey& key : kBearingFactorKeys)
        entries[key.box] = text(key.setting);

    const int16_t units = static_cast<int16_t>(ReadButton(store, keys::InpUnits, 3));
    entries[Choice::InpUnits] = units;
    entries[Choice::OutUnits] = ReadButton(store, keys::OutUnits, 3);
    ReadSwitch(text(keys::ConsiderSteelCasing), entries[Check::SteelCasingUsed]);
    ReadCode(text(keys::Code), text(keys::CodeVersion), entries);

    for (const UnitKey& key : kUnitKeys)
        if (key.read)
            entries[key.box] = text(key.setting.For(units));
    if (units == 0)
        entries[Box::AllBearing] = text(keys::NetAllBearingInTheDialog);
    ReadSwitch(text(keys::ConsiderConcElasMod), entries[Check::UseConcModOfElas]);
    const EurocodeFactorRecord userFactors = UserEurocodeFactors(store);
    entries.factors = TextsOf(userFactors, userFactors);
    return units;
}

void StoreDesignCode(const OptionEntries& entries, DesignParameterRecord& params)
{
    const int family = entries[Choice::Code];
    if (family < 0 || family >= kCodeFamilyCount)
        return;
    params.sCodeType = std::string(CodeFamilies()[static_cast<size_t>(family)].caption);
    const std::string edition = StoredEditionFor(family, entries[Choice::AmerEdition]);
    if (!edition.empty())
        params.sCodeVersion = edition;
}

void SaveOptionDefaults(SettingsStore& store, const OptionEntries& entries, DesignParameterRecord& params)
{
    const auto save = [&](const Setting& setting, const std::string& text) { store.SaveSetting(setting, text); };
    const int endBearing = entries[Choice::EndBearingMethod];

    for (const TextKey& key : kTextKeys)
        save(key.setting, entries[key.box]);
    save(keys::SubgradeModulusType,
         std::string(entries[Choice::SubgradeReaction] == 0 ? keys::kSubgradeConstant : keys::kSubgradeLinear));
    save(keys::UserSelectedAxialCapMethod,
         std::string(entries[Choice::AxialCapMethod] == 1 ? keys::kAxialSoilParameters : keys::kAxialDirect));
    save(keys::ConsiderEndBearing, SwitchText(entries[Check::ConsiderEndBearing]));
    save(keys::UserSelectedEBMethod, std::string(endBearing == 1 ? keys::kEndBearingBearCapFactors
                                                                  : keys::kEndBearingSoilProperties));
    if (endBearing == 1)
        for (const TextKey& key : kBearingFactorKeys)
            save(key.setting, entries[key.box]);
    save(keys::ConsiderConcElasMod, SwitchText(entries[Check::UseConcModOfElas]));
    save(keys::ShaftType, entries[Choice::PileType] == 0 ? "0" : "1");

    params.iInpUnits = static_cast<int16_t>(entries[Choice::InpUnits]);
    params.iOutUnits = static_cast<int16_t>(entries[Choice::OutUnits]);
    StoreDesignCode(entries, params);

    save(keys::InpUnits, std::to_string(params.iInpUnits));
    save(keys::OutUnits, std::to_string(params.iOutUnits));
    save(keys::Code, params.sCodeType);
    save(keys::CodeVersion, params.sCodeVersion);
    save(keys::ConsiderSteelCasing, SwitchText(entries[Check::SteelCasingUsed]));

    if (params.iInpUnits >= 0 && params.iInpUnits <= 2)
        for (const UnitKey& key : kUnitKeys)
            if (key.write)
                save(key.setting.For(params.iInpUnits), entries[key.box]);
    if (entries[Choice::Code] == kEuroFamily)
        SaveUserEurocodeFactors(store, entries.factors);
}

}  // namespace fundara::options
