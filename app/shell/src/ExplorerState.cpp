#include "shell/ExplorerState.h"

#include "shell/FailedResultsImage.h"

#include "shell/DocumentTree.h"

#include "model/DesignFailures.h"

#include <algorithm>
#include <array>

namespace fundara {

namespace {

namespace n = node_text;

// The result nodes by group, as the marks treat them; the combinations belong
// to the finite-element group only below one of its analysis groups.
constexpr std::array kRigidAnalysis{n::kResults,        n::kRigidAnalysis,          n::kAxialCapacity,
                                    n::kBendingMoments, n::kUnfactoredMoments,      n::kFactoredMoments,
                                    n::kDesignStabilityRatios, n::kMaximumDesignMoments};
constexpr std::array kFiniteElement{n::kFiniteElementAnalysis, n::kLateralDeflections, n::kSoilPressures,
                                    n::kShearForces,           n::kBendingMoments,     n::kStiffnessAnalysisResults};
constexpr std::array kCombinations{n::kUnfactoredCombinations, n::kFactoredCombinations};
constexpr std::array kFiniteElementGroups{n::kLateralDeflections, n::kSoilPressures, n::kShearForces,
                                          n::kBendingMoments, n::kStiffnessAnalysisResults};
constexpr std::array kConcreteDesign{n::kConcreteDesign, n::kSuggestedRebarDesign, n::kUltimateCapacity,
                                     n::kActualRebarDesign, n::kTieBarDesign};

template <class List>
bool In(const List& list, std::string_view text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

constexpr int16_t kSteelCaisson = 2;

int FirstNode(const ExplorerNodes& nodes, std::string_view text)
{
    for (int i = 0; i < nodes.Count(); ++i)
        if (nodes.Item(i).text == text)
            return i;
    return -1;
}

std::string_view ParentText(const ExplorerNodes& nodes, const ExplorerNode& node)
{
    return node.parent == -1 ? std::string_view{} : std::string_view(nodes.Item(node.parent).text);
}

template <class Test>
bool AllChildren(const ExplorerNodes& nodes, int parent, Test test)
{
    for (int child = nodes.Item(parent).firstChild; child != -1; child = nodes.Item(child).next)
        if (!test(nodes.Item(child)))
            return false;
    return true;
}

// Clears the check of node `index` (-1: no node) and checks it when every
// child passes `test`; true when checked.
template <class Test>
bool CheckWhenEveryChild(ExplorerNodes& nodes, int index, Test test)
{
    if (index == -1)
        return false;
    nodes.Item(index).checked = false;
    if (!AllChildren(nodes, index, test))
        return false;
    nodes.Item(index).checked = true;
    return true;
}

}  // namespace

void MarkResultNodes(ExplorerNodes& nodes, int16_t image, int16_t shaftType)
{
    for (int i = 0; i < nodes.Count(); ++i) {
        ExplorerNode& node = nodes.Item(i);
        if (In(kRigidAnalysis, node.text) || In(kFiniteElement, node.text) || node.text == n::kDesignSketch ||
            node.text == n::kShaftTable || node.text == n::kSketchDetails) {
            node.image = image;
        } else if (In(kCombinations, node.text)) {
            if (In(kFiniteElementGroups, ParentText(nodes, node)))
                node.image = image;
        } else if (In(kConcreteDesign, node.text) || node.text == n::kAnchorLayout) {
            if (shaftType == 0 || shaftType == 1)
                node.image = image;
            else if (shaftType == kSteelCaisson)
                node.image = explorer_image::kNoMark;
        }
    }
}

void SetResultNodesChecked(ExplorerNodes& nodes, bool checked)
{
    for (int i = 0; i < nodes.Count(); ++i) {
        ExplorerNode& node = nodes.Item(i);
        if (In(kRigidAnalysis, node.text) || In(kFiniteElement, node.text) || In(kCombinations, node.text) ||
            In(kConcreteDesign, node.text) || node.text == n::kDesignSketch || node.text == n::kShaftTable)
            node.checked = checked;
    }
}

bool UpdateInputDataNodeCheck(ExplorerNodes& nodes)
{
    const int input = FirstNode(nodes, n::kInputData);
    if (!CheckWhenEveryChild(nodes, input, [](const ExplorerNode& c) { return c.image == explorer_image::kInputEntered; }))
        return false;
    nodes.Item(input).image = explorer_image::kInputEntered;
    return true;
}

bool WarnIfResultsStale(const ExplorerNodes& nodes, bool staleWarningSuppressed, MessageService& messages)
{
    const int results = FirstNode(nodes, n::kResults);
    if (results == -1)
        return false;
    switch (nodes.Item(results).image) {
    case explorer_image::kNoMark:
    case explorer_image::kResultsStale:
        if (staleWarningSuppressed)
            return true;
        messages.Show(std::string(kStaleResultsMessage));
        return false;
    case explorer_image::kResultsCurrent:
    case explorer_image::kResultsFailed:
        return true;
    default:
        return false;
    }
}

bool SetNodeCheckedFromChildren(ExplorerNodes& nodes, std::string_view text)
{
    return CheckWhenEveryChild(nodes, FirstNode(nodes, text), [](const ExplorerNode& c) { return c.checked; });
}

int16_t FindNodeIndex(const ExplorerNodes& nodes, std::string_view text)
{
    return static_cast<int16_t>(std::max(FirstNode(nodes, text), 0));
}

ExplorerNode* FindNode(ExplorerNodes& nodes, std::string_view text)
{
    const int index = FirstNode(nodes, text);
    return index == -1 ? nullptr : &nodes.Item(index);
}

void MarkResultsOutOfDate(ExplorerNodes& nodes, const ProjectState& project)
{
    // An editor may clear the result marks before its change is applied, so
    // the run flag, not the tree alone, tells whether there were results.
    const ExplorerNode* shown = FindNode(nodes, n::kResults);
    const bool hadResults = project.flags.bDesignRunDone != 0 || (shown && shown->image != explorer_image::kNoMark);
    // Clearing the result nodes clears "Results" too; it is marked after.
    MarkResultNodes(nodes, explorer_image::kNoMark, project.iShaftType);
    SetResultNodesChecked(nodes, false);
    if (ExplorerNode* results = FindNode(nodes, n::kResults); results && hadResults)
        results->image = explorer_image::kResultsStale;
}

void ShowResultsVerdict(ExplorerNodes& nodes, const ProjectState& project)
{
    ExplorerNode* results = FindNode(nodes, n::kResults);
    if (!results)
        return;
    const bool fails = CurrentDesignFails(project);
    switch (results->image) {
    case explorer_image::kResultsCurrent:
    case explorer_image::kResultsFailed:
        results->image = fails ? explorer_image::kResultsFailed : explorer_image::kResultsCurrent;
        break;
    case explorer_image::kNoMark:
        if (fails)
            results->image = explorer_image::kResultsFailed;
        break;
    default:
        break;
    }
}

bool UpdateDesignNodeCheck(ExplorerNodes& nodes)
{
    const int root = FirstNode(nodes, n::kRoot);
    if (root == -1)
        return false;
    ExplorerNode& design = nodes.Item(root);
    design.checked = false;
    const int input = design.firstChild;
    if (input == -1)
        return false;
    const int results = nodes.Item(input).next;
    if (results == -1)
        return false;
    const ExplorerNode& inputNode = nodes.Item(input);
    const ExplorerNode& resultsNode = nodes.Item(results);
    if (!(inputNode.checked && inputNode.image == explorer_image::kInputEntered && resultsNode.checked &&
          resultsNode.image == explorer_image::kResultsCurrent))
        return false;
    design.image = explorer_image::kDesignComplete;
    design.checked = true;
    return true;
}

void SetNodeImageRecursive(ExplorerNodes& nodes, int node, int16_t image)
{
    nodes.Item(node).image = image;
    for (int child = nodes.Item(node).firstChild; child != -1; child = nodes.Item(child).next)
        SetNodeImageRecursive(nodes, child, image);
}

int16_t FindChildNodeIndex(const ExplorerNodes& nodes, std::string_view parentText, std::string_view childText,
                           int16_t& parentIndex)
{
    int16_t found = 0;
    for (int i = 0; i < nodes.Count() && found == 0; ++i) {
        const ExplorerNode& node = nodes.Item(i);
        if (node.text == childText && ParentText(nodes, node) == parentText)
            found = static_cast<int16_t>(i);
    }
    for (int i = 0; i < nodes.Count(); ++i) {
        const ExplorerNode& node = nodes.Item(i);
        if (node.text == parentText && node.firstChild != -1 && nodes.Item(node.firstChild).text == childText) {
            parentIndex = static_cast<int16_t>(i);
            break;
        }
    }
    return found;
}

}  // namespace fundara
