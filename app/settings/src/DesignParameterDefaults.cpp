/*
 * Loads the design parameters of the project's current shaft from the settings store, together
 * with the project's flexure, axial, anchor and bar-table fields, and saves the shaft's parameters
 * back. SetDesignParameters is the entry: unless its flag is already set, it runs ReadParameters
 * and then WriteBack inside one try block. Numbers are converted strictly, so the first bad text
 * ends the run with a message and -1, and fields filled before it keep their new values. Order
 * counts in the read: the unit system, the subgrade choice and the axial methods must be known
 * before ReadUnitValues, which selects its keys by them.
 */
#include "settings/DesignParameterDefaults.h"

#include "model/NumberFormat.h"
#include "model/UnitConversion.h"
#include "settings/ProgramMessage.h"
#include "settings/SizeTables.h"
#include "settings/StoredNumber.h"

#include "core/BoundedArray.h"
#include "core/RuntimeError.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace fundara {

namespace {

namespace keys = settings;
using settings::Setting;
using settings::UnitSetting;

constexpr int16_t kSubscriptOutOfRange = ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange);

// Fetches a setting's text, or its default text when nothing is stored, and converts it. A
// RuntimeError from the conversion is not caught here; it travels up to SetDesignParameters.
class StoreReader {
public:
    explicit StoreReader(const SettingsStore& store) : store_(store) {}
    std::string Text(const Setting& setting) const { return store_.GetSetting(setting); }
    int16_t Int16(const Setting& setting) const { return StoredToInt16(Text(setting)); }
    float Single(const Setting& setting) const { return StoredToSingle(Text(setting)); }
    int16_t Flag(const Setting& setting) const { return StoredToFlag(Text(setting)); }

private:
    // Held by reference, so the reader must not outlive the store it was made from.
    const SettingsStore& store_;
};

struct Choice {
    std::string_view word;
    int16_t value;
};

// A choice is stored as a word; a word that is none of the choices leaves the field.
void ReadChoice(const std::string& word, int16_t& field, std::initializer_list<Choice> choices)
{
    for (const Choice& choice : choices) {
        // The comparison is exact: a word that differs in case or by a blank matches nothing, and
        // the field keeps what the project held before.
        if (word == choice.word)
            field = choice.value;
    }
}

// The ten design parameters that depend on the unit system; each is written
// back to the key of the input unit system it was read from.
struct UnitParameter {
    const UnitSetting& setting;
    // A pointer to member lets one table serve both directions: ReadUnitValues assigns through it
    // and WriteBack reads through it.
    float DesignParameterRecord::*field;
};
// A row added here is both read and written back. Unit-dependent values outside the table, such as
// the concrete elastic modulus, are read but not saved by WriteBack.
const UnitParameter kUnitParameters[] = {
    {keys::ConcCompStrength, &DesignParameterRecord::rConcStrength},
    {keys::ConcUnitWt, &DesignParameterRecord::rConcUnitWt},
    {keys::ConcCover, &DesignParameterRecord::rConcCover},
    {keys::YieldStrength, &DesignParameterRecord::rRebarYieldStrength},
    {keys::SteelUnitWt, &DesignParameterRecord::rRebarUnitWt},
    {keys::SteelElasModulus, &DesignParameterRecord::rRebarModElas},
    {keys::MinRebarSpacing, &DesignParameterRecord::rMinRebarSpac},
    {keys::SoilUnitWt, &DesignParameterRecord::rSoilUnitWt},
    {keys::NetAllBearing, &DesignParameterRecord::rBasicAllSoilPressure},
    {keys::Cohesion, &DesignParameterRecord::rSoilCohesion},
};

// Reads the values that have a separate key for each unit system. The branches test fields that
// ReadParameters has to fill first, and the fields of a branch not taken keep their earlier
// values.
void ReadUnitValues(const StoreReader& read, ProjectState& project, DesignParameterRecord& params, UnitSystem units)
{
    FlexInputRecord& flex = project.udtFlexInput;
    AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    // Only the key changes with the unit system; the number is taken as stored, without
    // conversion.
    const auto single = [&](const UnitSetting& setting) { return read.Single(setting.For(units)); };

    for (const UnitParameter& parameter : kUnitParameters)
        params.*parameter.field = single(parameter.setting);
    flex.rConcElasModulus = single(keys::ConcElasMod);
    project.udtAnchorTables.rAnchorYieldStrength = single(keys::AnchorYieldStrength);

    // Either the three coefficients of the equation or the one constant modulus is read, never
    // both.
    if (flex.bUseSubgradeModEquation != 0) {
        flex.rSubgradeModA = single(keys::LinearSubgradeModulusA);
        flex.rSubgradeModB = single(keys::LinearSubgradeModulusB);
        flex.rSubgradeModN = single(keys::LinearSubgradeModulusn);
    } else {
        flex.rConstSubgradeModulus = single(keys::ConstSubgradeModulus);
    }

    // Method 0 takes the capacities as entered. Method 1 needs the soil values at the tip, but
    // only if end bearing counts and its method is 0 or 1; with bConsiderEndBearing at 0 nothing
    // is read here.
    if (axial.iAxialCapMethod == 0) {
        axial.rUltEndBearing = single(keys::UltAxialCapacity);
        axial.rUltSkinResistance = single(keys::UltSkinResistance);
        axial.rUltPullOutResistance = single(keys::UltPullOutCapacity);
    } else if (axial.iAxialCapMethod == 1 && axial.bConsiderEndBearing != 0 &&
               (axial.iEndBearingMethod == 0 || axial.iEndBearingMethod == 1)) {
        axial.rTipCohesion = single(keys::TipCohesion);
        axial.rTipSoilUnitWt = single(keys::TipSoilUnitWt);
        // The angle has a single key for both unit systems, so it bypasses the lambda that picks a
        // key by units.
        axial.rTipAngleOfFriction = read.Single(keys::TipAngleofFriction);
    }
}

// Saves the parameters in the text form the strict readers accept, which also turns defaults into
// stored entries. It runs only after ReadParameters has finished, so a half-filled record is not
// saved.
void WriteBack(SettingsStore& store, const DesignParameterRecord& params)
{
    const auto writeInt16 = [&](const Setting& setting, int16_t value) { store.SaveSetting(setting, Int16ToStored(value)); };
    const auto writeSingle = [&](const Setting& setting, float value) { store.SaveSetting(setting, SingleToStored(value)); };

    writeInt16(keys::Piermaxbars, params.iMaxNumRebars);
    writeSingle(keys::MinPierReinf, params.rPierMinReinfRatio);
    store.SaveSetting(keys::SoilType, params.sSoilType);
    writeSingle(keys::SoilIntFricAngle, params.rIntFrictionAngle);
    writeSingle(keys::AllSoilwindstress, params.rWindIncreasePercent);
    writeSingle(keys::AllSoilEQstress, params.rEQIncreasePercent);
    writeSingle(keys::AllSoilTeststress, params.rTestIncreasePercent);
    writeSingle(keys::FSLatStab, params.rFSLatStability);
    writeSingle(keys::FSOverturning, params.rFSOverturning);
    writeSingle(keys::FSCohesion, params.rFSSoilCohesion);
    writeSingle(keys::FSUplift, params.rFSUplift);
    writeInt16(keys::DecimalDisplay, params.iDecimalDisplay);
    writeInt16(keys::InpUnits, params.iInpUnits);
    writeInt16(keys::OutUnits, params.iOutUnits);
    store.SaveSetting(keys::Code, params.sCodeType);
    store.SaveSetting(keys::CodeVersion, params.sCodeVersion);
    writeInt16(keys::MaxEngLongBarSize, params.iLongMaxEngRebarSize);
    writeInt16(keys::MinEngLongBarSize, params.iLongMinEngRebarSize);
    writeInt16(keys::MaxEngTieBarSize, params.iTieMaxEngRebarSize);
    writeInt16(keys::MinEngTieBarSize, params.iTieMinEngRebarSize);
    writeInt16(keys::MaxMetLongBarSize, params.iLongMaxMetRebarSize);
    writeInt16(keys::MinMetLongBarSize, params.iLongMinMetRebarSize);
    writeInt16(keys::MaxMetTieBarSize, params.iTieMaxMetRebarSize);
    writeInt16(keys::MinMetTieBarSize, params.iTieMinMetRebarSize);

    // Without a known unit system there is no key to choose for the unit-dependent values, so they
    // are left out; everything above has been saved by then.
    const std::optional<UnitSystem> units = AsUnitSystem(params.iInpUnits);
    if (!units)
        return;
    for (const UnitParameter& parameter : kUnitParameters)
        writeSingle(parameter.setting.For(*units), params.*parameter.field);
}

void ReadParameters(SettingsStore& store, ProjectState& project, DesignParameterRecord& params)
{
    const StoreReader read(store);
    FlexInputRecord& flex = project.udtFlexInput;
    AxialParamRecord& axial = project.udtAxial.udtAxialParams;

    params.iMaxNumRebars = read.Int16(keys::Piermaxbars);
    params.rPierMinReinfRatio = read.Single(keys::MinPierReinf);
    params.sSoilType = read.Text(keys::SoilType);
    params.rIntFrictionAngle = read.Single(keys::SoilIntFricAngle);
    params.rWindIncreasePercent = read.Single(keys::AllSoilwindstress);
    params.rEQIncreasePercent = read.Single(keys::AllSoilEQstress);
    params.rTestIncreasePercent = read.Single(keys::AllSoilTeststress);
    params.rFSLatStability = read.Single(keys::FSLatStab);
    params.rFSOverturning = read.Single(keys::FSOverturning);
    params.rFSSoilCohesion = read.Single(keys::FSCohesion);
    params.rFSUplift = read.Single(keys::FSUplift);
    // Must precede ReadUnitValues, which reads the equation's coefficients for -1 and the constant
    // modulus for 0.
    ReadChoice(read.Text(keys::SubgradeModulusType), flex.bUseSubgradeModEquation,
               {{keys::kSubgradeConstant, 0}, {keys::kSubgradeLinear, -1}});
    axial.rSFEndBearing = read.Single(keys::SFEndBearing);
    axial.rSFSkinFriction = read.Single(keys::SFSkinFriction);
    axial.rSFPullOut = read.Single(keys::SFPullOut);
    ReadChoice(read.Text(keys::UserSelectedAxialCapMethod), axial.iAxialCapMethod,
               {{keys::kAxialDirect, 0}, {keys::kAxialSoilParameters, 1}});
    axial.bConsiderEndBearing = read.Flag(keys::ConsiderEndBearing);
    // Unlike ReadChoice, this assigns in either case: a word other than the bearing capacity one
    // gives 0.
    axial.iEndBearingMethod = read.Text(keys::UserSelectedEBMethod) == keys::kEndBearingBearCapFactors ? 1 : 0;
    params.iInpUnits = read.Int16(keys::InpUnits);
    params.iOutUnits = read.Int16(keys::OutUnits);
    params.sCodeType = read.Text(keys::Code);
    params.sCodeVersion = read.Text(keys::CodeVersion);
    params.iDecimalDisplay = read.Int16(keys::DecimalDisplay);
    // Derived from the decimal setting just read; WriteBack saves that setting and not the format.
    params.sNumberFormat = NumberFormatFor(params.iDecimalDisplay);
    axial.bSteelCasing = read.Flag(keys::ConsiderSteelCasing);
    axial.rCasingSkinReduction = read.Single(keys::SkinResistanceReduction);

    // A stored number that is no unit system skips this step without an error, and the
    // unit-dependent fields stay as they were.
    if (const std::optional<UnitSystem> units = AsUnitSystem(params.iInpUnits))
        ReadUnitValues(read, project, params, *units);

    // This also rewrites both bar tables in the store, so they are saved even when a bar size
    // limit below fails to convert.
    LoadRebarTables(store, project.udtRebarTables);

    // The limits for English and metric bars are both read, whatever the input units are.
    params.iLongMaxEngRebarSize = read.Int16(keys::MaxEngLongBarSize);
    params.iLongMinEngRebarSize = read.Int16(keys::MinEngLongBarSize);
    params.iTieMaxEngRebarSize = read.Int16(keys::MaxEngTieBarSize);
    params.iTieMinEngRebarSize = read.Int16(keys::MinEngTieBarSize);
    params.iLongMaxMetRebarSize = read.Int16(keys::MaxMetLongBarSize);
    params.iLongMinMetRebarSize = read.Int16(keys::MinMetLongBarSize);
    params.iTieMaxMetRebarSize = read.Int16(keys::MaxMetTieBarSize);
    params.iTieMinMetRebarSize = read.Int16(keys::MinMetTieBarSize);
}

void ShowFailure(MessageService& messages, int number, const std::string& description)
{
    ShowProgramMessage(messages, "There was an unknown error setting design parameters.\nError - " +
                                     std::to_string(number) + " " + description);
}

}  // namespace

// Returns 0 when the parameters are set, now or earlier, and -1 after a failure has been shown. On
// failure the flag stays 0, so the next call starts the whole read again.
int16_t SetDesignParameters(ProjectState& project, int16_t& bParametersSet, SettingsStore& store,
                            MessageService& messages)
{
    if (bParametersSet != 0)
        return 0;
    try {
        // Looked up inside the try block so that a SubscriptOutOfRange raised by the shaft index
        // reaches the handler below.
        DesignParameterRecord& params = project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams;
        ReadParameters(store, project, params);
        WriteBack(store, params);
    } catch (const RuntimeError& error) {
        ShowFailure(messages, error.Code(), error.what());
        return -1;
    } catch (const SubscriptOutOfRange&) {
        // This handler supplies number and text itself, which gives the message the same form as
        // for a RuntimeError.
        ShowFailure(messages, kSubscriptOutOfRange, "Subscript out of range");
        return -1;
    }
    // Set last, once both the read and the write have gone through.
    bParametersSet = -1;
    return 0;
}

}  // namespace fundara
