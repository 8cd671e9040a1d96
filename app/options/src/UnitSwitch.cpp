/*
 * Converts a project's input, or the texts of the options dialog, from one unit system to another.
 * Tables pair each field or box with a Quantity, and a Converter turns the Quantity into a ratio,
 * scales the value and records the pair in a ConversionMemory, so that switching back restores the
 * earlier value instead of a rounded one. ConvertStoredInput works on copies and replaces the
 * project's records only at the end, while ConvertEntries rewrites the box texts in place. A
 * switch of the output units leaves the input values alone, but converts the anchor layout and
 * resets the results of both analyses.
 */
#include "options/UnitSwitch.h"

#include "anchors/AnchorBoltCoordinates.h"
#include "anchors/AnchorLayoutUnits.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "model/AnalysisResets.h"
#include "model/CostRowUnits.h"
#include "model/NumberFormat.h"
#include "model/UnitNames.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace fundara::options {

namespace {

// How a kind of value is entered in each unit system: the named unit of the
// conversion factors, times `scale` where the entered unit is a multiple of it
// (kip/ft³ of "PCF", MPa of "KPa"). An amount per unit (a cost per foot)
// converts inversely.
struct Quantity {
    // Names passed to GetConversionFactor, one for each unit system.
    PerSystem<std::string_view> names;
    // How many of the named units make one entered unit: 1000 with "KPa" means that the value is
    // entered in MPa.
    PerSystem<double> scale{1, 1, 1};
    // Turns the ratio upside down: a cost of 10 per foot becomes about 32.8 per metre, not 3.05.
    bool perUnit = false;
};

// The address of such a constant is the key under which Converter remembers conversions. Each kind
// therefore needs one lasting object; a copy or a temporary would count as a different kind and
// find nothing remembered.
const Quantity kLength{kLengthUnits};
const Quantity kSmallLength{kSmallLengthUnits};
const Quantity kForce{kForceUnits};
const Quantity kMoment{kMomentUnits};
const Quantity kUnitWeight{kUnitWeightUnits};
const Quantity kSoilPressure{kSoilPressureUnits};
const Quantity kEffectiveStress{kEffectiveStressUnits};
const Quantity kConcreteStrength{kConcreteStressUnits};
const Quantity kSteelStrength{{"KSI", "KgPerSqCentimeter", "NewtonsPerSqMM"}};
const Quantity kSteelModulus{{"KSI", "KgPerSqCentimeter", "KNPerSqMM"}};
const Quantity kCompressiveStrength{{"PSI", "KgPerSqCentimeter", "KPa"}};
// The shaft's modulus of elasticity: psi, kgf/cm², MPa.
const Quantity kConcreteModulus{{"PSI", "KgPerSqCentimeter", "KPa"}, {1, 1, 1000}};
// Subgrade moduli: kip/ft³, kgf/cm³, MN/m³.
const Quantity kSubgradeModulus{kUnitWeightUnits, {1000, 1e6, 1000}};
// Unit costs: per ft, yd³ and lb in English; per m, m³ and kg otherwise.
const Quantity kCostPerLength{kLengthUnits, {1, 1, 1}, true};
const Quantity kCostPerVolume{{"CuYard", "CuMeter", "CuMeter"}, {1, 1, 1}, true};
const Quantity kCostPerWeight{{"Lbs", "Kg", "Kg"}, {1, 1, 1}, true};

// Throws when the factor is 0, since Ratio divides by one of the two factors it fetches.
// ConvertStoredInput turns the exception into a Failed result.
double FactorOf(std::string_view unitName)
{
    float factor = 0;
    GetConversionFactor(1.0f, unitName, factor);
    if (factor == 0)
        throw RuntimeError(RuntimeErrorNumber::DivisionByZero, "no conversion factor for " + std::string(unitName));
    return factor;
}

// The slope B of k = A + B z^n and a moment of inertia convert by powers of
// the length ratio: kinds of their own for the memory of conversions, told
// apart by their addresses (values that differ, so that no merging of equal
// constants can give them one).
const char kSubgradeSlopeKind = 1;
const char kInertiaKind = 2;

// Applies one direction of conversion to single values in place. The conversions all end in Scale,
// which reads and extends the shared memory, so even these const methods change state outside the
// object. The memory must outlive the converter.
class Converter {
public:
    Converter(UnitSystem from, UnitSystem to, ConversionMemory& memory) : from_(from), to_(to), memory_(memory) {}

    // How many units of the new system one unit of the old one makes.
    double Ratio(const Quantity& q) const
    {
        // From feet to metres this gives 0.3048, the number of metres in a foot; with perUnit the
        // same two factors give 1 / 0.3048.
        const double from = q.scale.For(from_) * FactorOf(q.names.For(from_));
        const double to = q.scale.For(to_) * FactorOf(q.names.For(to_));
        return q.perUnit ? to / from : from / to;
    }

    void operator()(float& value, const Quantity& q) const { Scale(value, {&q}, Ratio(q)); }

    // B of k = A + B z^n carries the modulus per length^n.
    void SubgradeSlope(float& b, float n) const
    {
        // With n = 1 the modulus ratio is divided by the length ratio once, with n = 0 not at all.
        // The exponent is part of the memory key because the same B converts differently under
        // another n.
        const double lengthRatio = Ratio(kLength);
        Scale(b, {&kSubgradeSlopeKind, n}, Ratio(kSubgradeModulus) / std::pow(lengthRatio, static_cast<double>(n)));
    }

    // I in ft⁴ or m⁴.
    void Inertia(float& inertia) const { Scale(inertia, {&kInertiaKind}, std::pow(Ratio(kLength), 4)); }

    // For conversions that need the target system itself rather than a ratio, such as the cost
    // rows and the unit behind the projection text.
    UnitSystem To() const { return to_; }

private:
    // A value the design held in the new system before comes back as it was.
    void Scale(float& v, ConversionMemory::Kind kind, double ratio) const
    {
        // An extreme exponent in SubgradeSlope can drive the power to 0 or infinity. The test
        // stands before the one for zero, so such a ratio is refused even when the value is 0.
        if (!std::isfinite(ratio))
            throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
        // Zero is the same in both systems, so it needs no entry in the memory.
        if (v == 0)
            return;
        // Must come before the multiplication: a single-precision value converted there and back
        // by ratio can differ in its last digits, and the remembered one does not.
        if (const std::optional<float> held = memory_.Recall(kind, from_, v, to_)) {
            v = *held;
            return;
        }
        const float converted = SingleOrOverflow(v * ratio);
        // Both ends are recorded, with their systems, so that a later switch back can find the old
        // value from the converted one.
        memory_.Remember(kind, from_, v, to_, converted);
        v = converted;
    }

    UnitSystem from_;
    UnitSystem to_;
    ConversionMemory& memory_;
};

template <class Record>
struct Field {
    // Pointer to the member, so that one table serves every record of the type.
    float Record::*field;
    // A reference and not a copy, because Converter identifies the kind by the address of the
    // Quantity.
    const Quantity& quantity;
};

// ConvertFields touches only the fields listed here. A new field with a unit needs a row, or it
// would keep its old number under the new units.
const Field<DesignParameterRecord> kDesignParameterFields[] = {
    {&DesignParameterRecord::rConcStrength, kConcreteStrength},
    {&DesignParameterRecord::rConcUnitWt, kUnitWeight},
    {&DesignParameterRecord::rConcCover, kSmallLength},
    {&DesignParameterRecord::rRebarYieldStrength, kSteelStrength},
    {&DesignParameterRecord::rRebarUnitWt, kUnitWeight},
    {&DesignParameterRecord::rRebarModElas, kSteelModulus},
    {&DesignParameterRecord::rMinRebarSpac, kSmallLength},
    {&DesignParameterRecord::rSoilUnitWt, kUnitWeight},
    {&DesignParameterRecord::rBasicAllSoilPressure, kSoilPressure},
    {&DesignParameterRecord::rUndrainedShearStrength, kSoilPressure},
    {&DesignParameterRecord::rUnconfinedSoilCompStrength, kCompressiveStrength},
    {&DesignParameterRecord::rSoilCohesion, kSoilPressure},
    {&DesignParameterRecord::rPassivePressure, kSoilPressure},
};

// These are lengths in the large unit; the anchor dimensions in kAnchorLengths use the small one,
// so a field must not move between the two lists.
constexpr float ShaftRecord::*kGeometryFields[] = {
    &ShaftRecord::rShaftDia,       &ShaftRecord::rBellDia,      &ShaftRecord::rLenShaft,
    &ShaftRecord::rLenBell,        &ShaftRecord::rGradeElevation, &ShaftRecord::rHtAboveGrade,
    &ShaftRecord::rDepthOfWaterTable, &ShaftRecord::rWeatheringZone, &ShaftRecord::rDepthBelowWeatheringZone,
    &ShaftRecord::rTotalLength,
};

const Field<SoilLayerRecord> kLayerFields[] = {
    {&SoilLayerRecord::rDepth, kLength},
    {&SoilLayerRecord::rCohesion, kSoilPressure},
    {&SoilLayerRecord::rUnitWt, kUnitWeight},
};

constexpr float AnchorBoltRecord::*kAnchorLengths[] = {
    &AnchorBoltRecord::rXEdgeDist, &AnchorBoltRecord::rZEdgeDist, &AnchorBoltRecord::rXSpac,
    &AnchorBoltRecord::rZSpac,     &AnchorBoltRecord::rCircEdgeDist, &AnchorBoltRecord::rProj,
    &AnchorBoltRecord::rGrout,
};

const Field<AxialParamRecord> kAxialParamFields[] = {
    {&AxialParamRecord::rTipCohesion, kSoilPressure},
    {&AxialParamRecord::rTipSoilUnitWt, kUnitWeight},
    {&AxialParamRecord::rUltEndBearing, kSoilPressure},
    {&AxialParamRecord::rUltSkinResistance, kSoilPressure},
    {&AxialParamRecord::rUltPullOutResistance, kSoilPressure},
    {&AxialParamRecord::rCasingLength, kLength},
    {&AxialParamRecord::rSkinResistance, kForce},
    {&AxialParamRecord::rAllowSkinResistance, kForce},
    {&AxialParamRecord::rEndBearing, kForce},
};

const Field<UnitCostRecord> kUnitCostFields[] = {
    {&UnitCostRecord::rDrilling, kCostPerLength},   {&UnitCostRecord::rConcrete, kCostPerVolume},
    {&UnitCostRecord::rReinfSteel, kCostPerWeight}, {&UnitCostRecord::rGrouting, kCostPerVolume},
    {&UnitCostRecord::rBackfilling, kCostPerVolume}, {&UnitCostRecord::rOther, kCostPerLength},
};

// The dialog's boxes that carry a unit; the slope B of the linear modulus is
// converted apart, with its exponent.
const std::pair<Box, const Quantity&> kUnitBoxes[] = {
    {Box::ConcStr, kConcreteStrength},      {Box::Concwt, kUnitWeight},
    {Box::Rebcover, kSmallLength},          {Box::ElasModulus, kConcreteModulus},
    {Box::SteelStr, kSteelStrength},        {Box::Steelwt, kUnitWeight},
    {Box::Steelelas, kSteelModulus},        {Box::Rebsp, kSmallLength},
    {Box::Soilwt, kUnitWeight},             {Box::Cohesion, kSoilPressure},
    {Box::AllBearing, kSoilPressure},       {Box::UndrainedShearStr, kSoilPressure},
    {Box::UnconfinedCompStr, kCompressiveStrength}, {Box::PassPress, kSoilPressure},
    {Box::SubgradeModulus, kSubgradeModulus}, {Box::LinearSoilModulusA, kSubgradeModulus},
    {Box::UltEndBearingCapa, kSoilPressure}, {Box::UltSkinResistance, kSoilPressure},
    {Box::PullOutSkinResistance, kSoilPressure}, {Box::TipCohesion, kSoilPressure},
    {Box::TipUnitWt, kUnitWeight},
};

template <class Record, class Fields>
void ConvertFields(Record& record, const Fields& fields, const Converter& convert)
{
    for (const auto& row : fields)
        convert(record.*row.field, row.quantity);
}

// Serves load cases and both sorts of combination, which name their forces and moments alike.
template <class Combination>
void ConvertLoads(Combination& loads, const Converter& convert)
{
    for (float Combination::*force : {&Combination::rAxialload, &Combination::rShearX, &Combination::rShearZ})
        convert(loads.*force, kForce);
    for (float Combination::*moment : {&Combination::rMomX, &Combination::rMomZ})
        convert(loads.*moment, kMoment);
}

// Elements 1..count; a count beyond the array throws SubscriptOutOfRange.
template <class Element, class Convert>
void EachOf(BoundedArray<Element>& array, int32_t count, Convert convert)
{
    for (int32_t i = 1; i <= count; ++i)
        convert(array[i]);
}

template <class Element>
int32_t UsedCount(const BoundedArray<Element>& array)
{
    // An array that was never allocated counts as empty, so EachOf does nothing with it.
    return array.IsAllocated() ? static_cast<int32_t>(array.UBound()) : 0;
}

// The projection as the anchor notes print it: the design's number format,
// without trailing zeros ("76.2 mm").
std::string ProjectionText(float projection, const std::string& numberFormat, UnitSystem units)
{
    // Rounding through the format and back to a number drops the padding: 76.2 shown as "76.20" is
    // read as 76.2 again. An empty format leaves the projection unrounded.
    const float shown = numberFormat.empty()
                            ? projection
                            : SingleOrOverflow(LeadingNumber(FormatNumber(projection, numberFormat)));
    return SingleToText(shown) + (units == UnitSystem::English ? " in" : " mm");
}

// The loop limits come from the record's own counters. A counter larger than its array makes
// EachOf throw, and ConvertStoredInput then gives up the whole switch.
void ConvertDesign(ShaftRecord& design, const Converter& convert)
{
    ConvertFields(design.udtDesignParams, kDesignParameterFields, convert);
    for (float ShaftRecord::*length : kGeometryFields)
        convert(design.*length, kLength);
    EachOf(design.udtSoil.udtSoilProfile, design.udtSoil.iNumLayers,
           [&](SoilLayerRecord& layer) { ConvertFields(layer, kLayerFields, convert); });
    EachOf(design.udtLoads, design.iNumLoadCase, [&](LoadCaseRecord& load) { ConvertLoads(load, convert); });
    EachOf(design.udtAllLoadCombs, design.iNumAllLoadComb,
           [&](UnfactoredCombRecord& comb) { ConvertLoads(comb, convert); });
    EachOf(design.udtUltLoadCombs, design.iNumUltLoadComb,
           [&](FactoredCombRecord& comb) { ConvertLoads(comb, convert); });

    AnchorBoltRecord& anchors = design.udtAnchorBolts;
    for (float AnchorBoltRecord::*length : kAnchorLengths)
        convert(anchors.*length, kSmallLength);
    // Has to follow the conversion of the anchor lengths, because the text is made from rProj in
    // the new unit. Without bolts the stored text stays as it is.
    if (anchors.iTotal != 0)
        anchors.sUserProjTxt = ProjectionText(anchors.rProj, design.udtDesignParams.sNumberFormat, convert.To());
}

void ConvertFlexInput(FlexInputRecord& flex, const Converter& convert)
{
    convert(flex.rConcElasModulus, kConcreteModulus);
    convert(flex.rConstSubgradeModulus, kSubgradeModulus);
    convert(flex.rSubgradeModA, kSubgradeModulus);
    // The exponent is not converted itself; it only decides how the slope is scaled.
    convert.SubgradeSlope(flex.rSubgradeModB, flex.rSubgradeModN);
    convert.Inertia(flex.rDefaultMomOfInertia);
    EachOf(flex.rLayerSubgradeModulus, UsedCount(flex.rLayerSubgradeModulus),
           [&](float& modulus) { convert(modulus, kSubgradeModulus); });
    EachOf(flex.rLayerMomOfInertia, UsedCount(flex.rLayerMomOfInertia),
           [&](float& inertia) { convert.Inertia(inertia); });
}

void ConvertAxial(AxialCapacityRecord& axial, const Converter& convert)
{
    convert(axial.rTotalAxialCapacity, kForce);
    convert(axial.rPullOutCapacity, kForce);
    EachOf(axial.rSettlement, UsedCount(axial.rSettlement), [&](float& settlement) {
        convert(settlement, kSmallLength);
    });
    ConvertFields(axial.udtAxialParams, kAxialParamFields, convert);
    // Of each skin factor only the effective stress is converted here; the rest of the element
    // stays as it was.
    for (BoundedArray<LayerSkinFactor>* factors : {&axial.udtComputedSkinFactors, &axial.udtUserSkinFactors})
        EachOf(*factors, UsedCount(*factors),
               [&](LayerSkinFactor& factor) { convert(factor.rEffStress, kEffectiveStress); });
}

void ConvertCosts(CostOptionsRecord& costs, UnitSystem from, const Converter& convert)
{
    ConvertFields(costs.udtUnitCosts, kUnitCostFields, convert);
    // The smaller of counter and array size is used, so a counter of 5 over 3 rows converts 3 rows
    // instead of throwing. The rows go through ConvertCostRow, which is not given the conversion
    // memory.
    EachOf(costs.udtCostRows, std::min<int32_t>(costs.iNumCostRows, UsedCount(costs.udtCostRows)),
           [&](ShaftCostRow& row) { ConvertCostRow(row, from, convert.To()); });
}

}  // namespace

// Returns Converted on success, UnknownUnitSystem when either system is not recognised, and Failed
// when the current shaft is absent or a value cannot be converted. In the last two cases neither
// the project nor the memory has changed.
UnitSwitchResult ConvertStoredInput(ProjectState& project, int16_t newUnits, MessageService& messages,
                                    ConversionMemory& memory)
{
    if (!project.udtShafts.udtShaft.Contains(project.iCurrentShaft))
        return UnitSwitchResult::Failed;
    const ShaftRecord& stored = project.udtShafts.udtShaft[project.iCurrentShaft];
    const std::optional<UnitSystem> from = AsUnitSystem(stored.udtDesignParams.iInpUnits);
    const std::optional<UnitSystem> to = AsUnitSystem(newUnits);
    if (!from || !to)
        return UnitSwitchResult::UnknownUnitSystem;
    // Nothing is written in this case, not even iFileInpUnits.
    if (*from == *to)
        return UnitSwitchResult::Converted;

    // Every record is converted as a copy and the copies replace the records
    // only when all of them were converted.
    ShaftRecord design = stored;
    FlexInputRecord flex = project.udtFlexInput;
    AxialCapacityRecord axial = project.udtAxial;
    CostOptionsRecord costs = project.udtCostOptions;
    float anchorYieldStrength = project.udtAnchorTables.rAnchorYieldStrength;
    float caissonWall = project.rCaissonThickness;
    // The memory is copied as well, since a conversion that fails halfway has already recorded
    // links for values that are then thrown away.
    ConversionMemory links = memory;
    try {
        const Converter convert(*from, *to, links);
        ConvertDesign(design, convert);
        ConvertFlexInput(flex, convert);
        ConvertAxial(axial, convert);
        ConvertCosts(costs, *from, convert);
        convert(anchorYieldStrength, kSteelStrength);
        convert(caissonWall, kSmallLength);
    } catch (const RuntimeError&) {
        // Reached through a missing factor or a ratio that is not finite, among others; the copies
        // are simply dropped.
        return UnitSwitchResult::Failed;
    } catch (const SubscriptOutOfRange&) {
        return UnitSwitchResult::Failed;
    }
    // Set after the values are converted and before the bolts are placed, so that PlaceAnchorBolts
    // receives a design whose unit code matches its numbers.
    design.udtDesignParams.iInpUnits = newUnits;
    // The bolts are placed again from the converted (and rounded) pattern,
    // so that they stay where the pattern says; one that now falls outside
    // the shaft leaves the sketch.
    anchors::PlaceAnchorBolts(design, design.udtAnchorBolts.iPatternInd, messages);
    // From here on the results are only handed over. Anything that can refuse the switch belongs
    // above this line, or the project could end up with records in two unit systems.
    project.udtShafts.udtShaft[project.iCurrentShaft] = std::move(design);
    project.udtFlexInput = std::move(flex);
    project.udtAxial = std::move(axial);
    project.udtCostOptions = std::move(costs);
    project.udtAnchorTables.rAnchorYieldStrength = anchorYieldStrength;
    project.rCaissonThickness = caissonWall;
    project.iFileInpUnits = newUnits;
    // Replaced together with the records, so that the links describe values the project really
    // holds.
    memory = std::move(links);
    return UnitSwitchResult::Converted;
}

namespace {

// Whether the box holds a quantity in the design's units (a strength, weight,
// length, pressure or modulus), whose value a unit switch converts.
bool IsUnitBox(Box box)
{
    // The slope B has no row in kUnitBoxes because it needs its exponent, so it is named here. Its
    // exponent N carries no unit and counts as unit-free.
    return box == Box::LinearSoilModulusB ||
           std::any_of(std::begin(kUnitBoxes), std::end(kUnitBoxes), [box](const auto& row) { return row.first == box; });
}

}  // namespace

// Boxes whose text is no number, or one beyond single precision, keep their text. Exceptions from
// the converter are not caught here and reach the caller.
void ConvertEntries(OptionEntries& entries, UnitSystem from, UnitSystem to, ConversionMemory& memory)
{
    // Returning early also keeps the texts as they were typed, since show would write them anew.
    if (from == to)
        return;
    const Converter convert(from, to, memory);
    const auto number = [&](Box box) -> std::optional<float> {
        const std::optional<double> value = ReadWholeNumber(entries[box]);
        return value ? ToSingle(*value) : std::nullopt;
    };
    // The text must read back as exactly the same single value, because the memory is searched by
    // value on the next switch; a rounded text would miss the remembered one.
    const auto show = [&](Box box, float value) { entries[box] = SingleToRoundTripText(value); };
    for (const auto& [box, quantity] : kUnitBoxes) {
        if (std::optional<float> value = number(box)) {
            convert(*value, quantity);
            show(box, *value);
        }
    }
    if (std::optional<float> b = number(Box::LinearSoilModulusB)) {
        // An exponent that cannot be read counts as 0, which converts B by the plain modulus
        // ratio.
        convert.SubgradeSlope(*b, number(Box::LinearSoilModulusN).value_or(0.0f));
        show(Box::LinearSoilModulusB, *b);
    }
}

// Copies into shown everything from chosen that carries no unit. The unit boxes of shown keep
// their values, and so does its choice of input units, which has to agree with them.
void KeepUnitFreeEntries(const OptionEntries& chosen, OptionEntries& shown)
{
    for (int i = 0; i < kBoxCount; ++i)
        if (!IsUnitBox(static_cast<Box>(i)))
            shown.boxes[static_cast<size_t>(i)] = chosen.boxes[static_cast<size_t>(i)];
    // Saved before the choices are copied as a whole, which would otherwise overwrite it with the
    // units of chosen.
    const int units = shown[Choice::InpUnits];
    shown.checks = chosen.checks;
    shown.choices = chosen.choices;
    shown[Choice::InpUnits] = units;
    shown.colours = chosen.colours;
    shown.factors = chosen.factors;
}

// Returns one paragraph for each analysis whose design in use differs from the program's selected
// option, and an empty string when there is none to report.
std::string ChosenDesignsASwitchReplaces(const ProjectState& project)
{
    const std::pair<const DesignResultRecord*, const char*> bases[] = {
        {&project.udtRigidDesign, "rigid"}, {&project.udtFEDesign, "finite element"}};
    std::string lines;
    for (const auto& [basis, name] : bases) {
        const RebarDesignRecord& inUse = basis->udtActualDesign;
        // A bar size of 0 or no bars means that no design is in use, so nothing would be lost.
        if (inUse.udtLongBar.iSize == 0 || inUse.iNumLongBars <= 0)
            continue;
        // The selection counts from 0 and the options from 1: selection 0 is option 1. If that
        // option does not exist, there is nothing to compare with and the design is reported.
        const int32_t selected = basis->iSelectedOption + 1;
        if (basis->udtOptions.Contains(selected)) {
            const RebarDesignRecord& program = basis->udtOptions[selected];
            // Long bar size, bar count and tie size decide. Other differences between the two
            // designs do not lead to a message.
            if (program.udtLongBar.iSize == inUse.udtLongBar.iSize && program.iNumLongBars == inUse.iNumLongBars &&
                program.udtTieBar.iSize == inUse.udtTieBar.iSize)
                continue;
        }
        lines += "\rThe rebar design chosen for the " + std::string(name) + " analysis (" +
                 std::to_string(inUse.iNumLongBars) + " bars of size " + std::to_string(inUse.udtLongBar.iSize) +
                 ", ties of size " + std::to_string(inUse.udtTieBar.iSize) +
                 ") is not kept: the next run puts the program's design in the new units in its place.";
    }
    return lines;
}

// The current shaft must exist, since it is indexed without a test. Choosing the units already in
// use returns early and so keeps the design results.
void SwitchOutputUnits(ProjectState& project, int16_t newUnits)
{
    DesignParameterRecord& params = project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams;
    if (params.iOutUnits == newUnits) return;
    // Needs the old output units as its starting point, so it has to run before iOutUnits is
    // overwritten.
    anchors::ConvertAnchorLayoutUnits(project.udtAnchorLayout, params.iOutUnits, newUnits,
                                      fundara::ShownDecimals(params.iDecimalDisplay));
    params.iOutUnits = newUnits;
    ResetDesignResults(project.udtRigidDesign);
    ResetDesignResults(project.udtFEDesign);
}

}  // namespace fundara::options
