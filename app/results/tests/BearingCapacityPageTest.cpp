// The axial capacity and stability view: the layouts of its two nodes and two
// tabs, the rows end bearing hides, the cross-highlight, the remarks row that
// no failed check can hide, the marks left behind, and a check by hand of a
// whole design after a real run.

#include "results/BearingCapacityPage.h"

#include "LateralFixture.h"
#include "ResultPageSupport.h"
#include "SmallDesignAfterRun.h"
#include "model/BearingPressureSource.h"
#include "model/ScriptedMessageService.h"
#include "run/DesignRun.h"
#include "shell/ShellProjectState.h"
#include "widgets/TableGrid.h"

#include <QLabel>
#include <QTableWidget>

#include <cmath>

namespace fundara {
namespace {

namespace n = node_text;

// Three combinations set by hand, without a run, so that an expected cell can be traced to a
// number in SetUp. A test changes the records first and then calls Open, and opens a new page
// after each further change.
class BearingCapacityPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::EnsureWidgetApplication();
        BuildDocumentTree(nodes);
        ShaftRecord& design = Design();
        design.udtDesignParams.sNumberFormat = "###0.00";
        design.udtDesignParams.rFSOverturning = 2;
        design.udtDesignParams.rFSUplift = 3;
        design.udtDesAllLoadCombs.Redim(0, 3);
        project.udtDesAllCombResults.Redim(0, 3);
        project.udtAxialOut.rTotalAxialCapacity = 500;
        project.udtAxialOut.rPullOutCapacity = 200;
        project.udtAxialOut.rSettlement.Redim(0, 3);
        project.udtAxial.udtAxialParams.iAxialCapMethod = 1;
        project.udtAxial.udtAxialParams.bConsiderEndBearing = -1;
        for (int i = 1; i <= 3; ++i) {
            UnfactoredCombRecord& c = design.udtAllLoadCombs[i];
            c.rFSOverturningX = 2.5f;
            c.rFSOverturningZ = 4;
            c.rOverturnMomX = 10.0f * i;
            c.rOverturnMomZ = 20.0f * i;
            c.rMaxSoilPressureX = 1.5f;
            c.rMaxSoilPressureZ = 2.5f;
            c.rAllSoilPressure = 6;
            // The copy comes first and its Z moment is then overwritten. The stored moments are
            // 20, 40 and 60, so a cell with 99 shows that the page read the design copy.
            design.udtDesAllLoadCombs[i] = c;
            design.udtDesAllLoadCombs[i].rOverturnMomZ = 99;
            project.udtDesAllCombResults[i] = project.udtAllCombResults[i];
            project.udtAxialOut.rSettlement[i] = 0.1f * i;
        }
    }

    ShaftRecord& Design() { return project.udtShafts.udtShaft[1]; }

    // Tab 0 is the X view and tab 1 the Z view. The page writes its marks into nodes, where the
    // tests read them afterwards.
    std::unique_ptr<BearingCapacityPage> Open(std::string_view node, int tab = 0)
    {
        const int index = testing::SelectNode(nodes, n::kRigidAnalysis, node, TabGroup::Direction, tab);
        return std::make_unique<BearingCapacityPage>(
            DesignPageContext{DesignPage::BearingCapacity, "KV 1", 1, index, nodes, project, shell, messages});
    }

    ProjectState project = testing::LateralFixture();
    ExplorerNodes nodes;
    ShellProjectState shell;
    ScriptedMessageService messages;
};

// The Z tab lists the pressures about X; the overturning check on both tabs
// is the resultant's (the design copy's 99), as Design Stability Ratios and
// the reports give it.
TEST_F(BearingCapacityPageTest, TheZTabListsTheChecksAboutX)
{
    auto page = Open(n::kAxialCapacity, 1);
    // Cells are addressed as (column, row): the column is the combination, with the labels in
    // column 0, and the row is the quantity.
    TableGrid& results = page->ResultsGrid();
    EXPECT_EQ(results.Text(2, 8), "99.00");
    // The two planes hold different pressures, 1.5 for X and 2.5 for Z, so this row tells which
    // tab was read.
    EXPECT_EQ(results.Text(2, 6), "2.50");
    EXPECT_EQ(results.Text(2, 11), "4.00");
    EXPECT_EQ(results.Text(0, 10), "Restoring Moment  (Kip Ft)");
    EXPECT_EQ(results.Text(0, 1), "App Axial Load  (Kips)");
    EXPECT_EQ(results.Text(3, 3), "0.30");
    EXPECT_EQ(results.Text(1, 5), "-200.00");  // a capacity against uplift shows negative
    EXPECT_EQ(nodes.Tabs(TabGroup::Direction)[1].image, explorer_image::kCurrentTab);
    EXPECT_EQ(nodes.Tabs(TabGroup::Direction)[0].image, explorer_image::kOtherTab);
    EXPECT_EQ(page->LoadsGrid().Text(4, 0), "Mom about Z axis \rKip Ft");
    EXPECT_EQ(page->LoadsGrid().Text(4, 2), "80.00");

    // The assignment destroys the first page, and results referred to its grid, so the grid is
    // asked for again from here on.
    page = Open(n::kAxialCapacity, 0);
    EXPECT_EQ(page->ResultsGrid().Text(2, 8), "99.00");
    EXPECT_EQ(page->ResultsGrid().Text(2, 6), "1.50");
}

TEST_F(BearingCapacityPageTest, DesignStabilityRatiosReadTheDesignCopiesInX)
{
    nodes.Tabs(TabGroup::Direction)[0].image = 0;
    nodes.Tabs(TabGroup::Direction)[1].image = 0;
    auto page = Open(n::kDesignStabilityRatios, 1);
    EXPECT_EQ(page->ResultsGrid().Text(1, 8), "99.00");
    EXPECT_EQ(nodes.Tabs(TabGroup::Direction)[0].image, 0);  // no tab is touched
    EXPECT_EQ(nodes.Tabs(TabGroup::Direction)[1].image, 0);
}

TEST_F(BearingCapacityPageTest, EndBearingDecidesRowsSixAndSeven)
{
    // The method is still 1 from SetUp, so the flag alone hides the rows of the pressure and its
    // allowable value.
    project.udtAxial.udtAxialParams.bConsiderEndBearing = 0;
    auto page = Open(n::kAxialCapacity);
    EXPECT_TRUE(page->ResultsGrid().IsRowHidden(6));
    EXPECT_TRUE(page->ResultsGrid().IsRowHidden(7));

    // Direct values, end bearing 0: the run's pressure is shown, as the
    // reports show it, and no bearing remark is given.
    project.udtAxial.udtAxialParams.iAxialCapMethod = 0;
    page = Open(n::kAxialCapacity);
    EXPECT_FALSE(page->ResultsGrid().IsRowHidden(6));
    EXPECT_EQ(page->ResultsGrid().Text(1, 6), "1.50");
    EXPECT_EQ(page->ResultsGrid().Text(1, 7), "6.00");
}

// A new design's percentages at 0 leave every allowable capacity at 0: the
// page names them and where they are set.
TEST_F(BearingCapacityPageTest, PercentagesAtZeroAreNamedAboveTheGrids)
{
    AxialParamRecord& axial = project.udtAxial.udtAxialParams;
    axial.rPercEndBearing = 100;
    axial.rPercSkinResistance = 100;
    // isHidden gives the note's own state. isVisible would be false in both cases, as the page has
    // not been shown.
    EXPECT_TRUE(Open(n::kAxialCapacity)->PercentNote().isHidden());

    axial.rPercEndBearing = 0;
    auto page = Open(n::kAxialCapacity);
    EXPECT_FALSE(page->PercentNote().isHidden());
    EXPECT_EQ(page->PercentNote().text().toStdString(),
              "End Bearing Percent Considered is 0: the allowable axial capacity counts no end bearing. Set it "
              "under \"Axial Capacity Parameters\" on the Soil Profile page, then run the design again.");
    // The end bearing percentage is still 0, so both names are now listed and the verb turns
    // plural.
    axial.rPercSkinResistance = 0;
    page = Open(n::kAxialCapacity);
    EXPECT_TRUE(page->PercentNote().text().startsWith(
        "End Bearing Percent Considered and Skin Resistance Percent Considered are 0"));
    page->resize(900, 600);
    testing::SaveShot(*page, QStringLiteral("BearingCapacity-percentages-at-0"));
}

// The remarks row follows the checks and not the flag: a load of 600 against a capacity of 500
// brings it out with bWarningsPresent at 0.
TEST_F(BearingCapacityPageTest, AFailedCheckShowsItsRemarkEvenWithoutTheWarningFlag)
{
    Design().bWarningsPresent = 0;
    auto passing = Open(n::kAxialCapacity);
    EXPECT_TRUE(passing->ResultsGrid().IsRowHidden(BearingCapacityPage::kRemarksRow));

    // Above the capacity of 500: the load shown and the design copy's, which
    // the run keeps with the stored results.
    project.udtAllCombResults[2].rAxialload = Design().udtDesAllLoadCombs[2].rAxialload = 600;
    auto failing = Open(n::kAxialCapacity);
    TableGrid& results = failing->ResultsGrid();
    EXPECT_FALSE(results.IsRowHidden(BearingCapacityPage::kRemarksRow));
    EXPECT_EQ(results.Text(2, BearingCapacityPage::kRemarksRow), "Axial Capa Exc.");
    EXPECT_EQ(results.ForeColor(2, BearingCapacityPage::kRemarksRow), QColor(255, 0, 0));
    EXPECT_EQ(results.Text(1, BearingCapacityPage::kRemarksRow), "");
    testing::SaveShot(*failing, QStringLiteral("BearingCapacity-X-remarks"));
}

TEST_F(BearingCapacityPageTest, OneCombinationGivesOneColumnOfAnEighth)
{
    Design().iNumAllLoadComb = 1;
    auto page = Open(n::kAxialCapacity);
    // The width is only settled once the page is shown and the pending layout events have run; the
    // column is measured after that.
    page->resize(1100, 640);
    page->show();
    QApplication::processEvents();
    TableGrid& results = page->ResultsGrid();
    EXPECT_EQ(results.MaxCols(), 1);
    EXPECT_EQ(page->LoadsGrid().MaxRows(), 1);
    // 2750 / 15 is an integer division giving 183. A grid 983 wide would give (983 - 183) / 8 =
    // 100, so a single column keeps its eighth instead of filling the grid.
    EXPECT_EQ(results.View().columnWidth(0), (results.width() - 2750 / 15) / 8);  // data column 1
}

TEST_F(BearingCapacityPageTest, AClickHighlightsTheCombinationInTheOtherGrid)
{
    auto page = Open(n::kAxialCapacity);
    // A row of the loads grid and a column of the results grid stand for the same combination, so
    // row 2 here colours column 2 there.
    page->ClickLoadsRow(2);
    EXPECT_EQ(page->ResultsGrid().BackColor(2, 13), QColor(0, 225, 225));
    EXPECT_EQ(page->ResultsGrid().BackColor(1, 1), QColor(Qt::white));
    page->ClickResultsColumn(3);
    EXPECT_EQ(page->LoadsGrid().BackColor(6, 3), QColor(0, 225, 225));
    EXPECT_EQ(page->ResultsGrid().BackColor(2, 13), QColor(Qt::white));
    page->ClickResultsColumn(0);  // the label column changes nothing
    EXPECT_EQ(page->LoadsGrid().BackColor(6, 3), QColor(0, 225, 225));
}

TEST_F(BearingCapacityPageTest, LeavingChecksAxialCapacityFromEitherNode)
{
    auto page = Open(n::kDesignStabilityRatios);
    page->close();
    EXPECT_TRUE(nodes.Item(FindNodeIndex(nodes, n::kAxialCapacity)).checked);
}

TEST_F(BearingCapacityPageTest, ThePageSaysWhichAllowablePressureTheCheckUsed)
{
    auto page = Open(n::kAxialCapacity);
    // The label is found by its object name, so renaming it makes this lookup return null, and the
    // assertion stops the test before the text is read.
    const auto* note = page->findChild<QLabel*>(QStringLiteral("lblAllowableBearingSource"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text().toStdString(), std::string(kAllowableBearingNote));
}

TEST_F(BearingCapacityPageTest, Pictures)
{
    Design().bWarningsPresent = -1;
    // Two different failures for the picture: combination 3 by its load, 900 above 500, and
    // combination 1 by the ratio 1 below 2, set in the design copy alone while the stored ratio
    // stays 4.
    project.udtAllCombResults[3].rAxialload = Design().udtDesAllLoadCombs[3].rAxialload = 900;
    Design().udtDesAllLoadCombs[1].rFSOverturningZ = 1;
    auto z = Open(n::kAxialCapacity, 1);
    testing::SaveShot(*z, QStringLiteral("BearingCapacity-Z-remarks"));
    EXPECT_EQ(z->ResultsGrid().Text(1, BearingCapacityPage::kRemarksRow), "SR < All");
    z.reset();
    auto design = Open(n::kDesignStabilityRatios);
    testing::SaveShot(*design, QStringLiteral("BearingCapacity-design-stability"));
}

// After a real run of a small English design, each combination's remark
// follows from the rows the view shows and the allowable values, and the
// stability ratio from its terms: (resisting + restoring) / overturning. Both
// tabs show the resultant's check, the one Design Stability Ratios shows.
class BearingCapacityAfterRun : public testing::SmallDesignAfterRun {};

TEST_F(BearingCapacityAfterRun, RemarksFollowFromTheRowsShown)
{
    ExplorerNodes nodes;
    BuildDocumentTree(nodes);
    ShellProjectState shellState;
    for (int tab : {0, 1}) {
        const int index = testing::SelectNode(nodes, n::kRigidAnalysis, n::kAxialCapacity, TabGroup::Direction, tab);
        BearingCapacityPage page(
            DesignPageContext{DesignPage::BearingCapacity, "KV 1", 1, index, nodes, project, shellState, messages});
        TableGrid& grid = page.ResultsGrid();
        const DesignParameterRecord& parameters = Design().udtDesignParams;
        for (int i = 1; i <= Design().iNumAllLoadComb; ++i) {
            // The rules are worked again from the cell text, which is rounded; the tolerances
            // below allow for that. Text that is no number reads as 0.
            const auto value = [&](int row) { return grid.Text(i, row).toDouble(); };
            // The order is the precedence: each later rule that fails overwrites the remark of an
            // earlier one.
            std::string expected;
            if (value(11) < parameters.rFSOverturning - 0.005)
                expected = "SR < All";
            // Without an overturning moment there is nothing to divide by. The tolerance grows as
            // the moment shrinks, because the rounded divisor then weighs more: for a ratio of 2
            // and a moment of 0.5 it is 0.006 + 0.04.
            if (value(8) != 0)
                EXPECT_NEAR((value(9) + value(10)) / value(8), value(11), 0.006 + 0.01 * value(11) / value(8))
                    << "combination " << i;
            EXPECT_NEAR(value(8), Design().udtDesAllLoadCombs[i].rOverturnMomZ, 0.0051)
                << "combination " << i << " tab " << tab;
            if (value(1) > value(2) + 0.005)
                expected = "Axial Capa Exc.";
            const double uplift = std::fabs(value(4));
            const double pullOut = std::fabs(value(5));
            if (pullOut < uplift)
                expected = "Pull-Out Exc.";
            // With a required factor above 1 this replaces the pull-out remark whenever some
            // capacity is shown: 200 against 250 gives 0.8. Only a capacity of 0 keeps "Pull-Out
            // Exc.", and the two tests for zero also guard the division.
            if (uplift > 0 && pullOut > 0 && pullOut / uplift < parameters.rFSUplift)
                expected = "SF Uplift < All";
            const std::string shown = grid.Text(i, BearingCapacityPage::kRemarksRow).toStdString();
            // The bearing rule is not worked out above, so a combination that shows its remark is
            // left out of this comparison.
            if (shown != "Bearing Exc.")
                EXPECT_EQ(shown, expected) << "combination " << i << " tab " << tab;
            EXPECT_NEAR(value(2), project.udtAxialOut.rTotalAxialCapacity, 0.005);
        }
    }
}

}  // namespace
}  // namespace fundara
