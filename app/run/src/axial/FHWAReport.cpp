#include "run/axial/FHWAReport.h"

#include "AxialWork.h"

#include "run/axial/AxialCapacity.h"

#include <exception>

namespace fundara {

namespace {

// The report computes what the run already showed; a failure is the run's to tell.
class SilentMessages final : public MessageService {
public:
    MessageAnswer Show(const std::string&, MessageButtons, MessageIcon, const std::string&) override
    {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

FHWACapacityValues ValuesOf(const clsFHWAMethod& method, UnitSystem units)
{
    using axial::FromWorking;
    FHWACapacityValues values;
    for (const auto& item : *method.LayerCollection()) {
        const clsFHWASkinResistance& layer = *item.second;
        FHWALayerValues row;
        row.layer = layer.LayerID();
        row.cohesive = layer.LayerSoilType() == kFHWACohesive;
        row.alpha = layer.LayerAlphaFactor();
        row.beta = layer.LayerBetaFactor();
        row.blowCount = row.cohesive ? 0 : layer.LayerBlowCount();
        row.length = FromWorking(layer.LayerDepth(), axial::kLength, units);
        row.excludedLength = FromWorking(layer.LayerExcludedLength(), axial::kLength, units);
        row.sideResistance = FromWorking(layer.LayerSideResistance(), axial::kForce, units);
        values.layers.push_back(row);
    }
    FHWABaseValues& base = values.base;
    base.cohesive = method.BaseSoilType() == kFHWACohesive;
    base.soilValue = base.cohesive ? FromWorking(method.BaseCohesion(), axial::kSoilStress, units)
                                   : method.BaseBlowCount();
    base.unitResistance = FromWorking(method.BaseUnitResistance(), axial::kSoilStress, units);
    base.shallowFactor = method.BaseShallowFactor();
    base.widthFactor = method.BaseWidthFactor();
    base.resistance = FromWorking(method.TotalBaseResistance(), axial::kForce, units);
    return values;
}

}  // namespace

bool UsesFHWAMethod(const ProjectState& project) { return project.bUseFHWAMethod != 0; }

std::optional<clsFHWAMethod> FHWAMethodOf(const ProjectState& project)
{
    if (!UsesFHWAMethod(project) || !project.udtShafts.udtShaft.Contains(project.iCurrentShaft)) return std::nullopt;
    try {
        ProjectState scratch = project;
        clsFHWAMethod method;
        SilentMessages messages;
        const AxialProjectSettings settings{scratch.bUseFHWAMethod, scratch.rCaissonThickness};
        // The method's layers stay only when its step completed; a later step
        // (the settlement) has no bearing on what the method used.
        ComputeAxialCapacity(scratch, settings, method, messages);
        if (!method.LayerCollection()) return std::nullopt;
        return method;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<FHWACapacityValues> FHWACapacityOf(const ProjectState& project)
{
    const std::optional<clsFHWAMethod> method = FHWAMethodOf(project);
    if (!method) return std::nullopt;
    return ValuesOf(*method, axial::InputUnits(project.udtShafts.udtShaft[project.iCurrentShaft]));
}

}  // namespace fundara
