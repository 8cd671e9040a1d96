/*
 * Checks the project section of the report, whose captions and values sit in fixed cells such as
 * D21 or G34. A test changes project_, often through Design(), calls Write(), and looks cells up
 * by name with At, Text, Number and Empty. Write puts a new worksheet into book_ first, so a test
 * can write several times without seeing earlier cells. The last test calls the writer itself,
 * because it has to see both counters after a failure.
 */
#include "ReportTestSupport.h"

#include "model/ScriptedMessageService.h"
#include "spreadsheet/ProjectSection.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

class ProjectSectionTest : public ::testing::Test {
protected:
    // This is a reference into project_, so take it again after assigning a new project.
    ShaftRecord& Design() { return project_.udtShafts.udtShaft[1]; }
    // Writes the section; the counters it gives back.
    int16_t Write(bool expectWritten = true)
    {
        book_.worksheets.assign(1, sheet::Worksheet("Fundara Report"));
        ExcelReport report{book_, project_, messages_};
        // The start value is far from the answer on purpose: the section has a fixed place, so it
        // sets the counters, for instance to 54, and does not count on from 99.
        int16_t current = 99;
        int16_t next = 0;
        EXPECT_EQ(WriteExcelProjectSection(report, current, next), expectWritten);
        if (expectWritten) {
            EXPECT_EQ(current, next);
        }
        return current;
    }
    // Turns a name such as "D21" into column 4 and row 21. One capital letter is read, so columns
    // after Z cannot be named. The result is null where no cell exists, and the pointer must not
    // be kept across the next Write, which replaces the worksheet.
    const sheet::Cell* At(const char* name) const
    {
        const std::string text(name);
        const int column = text[0] - 'A' + 1;
        return book_.worksheets[0].Find(std::stoi(text.substr(1)), column);
    }
    // A missing cell, an empty one and a number all give empty text; Empty tells a blank cell from
    // a number.
    std::string Text(const char* name) const
    {
        const sheet::Cell* cell = At(name);
        const auto* text = cell ? std::get_if<std::string>(&cell->value) : nullptr;
        return text ? *text : "";
    }
    std::optional<double> Number(const char* name) const
    {
        const sheet::Cell* cell = At(name);
        const auto* number = cell ? std::get_if<double>(&cell->value) : nullptr;
        return number ? std::optional(*number) : std::nullopt;
    }
    // A cell that has a format but no value counts as empty too.
    bool Empty(const char* name) const
    {
        const sheet::Cell* cell = At(name);
        return !cell || std::holds_alternative<std::monostate>(cell->value);
    }

    // No soil layers by default, because layers hide the subgrade rows that some tests read.
    ProjectState project_ = testing::ReportProject({.layers = 0});
    ScriptedMessageService messages_;
    sheet::Workbook book_;
};

TEST_F(ProjectSectionTest, InputValuesWithInputUnitLabelsAndBothSystemsNamed)
{
    DesignParameterRecord& p = Design().udtDesignParams;
    p.iInpUnits = 0;
    p.iOutUnits = 2;
    p.rConcStrength = 3605;
    p.sCodeVersion = "ACI 318 - 2002";
    project_.udtFlexInput.rSubgradeModN = 0.65f;
    // Name and number must stay text: "=1+1" must not become a formula, and "00123" must keep its
    // zeros.
    Design().udtProjectInfo.sProjName = "=1+1";
    Design().udtProjectInfo.sProjNo = "00123";
    EXPECT_EQ(Write(), 54);
    EXPECT_EQ(Text("A21"), "Compressive Strength  (psi)");
    EXPECT_EQ(Number("D21"), 3605);
    EXPECT_EQ(Text("A27"), "Yield Strength  (ksi)");
    EXPECT_EQ(Text("G34"), "Const Subgrade Mod  (kcf)");
    // The float 0.65 widened to double is about 0.64999998 and would not equal 0.65, so the excess
    // digits have to be gone before the value reaches the cell.
    EXPECT_EQ(Number("I37"), 0.65);
    EXPECT_EQ(Text("F16"), "English");
    EXPECT_EQ(Text("I16"), "SI");
    EXPECT_EQ(Text("C16"), "ACI 318 - 2002");
    EXPECT_EQ(Text("D8"), "=1+1");
    EXPECT_EQ(Text("D9"), "00123");
    EXPECT_EQ(At("D9")->format.horizontal, sheet::HorizontalAlignment::Left);
    EXPECT_EQ(At("A6")->format.font.color, 0x0000FF);
    EXPECT_EQ(At("A6")->format.font.size, 10);
}

// Metric subgrade moduli are entered in kgf/cm³ (4 for 250 kcf), not kgf/m³.
TEST_F(ProjectSectionTest, TheSubgradeModulusCarriesTheUnitItIsEnteredIn)
{
    const std::pair<int16_t, const char*> cases[] = {
        {0, "Const Subgrade Mod  (kcf)"}, {1, "Const Subgrade Mod  (kgf/cu cm)"}, {2, "Const Subgrade Mod  (MN/cu m)"}};
    for (const auto& [units, caption] : cases) {
        Design().udtDesignParams.iInpUnits = units;
        Write();
        EXPECT_EQ(Text("G34"), caption);
    }
}

TEST_F(ProjectSectionTest, AnUnknownUnitCodeLeavesUnitsAndBarSizesOut)
{
    Design().udtDesignParams.iInpUnits = 7;
    Design().udtDesignParams.iOutUnits = 7;
    Write();
    EXPECT_EQ(Text("A21"), "Compressive Strength");
    EXPECT_EQ(Text("G34"), "Const Subgrade Mod");
    // The size cells must exist and keep their format although they have no value; At would return
    // null for a cell left out altogether.
    for (const char* cell : {"I27", "I28", "I29", "I30"}) {
        EXPECT_TRUE(Empty(cell)) << cell;
        EXPECT_EQ(At(cell)->format.numberFormat, "0") << cell;
    }
    EXPECT_TRUE(Empty("F16"));
    EXPECT_EQ(At("F16")->format.font.size, 8);
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(ProjectSectionTest, LayersHideTheSubgradeRowsAndAnchorsRenameTheLongitudinalSizes)
{
    project_ = testing::ReportProject({.layers = 2});
    // The value -1 switches the anchors on. The captions of the longitudinal sizes change, while
    // the tie bars keep theirs.
    project_.udtAnchorTables.bUseAnchorsAsRebars = -1;
    Design().udtDesignParams.iLongMaxEngRebarSize = 11;
    Write();
    for (const char* cell : {"G34", "I34", "G35", "I36", "G37", "I37"}) EXPECT_TRUE(Empty(cell)) << cell;
    EXPECT_EQ(Text("G27"), "Max Long Anchor Size/ID");
    EXPECT_EQ(Text("G28"), "Min Long Anchor Size/ID");
    EXPECT_EQ(Text("G29"), "Max Tie Bar Size");
    EXPECT_EQ(Number("I27"), 11);
}

TEST_F(ProjectSectionTest, TheIncreaseCellFollowsItsSwitch)
{
    DesignParameterRecord& p = Design().udtDesignParams;
    p.rWindIncreasePercent = 33.3f;
    p.rEQIncreasePercent = 25;
    p.bInclAllEQSoilPressure = -1;
    Write();
    // The wind switch is still off, so the cell shows 0 in place of the 33.3 entered. The
    // earthquake switch is on, and its 25 is stored as the fraction 0.25 for the percent format.
    EXPECT_EQ(Number("D40"), 0);
    EXPECT_EQ(At("D40")->format.numberFormat, "");
    EXPECT_DOUBLE_EQ(*Number("D41"), 0.25);
    EXPECT_EQ(At("D41")->format.numberFormat, "0.00%");
    p.bInclAllWindSoilPressure = -1;
    Write();
    EXPECT_DOUBLE_EQ(*Number("D40"), 0.333);
}

// The returned row shows how long the block is: 54 for direct values or plain soil at the tip, 64
// when the bearing-capacity factors add 10 rows, 52 without end bearing. The last case also has
// end bearing method 1, yet no factors appear, so the end bearing switch outranks the method.
TEST_F(ProjectSectionTest, TheAxialBlockByItsMethod)
{
    struct Case {
        const char* name;
        int16_t method, endBearing, endBearingMethod;
        int16_t counters;
        const char* a48;
    };
    const Case cases[] = {
        {"direct values", 0, 0, 0, 54, "Ult End bearing  (psf)"},
        {"soil at the tip", 1, -1, 0, 54, "Tip cohesion  (psf)"},
        {"bearing-capacity factors", 1, -1, 1, 64, "Tip cohesion  (psf)"},
        {"no end bearing", 1, 0, 1, 52, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AxialParamRecord& a = project_.udtAxial.udtAxialParams;
        a.iAxialCapMethod = c.method;
        a.bConsiderEndBearing = c.endBearing;
        a.iEndBearingMethod = c.endBearingMethod;
        a.rSFEndBearing = 2;
        a.rSFPullOut = 1.3f;
        project_.udtAxial.udtBearingFactors.rNFactor = 0.65f;
        EXPECT_EQ(Write(), c.counters);
        EXPECT_EQ(Text("A48"), c.a48);
        EXPECT_EQ(Text("D47"), c.method == 0 ? "Direct Values" : "Soil Parameters");
        // Both safety factors are expected in all four cases, even in the one without end bearing.
        EXPECT_EQ(Number("I46"), 2);
        EXPECT_EQ(Number("I48"), 1.3);
        EXPECT_EQ(At("I48")->format.font.size, 8);
        if (c.counters == 64) {
            EXPECT_EQ(Text("A49"), "Tip angle of int friction(deg)");
            EXPECT_EQ(Text("A56"), "Ny");
            EXPECT_EQ(Number("D60"), 0.65);
        } else {
            EXPECT_TRUE(Empty("A51"));
        }
    }
}

// The text Apply stores, or for a design never applied the caption Apply
// would store for its pile type: applying changes no report.
TEST_F(ProjectSectionTest, TheShaftTypeIsTheAxialOptionsTextElseTheCaptionOfItsPileType)
{
    struct Case {
        int16_t pileType;
        const char* text;
        const char* d46;
    };
    const Case cases[] = {
        {0, "", "Drilled"}, {1, "", "Driven"}, {7, "", ""}, {0, "Drilled", "Drilled"}, {1, "Driven", "Driven"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d46);
        // This stays at 2 while the expected texts change with the pile type and its stored text,
        // so it must not decide what D46 shows. Pile type 7 without a stored text leaves D46
        // without one.
        project_.iShaftType = 2;
        project_.udtAxial.udtAxialParams.iPileType = c.pileType;
        project_.udtAxial.udtAxialParams.sPileTypeText = c.text;
        Write();
        EXPECT_EQ(Text("A46"), "Shaft Type");
        EXPECT_EQ(Text("D46"), c.d46);
    }
}

// Write() is not used here, since it starts from its own counters and returns just one of them.
// The start values 6 and 7 differ, so a counter copied onto the other would show as well as one
// that moved.
TEST_F(ProjectSectionTest, ADesignOutsideTheListIsTheSectionsErrorAndTheCountersStay)
{
    project_.iCurrentShaft = 2;
    book_.worksheets.assign(1, sheet::Worksheet("Fundara Report"));
    ExcelReport report{book_, project_, messages_};
    int16_t current = 6;
    int16_t next = 7;
    EXPECT_FALSE(WriteExcelProjectSection(report, current, next));
    EXPECT_EQ(current, 6);
    EXPECT_EQ(next, 7);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, kProjectSectionError);
}

}  // namespace
}  // namespace fundara
