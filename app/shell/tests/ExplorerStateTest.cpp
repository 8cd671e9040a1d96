#include "shell/ExplorerState.h"

#include "model/DesignFailures.h"
#include "model/ScriptedMessageService.h"
#include "shell/FailedResultsImage.h"
#include "shell/DocumentTree.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

namespace n = node_text;
using explorer_image::kInputEntered;
using explorer_image::kResultsAvailable;
using explorer_image::kResultsCurrent;
using explorer_image::kResultsStale;

class ExplorerStateTest : public ::testing::Test {
protected:
    void SetUp() override { BuildDocumentTree(nodes); }
    ExplorerNode& Node(std::string_view text) { return nodes.Item(FindNodeIndex(nodes, text)); }

    ExplorerNodes nodes;
    ScriptedMessageService messages;
};

TEST_F(ExplorerStateTest, TreeHoldsTheFortyThreeTopicsInTheirOrder)
{
    ASSERT_EQ(nodes.Count(), 43);
    EXPECT_EQ(nodes.Item(0).firstChild, 1);
    EXPECT_EQ(nodes.Item(1).next, 10);  // "Input Data", then "Results"
    EXPECT_EQ(nodes.Children(6), 3);    // "Loads"
    EXPECT_EQ(nodes.Item(42).text, "Shaft Table");
    EXPECT_EQ(nodes.Selected(), 0);
}

TEST_F(ExplorerStateTest, FindNodeIndexAnswersTheFirstNodeWithTheText)
{
    const std::pair<std::string_view, int16_t> cases[] = {
        {n::kRoot, 0},      {"No such topic", 0},        {n::kBendingMoments, 13},
        {n::kUnfactoredCombinations, 20}, {n::kDesignSketch, 41}, {n::kAxialCapacity, 12},
    };
    for (const auto& [text, index] : cases)
        EXPECT_EQ(FindNodeIndex(nodes, text), index) << text;
}

TEST_F(ExplorerStateTest, FindChildNodeIndexTellsTheFiniteElementGroupsApart)
{
    int16_t parent = 99;
    EXPECT_EQ(FindChildNodeIndex(nodes, n::kShearForces, n::kFactoredCombinations, parent), 27);
    EXPECT_EQ(parent, 99);  // the parent is found only through its first child
    EXPECT_EQ(FindChildNodeIndex(nodes, n::kShearForces, n::kUnfactoredCombinations, parent), 26);
    EXPECT_EQ(parent, 25);
    // The rigid "Bending Moments" starts with "Unfactored Moments", so the
    // finite-element one answers.
    EXPECT_EQ(FindChildNodeIndex(nodes, n::kBendingMoments, n::kUnfactoredCombinations, parent), 29);
    EXPECT_EQ(parent, 28);
    EXPECT_EQ(FindChildNodeIndex(nodes, n::kLoads, n::kUnfactoredCombinations, parent), 0);
}

TEST_F(ExplorerStateTest, MarkResultNodesMarksEveryResultNodeOfAConcreteShaft)
{
    nodes.Item(0).image = 6;
    SetNodeImageRecursive(nodes, 1, kInputEntered);
    MarkResultNodes(nodes, kResultsAvailable, 0);
    EXPECT_EQ(nodes.Item(0).image, 6);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(nodes.Item(i).image, kInputEntered) << nodes.Item(i).text;
    for (int i = 10; i < nodes.Count(); ++i)
        EXPECT_EQ(nodes.Item(i).image, kResultsAvailable) << nodes.Item(i).text;
}

TEST_F(ExplorerStateTest, MarkResultNodesLeavesTheConcreteNodesOfASteelCaissonUnmarked)
{
    for (int i = 34; i <= 40; ++i)
        nodes.Item(i).image = kResultsStale;
    MarkResultNodes(nodes, kResultsAvailable, 2);
    for (int i = 10; i < nodes.Count(); ++i) {
        const bool concrete = (i >= 34 && i <= 38) || i == 40;
        EXPECT_EQ(nodes.Item(i).image, concrete ? 0 : kResultsAvailable) << nodes.Item(i).text;
    }
}

TEST_F(ExplorerStateTest, ResultsOutOfDateClearTheResultNodesAndMarkResults)
{
    ProjectState project;
    MarkResultNodes(nodes, explorer_image::kResultsCurrent, 0);
    SetResultNodesChecked(nodes, true);
    MarkResultsOutOfDate(nodes, project);
    EXPECT_EQ(FindNode(nodes, n::kResults)->image, explorer_image::kResultsStale);
    EXPECT_EQ(nodes.Item(FindNodeIndex(nodes, n::kRigidAnalysis)).image, explorer_image::kNoMark);
    EXPECT_FALSE(nodes.Item(FindNodeIndex(nodes, n::kRigidAnalysis)).checked);
    EXPECT_EQ(FindNode(nodes, "No such topic"), nullptr);
}

// Results fall out of date only where there were some: a design never run
// keeps no mark, whether or not an editor cleared the marks first.
TEST_F(ExplorerStateTest, ResultsFallOutOfDateOnlyWhereThereWereResults)
{
    struct Case {
        int16_t runDone;
        int16_t shown;  // the image of "Results" before the change
        int16_t marked;
    };
    const Case cases[] = {
        {0, explorer_image::kNoMark, explorer_image::kNoMark},              // never run
        {-1, explorer_image::kNoMark, explorer_image::kResultsStale},       // run, marks cleared by the editor
        {0, explorer_image::kResultsStale, explorer_image::kResultsStale},  // a second change
        {0, explorer_image::kResultsCurrent, explorer_image::kResultsStale},
    };
    for (const Case& c : cases) {
        ProjectState project;
        project.flags.bDesignRunDone = c.runDone;
        FindNode(nodes, n::kResults)->image = c.shown;
        MarkResultsOutOfDate(nodes, project);
        EXPECT_EQ(FindNode(nodes, n::kResults)->image, c.marked) << c.runDone << " " << c.shown;
    }
}

// The verdict follows the design in use where the results are vouched for;
// stale results keep their mark, and results read from the file but not run
// take only a failure.
TEST_F(ExplorerStateTest, TheResultsVerdictFollowsTheDesignInUse)
{
    struct Case {
        int16_t shown;
        bool fails;
        int16_t marked;
    };
    const Case cases[] = {
        {kResultsCurrent, true, explorer_image::kResultsFailed},
        {explorer_image::kResultsFailed, false, kResultsCurrent},
        {kResultsCurrent, false, kResultsCurrent},
        {explorer_image::kNoMark, true, explorer_image::kResultsFailed},
        {explorer_image::kNoMark, false, explorer_image::kNoMark},
        {kResultsStale, true, kResultsStale},
        {kResultsStale, false, kResultsStale},
    };
    for (const Case& c : cases) {
        ProjectState project;
        // A section too small for its shear fails whatever its bars.
        SetShearBeyondSection(project, c.fails);
        FindNode(nodes, n::kResults)->image = c.shown;
        ShowResultsVerdict(nodes, project);
        EXPECT_EQ(FindNode(nodes, n::kResults)->image, c.marked) << c.shown << " " << c.fails;
    }
}

TEST_F(ExplorerStateTest, SetNodeImageRecursiveMarksInputDataAndEverythingBelowIt)
{
    SetNodeImageRecursive(nodes, FindNodeIndex(nodes, n::kInputData), kInputEntered);
    for (int i = 0; i < nodes.Count(); ++i)
        EXPECT_EQ(nodes.Item(i).image, i >= 1 && i <= 9 ? kInputEntered : 0) << nodes.Item(i).text;
}

TEST_F(ExplorerStateTest, WarnIfResultsStaleByTheImageOfResults)
{
    struct Case {
        int16_t image;
        bool suppressed;
        bool answer;
        bool warned;
    };
    const Case cases[] = {
        {0, false, false, true}, {kResultsStale, false, false, true}, {kResultsAvailable, false, false, false},
        {kResultsCurrent, false, true, false}, {0, true, true, false}, {kResultsStale, true, true, false},
    };
    for (const Case& c : cases) {
        messages.Clear();
        Node(n::kResults).image = c.image;
        EXPECT_EQ(WarnIfResultsStale(nodes, c.suppressed, messages), c.answer) << c.image;
        ASSERT_EQ(messages.Messages().size(), c.warned ? 1u : 0u) << c.image;
        if (c.warned) {
            EXPECT_EQ(messages.Messages()[0].text,
                      "The input data may change the results.\rPlease click Run to review the latest results.");
            EXPECT_EQ(messages.Messages()[0].title, "");
        }
    }
}

TEST_F(ExplorerStateTest, InputDataIsCheckedOnlyWhenEveryInputCarriesItsMark)
{
    for (int i = 2; i <= 6; ++i)
        nodes.Item(i).image = kInputEntered;
    Node(n::kSoilProfile).image = 0;
    Node(n::kInputData).image = 4;
    Node(n::kInputData).checked = true;
    EXPECT_FALSE(UpdateInputDataNodeCheck(nodes));
    EXPECT_FALSE(Node(n::kInputData).checked);
    EXPECT_EQ(Node(n::kInputData).image, 4);

    Node(n::kSoilProfile).image = kInputEntered;
    EXPECT_TRUE(UpdateInputDataNodeCheck(nodes));
    EXPECT_TRUE(Node(n::kInputData).checked);
    EXPECT_EQ(Node(n::kInputData).image, kInputEntered);
}

TEST_F(ExplorerStateTest, ResultChecksSpareSketchDetailsAndAnchorLayout)
{
    for (int i = 0; i < nodes.Count(); ++i)
        nodes.Item(i).checked = true;
    SetResultNodesChecked(nodes, false);
    EXPECT_TRUE(Node(n::kSketchDetails).checked);
    EXPECT_TRUE(Node(n::kAnchorLayout).checked);
    EXPECT_TRUE(Node(n::kInputData).checked);
    EXPECT_FALSE(Node(n::kResults).checked);
    EXPECT_FALSE(nodes.Item(33).checked);  // a stiffness combination
    EXPECT_FALSE(Node(n::kShaftTable).checked);
}

TEST_F(ExplorerStateTest, GroupAndDesignChecksFollowTheirChildren)
{
    nodes.Item(7).checked = true;
    nodes.Item(8).checked = true;
    EXPECT_FALSE(SetNodeCheckedFromChildren(nodes, n::kLoads));
    nodes.Item(9).checked = true;
    EXPECT_TRUE(SetNodeCheckedFromChildren(nodes, n::kLoads));
    EXPECT_FALSE(SetNodeCheckedFromChildren(nodes, "No such topic"));

    Node(n::kInputData).image = kInputEntered;
    Node(n::kInputData).checked = true;
    Node(n::kResults).image = kResultsCurrent;
    EXPECT_FALSE(UpdateDesignNodeCheck(nodes));  // "Results" not yet checked
    EXPECT_EQ(nodes.Item(0).image, 0);
    Node(n::kResults).checked = true;
    EXPECT_TRUE(UpdateDesignNodeCheck(nodes));
    EXPECT_EQ(nodes.Item(0).image, explorer_image::kDesignComplete);
}

}  // namespace
}  // namespace fundara
