/*
 * Checks the conversion of a design from its entry units to an SI working copy in metres,
 * kilonewtons and kilopascals. One physical design is divided by the entry units of a system to
 * make the input, converted, and compared with the same physical values, so three different sets
 * of numbers must end in one result. Further tests cover the values that must stay as entered, the
 * base pressure derived from the end bearing, and the error number returned when the conversion
 * stops. A field added to the conversion needs an entry in EnteredProject and a row in
 * ConvertedFields.
 */
#include "model/DesignToSI.h"

#include "model/UnitConversion.h"

#include "IndependentUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fundara {
namespace {

using namespace independent_units;

// The unit in which one system enters each quantity of a design.
struct EnteredUnits {
    // Each number below is the size of one entry unit in SI working units, so physical value /
    // unit gives the number entered. The constants fill these members by position; keep the order
    // when adding one.
    UnitSystem system;
    double length, smallLength, force, moment;
    double concreteStrength, steelStrength, steelModulus, unitWeight, soilPressure, unconfinedStrength;
    double concreteModulus, subgradeModulus, inertia, effectiveStress;
};

// The subgrade modulus is entered in kip/ft³, hence 1000 × pcf: the 250 × 1000 pcf of the design
// becomes an entry of 250.
const EnteredUnits kEnglishUnits{UnitSystem::English, kFt, kIn, kKip, kKip * kFt,
                                 kPsi, kKsi, kKsi, kPcf, kPsf, kPsi,
                                 kPsi, 1000 * kPcf, std::pow(kFt, 4), kPsf};
// Metric subgrade moduli are in kgf/cm³ and effective stresses in kgf/m².
const EnteredUnits kMetricUnits{UnitSystem::Metric, 1, kMm, kKgf, kKgf,
                                kKgfPerSqCm, kKgfPerSqCm, kKgfPerSqCm, kKgf, kKgfPerSqCm, kKgfPerSqCm,
                                kKgfPerSqCm, kKgfPerCuCm, 1, kKgf};
// MPa, GPa and MN/m³ where the SI entry is not a working unit.
const EnteredUnits kSIUnits{UnitSystem::SI, 1, kMm, 1, 1,
                            kMPa, kMPa, kGPa, 1, 1, 1,
                            kMPa, kMNPerCuM, 1, 1};

// One physical design, in SI working units: a 3 ft shaft with a 5 ft bell,
// 4000 psi concrete, two soil layers, two load cases and two combinations of
// each kind.
struct LoadCase { double axial, shearX, shearZ, momX, momZ; };
// Kept in kN and kN·m whatever the entry system. Index 0 here is load case 1 in the records, which
// count from 1.
const LoadCase kLoadCases[] = {
    {100 * kKip, 5 * kKip, 3 * kKip, 20 * kKip * kFt, 40 * kKip * kFt},   // Dead
    {0, 15 * kKip, 12 * kKip, 60 * kKip * kFt, 90 * kKip * kFt},          // Wind
};
// A row is a combination and a column a load case: Dead alone and Dead + Wind here, then 1.4 Dead
// and 1.2 Dead + 1.6 Wind for the factored ones.
const float kUnfactored[2][2] = {{1, 0}, {1, 1}};
const float kFactored[2][2] = {{1.4f, 0}, {1.2f, 1.6f}};
// Used both for the entered end bearing and for the expected base pressure, which the conversion
// derives from it.
constexpr double kEndBearing = 200 * kKip;
// The gross moment of inertia of the 3 ft round shaft: π × 3⁴ / 64 = 3.976 ft⁴.
constexpr double kInertia = 3.976 * kFt * kFt * kFt * kFt;

// Adds the load cases multiplied by their factors, still in SI. The second factored combination
// gives 1.2 × 100 + 1.6 × 0 = 120 kips of axial load and 1.2 × 5 + 1.6 × 15 = 30 kips of shear in
// X.
LoadCase Combined(const float (&factors)[2])
{
    LoadCase total{};
    for (int k = 0; k < 2; ++k) {
        total.axial += factors[k] * kLoadCases[k].axial;
        total.shearX += factors[k] * kLoadCases[k].shearX;
        total.shearZ += factors[k] * kLoadCases[k].shearZ;
        total.momX += factors[k] * kLoadCases[k].momX;
        total.momZ += factors[k] * kLoadCases[k].momZ;
    }
    return total;
}

// Serves load cases and combinations alike, as both have these five fields. Moments have a unit of
// their own: 40 kip·ft is entered as 40 in English but as about 54.2 kN·m in SI.
template <class Record>
void EnterLoads(Record& record, const LoadCase& load, const EnteredUnits& u)
{
    record.rAxialload = static_cast<float>(load.axial / u.force);
    record.rShearX = static_cast<float>(load.shearX / u.force);
    record.rShearZ = static_cast<float>(load.shearZ / u.force);
    record.rMomX = static_cast<float>(load.momX / u.moment);
    record.rMomZ = static_cast<float>(load.momZ / u.moment);
}

// Stores the factors as they are and the resultants in entry units, so a conversion that scaled
// the factors too would be caught. The resultants are summed in SI first, which makes them the
// same physical loads in each system.
template <class Record>
void EnterCombinations(BoundedArray<Record>& combs, const float (&factors)[2][2], const EnteredUnits& u)
{
    combs.Redim(0, 2);
    for (int i = 1; i <= 2; ++i) {
        combs[i].rAllFactors.Redim(0, 2);
        combs[i].rAllFactors[1] = factors[i - 1][0];
        combs[i].rAllFactors[2] = factors[i - 1][1];
        EnterLoads(combs[i], Combined(factors[i - 1]), u);
    }
}

// The design as an engineer enters it in the units `u`.
ProjectState EnteredProject(const EnteredUnits& u)
{
    // Gives the number an engineer would type: 3 × kFt becomes 3 in feet and 0.9144 in metres. The
    // result is rounded to single precision, as the records hold it.
    auto in = [](double physical, double unit) { return static_cast<float>(physical / unit); };
    ProjectState project;
    project.iCurrentShaft = 1;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(0, 1);
    // Bound after the Redim above; the list is not resized again while this reference is in use.
    ShaftRecord& d = project.udtShafts.udtShaft[1];

    DesignParameterRecord& p = d.udtDesignParams;
    // Must name the system whose units divide the values below, since the conversion picks its
    // factors by this code.
    p.iInpUnits = u.system;
    p.rConcStrength = in(4000 * kPsi, u.concreteStrength);
    p.rConcUnitWt = in(150 * kPcf, u.unitWeight);
    p.rConcCover = in(3 * kIn, u.smallLength);
    p.rRebarYieldStrength = in(60 * kKsi, u.steelStrength);
    p.rRebarUnitWt = in(490 * kPcf, u.unitWeight);
    p.rRebarModElas = in(29000 * kKsi, u.steelModulus);
    p.rMinRebarSpac = in(1.5 * kIn, u.smallLength);
    p.rSoilUnitWt = in(120 * kPcf, u.unitWeight);
    // This entry does not reach the SI copy: the conversion replaces it with the end bearing over
    // the base, 200 kips / 19.635 ft² = 10186 psf instead of 4000.
    p.rBasicAllSoilPressure = in(4000 * kPsf, u.soilPressure);
    p.rUndrainedShearStrength = in(1000 * kPsf, u.soilPressure);
    p.rUnconfinedSoilCompStrength = in(10 * kPsi, u.unconfinedStrength);
    p.rSoilCohesion = in(500 * kPsf, u.soilPressure);
    p.rPassivePressure = in(200 * kPsf, u.soilPressure);
    p.rIntFrictionAngle = 30;

    d.rShaftDia = in(3 * kFt, u.length);
    d.rBellDia = in(5 * kFt, u.length);
    d.rLenBell = in(2 * kFt, u.length);
    d.rWeatheringZone = in(2 * kFt, u.length);
    d.rDepthBelowWeatheringZone = in(20 * kFt, u.length);
    d.rGradeElevation = in(100 * kFt, u.length);
    d.rHtAboveGrade = in(1 * kFt, u.length);
    d.rDepthOfWaterTable = in(10 * kFt, u.length);
    d.rLenShaft = in(21 * kFt, u.length);
    // The lengths agree with each other: 21 ft of shaft and 2 ft of bell make 23 ft, as do 1 ft
    // above grade, 2 ft of weathering zone and 20 ft below it.
    d.rTotalLength = in(23 * kFt, u.length);
    d.rShaftShapeFactor = 0.75f;

    d.udtSoil.iNumLayers = 2;
    d.udtSoil.udtSoilProfile.Redim(0, 2);
    d.udtSoil.udtSoilProfile[0].rDepth = 7;  // element 0 is never converted
    // ConvertedFields repeats these three arrays for its expected values; change them in both
    // places.
    const double thickness[] = {8 * kFt, 15 * kFt}, cohesion[] = {0, 1500 * kPsf}, weight[] = {115 * kPcf, 125 * kPcf};
    for (int i = 1; i <= 2; ++i) {
        SoilLayerRecord& layer = d.udtSoil.udtSoilProfile[i];
        layer.rDepth = in(thickness[i - 1], u.length);
        layer.rCohesion = in(cohesion[i - 1], u.soilPressure);
        layer.rUnitWt = in(weight[i - 1], u.unitWeight);
        // The first layer has friction and no cohesion, the second cohesion and no friction. The
        // angle has no entry unit, so it is the same number in each system.
        layer.rIntAngleFriction = i == 1 ? 32.0f : 0.0f;
    }

    d.iNumLoadCase = 2;
    d.udtLoads.Redim(0, 2);
    for (int k = 1; k <= 2; ++k) EnterLoads(d.udtLoads[k], kLoadCases[k - 1], u);
    d.iNumAllLoadComb = 2;
    d.iNumUltLoadComb = 2;
    EnterCombinations(d.udtAllLoadCombs, kUnfactored, u);
    EnterCombinations(d.udtUltLoadCombs, kFactored, u);
    EnterCombinations(d.udtDesAllLoadCombs, kUnfactored, u);  // design copies stay as they are
    // Gives the anchor bolt record a value other than its default, so the comparison with the SI
    // copy has something to find.
    d.udtAnchorBolts.rXSpac = 6;

    FlexInputRecord& flex = project.udtFlexInput;
    flex.rConcElasModulus = in(3.6e6 * kPsi, u.concreteModulus);
    flex.rConstSubgradeModulus = in(250 * 1000 * kPcf, u.subgradeModulus);
    flex.rDefaultMomOfInertia = in(kInertia, u.inertia);
    // The same numbers in each system, because the conversion copies these three coefficients
    // without scaling them.
    flex.rSubgradeModA = 200;
    flex.rSubgradeModB = 2000;
    flex.rSubgradeModN = 1;
    // One element for each soil layer; an array shorter than the layer count makes the conversion
    // return 9.
    flex.rLayerSubgradeModulus.Redim(0, 2);
    flex.rLayerMomOfInertia.Redim(0, 2);
    for (int i = 1; i <= 2; ++i) {
        // The layers get 150 and 300 kip/ft³, so a conversion that mixed up the indices would
        // show.
        flex.rLayerSubgradeModulus[i] = in(i * 150 * 1000 * kPcf, u.subgradeModulus);
        flex.rLayerMomOfInertia[i] = in(kInertia, u.inertia);
    }

    AxialCapacityRecord& axial = project.udtAxial;
    axial.rPullOutCapacity = in(80 * kKip, u.force);
    axial.rTotalAxialCapacity = in(300 * kKip, u.force);
    // One settlement for each unfactored combination, here 2; fewer stop the conversion with 9.
    axial.rSettlement.Redim(0, 2);
    axial.rSettlement[1] = in(0.25 * kIn, u.smallLength);
    axial.rSettlement[2] = in(0.5 * kIn, u.smallLength);
    AxialParamRecord& a = axial.udtAxialParams;
    a.rEndBearing = in(kEndBearing, u.force);
    a.rAllowSkinResistance = in(100 * kKip, u.force);
    a.rUltEndBearing = in(20000 * kPsf, u.soilPressure);
    a.rUltSkinResistance = in(1000 * kPsf, u.soilPressure);
    a.rUltPullOutResistance = in(800 * kPsf, u.soilPressure);
    a.rTipCohesion = in(1500 * kPsf, u.soilPressure);
    a.rTipSoilUnitWt = in(125 * kPcf, u.unitWeight);
    a.rTipAngleOfFriction = 28;
    a.rCasingLength = in(10 * kFt, u.length);
    // Unlike rAllowSkinResistance this field is copied without conversion, so 123 must come out as
    // 123.
    a.rSkinResistance = 123;
    axial.udtBearingFactors.rNc = 9;
    axial.udtComputedSkinFactors.Redim(0, 2);
    axial.udtUserSkinFactors.Redim(0, 2);
    for (int i = 1; i <= 2; ++i) {
        // Computed stresses step by 900 psf and user stresses by 850, so values taken from the
        // wrong table would not match.
        axial.udtComputedSkinFactors[i].rEffStress = in(i * 900 * kPsf, u.effectiveStress);
        axial.udtUserSkinFactors[i].rEffStress = in(i * 850 * kPsf, u.effectiveStress);
        axial.udtUserSkinFactors[i].rAlpha = 0.55f;
    }
    // The converted strength goes to rAnchorYieldStrengthSI in this same record, not to a separate
    // SI copy, so the record as a whole changes during the conversion.
    project.udtAnchorTables.rAnchorYieldStrength = in(55 * kKsi, u.steelStrength);
    return project;
}

// Call only after a successful conversion: before it, the SI list does not hold the design.
const ShaftRecord& DesignSI(const ProjectState& p) { return p.udtShaftsSI.udtShaft[p.iCurrentShaft]; }

struct ExpectedField {
    std::string name;
    // Reads the field from whichever project is passed in, so one list of rows serves all three
    // entry systems.
    std::function<float(const ProjectState&)> read;
    double si;
};

// Every converted value of the SI working copies with its physical value.
std::vector<ExpectedField> ConvertedFields()
{
    std::vector<ExpectedField> rows = {
        {"rConcStrength", [](auto& p) { return DesignSI(p).udtDesignParams.rConcStrength; }, 4000 * kPsi},
        {"rConcUnitWt", [](auto& p) { return DesignSI(p).udtDesignParams.rConcUnitWt; }, 150 * kPcf},
        {"rConcCover", [](auto& p) { return DesignSI(p).udtDesignParams.rConcCover; }, 3 * kIn},
        {"rRebarYieldStrength", [](auto& p) { return DesignSI(p).udtDesignParams.rRebarYieldStrength; }, 60 * kKsi},
        {"rRebarUnitWt", [](auto& p) { return DesignSI(p).udtDesignParams.rRebarUnitWt; }, 490 * kPcf},
        {"rRebarModElas", [](auto& p) { return DesignSI(p).udtDesignParams.rRebarModElas; }, 29000 * kKsi},
        {"rMinRebarSpac", [](auto& p) { return DesignSI(p).udtDesignParams.rMinRebarSpac; }, 1.5 * kIn},
        {"rSoilUnitWt", [](auto& p) { return DesignSI(p).udtDesignParams.rSoilUnitWt; }, 120 * kPcf},
        // The allowable end bearing spread over the bell.
        {"rBasicAllSoilPressure", [](auto& p) { return DesignSI(p).udtDesignParams.rBasicAllSoilPressure; },
         kEndBearing / (3.14159 * 5 * kFt * 5 * kFt / 4)},
        {"rUndrainedShearStrength", [](auto& p) { return DesignSI(p).udtDesignParams.rUndrainedShearStrength; },
         1000 * kPsf},
        {"rUnconfinedSoilCompStrength",
         [](auto& p) { return DesignSI(p).udtDesignParams.rUnconfinedSoilCompStrength; }, 10 * kPsi},
        {"rSoilCohesion", [](auto& p) { return DesignSI(p).udtDesignParams.rSoilCohesion; }, 500 * kPsf},
        {"rPassivePressure", [](auto& p) { return DesignSI(p).udtDesignParams.rPassivePressure; }, 200 * kPsf},
        {"rShaftDia", [](auto& p) { return DesignSI(p).rShaftDia; }, 0.9144},
        {"rBellDia", [](auto& p) { return DesignSI(p).rBellDia; }, 5 * kFt},
        {"rLenBell", [](auto& p) { return DesignSI(p).rLenBell; }, 2 * kFt},
        {"rWeatheringZone", [](auto& p) { return DesignSI(p).rWeatheringZone; }, 2 * kFt},
        {"rDepthBelowWeatheringZone", [](auto& p) { return DesignSI(p).rDepthBelowWeatheringZone; }, 20 * kFt},
        {"rGradeElevation", [](auto& p) { return DesignSI(p).rGradeElevation; }, 100 * kFt},
        {"rHtAboveGrade", [](auto& p) { return DesignSI(p).rHtAboveGrade; }, 1 * kFt},
        {"rDepthOfWaterTable", [](auto& p) { return DesignSI(p).rDepthOfWaterTable; }, 10 * kFt},
        {"rLenShaft", [](auto& p) { return DesignSI(p).rLenShaft; }, 21 * kFt},
        {"rTotalLength", [](auto& p) { return DesignSI(p).rTotalLength; }, 23 * kFt},
        {"rLastTotalLengthSI", [](auto& p) { return p.rLastTotalLengthSI; }, 23 * kFt},
        {"rAnchorYieldStrengthSI", [](auto& p) { return p.udtAnchorTables.rAnchorYieldStrengthSI; }, 55 * kKsi},
        {"rConcElasModulus", [](auto& p) { return p.udtFlexInputSI.rConcElasModulus; }, 3.6e6 * kPsi},
        {"rConstSubgradeModulus", [](auto& p) { return p.udtFlexInputSI.rConstSubgradeModulus; }, 250e3 * kPcf},
        {"rDefaultMomOfInertia", [](auto& p) { return p.udtFlexInputSI.rDefaultMomOfInertia; }, kInertia},
        {"rPullOutCapacity", [](auto& p) { return p.udtAxialSI.rPullOutCapacity; }, 80 * kKip},
        {"rTotalAxialCapacity", [](auto& p) { return p.udtAxialSI.rTotalAxialCapacity; }, 300 * kKip},
        {"rEndBearing", [](auto& p) { return p.udtAxialSI.udtAxialParams.rEndBearing; }, kEndBearing},
        {"rAllowSkinResistance", [](auto& p) { return p.udtAxialSI.udtAxialParams.rAllowSkinResistance; },
         100 * kKip},
        {"rUltEndBearing", [](auto& p) { return p.udtAxialSI.udtAxialParams.rUltEndBearing; }, 20000 * kPsf},
        {"rUltSkinResistance", [](auto& p) { return p.udtAxialSI.udtAxialParams.rUltSkinResistance; }, 1000 * kPsf},
        {"rUltPullOutResistance", [](auto& p) { return p.udtAxialSI.udtAxialParams.rUltPullOutResistance; },
         800 * kPsf},
        {"rTipCohesion", [](auto& p) { return p.udtAxialSI.udtAxialParams.rTipCohesion; }, 1500 * kPsf},
        {"rTipSoilUnitWt", [](auto& p) { return p.udtAxialSI.udtAxialParams.rTipSoilUnitWt; }, 125 * kPcf},
        {"rCasingLength", [](auto& p) { return p.udtAxialSI.udtAxialParams.rCasingLength; }, 10 * kFt},
    };
    const double thickness[] = {8 * kFt, 15 * kFt}, cohesion[] = {0, 1500 * kPsf}, weight[] = {115 * kPcf, 125 * kPcf};
    for (int i = 1; i <= 2; ++i) {
        const std::string at = "(" + std::to_string(i) + ")";
        // Captures the index by value, because the rows are read after this loop has ended; a
        // reference to i would dangle.
        auto layer = [i](const ProjectState& p) -> const SoilLayerRecord& {
            return DesignSI(p).udtSoil.udtSoilProfile[i];
        };
        rows.push_back({"layer rDepth" + at, [layer](auto& p) { return layer(p).rDepth; }, thickness[i - 1]});
        rows.push_back({"layer rCohesion" + at, [layer](auto& p) { return layer(p).rCohesion; }, cohesion[i - 1]});
        rows.push_back({"layer rUnitWt" + at, [layer](auto& p) { return layer(p).rUnitWt; }, weight[i - 1]});
        rows.push_back({"rLayerSubgradeModulus" + at,
                        [i](auto& p) { return p.udtFlexInputSI.rLayerSubgradeModulus[i]; }, i * 150e3 * kPcf});
        rows.push_back({"rLayerMomOfInertia" + at, [i](auto& p) { return p.udtFlexInputSI.rLayerMomOfInertia[i]; },
                        kInertia});
        // Gives 0.25 in and 0.5 in, the two settlements entered.
        rows.push_back({"rSettlement" + at, [i](auto& p) { return p.udtAxialSI.rSettlement[i]; }, i * 0.25 * kIn});
        rows.push_back({"computed rEffStress" + at,
                        [i](auto& p) { return p.udtAxialSI.udtComputedSkinFactors[i].rEffStress; }, i * 900 * kPsf});
        rows.push_back({"user rEffStress" + at,
                        [i](auto& p) { return p.udtAxialSI.udtUserSkinFactors[i].rEffStress; }, i * 850 * kPsf});

        // The references to rows and at are used only within this pass of the loop, but the stored
        // readers outlive it and therefore hold their own copy of record.
        auto addLoads = [&rows, &at](const std::string& what, auto record, const LoadCase& load) {
            rows.push_back({what + " rAxialload" + at, [record](auto& p) { return record(p).rAxialload; }, load.axial});
            rows.push_back({what + " rShearX" + at, [record](auto& p) { return record(p).rShearX; }, load.shearX});
            rows.push_back({what + " rShearZ" + at, [record](auto& p) { return record(p).rShearZ; }, load.shearZ});
            rows.push_back({what + " rMomX" + at, [record](auto& p) { return record(p).rMomX; }, load.momX});
            rows.push_back({what + " rMomZ" + at, [record](auto& p) { return record(p).rMomZ; }, load.momZ});
        };
        // Returning auto& hands out the record inside the project instead of copying it for each
        // field read.
        addLoads("load case", [i](const ProjectState& p) -> auto& { return DesignSI(p).udtLoads[i]; },
                 kLoadCases[i - 1]);
        addLoads("unfactored", [i](const ProjectState& p) -> auto& { return DesignSI(p).udtAllLoadCombs[i]; },
                 Combined(kUnfactored[i - 1]));
        addLoads("factored", [i](const ProjectState& p) -> auto& { return DesignSI(p).udtUltLoadCombs[i]; },
                 Combined(kFactored[i - 1]));
    }
    return rows;
}

// GoogleTest finds this function through the namespace of EnteredUnits and uses it in failure
// messages; without it the parameter would be printed as raw bytes. The names are indexed by the
// system code, so they must stay in the order English, Metric, SI.
void PrintTo(const EnteredUnits& units, std::ostream* os)
{
    static const char* const kNames[] = {"English", "Metric", "SI"};
    *os << kNames[units.system] << " input";
}

// Adds nothing of its own; it only carries the entry units to the tests that GoogleTest runs for
// each system.
class OneDesignInEachSystem : public testing::TestWithParam<EnteredUnits> {};

TEST_P(OneDesignInEachSystem, GivesTheSameSIWorkingCopy)
{
    ProjectState project = EnteredProject(GetParam());
    // Stops here on failure, as the rows below index arrays that the conversion fills.
    ASSERT_EQ(ConvertInputToSI(project), 0);
    for (const ExpectedField& field : ConvertedFields()) {
        const double actual = field.read(project);
        // The relative part leaves room for single precision, which rounds by about 6e-8 a step.
        // The 1e-12 is for expected zeros, such as the axial load of Wind and the cohesion of
        // layer 1, where the relative part vanishes.
        EXPECT_NEAR(actual, field.si, std::fabs(field.si) * 1e-5 + 1e-12) << field.name;
    }
}

TEST_P(OneDesignInEachSystem, LeavesTheEnteredRecordsAndUnitlessFieldsAsTheyWere)
{
    const ProjectState entered = EnteredProject(GetParam());
    ProjectState project = entered;
    ASSERT_EQ(ConvertInputToSI(project), 0);

    // The conversion writes to the SI copies alone; the records the user entered must compare
    // equal as a whole.
    EXPECT_EQ(project.udtShafts, entered.udtShafts);
    EXPECT_EQ(project.udtFlexInput, entered.udtFlexInput);
    EXPECT_EQ(project.udtAxial, entered.udtAxial);

    const ShaftRecord& input = entered.udtShafts.udtShaft[1];
    const ShaftRecord& si = DesignSI(project);
    // These combinations carry loads in entry units, yet the SI copy holds them unscaled, so do
    // not read them as SI.
    EXPECT_EQ(si.udtDesAllLoadCombs, input.udtDesAllLoadCombs);
    EXPECT_EQ(si.udtAllLoadCombs[2].rAllFactors, input.udtAllLoadCombs[2].rAllFactors);
    EXPECT_EQ(si.udtUltLoadCombs[2].rAllFactors, input.udtUltLoadCombs[2].rAllFactors);
    EXPECT_EQ(si.udtAnchorBolts, input.udtAnchorBolts);
    EXPECT_EQ(si.rShaftShapeFactor, input.rShaftShapeFactor);
    EXPECT_EQ(si.udtDesignParams.rIntFrictionAngle, input.udtDesignParams.rIntFrictionAngle);
    // Element 0 was given a depth of 7, which would become 2.1336 if the loop over the layers
    // began at 0 with English input.
    EXPECT_EQ(si.udtSoil.udtSoilProfile[0], input.udtSoil.udtSoilProfile[0]);
    EXPECT_EQ(si.udtSoil.udtSoilProfile[1].rIntAngleFriction, 32.0f);

    const FlexInputRecord& flex = project.udtFlexInputSI;
    EXPECT_EQ(flex.rSubgradeModA, 200.0f);
    EXPECT_EQ(flex.rSubgradeModB, 2000.0f);
    EXPECT_EQ(flex.rSubgradeModN, 1.0f);

    const AxialCapacityRecord& axial = project.udtAxialSI;
    EXPECT_EQ(axial.udtAxialParams.rTipAngleOfFriction, 28.0f);
    EXPECT_EQ(axial.udtAxialParams.rSkinResistance, 123.0f);
    EXPECT_EQ(axial.udtBearingFactors, entered.udtAxial.udtBearingFactors);
    EXPECT_EQ(axial.udtUserSkinFactors[1].rAlpha, 0.55f);
}

// Makes the suffix of the test name, as in GivesTheSameSIWorkingCopy/English. GoogleTest accepts
// only letters, digits and underscores here and needs a different name for each parameter.
std::string SystemName(const testing::TestParamInfo<EnteredUnits>& info)
{
    static const char* const kNames[] = {"English", "Metric", "SI"};
    return kNames[info.param.system];
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, OneDesignInEachSystem, testing::Values(kEnglishUnits, kMetricUnits, kSIUnits),
                         SystemName);

TEST(DesignToSI, MetricSubgradeModulusIsPerCubicCentimetre)
{
    // 25 kgf/cm³, a value of the metric list, is 25 × 9.80665 N / 1e-6 m³ = 245.17 MN/m³.
    ProjectState project = EnteredProject(kMetricUnits);
    project.udtFlexInput.rConstSubgradeModulus = 25;
    ASSERT_EQ(ConvertInputToSI(project), 0);
    // Written as a number, so an error in the unit constants cannot hide on both sides. Near
    // 245166 neighbouring floats are 1/64 apart, so 0.05 allows about three steps.
    EXPECT_NEAR(project.udtFlexInputSI.rConstSubgradeModulus, 245166.25, 0.05);
}

TEST(DesignToSI, OnlyTheCurrentDesignIsConverted)
{
    ProjectState project = EnteredProject(kEnglishUnits);
    // A copy, so the comparison below does not depend on the array that is resized next.
    const ShaftRecord other = project.udtShafts.udtShaft[1];
    project.udtShafts.iNumShafts = 2;
    project.udtShafts.udtShaft.RedimPreserve(2);
    project.udtShafts.udtShaft[2] = other;
    project.iCurrentShaft = 2;

    ASSERT_EQ(ConvertInputToSI(project), 0);
    // Design 1 keeps its entered units within the SI list: its diameter is still 3 there, while
    // design 2 has 0.9144.
    EXPECT_EQ(project.udtShaftsSI.udtShaft[1], other);
    EXPECT_NEAR(project.udtShaftsSI.udtShaft[2].rShaftDia, 0.9144, 1e-6);
}

TEST(DesignToSI, BasePressureSpreadsTheEndBearingOverTheBellOrElseTheShaft)
{
    struct Case { float bellDia; double baseDia; };
    // Without a bell the 889.6 kN spread over the 0.9144 m shaft give about 1355 kPa; with a 1.5 m
    // bell they give about 503 kPa.
    for (const Case& c : {Case{0, 0.9144}, Case{1.5f, 1.5}}) {
        ProjectState project = EnteredProject(kSIUnits);
        project.udtShafts.udtShaft[1].rBellDia = c.bellDia;
        ASSERT_EQ(ConvertInputToSI(project), 0);
        // Keep 3.14159 here: exact π would move the expected value by 8.4e-7 of itself, most of
        // the 1e-6 allowed below.
        const double expected = kEndBearing / (3.14159 * c.baseDia * c.baseDia / 4);
        EXPECT_NEAR(DesignSI(project).udtDesignParams.rBasicAllSoilPressure, expected, expected * 1e-6)
            << c.bellDia;
    }
}

TEST(DesignToSI, ReturnsTheNumberOfTheFailureThatStoppedIt)
{
    struct Case {
        const char* what;
        // Breaks one thing in an otherwise convertible project, so the returned number can be
        // traced to that change.
        std::function<void(ProjectState&)> spoil;
        int16_t code;
    };
    // The numbers tell the kinds of failure apart: 9 for an index outside an array, 11 for a
    // division by zero, 5 for an unknown unit system and 6 for overflow. 3e38 psi is about 2.07e39
    // kPa, above the 3.4e38 a float can hold. 1e36 kip/ft³ is 1e39 lb/ft³, also too large, though
    // the same modulus in kN/m³ would be 1.57e38 and fit.
    const Case cases[] = {
        {"current design outside the list", [](ProjectState& p) { p.iCurrentShaft = 2; }, 9},
        {"lateral layer arrays shorter than the layers",
         [](ProjectState& p) { p.udtFlexInput.rLayerMomOfInertia.Redim(0, 1); }, 9},
        {"fewer settlements than unfactored combinations",
         [](ProjectState& p) { p.udtAxial.rSettlement.Redim(0, 1); }, 9},
        {"no bell and no shaft diameter",
         [](ProjectState& p) { p.udtShafts.udtShaft[1].rShaftDia = p.udtShafts.udtShaft[1].rBellDia = 0; }, 11},
        {"unit system code outside 0..2",
         [](ProjectState& p) { p.udtShafts.udtShaft[1].udtDesignParams.iInpUnits = 3; }, 5},
        {"strength beyond single precision",
         [](ProjectState& p) { p.udtShafts.udtShaft[1].udtDesignParams.rConcStrength = 3e38f; }, 6},
        {"subgrade modulus beyond single precision once scaled",
         [](ProjectState& p) { p.udtFlexInput.rConstSubgradeModulus = 1e36f; }, 6},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so neither an earlier change nor a half-finished conversion
        // carries over. The values set by the cases are in English units.
        ProjectState project = EnteredProject(kEnglishUnits);
        c.spoil(project);
        EXPECT_EQ(ConvertInputToSI(project), c.code) << c.what;
    }
}

}  // namespace
}  // namespace fundara
