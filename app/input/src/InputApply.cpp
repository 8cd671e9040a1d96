#include "input/InputApply.h"

#include "input/TypeChange.h"

#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"

namespace fundara {
namespace {

// The first node with `text` gets `image`; nothing when no node has the text.
void SetImageOfNode(ExplorerNodes& nodes, std::string_view text, int16_t image)
{
    if (ExplorerNode* node = FindNode(nodes, text)) node->image = image;
}

}  // namespace

bool ApplyShaftGeometry(GeometryBoxes& boxes, const std::vector<std::string>& costItems,
                        InputApplyTarget target)
{
    ProjectState& project = target.project;
    const auto& designs = project.udtShafts.udtShaft;
    GeometryCheckContext context;
    if (designs.Contains(project.iCurrentShaft))
        context.inputUnits = designs[project.iCurrentShaft].udtDesignParams.iInpUnits;
    context.steelCasing = project.udtAxial.udtAxialParams.bSteelCasing != 0;
    // The type-dependent choice is stored with the other values, never by a
    // check or a store that fails.
    int16_t typeDependentInertia = 0;
    if (!ValidateShaftGeometry(boxes, context, typeDependentInertia, target.messages)) return false;
    if (!ConfirmTypeChange(project, boxes.shaftType, target.messages)) return false;
    const int16_t oldType = project.iShaftType;
    const float oldInertia = project.udtFlexInput.rDefaultMomOfInertia;
    if (!StoreShaftGeometry(boxes, costItems, project, target.messages)) {
        target.messages.Show(std::string(kSaveDataErrorMessage));
        return false;
    }
    DropValuesOfOldType(project, oldType);
    LayerInertiasFollowDefault(project, oldInertia);
    target.project.flags.bProjectDirty = -1;
    MarkResultsOutOfDate(target.nodes, project);
    SetImageOfNode(target.nodes, node_text::kShaftBellGeometry, explorer_image::kInputEntered);
    return true;
}

void ApplyProjectInfo(const ProjectInfoRecord& shown, std::vector<std::string>& clients, SettingsStore& settings,
                      InputApplyTarget target)
{
    ProjectState& project = target.project;
    if (project.udtShafts.udtShaft.Contains(project.iCurrentShaft))
        SaveProjectInfo(shown, project.udtShafts.udtShaft[project.iCurrentShaft].udtProjectInfo, clients, settings);
    target.project.flags.bProjectDirty = -1;
    SetImageOfNode(target.nodes, node_text::kProjectInformation, explorer_image::kInputEntered);
}

std::optional<ShaftTableCell> ApplyShaftTableRows(const std::vector<ShaftTableRowTexts>& rows,
                                                  InputApplyTarget target)
{
    std::optional<ShaftTableCell> refused = ApplyShaftTable(rows, target.project, target.messages);
    if (!refused) target.project.flags.bProjectDirty = -1;
    return refused;
}

}  // namespace fundara
