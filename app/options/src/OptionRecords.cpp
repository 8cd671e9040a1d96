#include "options/OptionRecords.h"

#include "options/ConcreteModulus.h"
#include "options/DesignCodes.h"
#include "options/EurocodeFactors.h"

#include "model/NumberFormat.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <optional>
#include <string>

namespace fundara::options {

namespace {

namespace keys = settings;

constexpr std::string_view kDefaultAxialSafetyFactor = "2";
constexpr std::string_view kDefaultDecimals = "2";

// Every digit the single holds, so that an Apply of the page as shown stores
// the value unchanged (a value converted into other units has more than
// seven); the box shows it with the design's decimals.
std::string Text(float value)
{
    return SingleToRoundTripText(value);
}

std::string Text(int16_t value)
{
    return std::to_string(value);
}

int16_t Flag(bool check)
{
    return check ? -1 : 0;
}

// The three display colours of the record, in the order of the boxes.
int32_t DesignParameterRecord::*const kColourFields[] = {
    &DesignParameterRecord::lPlanSketchColor, &DesignParameterRecord::lRebarColor,
    &DesignParameterRecord::lElevColor};

// A box of the axial page and the field of the axial record it shows.
struct AxialBox {
    Box box;
    float AxialParamRecord::*field;
};
const AxialBox kAxialSafetyFactors[] = {
    {Box::AxialSFEndBearing, &AxialParamRecord::rSFEndBearing},
    {Box::AxialSFSkinFriction, &AxialParamRecord::rSFSkinFriction},
    {Box::AxialSFPullOut, &AxialParamRecord::rSFPullOut},
};

// The direct ultimate unit resistances of "Use Direct Values".
const AxialBox kDirectValues[] = {
    {Box::UltEndBearingCapa, &AxialParamRecord::rUltEndBearing},
    {Box::UltSkinResistance, &AxialParamRecord::rUltSkinResistance},
    {Box::PullOutSkinResistance, &AxialParamRecord::rUltPullOutResistance},
};

// The bearing-capacity values; a ratio, n or shape factor of 0 means 1.
struct BearingFactor {
    Box box;
    float BearingFactorRecord::*field;
    bool zeroIsOne;
};
const BearingFactor kBearingFactors[] = {
    {Box::EffAreaRatio, &BearingFactorRecord::rEffAreaRatio, true},
    {Box::EffStressRatio, &BearingFactorRecord::rEffStressRatio, true},
    {Box::BearCapFactorNc, &BearingFactorRecord::rNc, false},
    {Box::BearCapFactorNq, &BearingFactorRecord::rNq, false},
    {Box::BearCapFactorNy, &BearingFactorRecord::rNgamma, false},
    {Box::nFactor, &BearingFactorRecord::rNFactor, true},
    {Box::ShapeFactorSc, &BearingFactorRecord::rShapeFactorC, true},
    {Box::ShapeFactorSq, &BearingFactorRecord::rShapeFactorQ, true},
    {Box::ShapeFactorSy, &BearingFactorRecord::rShapeFactorGamma, true},
    {Box::PilePointWidth, &BearingFactorRecord::rPilePointWidth, true},
};

void ShowCode(const DesignParameterRecord& params, OptionEntries& entries)
{
    const int family = CodeFamilyIndex(params.sCodeType);
    if (family < 0)
        return;
    entries[Choice::Code] = family;
    entries[Choice::AmerEdition] = family == kAmericanFamily ? AmericanEditionRow(params.sCodeVersion) : kNoChoice;
}

void ShowAxial(const AxialCapacityRecord& axialRecord, OptionEntries& entries)
{
    const AxialParamRecord& axial = axialRecord.udtAxialParams;
    const BearingFactorRecord& factors = axialRecord.udtBearingFactors;
    if (axial.iPileType == 0 || axial.iPileType == 1)
        entries[Choice::PileType] = axial.iPileType;
    for (const AxialBox& factor : kAxialSafetyFactors) {
        const float value = axial.*factor.field;
        entries[factor.box] = value == 0 ? std::string(kDefaultAxialSafetyFactor) : Text(value);
    }
    if (axial.iAxialCapMethod == 0 || axial.iAxialCapMethod == 1)
        entries[Choice::AxialCapMethod] = axial.iAxialCapMethod;
    // Direct values kept while the soil parameters are used show in their
    // disabled boxes, ready for a change of method; none kept leaves them empty.
    const bool directValuesKept =
        axial.rUltEndBearing != 0 || axial.rUltSkinResistance != 0 || axial.rUltPullOutResistance != 0;
    if (axial.iAxialCapMethod == 0 || directValuesKept)
        for (const AxialBox& direct : kDirectValues)
            entries[direct.box] = Text(axial.*direct.field);
    if (axial.iAxialCapMethod == 0)
        return;
    if (axial.iAxialCapMethod != 1)
        return;
    entries[Check::ConsiderEndBearing] = axial.bConsiderEndBearing != 0;
    if (axial.bConsiderEndBearing == 0 || (axial.iEndBearingMethod != 0 && axial.iEndBearingMethod != 1))
        return;
    entries[Choice::EndBearingMethod] = axial.iEndBearingMethod;
    entries[Box::TipCohesion] = Text(axial.rTipCohesion);
    entries[Box::TipUnitWt] = Text(axial.rTipSoilUnitWt);
    entries[Box::TipIntAngle] = Text(axial.rTipAngleOfFriction);
    if (axial.iEndBearingMethod == 1)
        for (const BearingFactor& factor : kBearingFactors)
            entries[factor.box] = Text(factors.*factor.field);
}

}  // namespace

float StoredSingle(const std::string& text)
{
    const std::optional<double> number = ReadWholeNumber(text);
    if (!number)
        throw RuntimeError(RuntimeErrorNumber::TypeMismatch, "Type mismatch");
    return SingleOrOverflow(*number);
}

int16_t StoredInt16(const std::string& text)
{
    const std::optional<int16_t> value = ToInt16(StoredSingle(text));
    if (!value)
        throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
    return *value;
}

void ShowDesignParameters(const ProjectState& project, const SpecialFactorsInstance& objSpecialFactors,
                          const SettingsStore& store, OptionEntries& entries)
{
    const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    const DesignParameterRecord& params = design.udtDesignParams;
    const FlexInputRecord& flex = project.udtFlexInput;
    const AxialParamRecord& axial = project.udtAxial.udtAxialParams;

    entries[Choice::InpUnits] = params.iInpUnits;
    entries[Choice::OutUnits] = params.iOutUnits;
    ShowCode(params, entries);

    entries[Box::ConcStr] = Text(params.rConcStrength);
    entries[Box::Concwt] = Text(params.rConcUnitWt);
    entries[Box::Rebcover] = Text(params.rConcCover);
    entries[Box::ElasModulus] = Text(flex.rConcElasModulus);
    entries[Check::UseConcModOfElas] = project.bUseConcModOfElas != 0;
    entries[Check::SteelCasingUsed] = axial.bSteelCasing != 0;
    // The reduction stays with the casing switched off, so that the casing
    // switched on again gives it back; only a casing in use applies it.
    entries[Box::SkinReducePercent] = Text(axial.rCasingSkinReduction);

    entries[Box::SteelStr] = Text(params.rRebarYieldStrength);
    entries[Box::Steelwt] = Text(params.rRebarUnitWt);
    entries[Box::Steelelas] = Text(params.rRebarModElas);
    entries[Box::Rebsp] = Text(params.rMinRebarSpac);
    entries[Box::MinReinf] = Text(params.rPierMinReinfRatio);
    entries[Box::Maxbars] = Text(params.iMaxNumRebars);

    entries[Box::SoilType] = params.sSoilType;
    entries[Box::Soilwt] = Text(params.rSoilUnitWt);
    entries[Box::AllBearing] = Text(params.rBasicAllSoilPressure);
    entries[Box::UndrainedShearStr] = Text(params.rUndrainedShearStrength);
    entries[Box::UnconfinedCompStr] = Text(params.rUnconfinedSoilCompStrength);
    entries[Box::Cohesion] = Text(params.rSoilCohesion);
    entries[Box::PassPress] = Text(params.rPassivePressure);
    entries[Box::IntFrictionAngle] = Text(params.rIntFrictionAngle);

    entries[Box::SubgradeModulus] = Text(flex.rConstSubgradeModulus);
    entries[Choice::SubgradeReaction] = flex.bUseSubgradeModEquation != 0 ? 1 : 0;
    entries[Box::LinearSoilModulusA] = Text(flex.rSubgradeModA);
    entries[Box::LinearSoilModulusB] = Text(flex.rSubgradeModB);
    entries[Box::LinearSoilModulusN] = Text(flex.rSubgradeModN);

    entries[Check::LoadSoilWind] = params.bInclAllWindSoilPressure != 0;
    entries[Check::LoadSoilEQ] = params.bInclAllEQSoilPressure != 0;
    entries[Check::LoadSoilTest] = params.bInclAllTestSoilPressure != 0;
    entries[Box::AllsoilpresWind] = Text(params.rWindIncreasePercent);
    entries[Box::AllsoilpresEQ] = Text(params.rEQIncreasePercent);
    entries[Box::AllsoilpresTest] = Text(params.rTestIncreasePercent);
    entries[Box::FSLatStability] = Text(params.rFSLatStability);
    entries[Box::FSOverturning] = Text(params.rFSOverturning);
    entries[Box::FSCohesion] = Text(params.rFSSoilCohesion);
    entries[Box::FSUplift] = Text(params.rFSUplift);

    if (flex.iSupportCondition >= 0 && flex.iSupportCondition <= 2)
        entries[Choice::BoundaryCondition] = flex.iSupportCondition;
    entries[Box::DecimalDisplay] = Text(params.iDecimalDisplay);
    for (size_t i = 0; i < entries.colours.size(); ++i)
        entries.colours[i] = params.*kColourFields[i];
    entries[Box::AutoFileSave] = store.GetSetting(keys::AutoFileSave);
    ShowAxial(project.udtAxial, entries);

    if (params.sCodeType == CodeFamilies()[kEuroFamily].caption) {
        const EurocodeFactorRecord factors = ShownEurocodeFactors(objSpecialFactors, store);
        entries.factors = TextsOf(factors, factors);
    }
}

void StoreDesignParameters(OptionEntries& entries, ProjectState& project)
{
    DesignParameterRecord& params = project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams;
    FlexInputRecord& flex = project.udtFlexInput;
    AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    const auto number = [&](Box box) { return StoredSingle(entries[box]); };
    // An empty box stores 0 where its rule says so.
    const auto numberOrZero = [&](Box box) { return entries[box].empty() ? 0.0f : number(box); };

    params.rConcStrength = number(Box::ConcStr);
    params.rConcUnitWt = number(Box::Concwt);
    params.rConcCover = number(Box::Rebcover);
    project.bUseConcModOfElas = Flag(entries[Check::UseConcModOfElas]);
    if (!entries[Box::ElasModulus].empty()) {
        flex.rConcElasModulus = number(Box::ElasModulus);
    } else {
        project.bUseConcModOfElas = -1;
        if (const std::optional<double> modulus =
                ConcreteModulus(params.iInpUnits, params.rConcStrength, params.rConcUnitWt))
            flex.rConcElasModulus = SingleOrOverflow(*modulus);
    }

    axial.bSteelCasing = Flag(entries[Check::SteelCasingUsed]);
    axial.rCasingSkinReduction = numberOrZero(Box::SkinReducePercent);

    params.rRebarYieldStrength = number(Box::SteelStr);
    params.rRebarUnitWt = number(Box::Steelwt);
    params.rRebarModElas = number(Box::Steelelas);
    params.rMinRebarSpac = number(Box::Rebsp);
    params.rPierMinReinfRatio = number(Box::MinReinf);
    params.iMaxNumRebars = StoredInt16(entries[Box::Maxbars]);

    params.sSoilType = entries[Box::SoilType];
    params.rSoilUnitWt = number(Box::Soilwt);
    params.rBasicAllSoilPressure = number(Box::AllBearing);
    params.rUndrainedShearStrength = 0;
    params.rUnconfinedSoilCompStrength = 0;
    params.rPassivePressure = 0;
    params.rSoilCohesion = number(Box::Cohesion);
    params.rIntFrictionAngle = number(Box::IntFrictionAngle);

    if (!entries[Box::SubgradeModulus].empty())
        flex.rConstSubgradeModulus = number(Box::SubgradeModulus);
    flex.rSubgradeModA = numberOrZero(Box::LinearSoilModulusA);
    flex.rSubgradeModB = numberOrZero(Box::LinearSoilModulusB);
    flex.rSubgradeModN = numberOrZero(Box::LinearSoilModulusN);

    params.bInclAllWindSoilPressure = Flag(entries[Check::LoadSoilWind]);
    params.bInclAllEQSoilPressure = Flag(entries[Check::LoadSoilEQ]);
    params.bInclAllTestSoilPressure = Flag(entries[Check::LoadSoilTest]);
    params.rWindIncreasePercent = number(Box::AllsoilpresWind);
    params.rEQIncreasePercent = number(Box::AllsoilpresEQ);
    params.rTestIncreasePercent = number(Box::AllsoilpresTest);
    params.rFSLatStability = number(Box::FSLatStability);
    params.rFSOverturning = number(Box::FSOverturning);
    params.rFSSoilCohesion = number(Box::FSCohesion);
    params.rFSUplift = number(Box::FSUplift);

    if (entries[Choice::BoundaryCondition] >= 0)
        flex.iSupportCondition = static_cast<int16_t>(entries[Choice::BoundaryCondition]);

    if (entries[Box::DecimalDisplay].empty())
        entries[Box::DecimalDisplay] = std::string(kDefaultDecimals);
    params.iDecimalDisplay = StoredInt16(entries[Box::DecimalDisplay]);
    params.sNumberFormat = NumberFormatFor(params.iDecimalDisplay);

    // The colours are stored as shown: the drawings of a design whose colours
    // are black stay black when another of its parameters is applied.
    for (size_t i = 0; i < entries.colours.size(); ++i)
        params.*kColourFields[i] = entries.colours[i];

    if (entries[Choice::PileType] == 0 || entries[Choice::PileType] == 1) {
        axial.iPileType = static_cast<int16_t>(entries[Choice::PileType]);
        axial.sPileTypeText = std::string(PileTypeCaption(axial.iPileType));
    }
    for (const AxialBox& factor : kAxialSafetyFactors) {
        if (entries[factor.box].empty())
            entries[factor.box] = std::string(kDefaultAxialSafetyFactor);
        const float value = number(factor.box);
        axial.*factor.field = value == 0 ? 2.0f : value;
    }

    // The direct values are stored whichever method is chosen, as their
    // disabled boxes show them: a later change to "Use Direct Values", a unit
    // switch or the page shown again finds them. Boxes the chosen method does
    // not check keep the stored value unless they hold a number.
    for (const AxialBox& direct : kDirectValues) {
        if (axial.iAxialCapMethod == 0)
            axial.*direct.field = number(direct.box);
        else if (const std::optional<double> value = ReadWholeNumber(entries[direct.box]))
            axial.*direct.field = SingleOrOverflow(*value);
    }
    if (axial.iAxialCapMethod == 1) {
        axial.bConsiderEndBearing = 0;
        if (entries[Check::ConsiderEndBearing]) {
            axial.bConsiderEndBearing = -1;
            axial.rTipCohesion = number(Box::TipCohesion);
            axial.rTipSoilUnitWt = number(Box::TipUnitWt);
            axial.rTipAngleOfFriction = number(Box::TipIntAngle);
        }
    }
    if (axial.bConsiderEndBearing != 0 && axial.iEndBearingMethod == 1) {
        BearingFactorRecord& factors = project.udtAxial.udtBearingFactors;
        for (const BearingFactor& factor : kBearingFactors) {
            // The factors may be stored while another method is chosen, when
            // their boxes are not checked: an empty one counts as 0.
            const float value = numberOrZero(factor.box);
            factors.*factor.field = value == 0 && factor.zeroIsOne ? 1.0f : value;
        }
    }
}

}  // namespace fundara::options
