#include "SheetFixture.h"

#include "model/ScriptedMessageService.h"
#include "spreadsheet/CapacitySection.h"
#include "spreadsheet/StandardWriters.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using sheet::HorizontalAlignment;

// Combinations that pass every check unless a test changes them: applied 100
// against 500, no uplift, pull-out 300, bearing within, stability 2 against 1.5.
class CapacitySectionTest : public testing::SheetFixture {
protected:
    void Combinations(int16_t n)
    {
        project_ = testing::ReportProject({.unfactored = n});
        ShaftRecord& design = project_.udtShafts.udtShaft[1];
        design.udtDesignParams.iOutUnits = 0;
        design.udtDesignParams.rFSOverturning = 1.5f;
        design.udtDesignParams.rFSUplift = 2;
        design.udtAllLoadCombs.Redim(n);
        design.udtDesAllLoadCombs.Redim(n);
        project_.udtDesAllCombResults.Redim(n);
        project_.udtAxialOut.rTotalAxialCapacity = 500;
        project_.udtAxialOut.rPullOutCapacity = 300;
        project_.udtAxialOut.rSettlement.Redim(n);
        for (int16_t k = 1; k <= n; ++k) {
            design.udtAllLoadCombs[k].rAxialload = 100;
            project_.udtDesAllCombResults[k].rAxialload = 100 + k;
            UnfactoredCombRecord& results = design.udtDesAllLoadCombs[k];
            results.rMaxSoilPressureX = 3.5f;
            results.rAllSoilPressure = 4;
            results.rFSOverturningZ = 2;
            project_.udtAxialOut.rSettlement[k] = 0.25f * k;
        }
    }
    UnfactoredCombRecord& Results(int16_t k) { return project_.udtShafts.udtShaft[1].udtDesAllLoadCombs[k]; }

    // One block from `title`; the counters must both come back at title + 19.
    int16_t Block(int16_t title, int16_t written)
    {
        if (!report_) Report();
        int16_t current = title;
        int16_t next = 0;
        EXPECT_TRUE(WriteExcelCapacitySection(*report_, current, next, written));
        EXPECT_EQ(current, title + 19);
        EXPECT_EQ(next, title + 19);
        return written;
    }
};

TEST_F(CapacitySectionTest, ThreeCombinationsFromRow60)
{
    Combinations(3);
    EXPECT_EQ(Block(60, 0), 0);
    EXPECT_EQ(Text(60, 1), "AXIAL CAPACITY, BEARING PRESSURE/SAFETY FACTOR ");
    EXPECT_EQ(Sheet().Find(60, 1)->format.font.color, 0x0000FF);
    EXPECT_EQ(Text(62, 3), "Unfactored Load Combinations");
    EXPECT_EQ(Sheet().Merges(), (std::vector<sheet::Range>{{62, 3, 62, 5}}));
    EXPECT_EQ(Sheet().Find(62, 5)->format.bottom, sheet::BorderLine::Thin);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(Text(63, j + 2), "LC #" + std::to_string(j));
    EXPECT_EQ(Sheet().Find(64, 5)->format.top, sheet::BorderLine::Thin);
    EXPECT_EQ(Sheet().Find(64, 5)->format.bottom, sheet::BorderLine::None);
    const char* labels[] = {"Axial Loads",       "    Applied  (kips)",  "    Allowable  (kips)",
                            "    Net uplift  (kips)", "    Pull-Out  (kips)", "    Settlement  (in)",
                            "Bearing Pressures", "    Maximum  (ksf)",   "    Allowable (allowable end bearing / base area)  (ksf)",
                            "Overturning FS",    "Allowable FS",         "Remarks"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Text(65 + i, 1), labels[i]);
    EXPECT_EQ(Number(66, 5), 103);    // the applied load of combination 3
    EXPECT_EQ(Number(67, 3), 500);
    EXPECT_EQ(Number(69, 4), -300);   // the pull-out capacity, negative
    EXPECT_EQ(Number(70, 5), 0.75);
    EXPECT_TRUE(Empty(71, 3));  // the bearing heading holds no value
    EXPECT_EQ(Number(72, 3), 3.5);    // the run's base pressure, also without end bearing
    EXPECT_EQ(Sheet().Find(72, 3)->format.numberFormat, "###0.00");
    EXPECT_EQ(Number(74, 4), 2);
    EXPECT_EQ(Number(75, 5), 1.5);
    for (int column = 3; column <= 5; ++column) EXPECT_EQ(Text(76, column), "");
    EXPECT_DOUBLE_EQ(Sheet().RowHeight(76), sheet::kDefaultRowHeight);
    EXPECT_EQ(Sheet().Find(76, 1)->format.font.color, sheet::kAutomaticColor);
}

TEST_F(CapacitySectionTest, ContinuationBlocksOfSevenCombinations)
{
    Combinations(9);
    EXPECT_EQ(Block(10, 0), 7);
    EXPECT_EQ(Text(13, 9), "LC #7");
    EXPECT_EQ(Block(29, 7), 0);
    EXPECT_EQ(Text(29, 1), "AXIAL CAPACITY, BEARING PRESSURE/STABILITY RATIOS  (Cont.)");
    EXPECT_EQ(Text(30, 3), "Unfactored Load Combinations");
    EXPECT_EQ(Sheet().Merges().back(), (sheet::Range{30, 3, 31, 5}));
    EXPECT_EQ(Text(32, 3), "LC #8");
    EXPECT_EQ(Text(32, 4), "LC #9");
    EXPECT_EQ(Text(32, 5), "");
    EXPECT_EQ(Number(35, 3), 108);
    EXPECT_EQ(Number(39, 4), 2.25);  // the settlement of combination 9
    EXPECT_TRUE(Empty(35, 5));

    Combinations(14);
    report_.reset();
    EXPECT_EQ(Block(10, 0), 7);
    EXPECT_EQ(Block(29, 7), 0);  // exactly seven remained
    EXPECT_EQ(Text(32, 9), "LC #14");
}

TEST_F(CapacitySectionTest, WithoutCombinationsABlockOfLabels)
{
    Combinations(0);
    EXPECT_EQ(Block(10, 0), 0);
    EXPECT_EQ(Text(11, 3), "Unfactored Load Combinations");
    EXPECT_TRUE(Empty(13, 3));
    EXPECT_EQ(Text(26, 1), "Remarks");
    EXPECT_TRUE(messages_.Messages().empty());
}

// The remark the Axial Capacity page gives: the last of the checks that fail.
TEST_F(CapacitySectionTest, TheRemarkOfTheLastFailingCheck)
{
    struct Case {
        const char* name;
        float applied;
        float uplift;
        float pullOut;
        int16_t bearingExceeded;
        bool endBearing;
        float stability;
        const char* remark;
    };
    const Case cases[] = {
        {"equal values", 500, 0, 300, 0, false, 1.5f, ""},
        {"axial load above the capacity", 500.5f, 0, 300, 0, false, 2, "Axial Capa Exc."},
        {"uplift without a pull-out capacity", 100, 40, 0, 0, false, 2, "Pull-Out Exc."},
        {"uplift beyond the pull-out, so below its safety factor", 100, 40, 30, 0, false, 2, "SF Uplift < All"},
        {"uplift within its safety factor, bearing and stability short", 100, 12, 30, -1, true, 1, "Bearing Exc."},
        {"uplift within its safety factor, stability short", 100, 12, 30, 0, false, 1, "SR < All"},
        {"uplift below its safety factor", 100, 20, 30, 0, false, 2, "SF Uplift < All"},
        {"uplift exactly at its safety factor", 100, 15, 30, 0, false, 2, ""},
        {"bearing exceeded with end bearing", 100, 0, 300, -1, true, 1, "Bearing Exc."},
        {"bearing exceeded without end bearing", 100, 0, 300, -1, false, 1, "SR < All"},
        {"stability ratio short", 100, 0, 300, 0, false, 1.2f, "SR < All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Combinations(1);
        report_.reset();
        project_.udtDesAllCombResults[1].rAxialload = Results(1).rAxialload = c.applied;
        project_.udtAxialOut.rPullOutCapacity = c.pullOut;
        Results(1).rNetUplift = c.uplift;
        Results(1).bBearingExceededX = c.bearingExceeded;
        Results(1).rFSOverturningZ = c.stability;
        // Direct values: end bearing needs both the ultimate value and its share.
        project_.udtAxial.udtAxialParams.iAxialCapMethod = 0;
        project_.udtAxial.udtAxialParams.rUltEndBearing = c.endBearing ? 20.0f : 0.0f;
        project_.udtAxial.udtAxialParams.rPercEndBearing = 50;
        Block(5, 0);
        EXPECT_EQ(Text(21, 3), c.remark);
        EXPECT_EQ(Number(17, 3), 3.5);  // the run's pressure whether or not end bearing counts
    }
    EXPECT_EQ(project_.udtShafts.udtShaft[1].bWarningsPresent, 0);
}

TEST_F(CapacitySectionTest, TheRightMostRemarkSetsTheRowHeight)
{
    Combinations(2);
    Results(1).rFSOverturningZ = 1;
    project_.udtDesAllCombResults[2].rAxialload = Results(2).rAxialload = 600;
    Block(5, 0);
    EXPECT_EQ(Text(21, 3), "SR < All");
    EXPECT_EQ(Text(21, 4), "Axial Capa Exc.");
    EXPECT_DOUBLE_EQ(Sheet().RowHeight(21), 2 * sheet::kDefaultRowHeight);
    for (int column = 1; column <= 4; ++column) EXPECT_EQ(Sheet().Find(21, column)->format.font.color, 0xFF0000);
    EXPECT_TRUE(Sheet().Find(21, 3)->format.wrap);
    EXPECT_EQ(Sheet().Find(21, 3)->format.horizontal, HorizontalAlignment::Center);
    EXPECT_FALSE(Sheet().Find(21, 1)->format.wrap);
    EXPECT_EQ(Sheet().Find(21, 1)->format.horizontal, HorizontalAlignment::Left);
}

TEST_F(CapacitySectionTest, TheAppliedLoadIsTheRunsOutputUnitValue)
{
    Combinations(1);
    ShaftRecord& design = project_.udtShafts.udtShaft[1];
    design.udtDesignParams.iInpUnits = 0;
    design.udtDesignParams.iOutUnits = 2;
    design.udtAllLoadCombs[1].rAxialload = 120;             // kips as entered
    // The same load in kN, as the run keeps it with the design copy.
    project_.udtDesAllCombResults[1].rAxialload = Results(1).rAxialload = 533.79f;
    project_.udtAxialOut.rTotalAxialCapacity = 540;         // kN
    Block(5, 0);
    EXPECT_EQ(Text(11, 1), "    Applied  (kN)");
    EXPECT_EQ(Text(15, 1), "    Settlement  (mm)");
    EXPECT_EQ(Number(11, 3), 533.79);
    EXPECT_EQ(Text(21, 3), "");
}

TEST_F(CapacitySectionTest, TheDriverWritesBlocksUntilNoneRemainAndStopsAfter406)
{
    Combinations(9);
    testing::OnlySections(project_, {8});
    const ExcelSectionWriters writers = StandardSectionWriters();
    const std::optional<sheet::Workbook> book = BuildExcelReport({project_, messages_, writers, std::nullopt, {}});
    ASSERT_TRUE(book);
    const sheet::Worksheet& sheet = book->worksheets[0];
    EXPECT_EQ(std::get<std::string>(sheet.Find(25, 1)->value),
              "AXIAL CAPACITY, BEARING PRESSURE/STABILITY RATIOS  (Cont.)");

    int16_t current = 5;
    int16_t next = 0;
    int16_t written = 406;
    Report();
    EXPECT_FALSE(WriteExcelCapacitySection(*report_, current, next, written));
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(Sheet().Cells().empty());
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].title, kIncompleteReportTitle);
}

}  // namespace
}  // namespace fundara
