/*
 * Turns one design held in SI into the project a user would have entered in English, metric or SI
 * units, then runs the axial capacity on it. A table of unit sizes drives the work: each
 * dimensional value is divided by the SI size of its entered unit. The run object builds the
 * project once, in its constructor, and keeps the same sizes so that tests can convert results
 * back. Tests may alter that project before or between runs.
 */
#include "AxialDesigns.h"

#include "IndependentUnits.h"

namespace fundara::testing {

namespace u = independent_units;

EnteredUnitSizes SizesOf(UnitSystem system)
{
    switch (system) {
    case UnitSystem::English: return {u::kFt, u::kIn, u::kKip, u::kPcf, u::kPsf, u::kPsf, u::kPsi};
    // Metric is the one system where the two soil stresses differ: cohesions are entered in
    // kgf/cm², while unit weight times depth comes out in kgf/m².
    case UnitSystem::Metric:
        return {1, u::kMm, u::kKgf, u::kKgfPerCuM, u::kKgfPerSqCm, u::kKgf, u::kKgfPerSqCm};
    default: return {1, u::kMm, 1, 1, 1, 1, u::kMPa};
    }
}

AxialParamRecord PhysicalDesign::DefaultParams()
{
    AxialParamRecord p;
    p.iPileType = 0;
    p.iAxialCapMethod = 0;
    p.bConsiderEndBearing = -1;
    p.rSFEndBearing = 2;
    p.rSFSkinFriction = 2;
    // With safety factors of 2 and percentages of 100, an allowable value is half the ultimate
    // one: 70,686 lb gives 35.34 kips.
    p.rSFPullOut = 2;
    p.rPercEndBearing = 100;
    p.rPercSkinResistance = 100;
    return p;
}

namespace {

// Divides in double and narrows only the quotient to float: 0.9144 m over 0.3048 m per foot gives
// 3.
float In(double value, double size) { return static_cast<float>(value / size); }

}  // namespace

ProjectState MakeProject(const PhysicalDesign& d, UnitSystem system)
{
    const EnteredUnitSizes s = SizesOf(system);
    ProjectState project;
    project.iShaftType = d.shaftType;
    project.iCurrentShaft = 1;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    ShaftRecord& shaft = project.udtShafts.udtShaft[1];
    // Input and output units are the same, so one set of sizes serves both for entering values and
    // for reading results.
    shaft.udtDesignParams.iInpUnits = system;
    shaft.udtDesignParams.iOutUnits = system;
    shaft.udtDesignParams.rConcStrength = In(d.concreteStrength * u::kMPa, s.concreteStress);
    shaft.udtDesignParams.rConcUnitWt = In(d.concreteUnitWeight, s.unitWeight);
    shaft.udtDesignParams.rRebarUnitWt = In(d.steelUnitWeight, s.unitWeight);
    // The steel modulus is entered in ksi, kgf/cm² or kN/mm².
    const double steelModulusSize = system == UnitSystem::English  ? 1000 * u::kPsi
                                    : system == UnitSystem::Metric ? u::kKgfPerSqCm
                                                                   : 1000 * u::kMPa;
    // In SI, 200000 MPa is entered as 200 kN/mm².
    shaft.udtDesignParams.rRebarModElas = In(d.steelModulus * u::kMPa, steelModulusSize);
    shaft.rShaftDia = In(d.shaftDiameter, s.length);
    shaft.rBellDia = In(d.bellDiameter, s.length);
    shaft.rLenBell = In(d.bellHeight, s.length);
    shaft.rHtAboveGrade = In(d.heightAboveGrade, s.length);
    shaft.rWeatheringZone = In(d.neglectedZone, s.length);
    shaft.rDepthBelowWeatheringZone = In(d.lengthBelowZone, s.length);
    shaft.rTotalLength = In(d.heightAboveGrade + d.neglectedZone + d.lengthBelowZone, s.length);
    shaft.rDepthOfWaterTable = In(d.waterDepth, s.length);

    const int16_t layerCount = static_cast<int16_t>(d.layers.size());
    SoilProfileRecord& soil = shaft.udtSoil;
    soil.iNumLayers = layerCount;
    soil.udtSoilProfile.Redim(layerCount);
    AxialCapacityRecord& axial = project.udtAxial;
    axial.iNumLayers = layerCount;
    axial.udtComputedSkinFactors.Redim(layerCount);
    axial.udtUserSkinFactors.Redim(layerCount);
    project.udtBlowCounts.iNumLayers = layerCount;
    project.udtBlowCounts.udtBlowCounts.Redim(layerCount);
    // The project arrays count from 1 and the design's vectors from 0. Soil, skin factors and blow
    // counts share the index i, so they must stay the same length.
    for (int16_t i = 1; i <= layerCount; ++i) {
        const PhysicalLayer& layer = d.layers[static_cast<std::size_t>(i - 1)];
        SoilLayerRecord& entered = soil.udtSoilProfile[i];
        entered.sName = layer.name;
        entered.rDepth = In(layer.thickness, s.length);
        entered.rIntAngleFriction = static_cast<float>(layer.frictionAngle);
        entered.rCohesion = In(layer.cohesion, s.soilStress);
        entered.rUnitWt = In(layer.unitWeight, s.unitWeight);
        axial.udtUserSkinFactors[i].rAlpha = static_cast<float>(layer.userAlpha);
        axial.udtUserSkinFactors[i].rBeta = static_cast<float>(layer.userBeta);
        project.udtBlowCounts.udtBlowCounts[i].rBlowCount = static_cast<float>(layer.blowCount);
    }

    const int16_t combinations = static_cast<int16_t>(d.combinationLoads.size());
    shaft.iNumAllLoadComb = combinations;
    shaft.udtAllLoadCombs.Redim(combinations);
    for (int16_t i = 1; i <= combinations; ++i) {
        shaft.udtAllLoadCombs[i].rAxialload = In(d.combinationLoads[static_cast<std::size_t>(i - 1)], s.force);
    }

    // A modulus of 0 stays 0 in every system, which keeps its meaning of "derive it".
    project.udtFlexInput.rConcElasModulus = In(d.concreteModulus * u::kMPa, s.concreteStress);

    AxialParamRecord& p = axial.udtAxialParams;
    // The whole record is copied first, bringing over methods, safety factors, percentages and
    // angles unchanged. The conversions must follow, since a later copy would put the SI values
    // back.
    p = d.params;
    p.rUltEndBearing = In(d.params.rUltEndBearing, s.soilStress);
    p.rUltSkinResistance = In(d.params.rUltSkinResistance, s.soilStress);
    p.rUltPullOutResistance = In(d.params.rUltPullOutResistance, s.soilStress);
    p.rTipCohesion = In(d.params.rTipCohesion, s.soilStress);
    p.rTipSoilUnitWt = In(d.params.rTipSoilUnitWt, s.unitWeight);
    p.rCasingLength = In(d.params.rCasingLength, s.length);
    axial.udtBearingFactors = d.bearingFactors;
    return project;
}

AxialProjectSettings SettingsOf(const PhysicalDesign& design, UnitSystem system)
{
    AxialProjectSettings settings;
    settings.bUseFHWAMethod = design.useFHWA ? int16_t{-1} : int16_t{0};
    // Wall thickness uses the small length: 0.020 m is entered as 20 in SI and metric, and as
    // about 0.787 in English.
    settings.rCaissonThickness = In(design.caissonThickness, SizesOf(system).smallLength);
    return settings;
}

AxialRun::AxialRun(const PhysicalDesign& design, UnitSystem unitSystem)
    : project(MakeProject(design, unitSystem)), physical(design), system(unitSystem), sizes(SizesOf(unitSystem))
{
}

int16_t AxialRun::Run(bool showEveryFailure)
{
    // The settings are rebuilt from the design on each run, but the project is not. Changing the
    // design after construction therefore affects only the FHWA switch and wall thickness; other
    // inputs must be changed in the project itself.
    code = ComputeAxialCapacity(project, SettingsOf(physical, system), fhwa, messages, showEveryFailure);
    return code;
}

}  // namespace fundara::testing
