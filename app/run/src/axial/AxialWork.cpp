#include "AxialWork.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"

#include <algorithm>
#include <string>

namespace fundara::axial {

double UnitSize(const UnitNames& unit, UnitSystem system)
{
    float factor = 0;
    GetConversionFactor(1.0f, unit.For(system), factor);
    return factor;
}

double ToWorking(float value, const UnitNames& unit, UnitSystem system)
{
    return static_cast<double>(value) * UnitSize(unit, system);
}

float FromWorking(double value, const UnitNames& unit, UnitSystem system)
{
    return SingleOrOverflow(value / UnitSize(unit, system));
}

UnitSystem InputUnits(const ShaftRecord& design)
{
    const std::optional<UnitSystem> system = AsUnitSystem(design.udtDesignParams.iInpUnits);
    if (!system) {
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument,
                           "input unit system " + std::to_string(design.udtDesignParams.iInpUnits));
    }
    return *system;
}

namespace {

WorkingGeometry GeometryOf(const ShaftRecord& design, UnitSystem units)
{
    const auto length = [&](float value) { return ToWorking(value, kLength, units); };
    WorkingGeometry g;
    g.shaftDiameter = length(design.rShaftDia);
    g.bellDiameter = length(design.rBellDia);
    g.bellHeight = g.bellDiameter != 0 ? length(design.rLenBell) : 0;
    g.totalLength = length(design.rTotalLength);
    g.embeddedLength = g.totalLength - length(design.rHtAboveGrade);
    g.neglectedZone = length(design.rWeatheringZone);
    g.skinLength = g.embeddedLength - g.neglectedZone;
    g.waterDepth = length(design.rDepthOfWaterTable);
    return g;
}

std::vector<WorkingLayer> LayersOf(const ShaftRecord& design, UnitSystem units, double tipDepth)
{
    const SoilProfileRecord& soil = design.udtSoil;
    std::vector<WorkingLayer> layers(1);
    // Entry 0 and every layer in one allocation: a run grows no vector layer by layer.
    layers.reserve(static_cast<std::size_t>(std::max<int32_t>(soil.iNumLayers, 0)) + 1);
    double depth = 0;
    for (int32_t i = 1; i <= soil.iNumLayers; ++i) {
        const SoilLayerRecord& entered = soil.udtSoilProfile[i];
        WorkingLayer layer;
        layer.name = entered.sName;
        layer.top = depth;
        depth += ToWorking(entered.rDepth, kLength, units);
        layer.bottom = depth;
        layer.frictionAngle = entered.rIntAngleFriction;
        layer.cohesion = ToWorking(entered.rCohesion, kSoilStress, units);
        layer.unitWeight = ToWorking(entered.rUnitWt, kUnitWeight, units);
        layers.push_back(layer);
    }
    if (layers.size() > 1) layers.back().bottom = std::max(layers.back().bottom, tipDepth);
    return layers;
}

}  // namespace

AxialWork MakeAxialWork(ProjectState& project, const AxialProjectSettings& settings)
{
    ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    const UnitSystem units = InputUnits(design);
    const WorkingGeometry geometry = GeometryOf(design, units);
    return AxialWork{project,  design,   project.udtAxial,
                     project.udtAxial.udtAxialParams,
                     settings, units,    geometry,
                     LayersOf(design, units, geometry.embeddedLength)};
}

double EffectiveStressAt(const AxialWork& work, double depth)
{
    const double water = work.geometry.waterDepth;
    double stress = 0;
    for (std::size_t i = 1; i < work.layers.size() && work.layers[i].top < depth; ++i) {
        const WorkingLayer& layer = work.layers[i];
        const double bottom = std::min(layer.bottom, depth);
        const double dry = std::clamp(water, layer.top, bottom) - layer.top;
        const double submerged = bottom - layer.top - dry;
        stress += dry * layer.unitWeight + submerged * (layer.unitWeight - kWaterUnitWeight);
    }
    return stress;
}

int16_t LayerHoldingDepth(const AxialWork& work, double depth)
{
    const int16_t count = work.LayerCount();
    for (int16_t i = 1; i < count; ++i) {
        if (work.layers[static_cast<std::size_t>(i)].bottom >= depth - kDepthTolerance) return i;
    }
    return count;
}

CountedPart CountedPartOf(const AxialWork& work, int16_t m)
{
    const WorkingLayer& layer = work.layers[static_cast<std::size_t>(m)];
    return {std::max(layer.top, work.geometry.neglectedZone), std::min(layer.bottom, work.geometry.embeddedLength)};
}

bool IsCohesiveSoilName(std::string_view name)
{
    return ContainsIgnoringCase(name, "Rock") || ContainsIgnoringCase(name, "Clay") ||
           ContainsIgnoringCase(name, "Shale");
}

}  // namespace fundara::axial
