/*
 * Follows an Apply from the box texts through the checks and the store to the marks in the
 * explorer tree. Applying runs in that order, so a refusal or a declined question must leave the
 * records, the dirty flag and the marks alone, while a success marks the input as entered and the
 * results as stale. A change of shaft type has a question of its own, because values that the new
 * type cannot hold are dropped. The fixture owns the project, the tree and the messages that each
 * call works on.
 */
#include "InputTestProject.h"

#include "input/BoxNumbers.h"
#include "input/InputApply.h"
#include "model/ShaftType.h"
#include "model/FieldMessages.h"

#include "model/ScriptedMessageService.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using testing::OneDesignProject;
using testing::PlainShaftBoxes;

// Starts with a tree in which everything is checked and the results count as current, so that both
// a lost check and a stale mark can be seen.
class InputApply : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildDocumentTree(nodes);
        for (int i = 0; i < nodes.Count(); ++i) nodes.Item(i).checked = true;
        nodes.Item(FindNodeIndex(nodes, node_text::kResults)).image = explorer_image::kResultsCurrent;
        nodes.Item(FindNodeIndex(nodes, node_text::kAxialCapacity)).image = explorer_image::kResultsCurrent;
    }
    // A new target is made for each call, but it refers to the members of the fixture. That is why
    // the tests can read the outcome from them afterwards.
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
    // The results node turns stale, while the single result below it loses its mark and its check.
    EXPECT_EQ(ImageOf(node_text::kResults), explorer_image::kResultsStale);
    EXPECT_EQ(ImageOf(node_text::kAxialCapacity), explorer_image::kNoMark);
    EXPECT_FALSE(CheckedOf(node_text::kAxialCapacity));
    EXPECT_FLOAT_EQ(project.udtShafts.udtShaft[1].rTotalLength, 33);
}

TEST_F(InputApply, RefusedCheckStoresAndMarksNothing)
{
    // A copy and not a reference, so it keeps the state from before the call.
    const ShaftRecord before = project.udtShafts.udtShaft[1];
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.shaftDiameter = "4";
    boxes.lengthBelowZone = "10";
    // 10 / 4 = 2.5 is below 3, so the question is asked; the No has to stop the Apply before the
    // store.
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
    // The message names the box, which shows that the checks refused it. The store's own message
    // has no box name.
    EXPECT_EQ(messages.Messages()[0].text,
              "Length Below Neglected Soil Resistance Zone (Ft):\n" + std::string(kNotANumberMessage));
}

// A drilled shaft with a 7.5 x 3.5 ft bell and a 4 ft casing, applied as a caisson.
class TypeChange : public InputApply {
protected:
    void SetUp() override
    {
        // The base must run first: it builds the tree that Apply marks.
        InputApply::SetUp();
        ShaftRecord& design = project.udtShafts.udtShaft[1];
        design.rBellDia = 7.5F;
        design.rLenBell = 3.5F;
        AxialParamRecord& axial = project.udtAxial.udtAxialParams;
        axial.bSteelCasing = -1;
        axial.rCasingSkinReduction = 50;
        axial.rCasingLength = 4;
        // The wall of 0.75 in goes into the box that showed the bell for the old type. The project
        // still says drilled shaft, so the types differ when Apply runs.
        boxes.shaftType = kSteelCaisson;
        boxes.bellDiameter = "0.75";
        boxes.momentOfInertia = "0.9";
    }
    GeometryBoxes boxes = PlainShaftBoxes();
};

TEST_F(TypeChange, AsksNamingTheValuesItDropsAndNoStoresNothing)
{
    // The whole project is copied, because a change of type touches the type, the shaft record and
    // the axial parameters.
    const ProjectState before = project;
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(ApplyShaftGeometry(boxes, {}, Target()));
    ASSERT_EQ(messages.Messages().size(), 1u);
    // The values listed are the stored ones, 7.5 and 3.5, and not the texts in the boxes, since
    // the stored ones are what would be lost.
    EXPECT_EQ(messages.Messages()[0].text,
              "A Steel Caisson has no place for these values of the design:\n    Bell Diameter: 7.5 Ft\n"
              "    Bell Height: 3.5 Ft\n    Steel Casing, Casing Length Below Grade: 4 Ft, skin resistance "
              "reduced by 50 %\nThe change of type drops them. Continue?");
    EXPECT_EQ(project.iShaftType, kConcreteDrilledShaft);
    EXPECT_EQ(project.udtShafts.udtShaft[1], before.udtShafts.udtShaft[1]);
    EXPECT_EQ(project.udtAxial, before.udtAxial);
    EXPECT_EQ(ImageOf(node_text::kResults), explorer_image::kResultsCurrent);
}

TEST_F(TypeChange, YesDropsTheOldTypesValuesAndBackDropsTheWall)
{
    // No answer is queued here; the scripted service lets an unanswered question go on.
    ASSERT_TRUE(ApplyShaftGeometry(boxes, {}, Target()));
    EXPECT_EQ(project.iShaftType, kSteelCaisson);
    EXPECT_EQ(project.rCaissonThickness, 0.75F);
    EXPECT_EQ(project.udtShafts.udtShaft[1].rBellDia, 0);
    EXPECT_EQ(project.udtShafts.udtShaft[1].rLenBell, 0);
    EXPECT_EQ(project.udtAxial.udtAxialParams.bSteelCasing, 0);
    EXPECT_EQ(project.udtAxial.udtAxialParams.rCasingLength, 0);
    EXPECT_EQ(ImageOf(node_text::kResults), explorer_image::kResultsStale);

    // Cleared so that entry 0 below is the question about the way back.
    messages.Clear();
    GeometryBoxes back = PlainShaftBoxes();
    messages.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(ApplyShaftGeometry(back, {}, Target()));
    EXPECT_EQ(messages.Messages()[0].text,
              "A Concrete Drilled Shaft has no place for these values of the design:\n"
              "    Caisson Thickness: 0.75 in\nThe change of type drops them. Continue?");
    EXPECT_EQ(project.iShaftType, kConcreteDrilledShaft);
    // The wall is dropped as well, so turning the shaft into a caisson again does not bring the
    // old one back.
    EXPECT_EQ(project.rCaissonThickness, 0);
}

// Layers that took the pipe's inertia take the solid section's when the shaft
// turns concrete again; an inertia of a layer's own stays.
TEST_F(TypeChange, LayerInertiasOfTheOldSectionFollowTheNewOne)
{
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    // Without bell and casing the starting design is a plain caisson, whose wall is the only value
    // the change of type drops.
    design.rBellDia = design.rLenBell = 0;
    project.udtAxial.udtAxialParams.bSteelCasing = 0;
    project.iShaftType = kSteelCaisson;
    project.rCaissonThickness = 0.75F;
    project.udtFlexInput.rDefaultMomOfInertia = 0.9F;
    design.udtSoil.iNumLayers = 2;
    project.udtFlexInput.rLayerMomOfInertia.Redim(0, 2);
    // Layer 1 equals the default inertia of 0.9 and so counts as taken from the section; layer 2
    // with 2.5 is the layer's own. The comparison is by value, so both sides need the same float.
    project.udtFlexInput.rLayerMomOfInertia[1] = 0.9F;
    project.udtFlexInput.rLayerMomOfInertia[2] = 2.5F;
    GeometryBoxes drilled = PlainShaftBoxes();
    ASSERT_TRUE(ApplyShaftGeometry(drilled, {}, Target()));
    EXPECT_EQ(project.udtFlexInput.rLayerMomOfInertia[1], 3.9760749936F);
    EXPECT_EQ(project.udtFlexInput.rLayerMomOfInertia[2], 2.5F);
}

TEST_F(InputApply, ShaftTableMarksOnlyTheProjectChanged)
{
    std::vector<ShaftTableRowTexts> rows(1);
    rows[0][0] = "P1";
    // The false is no refusal here: the dirty flag below is set all the same. The table is not an
    // input of the results, so their mark stays current.
    EXPECT_FALSE(ApplyShaftTableRows(rows, Target()));
    EXPECT_NE(project.flags.bProjectDirty, 0);
    EXPECT_EQ(ImageOf(node_text::kResults), explorer_image::kResultsCurrent);
}

}  // namespace
}  // namespace fundara
