/*
 * Checks how accepted box texts become numbers in the project record and how a record is turned
 * back into texts. Storing reads the boxes, derives the lengths, and writes to the shaft record,
 * the flexural input, the axial parameters and the cost options; these tests call it directly,
 * without the checks that normally come first. A refused store must leave the project as it was.
 * Records are counted from 1, so the single design is entry 1, while the list of cost entries
 * counts from 0.
 */
#include "InputTestProject.h"

#include "input/BoxNumbers.h"
#include "input/GeometryStore.h"
#include "input/GeometryUnits.h"

#include "model/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using testing::OneDesignProject;
using testing::PlainShaftBoxes;

TEST(GeometryStore, StoresTheBoxesAndTheDerivedLengths)
{
    ProjectState project = OneDesignProject();
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.bellDiameter = "5";
    boxes.bellHeight = "2.5";
    ScriptedMessageService messages;
    // The empty list means that there are no cost entries to choose from.
    ASSERT_TRUE(StoreShaftGeometry(boxes, {}, project, messages));
    const ShaftRecord& design = project.udtShafts.udtShaft[1];
    EXPECT_FLOAT_EQ(design.rShaftDia, 3);
    EXPECT_FLOAT_EQ(design.rBellDia, 5);
    // Body from the top (1 above grade) to the top of the bell: 2 + 1 + 30 - 2.5.
    EXPECT_FLOAT_EQ(design.rLenShaft, 30.5F);
    // The total takes in the bell: 2 + 1 + 30 = 33, while the shaft body above stops where the
    // bell begins.
    EXPECT_FLOAT_EQ(design.rTotalLength, 33);
    EXPECT_FLOAT_EQ(design.rGradeElevation, 100);
    EXPECT_FLOAT_EQ(design.rDepthOfWaterTable, 10);
    EXPECT_FLOAT_EQ(project.udtFlexInput.rDefaultMomOfInertia, 3.9760749936F);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(GeometryStore, SumsAreRoundedOnceFromTheStoredValues)
{
    ProjectState project = OneDesignProject(2);
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.neglectedZone = "0.1";
    boxes.lengthBelowZone = "0.2";
    boxes.topAboveGrade = "0.3";
    ScriptedMessageService messages;
    ASSERT_TRUE(StoreShaftGeometry(boxes, {}, project, messages));
    // Adding the three floats in float arithmetic would round after each step. The wider type
    // keeps the sum until the single conversion at the end, so the exact comparison below fails if
    // the store sums in another way.
    const long double exact = static_cast<long double>(0.2F) + 0.3F + 0.1F;
    EXPECT_EQ(project.udtShafts.udtShaft[1].rTotalLength, static_cast<float>(exact));
}

TEST(GeometryStore, UnreadableBoxStoresNothing)
{
    ProjectState project = OneDesignProject();
    // Both values differ from what the boxes would store, so a write made before the refusal would
    // show.
    project.udtShafts.udtShaft[1].rShaftDia = 7;
    project.bTypeDepMomOfInertia = 0;
    const ShaftRecord before = project.udtShafts.udtShaft[1];
    // Two points, a number above the largest float (about 3.4e38), an empty text and a decimal
    // comma. Each must be caught before the first value is written.
    for (const char* waterTable : {"1.2.3", "1e39", "", "0,5"}) {
        GeometryBoxes boxes = PlainShaftBoxes();
        boxes.waterTable = waterTable;  // read after the diameter and lengths
        boxes.momentOfInertia = "0";    // asks for the section's own value
        ScriptedMessageService messages;
        EXPECT_FALSE(StoreShaftGeometry(boxes, {}, project, messages));
        EXPECT_EQ(project.udtShafts.udtShaft[1], before) << waterTable;
        EXPECT_EQ(project.bTypeDepMomOfInertia, 0) << waterTable;
        ASSERT_EQ(messages.Messages().size(), 1u);
        // The store has a general message that names no box; the checks run before it are the ones
        // that name the box and its unit.
        EXPECT_EQ(messages.Messages()[0].text, kInvalidValueMessage);
    }
}

TEST(GeometryStore, ZeroInertiaIsComputedFromTheSectionAndStored)
{
    ProjectState project = OneDesignProject();
    project.udtFlexInput.rDefaultMomOfInertia = 0;
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.typeDependentInertia = false;
    // A zero is taken as a request for the section's own inertia. The store turns the switch on in
    // the boxes and in the project and writes the value back into the box, so all of them agree
    // afterwards.
    boxes.momentOfInertia = "0";
    ScriptedMessageService messages;
    ASSERT_TRUE(StoreShaftGeometry(boxes, {}, project, messages));
    EXPECT_TRUE(boxes.typeDependentInertia);
    EXPECT_EQ(project.bTypeDepMomOfInertia, -1);
    EXPECT_EQ(boxes.momentOfInertia, "3.9760749936");
    EXPECT_FLOAT_EQ(project.udtFlexInput.rDefaultMomOfInertia, 3.9760749936F);
}

TEST(GeometryStore, CaissonKeepsItsWallAndNoBell)
{
    ProjectState project = OneDesignProject();
    project.iShaftType = kSteelCaisson;
    project.udtAxial.udtAxialParams.bSteelCasing = -1;
    project.udtAxial.udtAxialParams.rCasingLength = 9;
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.shaftType = kSteelCaisson;
    // The shared box holds the wall here, so it must land in rCaissonThickness while the bell
    // diameter is set to zero.
    boxes.bellDiameter = "0.75";
    boxes.casingLength = "5";
    ScriptedMessageService messages;
    ASSERT_TRUE(StoreShaftGeometry(boxes, {}, project, messages));
    EXPECT_FLOAT_EQ(project.udtShafts.udtShaft[1].rBellDia, 0);
    EXPECT_FLOAT_EQ(project.rCaissonThickness, 0.75F);
    EXPECT_FLOAT_EQ(project.udtAxial.udtAxialParams.rCasingLength, 9);  // only a drilled shaft has a casing
}

TEST(GeometryStore, CostDesignationWithTheUnitLengthMethod)
{
    ProjectState project = OneDesignProject();
    CostOptionsRecord& costs = project.udtCostOptions;
    costs.iCostMethod = 1;
    costs.iNumCostRows = 2;
    // The bounds are 0 to 2 and the rows in use are 1 and 2, so list entry 0 stands for row 1.
    costs.udtCostRows.Redim(0, 2);
    costs.udtCostRows[1].sDesignation = "S30";
    costs.udtCostRows[1].rCostDiameter = 30;
    costs.udtCostRows[1].sDescription = "Thirty inch";
    costs.udtCostRows[2].sDesignation = "S36";
    costs.udtCostRows[2].rCostDiameter = 36;
    const std::vector<std::string> items = CostDesignationItems(project);
    ASSERT_EQ(items.size(), 2u);
    // Each part is padded to line up in the list. This whole text, not just the designation, is
    // what the project stores as the chosen entry.
    EXPECT_EQ(items[0], "S30     30 (in)   Thirty inch");

    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.costItem = 1;
    ScriptedMessageService messages;
    ASSERT_TRUE(StoreShaftGeometry(boxes, items, project, messages));
    EXPECT_EQ(costs.bUnitCostsEntered, -1);
    EXPECT_EQ(costs.sCostDesignation, items[1]);
    // The stored text has to lead back to the same list index, 1.
    EXPECT_EQ(LoadGeometryBoxes(project, "KV 1", items).costItem, 1);

    boxes.costItem = -1;
    ASSERT_TRUE(StoreShaftGeometry(boxes, items, project, messages));
    EXPECT_EQ(costs.bUnitCostsEntered, 0);
    // Choosing no entry clears the switch but leaves the last designation in place, so the text
    // alone does not tell whether unit costs are in use.
    EXPECT_EQ(costs.sCostDesignation, items[1]);
}

TEST(GeometryStore, LoadShowsTheKeyForAnEmptyNameAndOneForNoShapeFactor)
{
    ProjectState project = OneDesignProject();
    project.udtShafts.udtShaft[1].rShaftDia = 2.5F;
    const GeometryBoxes boxes = LoadGeometryBoxes(project, "KV 1", {});
    EXPECT_EQ(boxes.shaftName, "KV 1");
    // This design has no shape factor set, and it is shown as 1.
    EXPECT_EQ(boxes.shapeFactor, "1");
    EXPECT_EQ(boxes.shaftDiameter, "2.5");
    // A design without steel casing shows an empty box and not a zero.
    EXPECT_EQ(boxes.casingLength, "");
}

}  // namespace
}  // namespace fundara
