#include "input/TypeChange.h"

#include "input/GeometryUnits.h"

#include "core/Numbers.h"
#include "model/ShaftType.h"

#include <array>
#include <string_view>

namespace fundara {
namespace {

constexpr std::array<std::string_view, 3> kTypeNames{"Concrete Drilled Shaft", "Auger-Cast In Place",
                                                     "Steel Caisson"};

ShaftRecord* CurrentDesign(ProjectState& project)
{
    auto& designs = project.udtShafts.udtShaft;
    return designs.Contains(project.iCurrentShaft) ? &designs[project.iCurrentShaft] : nullptr;
}

const ShaftRecord* CurrentDesign(const ProjectState& project)
{
    const auto& designs = project.udtShafts.udtShaft;
    return designs.Contains(project.iCurrentShaft) ? &designs[project.iCurrentShaft] : nullptr;
}

std::string Valued(std::string_view name, float value, std::string_view unit)
{
    return std::string(name) + ": " + SingleToText(value) + " " + std::string(unit);
}

bool HasBell(const ShaftRecord& design) { return design.rBellDia != 0 || design.rLenBell != 0; }

}  // namespace

std::vector<std::string> ValuesDroppedByTypeChange(const ProjectState& project, int16_t newType)
{
    std::vector<std::string> dropped;
    const ShaftRecord* design = CurrentDesign(project);
    const int16_t oldType = project.iShaftType;
    if (design == nullptr || newType == oldType) return dropped;
    const GeometryUnitWords words = GeometryWordsFor(design->udtDesignParams.iInpUnits);
    if (newType == kSteelCaisson && HasBell(*design)) {
        dropped.push_back(Valued("Bell Diameter", design->rBellDia, words.length));
        dropped.push_back(Valued("Bell Height", design->rLenBell, words.length));
    }
    const AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    if (oldType == kConcreteDrilledShaft && axial.bSteelCasing != 0)
        dropped.push_back(Valued("Steel Casing, Casing Length Below Grade", axial.rCasingLength, words.length) +
                          ", skin resistance reduced by " + SingleToText(axial.rCasingSkinReduction) + " %");
    if (oldType == kSteelCaisson && project.rCaissonThickness != 0)
        dropped.push_back(Valued("Caisson Thickness", project.rCaissonThickness, words.thickness));
    return dropped;
}

std::string TypeChangeQuestion(int16_t newType, const std::vector<std::string>& dropped)
{
    const std::string_view name =
        newType >= 0 && newType < static_cast<int16_t>(kTypeNames.size()) ? kTypeNames[static_cast<size_t>(newType)]
                                                                          : std::string_view("this type");
    std::string question = "A " + std::string(name) + " has no place for these values of the design:";
    for (const std::string& line : dropped) question += "\n    " + line;
    return question + "\nThe change of type drops them. Continue?";
}

bool ConfirmTypeChange(const ProjectState& project, int16_t newType, MessageService& messages)
{
    const std::vector<std::string> dropped = ValuesDroppedByTypeChange(project, newType);
    if (dropped.empty()) return true;
    return messages.Show(TypeChangeQuestion(newType, dropped), MessageButtons::YesNo, MessageIcon::Question) ==
           MessageAnswer::Yes;
}

void DropValuesOfOldType(ProjectState& project, int16_t oldType)
{
    const int16_t type = project.iShaftType;
    if (type == oldType) return;
    ShaftRecord* design = CurrentDesign(project);
    if (design != nullptr && type == kSteelCaisson) {
        design->rBellDia = 0;
        design->rLenBell = 0;
    }
    AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    if (type != kConcreteDrilledShaft) {
        axial.bSteelCasing = 0;
        axial.rCasingSkinReduction = 0;
        axial.rCasingLength = 0;
        axial.iCasingTipLayer = 0;
    }
    if (type != kSteelCaisson) project.rCaissonThickness = 0;
}

void LayerInertiasFollowDefault(ProjectState& project, float oldDefault)
{
    FlexInputRecord& flex = project.udtFlexInput;
    const ShaftRecord* design = CurrentDesign(project);
    if (design == nullptr || flex.rDefaultMomOfInertia == oldDefault) return;
    const auto copied = [](float inertia) { return static_cast<float>(RoundHalfEven(inertia, 10)); };
    const float before = copied(oldDefault);
    if (before == 0) return;
    for (int32_t i = 1; i <= design->udtSoil.iNumLayers && flex.rLayerMomOfInertia.Contains(i); ++i)
        if (flex.rLayerMomOfInertia[i] == before) flex.rLayerMomOfInertia[i] = copied(flex.rDefaultMomOfInertia);
}

}  // namespace fundara
