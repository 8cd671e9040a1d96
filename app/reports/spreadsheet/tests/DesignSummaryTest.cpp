#include "ReportTestSupport.h"

#include "model/ScriptedMessageService.h"
#include "spreadsheet/DesignSummary.h"

#include "model/ShaftType.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

class DesignSummaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShaftRecord& shaft = project_.udtShafts.udtShaft[1];
        shaft.sShaftName = "  KV 1  ";
        shaft.udtDesignParams.iInpUnits = 0;
        shaft.udtDesignParams.iOutUnits = 2;
        shaft.udtUltLoadCombs.Redim(3);
        for (int16_t k = 1; k <= 3; ++k) shaft.udtUltLoadCombs[k].sComb = "1.2D  +  1.6L";
        for (DesignResultRecord* basis : {&project_.udtRigidDesign, &project_.udtFEDesign}) {
            basis->udtActualDesign.udtUltCapacity.Redim(3);
            basis->udtActualDesign.rTieSpacing = 7.5f;
            basis->udtActualDesign.udtLongBar = {1, 8, 1.25f, 0, 0};
        }
        project_.udtRigidDesign.udtActualDesign.udtUltCapacity[1].rAppliedAxialLoad = 100;
        project_.udtFEDesign.udtActualDesign.udtUltCapacity[1].rAppliedAxialLoad = 200;
    }
    int16_t Write(int16_t title = 60, bool written = true)
    {
        book_.worksheets.assign(1, sheet::Worksheet("Fundara Report"));
        report_.emplace(ExcelReport{book_, project_, messages_});
        report_->iPageFirstRow = 5;
        int16_t current = title;
        int16_t next = 0;
        EXPECT_EQ(WriteExcelShaftDesignSection(*report_, current, next), written);
        if (written) {
            EXPECT_EQ(next, current);
        }
        return current;
    }
    const sheet::Cell& At(int row, int column) const { return *book_.worksheets[0].Find(row, column); }
    std::string Text(int row, int column) const { return std::get<std::string>(At(row, column).value); }
    double Number(int row, int column) const { return std::get<double>(At(row, column).value); }

    ProjectState project_ = testing::ReportProject({.factored = 3});
    ScriptedMessageService messages_;
    sheet::Workbook book_;
    std::optional<ExcelReport> report_;
};

TEST_F(DesignSummaryTest, RowsCountersAndTheBreakAfterTheSection)
{
    EXPECT_EQ(Write(60), 93);
    EXPECT_EQ(Text(60, 1), "DRILLED SHAFT DESIGN INFORMATION");
    EXPECT_EQ(Text(62, 4), "KV 1");
    EXPECT_TRUE(At(62, 4).format.font.bold);
    EXPECT_EQ(Text(63, 1), "Shaft Diameter  (ft)");  // input units
    EXPECT_EQ(Text(69, 1), "Long Bar Size  (mm)");    // output units
    EXPECT_EQ(Number(69, 4), 8);
    EXPECT_EQ(At(69, 4).format.numberFormat, "#0");
    EXPECT_EQ(At(67, 4).format.numberFormat, "#0.0000");
    EXPECT_EQ(Text(73, 1), "Tie Spacing  (mm)");
    EXPECT_EQ(Number(73, 4), 7.5);
    EXPECT_EQ(At(73, 4).format.numberFormat, "###0.00");
    EXPECT_EQ(Text(77, 1), "ULTIMATE PIER CONCRETE CAPACITY");
    EXPECT_EQ(Text(81, 5), "(kN)");
    EXPECT_EQ(Text(81, 7), "(kN m)");
    EXPECT_EQ(Text(82, 1), "1 - 1.2D  +  1.6L");
    EXPECT_EQ(Text(84, 1), "3 - 1.2D  +  1.6L");
    EXPECT_EQ(Number(82, 5), 100);  // the rigid basis
    // A row under the table (below the rigid analysis's failures) says the design is first-order.
    EXPECT_EQ(Text(87, 1), "The column design uses the moments of the analysis without slenderness (second-order) effects.");
    EXPECT_EQ(book_.worksheets[0].PageBreaksBefore(), (std::vector{93}));
    EXPECT_EQ(report_->iPageFirstRow, 5);
}

// After a run the rule that set the cage follows the tie spacing, a line a
// part (10 m shaft in SI output: cross-over 4.4 m + 1.78 m, the
// finite-element cage the longer), and the capacity table moves down.
TEST_F(DesignSummaryTest, TheCageRuleOfTheRunFollowsTheTieSpacing)
{
    project_.udtShafts.udtShaft[1].udtDesignParams.iDecimalDisplay = 2;
    project_.cageRule = {true, 1.78f, 4.4f, 6.18f, 10.0f, false, 10.0f};
    EXPECT_EQ(Write(60), 98);
    EXPECT_EQ(Text(73, 1), "Tie Spacing  (mm)");
    const std::pair<const char*, const char*> lines[] = {
        {"Development Length", "1.78 m"},
        {"Moment Cross-over Depth, Rigid Basis", "4.40 m"},
        {"Rigid Basis Cage (cross-over + development length)", "6.18 m"},
        {"Moment Cross-over Depth, Finite Element Basis", "10.00 m"},
        {"Program Cage Set By", "finite element basis (the longer cage), 10.00 m"},
    };
    int row = 74;
    for (const auto& [caption, value] : lines) {
        EXPECT_EQ(Text(row, 1), caption);
        EXPECT_EQ(Text(row, 4), value);
        ++row;
    }
    EXPECT_EQ(Text(82, 1), "ULTIMATE PIER CONCRETE CAPACITY");
}

TEST_F(DesignSummaryTest, AnchorsTheFiniteElementBasisAndAnUnknownShaftType)
{
    project_.udtAnchorTables.bUseAnchorsAsRebars = -1;
    project_.iAnalysisBasis = 1;
    project_.iShaftType = 5;
    // An anchor size worked out in millimetres (1/3 in), at the design's decimals.
    project_.udtShafts.udtShaft[1].udtDesignParams.sNumberFormat = "###0.00";
    project_.udtFEDesign.udtActualDesign.udtLongBar.rDiameter = 25.4f / 3;
    Write(60);
    EXPECT_EQ(book_.worksheets[0].Find(60, 1)->format.font.color, 0x0000FF);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(At(60, 1).value));
    EXPECT_EQ(Text(69, 1), "Long Anchor Size  (mm)");
    EXPECT_EQ(Number(69, 4), 8.47);
    EXPECT_EQ(At(69, 4).format.numberFormat, "###0.00");
    EXPECT_EQ(Text(70, 1), "Total Long Anchors");
    EXPECT_EQ(Number(82, 5), 200);
}

// A steel caisson: its pipe and steel in place of the bars, ties and the
// concrete capacity table, and the word on what is not checked.
TEST_F(DesignSummaryTest, ACaissonShowsItsPipeAndNoReinforcement)
{
    project_.iShaftType = 2;
    project_.rCaissonThickness = 0.75F;
    project_.udtShaftsSI.udtShaft.Redim(0, 1);
    project_.udtShaftsSI.udtShaft[1].udtQuantities.rTotalRebarWt = 5897.38F;
    Write(60);
    EXPECT_EQ(Text(60, 1), "STEEL CAISSON DESIGN INFORMATION");
    EXPECT_EQ(Text(62, 4), "KV 1");
    EXPECT_EQ(Text(63, 1), "Caisson Diameter  (ft)");
    EXPECT_EQ(Text(65, 1), "Wall Thickness  (in)");
    EXPECT_EQ(Number(65, 4), 0.75);
    EXPECT_EQ(Text(66, 1), "Steel Weight  (kg)");
    EXPECT_EQ(Number(66, 4), 5897.38);
    EXPECT_EQ(Text(68, 1), kCaissonStrengthNotChecked);
    for (const auto& [at, cell] : book_.worksheets[0].Cells()) {
        const auto* text = std::get_if<std::string>(&cell.value);
        EXPECT_FALSE(text && (text->find("Reinforcement") != std::string::npos ||
                              text->find("ULTIMATE PIER CONCRETE") != std::string::npos))
            << *text;
    }
}

TEST_F(DesignSummaryTest, WithoutFactoredCombinationsTheHeaderAndTheReservedRows)
{
    project_.udtShafts.udtShaft[1].iNumUltLoadComb = 0;
    EXPECT_EQ(Write(60), 90);
    EXPECT_EQ(Text(80, 1), "Load Combination");
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(DesignSummaryTest, ACapacityListOneShortIsTheSectionsError)
{
    project_.udtRigidDesign.udtActualDesign.udtUltCapacity.Redim(2);
    Write(60, false);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, kDesignSummaryError);
}

}  // namespace
}  // namespace fundara
