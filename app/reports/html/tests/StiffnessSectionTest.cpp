// STIFFNESS ANALYSIS RESULTS: the tables in group order, their titles, unit
// labels and number texts.

#include "ReportFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fundara::html::test {
namespace {

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<std::string> TableTitles(const ProjectState& project)
{
    std::vector<std::string> titles;
    for (const std::string& line : ReportLines(project))
        if (EndsWith(line, " - X Dir") || EndsWith(line, " - Z Dir")) titles.push_back(line);
    return titles;
}

// `unfactored` and `factored` combinations named U1.. and F1.., each with the
// lateral results of the small design's first combination.
void SetCombinations(ProjectState& project, int unfactored, int factored)
{
    const FlexResults sample = project.udtAllFlexResultsX[1];
    ShaftRecord& d = Design(project);
    d.iNumAllLoadComb = static_cast<int16_t>(unfactored);
    d.iNumUltLoadComb = static_cast<int16_t>(factored);
    d.udtAllLoadCombs.Redim(unfactored);
    d.udtUltLoadCombs.Redim(factored);
    for (int i = 1; i <= unfactored; ++i) d.udtAllLoadCombs[i].sComb = "U" + std::to_string(i);
    for (int i = 1; i <= factored; ++i) d.udtUltLoadCombs[i].sComb = "F" + std::to_string(i);
    for (auto* results : {&project.udtAllFlexResultsX, &project.udtAllFlexResultsZ}) {
        results->Redim(unfactored);
        for (FlexResults& r : *results) r = sample;
    }
    for (auto* results : {&project.udtUltFlexResultsX, &project.udtUltFlexResultsZ}) {
        results->Redim(factored);
        for (FlexResults& r : *results) r = sample;
    }
}

TEST(StiffnessTables, OnePerCombinationAndDirectionInGroupOrder)
{
    ProjectState project = SmallEnglishDesign();
    SetCombinations(project, 3, 5);
    const std::vector<std::string> expected = {
        "U1 - X Dir", "U2 - X Dir", "U3 - X Dir", "U1 - Z Dir", "U2 - Z Dir", "U3 - Z Dir",
        "F1 - X Dir", "F2 - X Dir", "F3 - X Dir", "F4 - X Dir", "F5 - X Dir",
        "F1 - Z Dir", "F2 - Z Dir", "F3 - Z Dir", "F4 - Z Dir", "F5 - Z Dir"};
    EXPECT_EQ(TableTitles(project), expected);
    EXPECT_EQ(CountOf(ReportLines(project), "<TH BGCOLOR = navy> <FONT COLOR = white>Node</FONT>"), 16u);
}

TEST(StiffnessTables, WithoutCombinationsTheHeadingAlone)
{
    ProjectState project = SmallEnglishDesign();
    SetCombinations(project, 0, 0);
    EXPECT_TRUE(HasRun(ReportLines(project), {"<P class = \"TTitle Section\">", "STIFFNESS ANALYSIS RESULTS", "</P>",
                                              "<P class = \"TTitle Section\">", "CONCRETE DESIGN INFORMATION "}));
}

// Each node shows the shear at it: the head shear at the top node, none at
// the free tip, and between them a shear between those of the two elements
// meeting there (5 and −3.25). Six tables, scaled 1, 2, 0.5, 1.5, 3, 2.5.
TEST(StiffnessTables, EachNodeShowsTheShearAtIt)
{
    const std::vector<std::string> lines = ReportLines(SmallEnglishDesign());
    const double scales[] = {1, 2, 0.5, 1.5, 3, 2.5};
    const auto shearOf = [](const std::string& cell) {
        return std::stod(cell.substr(std::string("<TD ALIGN = RIGHT >").size()));
    };
    std::size_t table = 0;
    for (std::size_t k = 0; k + 23 < lines.size() && table < 6; ++k) {
        if (lines[k] != "<TD ALIGN = LEFT >1 </TD>") continue;
        const double scale = scales[table];
        EXPECT_NEAR(shearOf(lines[k + 4]), 4 * scale, 0.005) << "table " << table;
        EXPECT_LT(shearOf(lines[k + 12]), 5 * scale) << "table " << table;
        EXPECT_GT(shearOf(lines[k + 12]), -3.25 * scale) << "table " << table;
        EXPECT_EQ(lines[k + 20], "<TD ALIGN = RIGHT >0.00 </TD>") << "table " << table;
        ++table;
    }
    EXPECT_EQ(table, 6u);
    EXPECT_EQ(CountOf(lines, "<TH BGCOLOR = navy> <FONT COLOR = white>Shear Force at Node  (Kips) </FONT> </TH>"), 6u);
}

TEST(StiffnessTables, RotationInDegreesAndFiveDecimals)
{
    const std::vector<std::string> lines = Section(SmallEnglishDesign(), "Dead - X Dir");
    EXPECT_TRUE(HasRun(lines, {"<TD ALIGN = LEFT >1 </TD>", "<TD ALIGN = RIGHT >0.00 </TD>",
                               "<TD ALIGN = RIGHT >0.01235 </TD>", "<TD ALIGN = RIGHT >0.57296 </TD>"}));
}

TEST(StiffnessTables, LengthsCarryTheOutputLengthUnit)
{
    ProjectState project = SmallEnglishDesign();
    Design(project).udtDesignParams.iInpUnits = 2;
    EXPECT_TRUE(Has(Section(project, "Dead - X Dir"), "<TH BGCOLOR = navy> <FONT COLOR = white>Depth  (ft) </FONT> </TH>"));
    for (int16_t units : {1, 2}) {
        Design(project).udtDesignParams.iOutUnits = units;
        const std::vector<std::string> lines = Section(project, "Dead - X Dir");
        EXPECT_TRUE(Has(lines, "<TH BGCOLOR = navy> <FONT COLOR = white>Depth  (M) </FONT> </TH>"));
        EXPECT_TRUE(Has(lines, "<TH BGCOLOR = navy> <FONT COLOR = white>Deflection  (M) </FONT> </TH>"));
    }
}

TEST(StiffnessTables, TitlesAreTheCombinationTextsAsEntered)
{
    ProjectState project = SmallEnglishDesign();
    Design(project).udtAllLoadCombs[2].sComb = "Dead  +  Live <b>";
    const std::vector<std::string> titles = TableTitles(project);
    EXPECT_EQ(titles[1], "Dead  +  Live &lt;b&gt; - X Dir");
    EXPECT_EQ(titles[3], "Dead  +  Live &lt;b&gt; - Z Dir");
}

TEST(StiffnessTables, AMissingResultGivesTheHeaderRowAlone)
{
    ProjectState project = SmallEnglishDesign();
    project.udtAllFlexResultsZ.RedimPreserve(1);
    const std::vector<std::string> lines = Section(project, "Dead  +  Wind - Z Dir");
    EXPECT_EQ(CountOf(lines, "<TD"), 0u);
    EXPECT_TRUE(HasRun(lines, {"<TH BGCOLOR = navy> <FONT COLOR = white>Bending Moment  (Kip Ft) </FONT> </TH>",
                               "</TR>", "</TABLE>"}));
    EXPECT_EQ(CountOf(Section(project, "Dead - Z Dir"), "<TD"), 18u);
}

}  // namespace
}  // namespace fundara::html::test
