// CONCRETE DESIGN INFORMATION: the design in use of the analysis basis, for
// concrete and auger-cast shafts only.

#include "ReportFixtures.h"

#include "model/ShaftType.h"

#include <gtest/gtest.h>

#include <utility>

#include <string>
#include <vector>

namespace fundara::html::test {
namespace {

// The closing space belongs to the heading as the report writes it, and the lookups here need it.
// Section narrows the report to this part for Values and most tests; tests about rows of other
// sections read the full report through ReportLines.
const std::string kHeading = "CONCRETE DESIGN INFORMATION ";

// The value cells of the eight rows, in order.
std::vector<std::string> Values(const ProjectState& project)
{
    // Values are recognised by their right alignment and returned in document order. A cell left
    // empty has no alignment and is passed over, which would shift the later positions. The cage
    // rows of a design that has run are right-aligned as well, so the count of eight holds while
    // no cage rule is set.
    std::vector<std::string> values;
    for (const std::string& line : Section(project, kHeading))
        if (line.rfind("<TD ALIGN = RIGHT >", 0) == 0) values.push_back(line);
    return values;
}

// A steel caisson has its pipe where a concrete shaft has its reinforcement,
// and no concrete among the options.
TEST(ConcreteDesign, ASteelCaissonHasItsPipeInstead)
{
    ProjectState project = SmallEnglishDesign();
    project.iShaftType = 2;
    project.rCaissonThickness = 0.75F;
    // The full report is needed because the strength and bell rows stand in the options and shaft
    // sections, outside the concrete design.
    const std::vector<std::string> lines = ReportLines(project);
    EXPECT_FALSE(Has(lines, kHeading));
    EXPECT_FALSE(Has(lines, "<TD ALIGN = LEFT >Concrete Compressive Strength  (psi) </TD>"));
    // The shaft section writes the wall thickness in place of the bell rows for a caisson.
    EXPECT_FALSE(Has(lines, "<TD ALIGN = LEFT >Bell Diameter  (ft) </TD>"));
    const std::vector<std::string> pipe = Section(project, "STEEL CAISSON INFORMATION ");
    EXPECT_TRUE(Has(pipe, "<TD ALIGN = LEFT >Wall Thickness  (in) </TD>"));
    EXPECT_TRUE(Has(pipe, "<TD ALIGN = LEFT >Steel Weight  (lbs) </TD>"));
    EXPECT_TRUE(Has(lines, "<P>" + std::string(kCaissonStrengthNotChecked) + "</P>"));
    // Just the type is set back and the wall thickness stays, so the choice between the two
    // sections must follow the type and not an entered thickness.
    project.iShaftType = 1;
    EXPECT_TRUE(Has(ReportLines(project), kHeading));
    EXPECT_FALSE(Has(ReportLines(project), "STEEL CAISSON INFORMATION "));
}

// How the run set the cage stands under the ties once the design has run:
// the development length, the cross-over of each basis and the rule that
// set the cage (26.5 ft shaft, cross-over 13.12 ft + 5.17 ft, the
// finite-element cage the longer).
TEST(ConcreteDesign, TheCageRuleOfTheRunStandsUnderTheTies)
{
    ProjectState project = SmallEnglishDesign();
    // Sets the two decimals that the expected texts below are written with.
    Design(project).udtDesignParams.iDecimalDisplay = 2;
    const std::string development = "<TD ALIGN = LEFT >Development Length </TD>";
    // The rows must be absent until a cage rule is set; without this check, rows written for any
    // design would pass as well.
    EXPECT_FALSE(Has(Section(project, kHeading), development));
    // The lengths are held in metres and given by position, so the order of the fields matters.
    // 1.5748 m is 5.17 ft, 4 m is 13.12 ft, their sum 5.5748 m is 18.29 ft, and 8.0772 m is 26.50
    // ft, the longer cage and so the one used.
    project.cageRule = {true, 1.5748f, 4.0f, 5.5748f, 8.0772f, false, 8.0772f};
    const std::vector<std::string> lines = Section(project, kHeading);
    const std::vector<std::string> rows = {
        development,
        "<TD ALIGN = RIGHT >5.17 ft </TD>",
        "<TD ALIGN = LEFT >Moment Cross-over Depth, Rigid Basis </TD>",
        "<TD ALIGN = RIGHT >13.12 ft </TD>",
        "<TD ALIGN = LEFT >Rigid Basis Cage (cross-over + development length) </TD>",
        "<TD ALIGN = RIGHT >18.29 ft </TD>",
        "<TD ALIGN = LEFT >Moment Cross-over Depth, Finite Element Basis </TD>",
        "<TD ALIGN = RIGHT >26.50 ft </TD>",
        "<TD ALIGN = LEFT >Program Cage Set By </TD>",
        "<TD ALIGN = RIGHT >finite element basis (the longer cage), 26.50 ft </TD>",
    };
    // Looks up the lines one by one and names the one not found. Their order and the pairing of
    // label and value are not tested here.
    for (const std::string& row : rows) EXPECT_TRUE(Has(lines, row)) << row;
}

TEST(ConcreteDesign, BarCaptionsByOutputUnits)
{
    ProjectState project = SmallEnglishDesign();
    std::vector<std::string> lines = Section(project, kHeading);
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Long Bar Size </TD>"));
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Tie Spacing  (in) </TD>"));
    // With metric output the bar size becomes a length and gains a unit, while in English output
    // it is a bar number and has none. The input units stay English, so the captions must follow
    // the output side.
    Design(project).udtDesignParams.iOutUnits = 1;
    lines = Section(project, kHeading);
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Long Bar Size  (mm) </TD>"));
    EXPECT_TRUE(Has(lines, "<TD ALIGN = LEFT >Tie Spacing  (mm) </TD>"));
}

TEST(ConcreteDesign, TheShaftDiameterInTheOutputSmallLengthItsLabelNames)
{
    // The diameter as entered (ft or m) in inches or millimetres: 3.5 ft is
    // 42 in, 1.2 m is 1200 mm, 3.5 ft is 1066.8 mm.
    struct Case {
        // Input and output units are set apart, since the diameter is read in one system and shown
        // in the other.
        int16_t input, output;
        float diameter;
        std::vector<std::string> row;
    };
    // The texts carry no padding zeros, and 1.2 in single precision, slightly above 1.2, must
    // still read 1200. The last case has a unit code with no label or conversion: the caption then
    // stands without a unit and the cell is empty, rather than showing a number in an unknown
    // unit.
    const Case cases[] = {
        {0, 0, 3.5f, {"<TD ALIGN = LEFT >Shaft Diameter  (in) </TD>", "<TD ALIGN = RIGHT >42 </TD>"}},
        {2, 2, 1.2f, {"<TD ALIGN = LEFT >Shaft Diameter  (mm) </TD>", "<TD ALIGN = RIGHT >1200 </TD>"}},
        {0, 1, 3.5f, {"<TD ALIGN = LEFT >Shaft Diameter  (mm) </TD>", "<TD ALIGN = RIGHT >1066.8 </TD>"}},
        {7, 7, 3.5f, {"<TD ALIGN = LEFT >Shaft Diameter </TD>", "<TD></TD>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row[1]);
        // A new project per case keeps the units of one case out of the next.
        ProjectState project = SmallEnglishDesign();
        Design(project).udtDesignParams.iInpUnits = c.input;
        Design(project).udtDesignParams.iOutUnits = c.output;
        Design(project).rShaftDia = c.diameter;
        EXPECT_TRUE(HasRun(Section(project, kHeading), c.row));
    }
}

TEST(ConcreteDesign, TheAnalysisBasisChoosesRowsThreeToEight)
{
    ProjectState project = SmallEnglishDesign();
    // The finite-element design gets its own values before either basis is read, so the expected
    // rows below can be traced to this record.
    RebarDesignRecord& fe = project.udtFEDesign.udtActualDesign;
    fe.rReinfRatio = 0.0081f;
    fe.udtLongBar.iSize = 9;
    fe.iNumLongBars = 14;
    fe.udtTieBar.iSize = 5;
    fe.iNumTies = 25;
    fe.rTieSpacing = 10;
    const std::vector<std::string> rigid = Values(project);
    project.iAnalysisBasis = 1;
    const std::vector<std::string> finite = Values(project);
    // Both sizes are asserted first because the comparisons below take iterators at fixed offsets
    // into the lists.
    ASSERT_EQ(rigid.size(), 8u);
    ASSERT_EQ(finite.size(), 8u);
    // The first two rows do not depend on the basis, so they must be equal in both readings.
    EXPECT_EQ(std::vector(finite.begin(), finite.begin() + 2), std::vector(rigid.begin(), rigid.begin() + 2));
    const std::vector<std::string> expected = {"<TD ALIGN = RIGHT >0.0081 </TD>", "<TD ALIGN = RIGHT >9 </TD>",
                                               "<TD ALIGN = RIGHT >14 </TD>",     "<TD ALIGN = RIGHT >5 </TD>",
                                               "<TD ALIGN = RIGHT >25 </TD>",     "<TD ALIGN = RIGHT >10 </TD>"};
    EXPECT_EQ(std::vector(finite.begin() + 2, finite.end()), expected);

    // A basis that is neither of the two has no design to show. The six rows then hold 0 and are
    // not left empty.
    project.iAnalysisBasis = 4;
    const std::vector<std::string> none = Values(project);
    EXPECT_EQ(std::vector(none.begin() + 2, none.end()), std::vector<std::string>(6, "<TD ALIGN = RIGHT >0 </TD>"));
}

// The anchor diameter at the design's two decimals, one read in inches from
// 20 mm as well.
TEST(ConcreteDesign, AnchorsAsBarsShowTheAnchorDiameter)
{
    ProjectState project = SmallEnglishDesign();
    project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    // 20 / 25.4 is 0.7874 in and reads 0.79. The diameter goes into the rigid design because the
    // small design is on the rigid basis.
    for (const auto& [diameter, shown] : {std::pair{1.25f, "1.25"}, std::pair{20 / 25.4f, "0.79"}}) {
        project.udtRigidDesign.udtActualDesign.udtLongBar.rDiameter = diameter;
        EXPECT_TRUE(HasRun(Section(project, kHeading), {"<TD ALIGN = LEFT >Long Anchor Size </TD>",
                                                        "<TD ALIGN = RIGHT >" + std::string(shown) + " </TD>"}))
            << shown;
    }
    const std::vector<std::string> lines = Section(project, kHeading);
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >Total Long Anchors </TD>", "<TD ALIGN = RIGHT >12 </TD>"}));
    // The anchor caption replaces the bar caption; both together would give the same row twice.
    EXPECT_FALSE(Has(lines, "<TD ALIGN = LEFT >Long Bar Size </TD>"));
}

}  // namespace
}  // namespace fundara::html::test

namespace fundara::html::test {
namespace {

// The statement is expected for a plain concrete design with no option set, and its wording is
// compared as one whole line.
TEST(ConcreteDesign, TheDesignIsStatedAsFirstOrder)
{
    EXPECT_TRUE(Has(ReportLines(SmallEnglishDesign()),
                    "<P>The column design uses the moments of the analysis without slenderness (second-order) "
                    "effects.</P>"));
}

}  // namespace
}  // namespace fundara::html::test
