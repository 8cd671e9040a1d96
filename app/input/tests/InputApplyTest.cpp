#include "InputTestProject.h"

#include "input/BoxNumbers.h"
#include "input/InputApply.h"
#include "model/FieldMessages.h"

#include "model/ScriptedMessageService.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using testing::OneDesignProject;
using testing::PlainShaftBoxes;

class InputApply : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildDocumentTree(nodes);
        for (int i = 0; i < nodes.Count(); ++i) nodes.Item(i).checked = true;
        nodes.Item(FindNodeIndex(nodes, node_text::kResults)).image = explorer_image::kResultsCurrent;
        nodes.Item(FindNodeIndex(nodes, node_text::kAxialCapacity)).image = explorer_image::kResultsCurrent;
    }
    InputApplyTarget Target() { return {project, shell, nodes, messages}; }
    int16_t ImageOf(std::string_view text) { return nodes.Item(FindNodeIndex(nodes, text)).image; }
    bool CheckedOf(std::string_view text) { return nodes.Item(FindNodeIndex(nodes, text)).checked; }

    ProjectState project = OneDesignProject();
    ShellProjectState shell;
    ExplorerNodes nodes;
    ScriptedMessageService messages;
};

TEST_F(InputApply, GeometryMarksTheResultsOutOfDate)
{
    GeometryBoxes boxes = PlainShaftBoxes();
    ASSERT_TRUE(ApplyShaftGeometry(boxes, {}, Target()));
    EXPECT_NE(project.flags.bProjectDirty, 0);
    EXPECT_EQ(ImageOf(node_text::kShaftBellGeometry), explorer_image::kInputEntered);
    EXPECT_EQ(ImageOf(node_text::kResults), explorer_image::kResultsStale);
    EXPECT_EQ(ImageOf(node_text::kAxialCapacity), explorer_image::kNoMark);
    EXPECT_FALSE(CheckedOf(node_text::kAxialCapacity));
    EXPECT_FLOAT_EQ(project.udtShafts.udtShaft[1].rTotalLength, 33);
}

TEST_F(InputApply, RefusedCheckStoresAndMarksNothing)
{
    const ShaftRecord before = project.udtShafts.udtShaft[1];
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.shaftDiameter = "4";
    boxes.lengthBelowZone = "10";
    messages.QueueAnswer(MessageAnswer::No);  // the ratio question
    EXPECT_FALSE(ApplyShaftGeometry(boxes, {}, Target()));
    EXPECT_EQ(project.udtShafts.udtShaft[1], before);
    EXPECT_EQ(project.flags.bProjectDirty, 0);
    EXPECT_EQ(ImageOf(node_text::kResults), explorer_image::kResultsCurrent);
    EXPECT_EQ(ImageOf(node_text::kShaftBellGeometry), explorer_image::kNoMark);
}

TEST_F(InputApply, UnreadableBoxIsRefusedBeforeTheStore)
{
    const ShaftRecord before = project.udtShafts.udtShaft[1];
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.lengthBelowZone = "3..0";
    EXPECT_FALSE(ApplyShaftGeometry(boxes, {}, Target()));
    EXPECT_EQ(project.udtShafts.udtShaft[1], before);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Length Below Neglected Soil Resistance Zone (Ft):\n" + std::string(kNotANumberMessage));
}

TEST_F(InputApply, ShaftTableMarksOnlyTheProjectChanged)
{
    std::vector<ShaftTableRowTexts> rows(1);
    rows[0][0] = "P1";
    EXPECT_FALSE(ApplyShaftTableRows(rows, Target()));
    EXPECT_NE(project.flags.bProjectDirty, 0);
    EXPECT_EQ(ImageOf(node_text::kResults), explorer_image::kResultsCurrent);
}

TEST(UnloadQuestionText, JoinsTheCaption)
{
    EXPECT_EQ(UnloadQuestion("Project Information"),
              "The data on dialog Project Information has changed since the last save.\r"
              "To save changes, click Yes. Save Changes?");
}

}  // namespace
}  // namespace fundara
