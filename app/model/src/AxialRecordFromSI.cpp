#include "model/ResultsFromSI.h"

#include "ConversionSupport.h"

namespace fundara {

namespace {

// Direct ultimate unit resistances are reported in ksf or kgf/m².
constexpr UnitNamesBySystem kUnitResistanceUnits{"KSF", "KgPerSqMeter", "KPa"};

void AxialRecordFromSI(AxialCapacityRecord& axial, int16_t numAllLoadComb, UnitSystem system)
{
    const std::string_view force = kForceUnits.For(system);
    AxialParamRecord& params = axial.udtAxialParams;
    FromSI(axial.rPullOutCapacity, force);
    for (int32_t k = 1; k <= numAllLoadComb; ++k) FromSI(axial.rSettlement[k], kSmallLengthUnits.For(system));
    FromSI(axial.rTotalAxialCapacity, force);
    for (float* resistance : {&params.rUltEndBearing, &params.rUltPullOutResistance, &params.rUltSkinResistance}) {
        FromSI(*resistance, kUnitResistanceUnits.For(system));
    }
    FromSI(params.rTipCohesion, kSoilPressureUnits.For(system));
    FromSI(params.rTipSoilUnitWt, kUnitWeightUnits.For(system));
    FromSI(params.rEndBearing, force);
    FromSI(params.rAllowSkinResistance, force);
    FromSI(params.rCasingLength, kLengthUnits.For(system));
    for (BoundedArray<LayerSkinFactor>* factors : {&axial.udtComputedSkinFactors, &axial.udtUserSkinFactors}) {
        for (int32_t i = 1; i <= factors->UBound(); ++i) {
            FromSI((*factors)[i].rEffStress, kEffectiveStressUnits.For(system));
        }
    }
}

}  // namespace

int16_t ConvertDesignRecordFromSI(const ProjectState& project, AxialCapacityRecord& target)
{
    return TrapRunTimeErrors([&] {
        target = project.udtAxialSI;
        const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
        if (const std::optional<UnitSystem> system = AsUnitSystem(design.udtDesignParams.iOutUnits)) {
            AxialRecordFromSI(target, design.iNumAllLoadComb, *system);
        }
    });
}

}  // namespace fundara
