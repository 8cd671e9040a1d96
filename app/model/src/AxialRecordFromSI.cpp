/*
 * Brings the axial results from SI working units into the output units of the current shaft. The
 * SI record is copied over the target and the copy converted in place, so repeated calls start
 * from SI again and do not compound the factors.
 */
#include "model/ResultsFromSI.h"

#include "ConversionSupport.h"

namespace fundara {

namespace {

// Direct ultimate unit resistances are reported in ksf or kgf/m².
constexpr UnitNamesBySystem kUnitResistanceUnits{"KSF", "KgPerSqMeter", "KPa"};

void AxialRecordFromSI(AxialCapacityRecord& axial, int16_t numAllLoadComb, UnitSystem system)
{
    const UnitFactorsOf units(system);
    const float unitResistance = UnitFactor(kUnitResistanceUnits.For(system));
    AxialParamRecord& params = axial.udtAxialParams;
    FromSI(axial.rPullOutCapacity, units.force);
    // Settlements are counted from 1, one for each unfactored combination.
    for (int32_t k = 1; k <= numAllLoadComb; ++k) FromSI(axial.rSettlement[k], units.smallLength);
    FromSI(axial.rTotalAxialCapacity, units.force);
    for (float* resistance : {&params.rUltEndBearing, &params.rUltPullOutResistance, &params.rUltSkinResistance}) {
        FromSI(*resistance, unitResistance);
    }
    FromSI(params.rTipCohesion, units.soilPressure);
    FromSI(params.rTipSoilUnitWt, units.unitWeight);
    FromSI(params.rEndBearing, units.force);
    FromSI(params.rAllowSkinResistance, units.force);
    FromSI(params.rCasingLength, units.length);
    for (BoundedArray<LayerSkinFactor>* factors : {&axial.udtComputedSkinFactors, &axial.udtUserSkinFactors}) {
        // Each list runs to its own upper bound, as the computed and user factors may differ in
        // length.
        for (int32_t i = 1; i <= factors->UBound(); ++i) {
            FromSI((*factors)[i].rEffStress, units.effectiveStress);
        }
    }
}

}  // namespace

int16_t ConvertDesignRecordFromSI(const ProjectState& project, AxialCapacityRecord& target)
{
    // A run-time error ends up in the return code; the target may by then be partly converted.
    return TrapRunTimeErrors([&] {
        target = project.udtAxialSI;
        const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
        // An unknown output unit code leaves the target as a plain SI copy.
        if (const std::optional<UnitSystem> system = AsUnitSystem(design.udtDesignParams.iOutUnits)) {
            AxialRecordFromSI(target, design.iNumAllLoadComb, *system);
        }
    });
}

}  // namespace fundara
