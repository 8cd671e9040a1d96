#include "spreadsheet/ReportLayout.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

TEST(ReportLayoutTest, TheStandardLayoutWithoutFactoredCombinations)
{
    ReportLayoutRecord layout;
    ReportGraphsRecord work;
    ApplyStandardReportLayout(layout, work, 3, 0);
    for (const auto& entry : kReportSectionEntries) {
        if (IsReportHeading(entry.number)) continue;
        EXPECT_EQ(ReportSectionFlag(layout, entry.number), -1) << entry.text;
    }
    EXPECT_EQ(layout.bLayoutDone, -1);
    EXPECT_EQ(layout.udtSections.udtSpareSection.bChosen, 0);
    for (const ReportGraphGroup* group : {&layout.udtGraphs.udtLatDeflection, &layout.udtGraphs.udtBendingMoment}) {
        EXPECT_EQ(group->udtAllX.iNumGraphs, 1);
        EXPECT_EQ(GraphCombinations(group->udtAllZ, 1), (std::vector<int16_t>{1, 2, 3}));
        EXPECT_EQ(group->udtUltX.iNumGraphs, 1);
        EXPECT_TRUE(GraphCombinations(group->udtUltZ, 1).empty());
    }
    for (const ReportGraphGroup* group : {&layout.udtGraphs.udtSoilPressure, &layout.udtGraphs.udtShearForce})
        EXPECT_EQ(group->udtAllX.iNumGraphs, 0);
    // The copy carries the working copy's spare fields, not those the graph switch set.
    EXPECT_EQ(layout.udtGraphs.udtLatDeflection.iSpare1, 0);
    EXPECT_EQ(layout.bGraphsChosen, -1);
}

TEST(ReportLayoutTest, ASelectionHoldsFifteenGraphs)
{
    ReportGraphsRecord graphs;
    InitGraphSelections(graphs, 4, 2);
    ReportGraphSelection& selection = graphs.udtShearForce.udtAllZ;
    for (int graph = 1; graph <= kGraphLimit; ++graph) EXPECT_TRUE(AddAllCombinationsGraph(selection, 4));
    const ReportGraphSelection full = selection;
    EXPECT_FALSE(AddAllCombinationsGraph(selection, 4));
    EXPECT_EQ(selection, full);
}

TEST(ReportLayoutTest, InitEmptiesEveryTableAndSizesItByItsKind)
{
    ReportGraphsRecord graphs;
    InitGraphSelections(graphs, 1, 1);
    AddAllCombinationsGraph(graphs.udtSoilPressure.udtUltX, 1);
    graphs.udtSoilPressure.udtUltX.bAllCombs = -1;
    InitGraphSelections(graphs, 5, 2);
    const ReportGraphSelection& selection = graphs.udtSoilPressure.udtUltX;
    EXPECT_EQ(selection.iNumGraphs, 0);
    EXPECT_EQ(selection.bAllCombs, -1);
    EXPECT_EQ(selection.iGraphCombs.UBound(1), 15);
    EXPECT_EQ(selection.iGraphCombs.UBound(2), 2);
    EXPECT_EQ(graphs.udtSoilPressure.udtAllZ.iGraphCombs.UBound(2), 5);
    EXPECT_TRUE(GraphCombinations(selection, 1).empty());
}

TEST(ReportLayoutTest, TheSetOperationsTouchTheirFieldsOnly)
{
    ReportLayoutRecord layout;
    SetAllReportGraphs(layout, -1);
    EXPECT_EQ(layout.bGraphsChosen, -1);
    EXPECT_EQ(layout.udtGraphs.udtShearForce.udtUltX.bAllCombs, -1);
    EXPECT_EQ(layout.udtGraphs.udtShearForce.udtUltZ.bAllCombs, 0);
    EXPECT_EQ(layout.udtGraphs.udtSpareGroup.iSpare1, 0);
    EXPECT_EQ(layout.bSectionsChosen, 0);
    SetReportSketchOptions(layout, -1);
    EXPECT_EQ(layout.udtDesignSections.iSpare3, -1);
    EXPECT_EQ(layout.udtSections.bDesignInfo, 0);
}

}  // namespace
}  // namespace fundara
