// The sections of the design as entered: captions with their unit labels,
// the rows that settings add or take away, and the number texts.

#include "ReportFixtures.h"
#include "model/BearingPressureSource.h"
#include "model/ShaftType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fundara::html::test {
namespace {

// Checks the input sections of the report line by line, against the exact markup. Each test starts
// from the small English design, changes a few fields and builds one section again by its heading,
// here the options section that many tests share. HasRun looks for lines that follow one another,
// which ties a value to its caption; CountOf also shows that a row is absent. Settings are stored
// as numbers, and many tests use a value outside the known ones to fix what the report does with
// it.
const std::string kOptions = "<B> <U> USER DEFINED OPTIONS </U> </B>";

TEST(UserOptions, InputLabelsFollowTheInputUnits)
{
    ProjectState project = SmallEnglishDesign();
    auto lines = Section(project, kOptions);
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Concrete Compressive Strength  (psi) </TD>"));
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Modulus of Subgrade Reaction  (kcf) </TD>"));

    // Input units 2 is SI. Both the caption's unit label and the row naming the units follow this
    // one field.
    Design(project).udtDesignParams.iInpUnits = 2;
    lines = Section(project, kOptions);
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Concrete Compressive Strength  (N/sq mm) </TD>"));
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Modulus of Subgrade Reaction  (MN/cu m) </TD>"));
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >Input Units </TD>", "<TD ALIGN = LEFT >SI </TD>"}));

    // No unit system has the number 7: the value cell stays empty and the captions lose their
    // unit, but the row itself is kept whole.
    Design(project).udtDesignParams.iInpUnits = 7;
    lines = Section(project, kOptions);
    EXPECT_TRUE(HasRun(lines, {"<TR>", "<!-- start of row definition -->", "<TD ALIGN = LEFT >Input Units </TD>",
                               "<TD></TD>", "</TR>"}));
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Concrete Compressive Strength </TD>"));
}

TEST(UserOptions, SteelCasingAddsItsReductionOnlyWhenSet)
{
    ProjectState project = SmallEnglishDesign();
    // The reduction is stored while the casing is off, to show that the switch and not the value
    // decides about the row.
    project.udtAxial.udtAxialParams.rCasingSkinReduction = 20;
    auto lines = Section(project, kOptions);
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >Use Steel Casing  </TD>", "<TD ALIGN = LEFT >No </TD>"}));
    EXPECT_EQ(CountOf(lines, "<TD ALIGN = LEFT >Skin Resistance Reduction"), 0u);

    project.udtAxial.udtAxialParams.bSteelCasing = -1;
    EXPECT_TRUE(HasRun(Section(project, kOptions),
                       {"<TD ALIGN = LEFT >Use Steel Casing  </TD>", "<TD ALIGN = LEFT >Yes </TD>", "</TR>", "<TR>",
                        "<TD ALIGN = LEFT >Skin Resistance Reduction  </TD>", "<TD ALIGN = LEFT >20 </TD>", "</TR>"}));
}

// The reduced skin is rebuilt from the reduction and the length it acts over.
TEST(UserOptions, SteelCasingGivesItsLength)
{
    // The length row depends on the same switch as the reduction, and its caption carries the
    // input length unit.
    ProjectState project = SmallEnglishDesign();
    project.udtAxial.udtAxialParams.bSteelCasing = -1;
    project.udtAxial.udtAxialParams.rCasingLength = 12.5f;
    EXPECT_TRUE(HasRun(Section(project, kOptions),
                       {"<TD ALIGN = LEFT >Casing Length Below Grade  (ft) </TD>", "<TD ALIGN = LEFT >12.5 </TD>"}));
}

// A caisson has no cage: no bar sizes, no ratio, no spacing of bars.
TEST(UserOptions, ACaissonListsNoReinforcementLimits)
{
    ProjectState project = SmallEnglishDesign();
    const char* rows[] = {"Pier Rebar Spacing", "Min. Reinforcement Ratio", "Max No. of bars",
                          "Max English Pier Longitudinal Rebar Size", "Min Metric Pier Tie Bar Size"};
    // Builds the section anew on each call and sees the project by reference, so the second loop
    // counts with the changed shaft type. The row texts are only the beginnings of captions, so
    // unit labels after them do not matter.
    const auto count = [&](const char* row) {
        return CountOf(Section(project, kOptions), std::string("<TD ALIGN = LEFT >") + row);
    };
    for (const char* row : rows) EXPECT_EQ(count(row), 1u) << row;
    project.iShaftType = kSteelCaisson;
    for (const char* row : rows) EXPECT_EQ(count(row), 0u) << row;
    // The yield strength stays, as it is not one of the limits on bars.
    EXPECT_EQ(CountOf(Section(project, kOptions), "<TD ALIGN = LEFT >Reinforcing Steel Yield Strength"), 1u);
}

// The typed pressure stands beside the statement of what the check used.
TEST(UserOptions, TheBearingCheckNamesItsPressure)
{
    const auto lines = Section(SmallEnglishDesign(), kOptions);
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >Allowable Bearing Pressure of the Checks </TD>",
                               "<TD ALIGN = LEFT >" + std::string(kAllowableBearingNote) + " </TD>"}));
}

TEST(UserOptions, OnlyMinusOneCountsAsSet)
{
    ProjectState project = SmallEnglishDesign();
    DesignParameterRecord& p = Design(project).udtDesignParams;
    // Each switch is set to 1, which is neither on (-1) nor off (0). The wind row then shows an
    // empty cell, the casing reads No, the bars keep their rebar captions and no end bearing row
    // is added.
    p.bInclAllWindSoilPressure = 1;
    project.udtAxial.udtAxialParams.bSteelCasing = 1;
    project.udtAxial.udtAxialParams.bConsiderEndBearing = 1;
    project.udtAnchorTables.bUseAnchorsAsRebars = 1;
    const auto lines = Section(project, kOptions);
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >All Increase In Soil Pressure - Wind </TD>", "<TD></TD>", "</TR>"}));
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >Use Steel Casing  </TD>", "<TD ALIGN = LEFT >No </TD>"}));
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Max English Pier Longitudinal Rebar Size </TD>"));
    // Three lines follow the last row's value cell, so that cell is fourth from the end and its
    // caption fifth. The axial method's value standing here means that no further row comes after
    // it.
    EXPECT_EQ(lines[lines.size() - 4], "<TD ALIGN = LEFT >Soil Parameters </TD>");
}

TEST(UserOptions, WindIncreaseShowsZeroWhenOffAndThePercentWhenOn)
{
    ProjectState project = SmallEnglishDesign();
    const std::vector<std::string> on = {"<TD ALIGN = LEFT >All Increase In Soil Pressure - Wind </TD>",
                                         "<TD ALIGN = LEFT >33.3 </TD>"};
    EXPECT_TRUE(HasRun(Section(project, kOptions), on));
    // The wind row has three outcomes: -1 shows the stored percentage, 0 shows "0" and anything
    // else an empty cell.
    Design(project).udtDesignParams.bInclAllWindSoilPressure = 0;
    EXPECT_TRUE(HasRun(Section(project, kOptions),
                       {"<TD ALIGN = LEFT >All Increase In Soil Pressure - Wind </TD>", "<TD ALIGN = LEFT >0 </TD>"}));
}

TEST(UserOptions, TheAxialMethodDecidesTheLastRows)
{
    ProjectState project = SmallEnglishDesign();
    AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    // Method 0 takes direct values and adds rows for end bearing, skin resistance and pull-out;
    // the pull-out caption, fifth from the end, is the last.
    axial.iAxialCapMethod = 0;
    axial.rUltEndBearing = 20000;
    auto lines = Section(project, kOptions);
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >Direct Values </TD>", "</TR>", "<TR>",
                               "<TD ALIGN = LEFT >Ultimate End Bearing  (psf) </TD>", "<TD ALIGN = LEFT >20000 </TD>"}));
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Ultimate Skin Resistance  (psf) </TD>"));
    EXPECT_EQ(lines[lines.size() - 5], "<TD ALIGN = LEFT >Ultimate Pull-Out  (psf) </TD>");

    axial.iAxialCapMethod = 1;
    // With end bearing off, the method row is the last one of the section.
    axial.bConsiderEndBearing = 0;
    lines = Section(project, kOptions);
    EXPECT_EQ(lines[lines.size() - 4], "<TD ALIGN = LEFT >Soil Parameters </TD>");

    // An unknown method keeps its caption with an empty value cell and adds no rows.
    axial.iAxialCapMethod = 5;
    lines = Section(project, kOptions);
    EXPECT_EQ(lines[lines.size() - 5], "<TD ALIGN = LEFT >Axial Capacity Method </TD>");
    EXPECT_EQ(lines[lines.size() - 4], "<TD></TD>");
}

TEST(UserOptions, AnchorsAsBarsChangeFourCaptionsAndAddTheYieldRow)
{
    ProjectState project = SmallEnglishDesign();
    // The four longitudinal size rows change from rebar to anchor captions, while the tie bar row
    // keeps its own. The yield strength row comes directly after it, which the run of lines below
    // fixes.
    project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    project.udtAnchorTables.rAnchorYieldStrength = 36;
    const auto lines = Section(project, kOptions);
    EXPECT_EQ(CountOf(lines, "<TD ALIGN = LEFT >Max English Pier Longitudinal Anchor Size/ID </TD>"), 1u);
    EXPECT_EQ(CountOf(lines, "<TD ALIGN = LEFT >Min English Pier Longitudinal Anchor Size/ID </TD>"), 1u);
    EXPECT_EQ(CountOf(lines, "<TD ALIGN = LEFT >Max Metric Pier Longitudinal Anchor Size/ID </TD>"), 1u);
    EXPECT_EQ(CountOf(lines, "<TD ALIGN = LEFT >Min Metric Pier Longitudinal Anchor Size/ID </TD>"), 1u);
    EXPECT_EQ(CountOf(lines, "<TD ALIGN = LEFT >Max English Pier Longitudinal Rebar"), 0u);
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >Min Metric Pier Tie Bar Size </TD>", "<TD ALIGN = LEFT >10 </TD>",
                               "</TR>", "<TR>", "<TD ALIGN = LEFT >Min Anchor Yield Strength  (ksi) </TD>",
                               "<TD ALIGN = LEFT >36 </TD>"}));
}

TEST(UserOptions, ValuesAreWrittenAsStored)
{
    ProjectState project = SmallEnglishDesign();
    // The nearest single-precision value to 0.65 is about 0.64999998; the report must show the
    // short text and not these digits.
    Design(project).udtDesignParams.rFSUplift = 0.65f;
    const auto lines = Section(project, kOptions);
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >Concrete Compressive Strength  (psi) </TD>", "<TD ALIGN = LEFT >4000 </TD>"}));
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >FS - Uplift </TD>", "<TD ALIGN = LEFT >0.65 </TD>"}));
}

TEST(ProjectInformation, AnEmptyTextGivesAnEmptyCell)
{
    ProjectState project = SmallEnglishDesign();
    // An empty text gives a cell with a blank in it, unlike a missing or unknown value, which
    // gives "<TD></TD>".
    Design(project).udtProjectInfo.sCoName.clear();
    EXPECT_TRUE(HasRun(Section(project, "PROJECT INFORMATION "),
                       {"<TD ALIGN = LEFT >Company Name </TD>", "<TD ALIGN = LEFT > </TD>"}));
}

TEST(ShaftInformation, LengthCaptionsCarryTheInputLengthUnit)
{
    ProjectState project = SmallEnglishDesign();
    // Values in this section are aligned to the right, unlike those of the options.
    const std::vector<std::string> english = {"<TD ALIGN = LEFT >Shaft Diameter  (ft) </TD>", "<TD ALIGN = RIGHT >3 </TD>"};
    EXPECT_TRUE(HasRun(Section(project, "SHAFT INFORMATION "), english));
    // Both metric systems, 1 and 2, measure shaft lengths in metres, so one caption serves them;
    // the unknown system 7 below drops the label.
    for (int16_t units : {1, 2}) {
        Design(project).udtDesignParams.iInpUnits = units;
        EXPECT_TRUE(Has(Section(project, "SHAFT INFORMATION "), "<TD ALIGN = LEFT >Bell Height  (M) </TD>"));
    }
    Design(project).udtDesignParams.iInpUnits = 7;
    EXPECT_TRUE(Has(Section(project, "SHAFT INFORMATION "), "<TD ALIGN = LEFT >Shaft Diameter </TD>"));
}

TEST(SoilInformation, PercentagesAsStored)
{
    ProjectState project = SmallEnglishDesign();
    // A percentage of zero is a value like any other and is written as 0, not left empty.
    project.udtAxial.udtAxialParams.rPercSkinResistance = 0;
    EXPECT_TRUE(HasRun(Section(project, "SOIL INFORMATION"),
                       {"<TD ALIGN = LEFT >Percent End Bearing </TD>", "<TD ALIGN = RIGHT >100 </TD>", "</TR>", "<TR>",
                        "<TD ALIGN = LEFT >Percent Skin Friction </TD>", "<TD ALIGN = RIGHT >0 </TD>"}));
}

// The factors the capacity takes, whichever gives them: the engineer's, the
// program's computed ones, the FHWA method's, or none with direct values (clay alpha 0.55 by hand,
// sand beta = 1.5 - 0.245 sqrt(4.191 m) = 0.998, as the FHWA section shows).
TEST(SoilProfile, SkinFactorsAreThoseInUse)
{
    ProjectState entered = SmallEnglishDesign();
    ProjectState computed = SmallEnglishDesign();
    // With -1 the capacity takes the program's own factors, so the entered ones must not appear in
    // the table.
    computed.udtAxial.udtAxialParams.bProgSkinResistance = -1;
    // These lists count from 1, so the two layers are at 1 and 2. Each pair is written in column
    // order, with the clay factor first and the sand factor second.
    computed.udtAxial.udtComputedSkinFactors.Redim(2);
    computed.udtAxial.udtComputedSkinFactors[1] = {0.463f, 0.0f};
    computed.udtAxial.udtComputedSkinFactors[2] = {0.0f, 0.942f};
    ProjectState fhwa = SmallEnglishDesign();
    UseFHWAMethod(fhwa);
    ProjectState direct = SmallEnglishDesign();
    direct.udtAxial.udtAxialParams.iAxialCapMethod = 0;
    const struct {
        const char* what;
        const ProjectState* project;
        std::vector<std::string> layer1, layer2;
    } cases[] = {
        {"entered", &entered, {"0.550 ", "0.250 "}, {"0.600 ", "0.300 "}},
        {"computed", &computed, {"0.463 ", "0.000 "}, {"0.000 ", "0.942 "}},
        {"FHWA method", &fhwa, {"0.550 ", "0.000 "}, {"0.000 ", "0.998 "}},
        {"direct values: no factors", &direct, {"- ", "- "}, {"- ", "- "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = Section(*c.project, "SOIL PROFILE");
        // The table has ten columns, counted by their header cells.
        EXPECT_EQ(CountOf(lines, "<TH "), 10u);
        // The two factors must stand next to each other in one run, so a value in the wrong column
        // fails the test.
        for (const auto* layer : {&c.layer1, &c.layer2})
            EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = RIGHT >" + (*layer)[0] + "</TD>",
                                       "<TD ALIGN = RIGHT >" + (*layer)[1] + "</TD>"}));
    }
}

// Four significant digits: a caisson's 0.0129 m^4 read "0.01" at two decimals.
TEST(SoilProfile, InertiaKeepsItsSignificantDigits)
{
    ProjectState project = SmallEnglishDesign();
    // Four significant digits need five decimals here, which gives 0.01290; the other layer's
    // larger value needs only three, 3.976.
    project.udtFlexInput.rLayerMomOfInertia[1] = 0.0129f;
    const auto lines = Section(project, "SOIL PROFILE");
    EXPECT_TRUE(Has(lines, "<TD ALIGN = RIGHT >0.01290 </TD>"));
    EXPECT_TRUE(Has(lines, "<TD ALIGN = RIGHT >3.976 </TD>"));
}

// Rounded once, as the spreadsheet rounds the same value: the seven-digit
// texts 8708.975 and 1.015 rounded again would end in 8 and 2.
TEST(SoilProfile, ValuesAreRoundedOnceToTwoDecimals)
{
    ProjectState project = SmallEnglishDesign();
    SoilLayerRecord& layer = Design(project).udtSoil.udtSoilProfile[1];
    layer.rDepth = 0.5f;
    // The stored value is 8708.974609375, which rounds to 8708.97.
    layer.rCohesion = 8708.9746f;  // 19.2 kips in kgf
    // Stored as about -1.01499999, just short of the half, so it rounds to -1.01.
    layer.rIntAngleFriction = -1.015f;
    // Single precision steps by 0.125 at this size, so 1234567.75 is what is really stored, and
    // all of its digits are written.
    layer.rUnitWt = 1234567.8f;
    EXPECT_TRUE(HasRun(Section(project, "SOIL PROFILE"),
                       {"<TD ALIGN = RIGHT >0.50 </TD>", "<TD ALIGN = RIGHT >8708.97 </TD>",
                        "<TD ALIGN = RIGHT >-1.01 </TD>", "<TD ALIGN = RIGHT >1234567.75 </TD>"}));
}

TEST(Loads, ValuesAreRoundedOnceToTwoDecimals)
{
    ProjectState project = SmallEnglishDesign();
    FactoredCombRecord& comb = Design(project).udtUltLoadCombs[1];
    // The load tables follow the same rule as the soil profile: the stored 1.015 is slightly below
    // the half and gives 1.01.
    comb.rShearX = 8708.9746f;
    comb.rMomZ = 1.015f;
    EXPECT_TRUE(HasRun(Section(project, "ULTIMATE LOAD COMBINATIONS"),
                       {"<TD ALIGN = RIGHT >8708.97 </TD>", "<TD ALIGN = RIGHT >1.01 </TD>"}));
}

TEST(SoilProfile, MetricLabelsUnderEnglishOutput)
{
    ProjectState project = SmallEnglishDesign();
    // Input units 1 is the metric system with kgf. The labels must follow it although the output
    // units of the design are left as they were.
    Design(project).udtDesignParams.iInpUnits = 1;
    const std::string text = Joined(Section(project, "SOIL PROFILE"));
    for (const char* label : {"Layer Depth  (M) ", "Soil Cohesion  (kgf/sq cm)</FONT>", "Unit Weight  (kgf/cu m) ",
                              "Mod of Subgrade Reaction  (kgf/cu cm) ", "Moment of Inertia  (M)^4 "})
        EXPECT_NE(text.find(label), std::string::npos) << label;
}

TEST(SoilProfile, WithoutLayersOnlyTheHeaderRow)
{
    ProjectState project = SmallEnglishDesign();
    // The count decides how many rows are written, even though the layer records are still in the
    // list.
    Design(project).udtSoil.iNumLayers = 0;
    const auto lines = Section(project, "SOIL PROFILE");
    EXPECT_TRUE(HasRun(lines, {"<!-- end of header row definition -->", "</TABLE>"}));
}

TEST(SoilProfile, AValueBeyondItsListGivesAnEmptyCell)
{
    ProjectState project = SmallEnglishDesign();
    // The inertia list now ends before the second layer, so reading that layer's value must give
    // an empty cell and not fail.
    project.udtFlexInput.rLayerMomOfInertia.Redim(1);
    const auto lines = Section(project, "SOIL PROFILE");
    // Two layers of ten columns make 20 cells. The empty one is written "<TD>" without the blank
    // searched for here, which leaves 19; the run below shows that its neighbours keep their
    // columns.
    EXPECT_EQ(CountOf(lines, "<TD "), 19u);
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = RIGHT >80.00 </TD>", "<TD></TD>", "<TD ALIGN = RIGHT >0.600 </TD>"}));
}

TEST(Loads, InputUnitsWhateverTheOutputUnits)
{
    ProjectState project = SmallEnglishDesign();
    // SI loads are in kN and moments in kN m, and the three load tables must agree on it.
    Design(project).udtDesignParams.iInpUnits = 2;
    for (const char* heading : {"APPLIED LOADS", "ALLOWABLE LOAD COMBINATIONS", "ULTIMATE LOAD COMBINATIONS"}) {
        const std::string text = Joined(Section(project, heading));
        EXPECT_NE(text.find("Shear X Dir  (kN) </FONT>"), std::string::npos) << heading;
        EXPECT_NE(text.find("Moment X Axis  (kN m) </FONT>"), std::string::npos) << heading;
    }
    EXPECT_TRUE(Has(Section(project, "APPLIED LOADS"),
                    "<TH BGCOLOR = navy> <FONT COLOR = white> Axial Load  (kN)</FONT>  </TH>"));
}

TEST(Loads, AnEmptyUltimateListGivesItsHeaderAlone)
{
    ProjectState project = SmallEnglishDesign();
    // Each list has its own count: the ultimate table shrinks to its header while the allowable
    // one keeps two rows, counted by their centred cells.
    Design(project).iNumUltLoadComb = 0;
    EXPECT_TRUE(HasRun(Section(project, "ULTIMATE LOAD COMBINATIONS"), {"<!-- end of header row definition -->", "</TABLE>"}));
    EXPECT_EQ(CountOf(Section(project, "ALLOWABLE LOAD COMBINATIONS"), "<TD ALIGN = CENTER >"), 2u);
}

TEST(Loads, CombinationTextsKeepTheirBlanks)
{
    ProjectState project = SmallEnglishDesign();
    // Runs of blanks are written as they are, neither joined into one nor replaced.
    Design(project).udtAllLoadCombs[2].sComb = "Dead  +  1.6Live";
    EXPECT_TRUE(Has(Section(project, "ALLOWABLE LOAD COMBINATIONS"), "<TD ALIGN = LEFT >Dead  +  1.6Live </TD>"));
}

TEST(Loads, ACountBeyondTheListKeepsTheRowsCellsEmpty)
{
    ProjectState project = SmallEnglishDesign();
    // The list has no third load case, so the row shows its number, which comes from the counter,
    // and six empty cells.
    Design(project).iNumLoadCase = 3;
    EXPECT_TRUE(HasRun(Section(project, "APPLIED LOADS"),
                       {"<TR>", "<!-- start of row definition -->", "<TD ALIGN = CENTER >3 </TD>", "<TD></TD>",
                        "<TD></TD>", "<TD></TD>", "<TD></TD>", "<TD></TD>", "<TD></TD>", "</TR>"}));
}

}  // namespace
}  // namespace fundara::html::test
