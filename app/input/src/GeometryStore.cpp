#include "input/GeometryStore.h"

#include "input/BoxNumbers.h"
#include "input/GeometryUnits.h"

#include "core/Numbers.h"

namespace fundara {
namespace {

constexpr int16_t kUnitLengthCostMethod = 1;

// In range: ReadBox refuses what no 32-bit float holds. The checks have put
// "0" into the boxes that may stand empty; an empty box left here (a water
// table or grade the user cleared) is refused rather than stored as 0.
float ReadSingle(const std::string& text)
{
    if (text.empty()) throw UnreadableBox{};
    return static_cast<float>(ReadBox(text));
}

// A sum of stored 32-bit values, formed in extended precision and rounded once.
float StoredSum(long double sum)
{
    const std::optional<float> value = ToSingle(static_cast<double>(sum));
    if (!value) throw UnreadableBox{};
    return *value;
}

bool CasingApplies(const ProjectState& project, int16_t shaftType)
{
    return shaftType == kConcreteDrilledShaft && project.udtAxial.udtAxialParams.bSteelCasing != 0;
}

// The values of the boxes, read before anything is written.
struct StagedGeometry {
    float shaftDiameter, secondDiameter, bellHeight, shapeFactor, neglectedZone, lengthBelowZone;
    float gradeElevation, topAboveGrade, waterTable, casingLength, momentOfInertia;
    float lenShaft, totalLength;
};

// A moment of inertia of 0 asks for the section's own value.
void InertiaFromSection(GeometryBoxes& boxes, int16_t inputUnits)
{
    if (ReadSingle(boxes.momentOfInertia) != 0) return;
    boxes.typeDependentInertia = true;
    const std::optional<std::string> computed = ComputeMomentOfInertia(boxes, inputUnits);
    if (!computed) throw UnreadableBox{};
    boxes.momentOfInertia = *computed;
}

StagedGeometry Stage(const GeometryBoxes& boxes, bool casing)
{
    StagedGeometry g{};
    g.shaftDiameter = ReadSingle(boxes.shaftDiameter);
    g.secondDiameter = ReadSingle(boxes.bellDiameter);
    g.bellHeight = ReadSingle(boxes.bellHeight);
    g.shapeFactor = ReadSingle(boxes.shapeFactor);
    g.neglectedZone = ReadSingle(boxes.neglectedZone);
    g.lengthBelowZone = ReadSingle(boxes.lengthBelowZone);
    g.gradeElevation = ReadSingle(boxes.gradeElevation);
    g.topAboveGrade = ReadSingle(boxes.topAboveGrade);
    g.waterTable = ReadSingle(boxes.waterTable);
    g.casingLength = casing ? ReadSingle(boxes.casingLength) : 0;
    g.momentOfInertia = ReadSingle(boxes.momentOfInertia);
    // The shaft body runs from its top down to the top of the bell.
    g.lenShaft = StoredSum(static_cast<long double>(g.neglectedZone) + g.topAboveGrade + g.lengthBelowZone -
                           g.bellHeight);
    g.totalLength = StoredSum(static_cast<long double>(g.lengthBelowZone) + g.topAboveGrade + g.neglectedZone);
    return g;
}

void Commit(const StagedGeometry& g, const GeometryBoxes& boxes, const std::vector<std::string>& costItems,
            ProjectState& project)
{
    ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    project.iShaftType = boxes.shaftType;
    design.sShaftName = boxes.shaftName;
    design.rShaftDia = g.shaftDiameter;
    if (boxes.shaftType == kSteelCaisson) {
        design.rBellDia = 0;
        project.rCaissonThickness = g.secondDiameter;
    } else {
        design.rBellDia = g.secondDiameter;
    }
    if (CasingApplies(project, boxes.shaftType)) project.udtAxial.udtAxialParams.rCasingLength = g.casingLength;
    design.rLenBell = g.bellHeight;
    design.rShaftShapeFactor = g.shapeFactor;
    design.rWeatheringZone = g.neglectedZone;
    design.rDepthBelowWeatheringZone = g.lengthBelowZone;
    design.rGradeElevation = g.gradeElevation;
    design.rHtAboveGrade = g.topAboveGrade;
    design.rLenShaft = g.lenShaft;
    design.rDepthOfWaterTable = g.waterTable;
    design.rTotalLength = g.totalLength;
    project.udtFlexInput.rDefaultMomOfInertia = g.momentOfInertia;
    project.bTypeDepMomOfInertia = boxes.typeDependentInertia ? -1 : 0;

    CostOptionsRecord& costs = project.udtCostOptions;
    if (costs.iCostMethod != kUnitLengthCostMethod) return;
    const bool chosen = costs.iNumCostRows > 0 && boxes.costItem >= 0 &&
                        boxes.costItem < static_cast<int>(costItems.size());
    costs.bUnitCostsEntered = chosen ? -1 : 0;
    if (chosen) costs.sCostDesignation = costItems[static_cast<size_t>(boxes.costItem)];
}

}  // namespace

std::vector<std::string> CostDesignationItems(const ProjectState& project)
{
    std::vector<std::string> items;
    const CostOptionsRecord& costs = project.udtCostOptions;
    if (costs.iCostMethod != kUnitLengthCostMethod || !project.udtShafts.udtShaft.Contains(project.iCurrentShaft))
        return items;
    const int16_t units = project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams.iInpUnits;
    for (int32_t row = 1; row <= costs.iNumCostRows && costs.udtCostRows.Contains(row); ++row)
        items.push_back(CostDesignationItem(costs.udtCostRows[row], units));
    return items;
}

GeometryBoxes LoadGeometryBoxes(const ProjectState& project, const std::string& designKey,
                                const std::vector<std::string>& costItems)
{
    GeometryBoxes boxes;
    boxes.shaftType = project.iShaftType;
    if (!project.udtShafts.udtShaft.Contains(project.iCurrentShaft)) return boxes;
    const ShaftRecord& design = project.udtShafts.udtShaft[project.iCurrentShaft];
    const AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    boxes.shaftName = design.sShaftName.empty() ? designKey : design.sShaftName;
    boxes.shaftDiameter = SingleToRoundTripText(design.rShaftDia);
    boxes.bellDiameter =
        SingleToRoundTripText(project.iShaftType == kSteelCaisson ? project.rCaissonThickness : design.rBellDia);
    if (CasingApplies(project, project.iShaftType)) boxes.casingLength = SingleToRoundTripText(axial.rCasingLength);
    boxes.bellHeight = SingleToRoundTripText(design.rLenBell);
    boxes.neglectedZone = SingleToRoundTripText(design.rWeatheringZone);
    boxes.lengthBelowZone = SingleToRoundTripText(design.rDepthBelowWeatheringZone);
    boxes.shapeFactor = design.rShaftShapeFactor == 0 ? "1" : SingleToText(design.rShaftShapeFactor);
    boxes.gradeElevation = SingleToRoundTripText(design.rGradeElevation);
    boxes.topAboveGrade = SingleToRoundTripText(design.rHtAboveGrade);
    boxes.waterTable = SingleToRoundTripText(design.rDepthOfWaterTable);
    boxes.typeDependentInertia = project.bTypeDepMomOfInertia != 0;
    boxes.momentOfInertia = SingleToText(project.udtFlexInput.rDefaultMomOfInertia);

    const CostOptionsRecord& costs = project.udtCostOptions;
    if (costs.iCostMethod == kUnitLengthCostMethod && costs.bUnitCostsEntered == -1) {
        for (size_t i = 0; i < costItems.size(); ++i) {
            if (costItems[i] == costs.sCostDesignation) {
                boxes.costItem = static_cast<int>(i);
                break;
            }
        }
    }
    return boxes;
}

bool StoreShaftGeometry(GeometryBoxes& boxes, const std::vector<std::string>& costItems, ProjectState& project,
                        MessageService& messages)
{
    if (!project.udtShafts.udtShaft.Contains(project.iCurrentShaft) || project.iCurrentShaft == 0) {
        messages.Show(std::string(kGeometrySaveErrorMessage));
        return false;
    }
    try {
        const int16_t units = project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams.iInpUnits;
        InertiaFromSection(boxes, units);
        Commit(Stage(boxes, CasingApplies(project, boxes.shaftType)), boxes, costItems, project);
        return true;
    } catch (const UnreadableBox&) {
        messages.Show(std::string(kInvalidValueMessage));
        return false;
    }
}

}  // namespace fundara
