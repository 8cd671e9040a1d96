// DESIGN AXIAL/PULL-OUT CAPACITY: the remark of a combination, the one the
// Axial Capacity page gives, and the layout of the transposed table.

#include "ReportFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace fundara::html::test {
namespace {

// Remarks and Row pass this heading to Section and search the lines it gives back, so a check
// reads the capacity table and not a like-named row elsewhere in the report. The project is
// rendered anew on each such call, which is why a test can change the project between two reads.
const std::string kHeading = "DESIGN AXIAL/PULL-OUT CAPACITY";
// A cell with neither alignment nor text. It is expected both for a combination that passes its
// checks and for a value the report cannot read, so it differs from a right-aligned 0.
const std::string kEmpty = "<TD></TD>";

// A remark's cell, its text as HTML writes it ("SR &lt; All").
std::string Red(const std::string& remark)
{
    // Of the characters HTML reserves, the remarks compared here hold just the less-than sign, so
    // no other one is replaced. A new remark with an ampersand would need it escaped here too.
    std::string escaped;
    for (const char c : remark) escaped += c == '<' ? std::string("&lt;") : std::string(1, c);
    return "<TD ALIGN = LEFT > <FONT COLOR = red>" + escaped + " </FONT> </TD>";
}

// The cells of the Remarks row.
std::vector<std::string> Remarks(const ProjectState& project)
{
    const std::vector<std::string> lines = Section(project, kHeading);
    // The match is on the whole line, closing space and tag included, so a change in how label
    // cells are written makes the row look absent.
    auto first = std::find(lines.begin(), lines.end(), "<TD ALIGN = LEFT >Remarks </TD>");
    if (first == lines.end()) return {};
    // Starts one past the label cell and stops at the first row end after it, leaving one entry
    // per combination. An absent label gives an empty list instead, which the size checks of the
    // callers report.
    return {first + 1, std::find(first, lines.end(), "</TR>")};
}

// The value cells of the row whose label cell is `label`.
std::vector<std::string> Row(const ProjectState& project, const std::string& label)
{
    const std::vector<std::string> lines = Section(project, kHeading);
    // The label must carry its unit text as the report writes it, two spaces before the bracket,
    // as in "Settlement  (in)". A wrong unit therefore finds no row and gives size 0, so a check
    // for size 2 tests the label as well as the number of columns.
    auto first = std::find(lines.begin(), lines.end(), "<TD ALIGN = LEFT >" + label + " </TD>");
    if (first == lines.end()) return {};
    return {first + 1, std::find(first, lines.end(), "</TR>")};
}

// Combination 1 of the small design: 250 against 400, no uplift against a
// pull-out of 60, stability ratio 4 against 1.5, warnings set, end bearing
// in use.
struct RemarkCase {
    // Becomes the last part of the test's name through the generator at the end of the suite, so
    // it has to be unique and made of letters and digits.
    const char* name;
    // Gets the project and, by reference, the record of combination 1 inside it. A case changes
    // just what its rule needs and leaves the other checks as the small design has them.
    std::function<void(ProjectState&, UnfactoredCombRecord&)> change;
    // The whole expected cell, made by Red or taken from kEmpty, not the bare remark text.
    std::string remark;
};

// Holds no state of its own: the test body builds a new project per case, so changes do not carry
// over.
class CapacityRemark : public testing::TestWithParam<RemarkCase> {};

TEST_P(CapacityRemark, TheLastCheckFailedGivesTheCell)
{
    ProjectState project = SmallEnglishDesign();
    // The record is passed as a reference into the project, so what the case changes is what the
    // report then reads. Combinations count from 1 here, while the cells returned by Remarks count
    // from 0.
    GetParam().change(project, Design(project).udtDesAllLoadCombs[1]);
    const std::vector<std::string> remarks = Remarks(project);
    // Stops the test when the row is missing, before the first cell is read. The size is 2 because
    // the small design has two combinations; the second one is left unchanged and its remark is
    // not compared.
    ASSERT_EQ(remarks.size(), 2u);
    EXPECT_EQ(remarks[0], GetParam().remark);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CapacityRemark,
    testing::Values(
        RemarkCase{"AppliedEqualToCapacity",
                   [](ProjectState& p, UnfactoredCombRecord& c) {
                       // The load is held in the result list and in the combination record, so
                       // both are set to keep them in agreement. At 400 against 400 the check
                       // passes, which fixes the comparison as strictly greater.
                       p.udtDesAllCombResults[1].rAxialload = c.rAxialload = 400;
                   },
                   kEmpty},
        RemarkCase{"OneStepAboveCapacity",
                   [](ProjectState& p, UnfactoredCombRecord& c) {
                       // The next single-precision number above 400 is about 400.00003. To two
                       // decimals it still reads 400.00, yet the remark must appear, so the check
                       // may neither allow a tolerance nor compare rounded texts.
                       p.udtDesAllCombResults[1].rAxialload = c.rAxialload = std::nextafter(400.0f, 1000.0f);
                   },
                   Red("Axial Capa Exc.")},
        RemarkCase{"UpliftWithoutPullOut",
                   [](ProjectState& p, UnfactoredCombRecord& c) {
                       // A capacity of zero is a real limit and not a missing value: an uplift of
                       // 10 against it counts as exceeded.
                       p.udtAxialOut.rPullOutCapacity = 0;
                       c.rNetUplift = 10;
                   },
                   Red("Pull-Out Exc.")},
        RemarkCase{"UpliftFactorShort",
                   [](ProjectState& p, UnfactoredCombRecord& c) {
                       p.udtAxialOut.rPullOutCapacity = 100;
                       // The uplift counts by its size, whatever its sign: 100 / 40 = 2.5 is short
                       // of the 3 required, while 40 stays below the capacity of 100, so the
                       // remark names the factor and not the pull-out.
                       c.rNetUplift = -40;
                       Design(p).udtDesignParams.rFSUplift = 3;
                   },
                   Red("SF Uplift < All")},
        RemarkCase{"UpliftFactorMetLeavesALowStabilityRatioNamed",
                   [](ProjectState& p, UnfactoredCombRecord& c) {
                       p.udtAxialOut.rPullOutCapacity = 100;
                       // 100 / 30 = 3.33 meets the required 3, so the uplift check adds nothing.
                       // The stability ratio of 1 against 1.5 must still be named, which shows
                       // that a met uplift factor does not end the checks.
                       c.rNetUplift = 30;
                       c.rFSOverturningZ = 1;
                       Design(p).udtDesignParams.rFSUplift = 3;
                   },
                   Red("SR < All")},
        RemarkCase{"UpliftRatioComparedInSinglePrecision",
                   [](ProjectState& p, UnfactoredCombRecord& c) {
                       // 4/3 in double lies below the single 4/3, which the rounded ratio equals.
                       p.udtAxialOut.rPullOutCapacity = 4;
                       // An uplift of 3 stays below the capacity of 4, so the pull-out is not
                       // exceeded and the comparison of the factors alone decides the cell.
                       c.rNetUplift = 3;
                       // The single-precision 4/3 is about 1.33333337 and the double one about
                       // 1.33333333. A ratio left in double would fall short by that difference
                       // and bring up the uplift remark for a design exactly at its limit.
                       Design(p).udtDesignParams.rFSUplift = 4.0f / 3.0f;
                   },
                   kEmpty},
        RemarkCase{"BearingExceededWithEndBearing",
                   [](ProjectState&, UnfactoredCombRecord& c) { c.bBearingExceededX = -1; }, Red("Bearing Exc.")},
        RemarkCase{"BearingExceededWithoutEndBearing",
                   [](ProjectState& p, UnfactoredCombRecord& c) {
                       c.bBearingExceededX = -1;
                       // The flag of the run stays raised, but without end bearing it no longer
                       // leads to a remark. The case before sets the same flag with end bearing in
                       // use and expects one.
                       p.udtAxial.udtAxialParams.bConsiderEndBearing = 0;
                   },
                   kEmpty},
        RemarkCase{"LowStabilityRatioWithoutWarnings",
                   [](ProjectState& p, UnfactoredCombRecord& c) {
                       c.rFSOverturningZ = 1;
                       // Clearing the warnings flag must not hide a low stability ratio; the next
                       // case expects the same remark with the flag left set.
                       Design(p).bWarningsPresent = 0;
                   },
                   Red("SR < All")},
        RemarkCase{"LowStabilityRatioWithWarnings",
                   [](ProjectState&, UnfactoredCombRecord& c) { c.rFSOverturningZ = 1; }, Red("SR < All")},
        RemarkCase{"EveryCheckPassed", [](ProjectState&, UnfactoredCombRecord&) {}, kEmpty}),
    [](const testing::TestParamInfo<RemarkCase>& info) { return std::string(info.param.name); });

// With a count of zero the table keeps its frame: one header cell and the twelve labels.
TEST(CapacityTable, WithoutCombinationsTwelveLabelRows)
{
    ProjectState project = SmallEnglishDesign();
    Design(project).iNumAllLoadComb = 0;
    const std::vector<std::string> lines = Section(project, kHeading);
    EXPECT_EQ(CountOf(lines, "<TH "), 1u);
    EXPECT_EQ(CountOf(lines, "<TD ALIGN = LEFT >"), 12u);
    // All cells together number the same as the left-aligned label cells, so no value cell, not
    // even an empty one, is written.
    EXPECT_EQ(CountOf(lines, "<TD"), 12u);
}

TEST(CapacityTable, OutputUnitLabels)
{
    ProjectState project = SmallEnglishDesign();
    EXPECT_EQ(Row(project, "Settlement  (in)").size(), 2u);
    EXPECT_EQ(Row(project, "Max Bearing Pressure  (Ksf)").size(), 2u);
    // Changes the output units alone. The labels of this table must follow them even though the
    // input units stay English.
    Design(project).udtDesignParams.iOutUnits = 2;
    EXPECT_EQ(Row(project, "Settlement  (mm)").size(), 2u);
    EXPECT_EQ(Row(project, "Max Bearing Pressure  (kPa)").size(), 2u);
    EXPECT_EQ(Row(project, "App Axial Load  (kN)").size(), 2u);
    // The pressure checked is not the one typed: the row says where it comes from.
    EXPECT_EQ(Row(project, "Allow Bearing Pressure (allowable end bearing / base area)  (kPa)").size(), 2u);
}

// Capacities and the allowable ratio belong to the project and not to a combination, so both
// columns must show the same text.
TEST(CapacityTable, ProjectWideValuesRepeatInEveryColumn)
{
    ProjectState project = SmallEnglishDesign();
    const std::vector<std::string> capacity(2, "<TD ALIGN = RIGHT >400.00 </TD>");
    EXPECT_EQ(Row(project, "All Axial Capacity  (Kips)"), capacity);
    // The report writes the pull-out capacity with a minus sign, as a force against the axial
    // direction.
    const std::vector<std::string> pullOut(2, "<TD ALIGN = RIGHT >-60.00 </TD>");
    EXPECT_EQ(Row(project, "All Pull-Out Capacity  (Kips)"), pullOut);
    const std::vector<std::string> ratio(2, "<TD ALIGN = RIGHT >1.50 </TD>");
    EXPECT_EQ(Row(project, "Allow Ratio (S.R.)"), ratio);

    project.udtAxialOut.rPullOutCapacity = 0;
    // Zero is written as a bare 0, without decimals and without the minus sign other pull-out
    // values carry.
    const std::vector<std::string> zero(2, "<TD ALIGN = RIGHT >0 </TD>");
    EXPECT_EQ(Row(project, "All Pull-Out Capacity  (Kips)"), zero);
}

TEST(CapacityTable, WithoutEndBearingTheBearingRowShowsTheRunsPressureWithoutARemark)
{
    ProjectState project = SmallEnglishDesign();
    // A reference into the project, so the later change of the end bearing value reaches the next
    // call of Row without being stored back.
    AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    axial.iAxialCapMethod = 0;
    axial.rUltEndBearing = 0;
    const std::vector<std::string> pressures = {"<TD ALIGN = RIGHT >2.50 </TD>", "<TD ALIGN = RIGHT >3.10 </TD>"};
    EXPECT_EQ(Row(project, "Max Bearing Pressure  (Ksf)"), pressures);
    // Typing an ultimate end bearing must leave the row as it was: 2.50 and 3.10 are the pressures
    // of the run and do not depend on this entry.
    axial.rUltEndBearing = 20000;
    EXPECT_EQ(Row(project, "Max Bearing Pressure  (Ksf)"), pressures);
}

TEST(CapacityTable, AShortResultListGivesEmptyCellsAndKeepsEveryRemark)
{
    ProjectState project = SmallEnglishDesign();
    // Cuts the list to combination 1 while the count of combinations stays 2. The number of
    // columns follows the count, so column 2 is still written and its reads from this list find no
    // record.
    Design(project).udtDesAllLoadCombs.RedimPreserve(1);
    EXPECT_EQ(Row(project, "Net Uplift  (Kips)").size(), 2u);
    EXPECT_EQ(Row(project, "Net Uplift  (Kips)").back(), kEmpty);
    EXPECT_EQ(Row(project, "App Axial Load  (Kips)").size(), 2u);
    // The remarks row keeps both cells too. A column dropped here would shift the remarks against
    // the header.
    EXPECT_EQ(Remarks(project), (std::vector<std::string>{kEmpty, kEmpty}));
}

}  // namespace
}  // namespace fundara::html::test

namespace fundara::html::test {
namespace {

const std::string kFHWAHeading = "AXIAL CAPACITY BY THE FHWA Method (O'Neill and Reese 1999, FHWA-IF-99-025)";

// The small design by the FHWA method, values by hand (FHWA-IF-99-025, ch. 11):
// the clay counts from the 2 ft neglected zone to 8 ft, alpha 0.55, its top
// 1.5 m (4.92 ft) excluded; the sand N = 30 to the tip 19.5 ft below grade,
// beta = 1.5 - 0.245 sqrt(4.191 m) = 0.998; base qmax = 57.5 x 30 = 1725 kPa
// = 36027.37 psf (36027.38 from the single-precision 36027.375), no reduction for a 3 ft base.
TEST(FHWAReport, NamesTheMethodAndTheValuesItUsed)
{
    ProjectState project = SmallEnglishDesign();
    UseFHWAMethod(project);
    // Takes the whole report, since the rows checked below are not all in one section.
    const std::vector<std::string> lines = ReportLines(project);
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >FHWA Method (O'Neill and Reese 1999, FHWA-IF-99-025) </TD>"));
    // The small design has this row when the method is not used; the method takes its base
    // resistance from N, so the row must go.
    EXPECT_FALSE(Has(lines, "<TD ALIGN = LEFT >Tip Unit Weight  (pcf) </TD>"));
    // A run has to match line after line, which ties the values to their layer; a dash or 0.00
    // found alone could come from another row. The clay shows alpha and a dash for beta and N, and
    // 6.00 is its counted length, 8 - 2 ft.
    EXPECT_TRUE(HasRun(lines, {"<TR>", "<TD ALIGN = CENTER >1 </TD>", "<TD ALIGN = LEFT >Cohesive </TD>",
                               "<TD ALIGN = RIGHT >0.550 </TD>", "<TD ALIGN = RIGHT >- </TD>",
                               "<TD ALIGN = RIGHT >- </TD>", "<TD ALIGN = RIGHT >6.00 </TD>",
                               "<TD ALIGN = RIGHT >4.92 </TD>"}));
    // The length 11.50 is the tip depth of 19.5 ft less the 8 ft where the sand starts. Its
    // middle, 13.75 ft, is the 4.191 m that beta is worked from. Nothing is excluded in this
    // layer, so the last cell is 0.00 and not a dash.
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = CENTER >2 </TD>", "<TD ALIGN = LEFT >Cohesionless </TD>",
                               "<TD ALIGN = RIGHT >- </TD>", "<TD ALIGN = RIGHT >0.998 </TD>",
                               "<TD ALIGN = RIGHT >30 </TD>", "<TD ALIGN = RIGHT >11.50 </TD>",
                               "<TD ALIGN = RIGHT >0.00 </TD>"}));
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >Unit Base Resistance qmax  (psf) </TD>",
                               "<TD ALIGN = RIGHT >36027.38 </TD>"}));
    // A 3 ft sand base, below 1.27 m and deep: each factor 1, under its own name.
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >Shallow Base Factor </TD>", "<TD ALIGN = RIGHT >1.000 </TD>", "</TR>",
                               "<TR>", "<TD ALIGN = LEFT >Wide Base Factor </TD>", "<TD ALIGN = RIGHT >1.000 </TD>"}));
    // The two factors must not also appear merged under a common name.
    EXPECT_FALSE(Has(lines, "<TD ALIGN = LEFT >Base Reduction Factor </TD>"));
}

TEST(FHWAReport, ADesignWithoutTheMethodHasNoSection)
{
    const std::vector<std::string> lines = ReportLines(SmallEnglishDesign());
    EXPECT_FALSE(Has(lines, kFHWAHeading));
    // The row that names the method is still there, with the other method's name in it.
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Soil Parameters </TD>"));
}

}  // namespace
}  // namespace fundara::html::test
