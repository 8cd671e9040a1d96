#include "model/DesignToSI.h"

#include "ConversionSupport.h"

#include <array>
#include <cmath>
#include <string>

namespace fundara {

namespace {

// How a field is entered in each unit system. Where the entered unit is a
// multiple of the named one (kip/ft³ of "PCF", MPa of "KPa"), the value is
// first scaled to the named unit, rounded to single precision, and then
// converted.
struct EnteredUnit {
    UnitNamesBySystem names;
    PerSystem<float> preScale{1, 1, 1};
};

template <class Record>
struct EnteredField {
    float Record::*field;
    EnteredUnit unit;
};

// The shaft's modulus of elasticity is entered in psi, kgf/cm² and MPa.
constexpr EnteredUnit kConcreteModulus{{"PSI", "KgPerSqCentimeter", "KPa"}, {1, 1, 1000}};

// Subgrade moduli are entered in kip/ft³, kgf/cm³ and MN/m³: the metric
// values (5 to 40 offered in the list) only describe a soil in kgf/cm³.
constexpr EnteredUnit kSubgradeModulus{kUnitWeightUnits, {1000, 1e6f, 1000}};

const EnteredField<DesignParameterRecord> kDesignParameterFields[] = {
    {&DesignParameterRecord::rConcStrength, {{"PSI", "KgPerSqCentimeter", "NewtonsPerSqMM"}}},
    {&DesignParameterRecord::rConcUnitWt, {kUnitWeightUnits}},
    {&DesignParameterRecord::rConcCover, {kSmallLengthUnits}},
    {&DesignParameterRecord::rRebarYieldStrength, {kSteelStressUnits}},
    {&DesignParameterRecord::rRebarUnitWt, {kUnitWeightUnits}},
    {&DesignParameterRecord::rRebarModElas, {{"KSI", "KgPerSqCentimeter", "KNPerSqMM"}}},
    {&DesignParameterRecord::rMinRebarSpac, {kSmallLengthUnits}},
    {&DesignParameterRecord::rSoilUnitWt, {kUnitWeightUnits}},
    {&DesignParameterRecord::rBasicAllSoilPressure, {kSoilPressureUnits}},
    {&DesignParameterRecord::rUndrainedShearStrength, {kSoilPressureUnits}},
    {&DesignParameterRecord::rUnconfinedSoilCompStrength, {{"PSI", "KgPerSqCentimeter", "KPa"}}},
    {&DesignParameterRecord::rSoilCohesion, {kSoilPressureUnits}},
    {&DesignParameterRecord::rPassivePressure, {kSoilPressureUnits}},
};

// rTotalLength last: the charts take its SI value.
constexpr float ShaftRecord::*kGeometryFields[] = {
    &ShaftRecord::rShaftDia,       &ShaftRecord::rBellDia,
    &ShaftRecord::rLenBell,        &ShaftRecord::rWeatheringZone,
    &ShaftRecord::rDepthBelowWeatheringZone,
    &ShaftRecord::rGradeElevation, &ShaftRecord::rHtAboveGrade,
    &ShaftRecord::rDepthOfWaterTable,
    &ShaftRecord::rLenShaft,       &ShaftRecord::rTotalLength,
};

const EnteredField<SoilLayerRecord> kLayerFields[] = {
    {&SoilLayerRecord::rDepth, {kLengthUnits}},
    {&SoilLayerRecord::rCohesion, {kSoilPressureUnits}},
    {&SoilLayerRecord::rUnitWt, {kUnitWeightUnits}},
};

const EnteredField<AxialParamRecord> kAxialParamFields[] = {
    {&AxialParamRecord::rEndBearing, {kForceUnits}},
    {&AxialParamRecord::rAllowSkinResistance, {kForceUnits}},
    {&AxialParamRecord::rUltEndBearing, {kSoilPressureUnits}},
    {&AxialParamRecord::rUltPullOutResistance, {kSoilPressureUnits}},
    {&AxialParamRecord::rUltSkinResistance, {kSoilPressureUnits}},
    {&AxialParamRecord::rTipCohesion, {kSoilPressureUnits}},
    {&AxialParamRecord::rTipSoilUnitWt, {kUnitWeightUnits}},
    {&AxialParamRecord::rCasingLength, {kLengthUnits}},
};

// The load totals of the load cases and of both kinds of combination.
template <class Record>
const EnteredField<Record> kLoadTotalFields[] = {
    {&Record::rAxialload, {kForceUnits}}, {&Record::rShearX, {kForceUnits}}, {&Record::rShearZ, {kForceUnits}},
    {&Record::rMomX, {kMomentUnits}},     {&Record::rMomZ, {kMomentUnits}},
};

// π as every formula of the design run takes it.
constexpr float kPi = 3.14159f;

UnitSystem InputSystemOf(const ShaftRecord& design)
{
    const std::optional<UnitSystem> system = AsUnitSystem(design.udtDesignParams.iInpUnits);
    if (!system) {
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument,
                           "input unit system " + std::to_string(design.udtDesignParams.iInpUnits));
    }
    return *system;
}

// An entered unit of one unit system with its factor looked up, for the
// conversion of many values.
struct SystemUnit {
    static SystemUnit Of(const EnteredUnit& unit, UnitSystem system)
    {
        return {unit.preScale.For(system), UnitFactor(unit.names.For(system))};
    }
    float preScale = 1;
    float factor = 0;
};

void ToSI(float& value, const SystemUnit& unit)
{
    const float scaled = SingleOrOverflow(static_cast<double>(value) * unit.preScale);
    value = ConvertToSI(scaled, unit.factor);
}

void ToSI(float& value, const EnteredUnit& unit, UnitSystem system) { ToSI(value, SystemUnit::Of(unit, system)); }

template <class Record, class Fields>
void FieldsToSI(Record& record, const Fields& fields, UnitSystem system)
{
    for (const auto& row : fields) ToSI(record.*row.field, row.unit, system);
}

// The fields of records 1 to count, record by record, with the units of the
// fields looked up once.
template <class Record, std::size_t N>
void EachRecordFieldsToSI(BoundedArray<Record>& records, int32_t count, const EnteredField<Record> (&fields)[N],
                          UnitSystem system)
{
    std::array<SystemUnit, N> units;
    for (std::size_t f = 0; f < N; ++f) units[f] = SystemUnit::Of(fields[f].unit, system);
    for (int32_t i = 1; i <= count; ++i) {
        for (std::size_t f = 0; f < N; ++f) ToSI(records[i].*fields[f].field, units[f]);
    }
}

// Moments of inertia are entered in ft⁴ or m⁴: the SI value of one, in
// double precision.
double InertiaFactor(UnitSystem system)
{
    float factor = 0;
    const double length = GetConversionFactor(1.0f, kLengthUnits.For(system), factor);
    return std::pow(length, 4);
}

void InertiaToSI(float& value, double inertiaFactor) { value = SingleOrOverflow(value * inertiaFactor); }

void SpreadEndBearingOverBase(ShaftRecord& designSI, const AxialCapacityRecord& axialSI)
{
    const double diameter = designSI.rBellDia != 0 ? designSI.rBellDia : designSI.rShaftDia;
    const double baseArea = kPi * diameter * diameter / 4;
    if (baseArea == 0) {
        throw RuntimeError(RuntimeErrorNumber::DivisionByZero, "base diameter of 0");
    }
    designSI.udtDesignParams.rBasicAllSoilPressure =
        SingleOrOverflow(axialSI.udtAxialParams.rEndBearing / baseArea);
}

}  // namespace

int16_t ConvertShaftRecordToSI(ShaftListRecord& shafts, int16_t current, float& rLastTotalLengthSI)
{
    ShaftRecord& design = shafts.udtShaft[current];
    const UnitSystem system = InputSystemOf(design);

    FieldsToSI(design.udtDesignParams, kDesignParameterFields, system);
    for (float ShaftRecord::*length : kGeometryFields) ToSI(design.*length, {kLengthUnits}, system);
    rLastTotalLengthSI = design.rTotalLength;

    EachRecordFieldsToSI(design.udtSoil.udtSoilProfile, design.udtSoil.iNumLayers, kLayerFields, system);
    EachRecordFieldsToSI(design.udtLoads, design.iNumLoadCase, kLoadTotalFields<LoadCaseRecord>, system);
    EachRecordFieldsToSI(design.udtAllLoadCombs, design.iNumAllLoadComb, kLoadTotalFields<UnfactoredCombRecord>,
                         system);
    EachRecordFieldsToSI(design.udtUltLoadCombs, design.iNumUltLoadComb, kLoadTotalFields<FactoredCombRecord>,
                         system);
    return 0;
}

int16_t ConvertFlexInputToSI(FlexInputRecord& flexInput, const ShaftRecord& design)
{
    return TrapRunTimeErrors([&] {
        const UnitSystem system = InputSystemOf(design);
        const SystemUnit subgradeModulus = SystemUnit::Of(kSubgradeModulus, system);
        const double inertia = InertiaFactor(system);
        ToSI(flexInput.rConcElasModulus, kConcreteModulus, system);
        ToSI(flexInput.rConstSubgradeModulus, subgradeModulus);
        InertiaToSI(flexInput.rDefaultMomOfInertia, inertia);
        for (int32_t i = 1; i <= design.udtSoil.iNumLayers; ++i) {
            ToSI(flexInput.rLayerSubgradeModulus[i], subgradeModulus);
            InertiaToSI(flexInput.rLayerMomOfInertia[i], inertia);
        }
    });
}

int16_t ConvertAxialRecordToSI(AxialCapacityRecord& axial, const ShaftRecord& design)
{
    return TrapRunTimeErrors([&] {
        const UnitSystem system = InputSystemOf(design);
        ToSI(axial.rPullOutCapacity, {kForceUnits}, system);
        ToSI(axial.rTotalAxialCapacity, {kForceUnits}, system);
        const SystemUnit settlement = SystemUnit::Of({kSmallLengthUnits}, system);
        for (int32_t k = 1; k <= design.iNumAllLoadComb; ++k) ToSI(axial.rSettlement[k], settlement);
        FieldsToSI(axial.udtAxialParams, kAxialParamFields, system);
        const SystemUnit effectiveStress = SystemUnit::Of({kEffectiveStressUnits}, system);
        for (BoundedArray<LayerSkinFactor>* factors : {&axial.udtComputedSkinFactors, &axial.udtUserSkinFactors}) {
            for (int32_t i = 1; i <= factors->UBound(); ++i) ToSI((*factors)[i].rEffStress, effectiveStress);
        }
    });
}

int16_t ConvertInputToSI(ProjectState& project)
{
    const int16_t shaftCode = TrapRunTimeErrors([&] {
        project.udtShaftsSI = project.udtShafts;
        ConvertShaftRecordToSI(project.udtShaftsSI, project.iCurrentShaft, project.rLastTotalLengthSI);
        const UnitSystem system = InputSystemOf(project.udtShafts.udtShaft[project.iCurrentShaft]);
        AnchorTablesRecord& anchors = project.udtAnchorTables;
        anchors.rAnchorYieldStrengthSI = anchors.rAnchorYieldStrength;
        ToSI(anchors.rAnchorYieldStrengthSI, {kSteelStressUnits}, system);
    });
    if (shaftCode != 0) return shaftCode;
    const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];

    project.udtFlexInputSI = project.udtFlexInput;
    if (const int16_t code = ConvertFlexInputToSI(project.udtFlexInputSI, design)) return code;

    project.udtAxialSI = project.udtAxial;
    if (const int16_t code = ConvertAxialRecordToSI(project.udtAxialSI, design)) return code;
    return TrapRunTimeErrors([&] {
        SpreadEndBearingOverBase(project.udtShaftsSI.udtShaft[project.iCurrentShaft], project.udtAxialSI);
    });
}

}  // namespace fundara
