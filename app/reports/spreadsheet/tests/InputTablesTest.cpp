/*
 * Checks the rows, labels and numbers that the writers for soil layers, applied loads and load
 * combinations put on the report sheet. A test adjusts the fixture's project_, calls a writer with
 * a start row in current, and reads the cells back through Text, Number, Empty and Sheet(). The
 * writers give the row where the report goes on in both current and next, so one table can start
 * where another ended. That row is the start row plus 8 plus the number of entries. Two tests go
 * through BuildExcelReport instead, to see sections follow each other or fail.
 */
#include "SheetFixture.h"

#include "model/ScriptedMessageService.h"
#include "spreadsheet/InputTables.h"
#include "spreadsheet/StandardWriters.h"
#include "spreadsheet/ReportTables.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using sheet::BorderLine;
using sheet::HorizontalAlignment;

using InputTablesTest = testing::SheetFixture;

// The row passed in is the units row: it gets the rules and the centring. The row above it takes
// the headings in bold, and the row two above is set to the left. The row number moves on by one,
// from 20 to 21.
TEST_F(InputTablesTest, TheHeaderBlockOfATable)
{
    ExcelReport& report = Report();
    int16_t row = 20;
    FormatExcelTable(report, row, 9);
    EXPECT_EQ(row, 21);
    const sheet::Worksheet& sheet = Sheet();
    for (int column = 1; column <= 9; ++column) {
        EXPECT_EQ(sheet.Find(20, column)->format.top, BorderLine::Thin);
        EXPECT_EQ(sheet.Find(20, column)->format.bottom, BorderLine::Double);
    }
    EXPECT_EQ(sheet.Find(20, 10)->format.bottom, BorderLine::None);  // the rules end at the last column
    EXPECT_DOUBLE_EQ(sheet.RowHeight(20), 13.5);
    for (int column = 1; column <= 10; ++column) {
        const sheet::CellFormat& format = sheet.Find(19, column)->format;
        EXPECT_EQ(format.horizontal, column == 1 ? HorizontalAlignment::Left : HorizontalAlignment::Center);
        EXPECT_TRUE(format.font.bold);
        EXPECT_EQ(format.font.size, 8);
    }
    EXPECT_EQ(sheet.Find(18, 1)->format.horizontal, HorizontalAlignment::Left);
    EXPECT_EQ(sheet.Find(20, 1)->format.horizontal, HorizontalAlignment::Center);
    row = 20;
    FormatExcelTable(report, row, 3);
    // This second pass runs on the row that the first one already formatted, and 16.2 is 1.2 times
    // the 13.5 found there.
    EXPECT_NEAR(Sheet().RowHeight(20), 16.2, 1e-9);
    EXPECT_EQ(Sheet().Find(21, 1), nullptr);  // nothing below the units row
    // With units row 1 the two rows above would be 0 and -1, which no sheet has; the row number
    // must still move on to 2.
    int16_t top = 1;
    FormatExcelTable(report, top, 3);  // rows above the sheet are passed over
    EXPECT_EQ(top, 2);
}

// Offsets from the start row 30: title 0, headings 2 and 3, units 4, an empty row 5, then one row
// per layer from 6. Three layers fill rows 36 to 38, and two empty rows bring the next start to
// 41.
TEST_F(InputTablesTest, SoilLayersOfAnEnglishDesign)
{
    int16_t current = 30;
    int16_t next = 0;
    ASSERT_TRUE(WriteExcelSoilLayers(Report(), current, next));
    EXPECT_EQ(current, 41);
    EXPECT_EQ(next, 41);
    EXPECT_EQ(Text(30, 1), "SOIL LAYER INFORMATION");
    EXPECT_EQ(Sheet().Find(30, 1)->format.font.color, 0x0000FF);
    EXPECT_EQ(Text(32, 5), "Angle of");
    EXPECT_EQ(Text(33, 1), "Soil Layer");
    EXPECT_EQ(Text(34, 3), "(ft)");
    EXPECT_EQ(Text(34, 7), "(kcf)");
    EXPECT_TRUE(Empty(35, 1));
    EXPECT_EQ(Text(36, 1), "1 - Stiff Clay");
    EXPECT_EQ(Text(38, 1), "3 - Stiff Clay");
    EXPECT_EQ(Number(37, 4), 500);        // cohesion of layer 2
    EXPECT_EQ(Number(38, 8), 0.65);       // moment of inertia through "###0.00"
    EXPECT_EQ(Number(36, 9), 11);         // blow count
    EXPECT_EQ(Sheet().Find(36, 9)->format.numberFormat, "###0.00");
    EXPECT_EQ(Sheet().Find(36, 9)->format.horizontal, HorizontalAlignment::Right);
    EXPECT_TRUE(Empty(39, 1));
}

TEST_F(InputTablesTest, UnitLabelsOfTheTablesByUnitSystem)
{
    struct Case {
        int16_t code;
        std::vector<std::string> soil;  // C to H of the units row
        std::vector<std::string> loads;  // E to I
    };
    // Code 7 matches no unit system: the labels that depend on the system go empty, while the
    // angle keeps its degrees.
    const Case cases[] = {
        {1, {"(M)", "(kg/sq cm)", "(deg)", "(kg/cu m)", "(kg/cu cm)", "(M^4)"},
         {" (kgf)", " (kgf)", " (kg m)", " (kgf)", " (kg m)"}},
        {2, {"(M)", "(kPa)", "(deg)", "(kN/cu m)", "(MN/cu m)", "(M^4)"},
         {" (kN)", " (kN)", " (kN m)", " (kN)", " (kN m)"}},
        {7, {"", "", "(deg)", "", "", ""}, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        project_.udtShafts.udtShaft[1].udtDesignParams.iInpUnits = c.code;
        ExcelReport& report = Report();
        int16_t current = 10;
        int16_t next = 0;
        ASSERT_TRUE(WriteExcelSoilLayers(report, current, next));
        for (int column = 3; column <= 8; ++column) EXPECT_EQ(Text(14, column), c.soil[column - 3]);
        // The same report takes both tables, so the loads start where the soil table ended. Three
        // layers from row 10 give 10 + 8 + 3 = 21, and the units row of the loads lies 3 below
        // that, at 24.
        ASSERT_TRUE(WriteExcelAppliedLoads(report, current, next));
        for (int column = 5; column <= 9; ++column) EXPECT_EQ(Text(21 + 3, column), c.loads[column - 5]);
    }
}

TEST_F(InputTablesTest, AppliedLoadsOfTwoCases)
{
    project_ = testing::ReportProject({.loadCases = 2});
    // A case without a name keeps its row and its number, so row 51 still reads "2 - ".
    project_.udtShafts.udtShaft[1].udtLoads[2].sCase = "";
    int16_t current = 45;
    int16_t next = 0;
    // The headings lie 2 rows below the start and the first case 5 below, so the cases are in rows
    // 50 and 51 and the table ends at 45 + 8 + 2 = 55.
    ASSERT_TRUE(WriteExcelAppliedLoads(Report(), current, next));
    EXPECT_EQ(current, 55);
    EXPECT_EQ(next, 55);
    EXPECT_EQ(Text(47, 1), "Load Case");
    EXPECT_EQ(Text(47, 7), "Moment Z");
    EXPECT_EQ(Sheet().Find(47, 1)->format.horizontal, HorizontalAlignment::Left);
    EXPECT_EQ(Sheet().Find(47, 7)->format.horizontal, HorizontalAlignment::Center);
    EXPECT_TRUE(Empty(49, 1));
    EXPECT_EQ(Text(50, 1), "1 - Dead");
    EXPECT_EQ(Text(51, 1), "2 - ");
    EXPECT_EQ(Number(50, 5), 100);
    EXPECT_EQ(Number(50, 7), 40);      // the moment about Z between the shears
    EXPECT_EQ(Number(50, 9), 12.35);   // 12.345 through "###0.00"
    EXPECT_EQ(Number(51, 8), -2.25);
}

TEST_F(InputTablesTest, CombinationTablesShowTheEnteredLoadsInInputUnits)
{
    project_ = testing::ReportProject({.unfactored = 4, .factored = 4});
    ShaftRecord& design = project_.udtShafts.udtShaft[1];
    // Input code 0 and output code 2 differ on purpose: the kip labels and unconverted values
    // expected below must come from the input side.
    design.udtDesignParams.iInpUnits = 0;
    design.udtDesignParams.iOutUnits = 2;
    design.udtDesignParams.sNumberFormat = "###0.0";
    design.udtAllLoadCombs.Redim(4);
    for (int16_t k = 1; k <= 4; ++k) {
        design.udtAllLoadCombs[k] = {};
        design.udtAllLoadCombs[k].sComb = "1.0Dead  +  1.0Case " + std::to_string(k);
        design.udtAllLoadCombs[k].rAxialload = 12.345f * k;
        // Four different values make a swapped column show. The sheet's order is shear X, moment
        // Z, shear Z, moment X, so columns 6 to 9 must read 1, 3, 2, 4.
        design.udtAllLoadCombs[k].rShearX = 1;
        design.udtAllLoadCombs[k].rMomZ = 3;
        design.udtAllLoadCombs[k].rShearZ = 2;
        design.udtAllLoadCombs[k].rMomX = 4;
    }
    design.udtAllLoadCombs[3].sComb = "";
    const struct {
        bool (*writer)(ExcelReport&, int16_t&, int16_t&);
        const char* title;
        const char* first;
    } tables[] = {{WriteExcelUnfactoredCombs, "UNFACTORED (ALLOWABLE) LOAD COMBINATIONS", "1 - 1.0Dead  +  1.0Case 1"},
                  {WriteExcelFactoredCombs, "FACTORED (ULTIMATE) LOAD COMBINATIONS", "1 - 1.4Dead"}};
    // Both writers have the same signature and layout, so one loop checks them. Four combinations
    // from row 30 fill rows 35 to 38, and the next start is 30 + 8 + 4 = 42. Unlike the force
    // labels of the applied loads, the units here have no leading blank.
    for (const auto& table : tables) {
        SCOPED_TRACE(table.title);
        int16_t current = 30;
        int16_t next = 0;
        ASSERT_TRUE(table.writer(Report(), current, next));
        EXPECT_EQ(current, 42);
        EXPECT_EQ(next, 42);
        EXPECT_EQ(Text(30, 1), table.title);
        EXPECT_EQ(Text(32, 1), "Load Combination");
        const char* headings[] = {"Axial", "Shear X", "Moment Z", "Shear Z", "Moment X"};
        const char* units[] = {"(kips)", "(kips)", "(kip ft)", "(kips)", "(kip ft)"};
        for (int column = 5; column <= 9; ++column) {
            EXPECT_EQ(Text(32, column), headings[column - 5]);
            EXPECT_EQ(Text(33, column), units[column - 5]);
        }
        EXPECT_TRUE(Empty(34, 1));
        EXPECT_EQ(Text(35, 1), table.first);
        EXPECT_FALSE(Empty(38, 9));
        EXPECT_TRUE(Empty(39, 1));
        EXPECT_TRUE(Empty(39, 5));
    }
    // The unfactored table again, for its values.
    int16_t current = 30;
    int16_t next = 0;
    ASSERT_TRUE(WriteExcelUnfactoredCombs(Report(), current, next));
    EXPECT_EQ(Number(35, 5), 12.3);  // 12.345 through "###0.0"
    EXPECT_EQ(Sheet().Find(35, 5)->format.numberFormat, "###0.0");
    EXPECT_EQ(Number(35, 6), 1);
    EXPECT_EQ(Number(35, 7), 3);  // the moment about Z beside the shear along X
    EXPECT_EQ(Number(35, 8), 2);
    EXPECT_EQ(Number(35, 9), 4);
    // Combination 3 lost its text above, yet it keeps its place, 35 + 2 = 37, and its number.
    EXPECT_EQ(Text(37, 1), "3 - ");
}

// An empty combination list is no failure. The section still takes its 8 fixed rows, so a first
// title in row 6 puts the second in row 14, and no message is raised.
TEST_F(InputTablesTest, ATableWithoutCombinationsLetsTheReportGoOn)
{
    project_ = testing::ReportProject({.unfactored = 0, .factored = 0});
    testing::OnlySections(project_, {5, 6});
    const ExcelSectionWriters writers = StandardSectionWriters();
    const std::optional<sheet::Workbook> book =
        BuildExcelReport({project_, messages_, writers, std::nullopt, {2026, 1, 2}});
    ASSERT_TRUE(book);
    EXPECT_TRUE(messages_.Messages().empty());
    const sheet::Worksheet& sheet = book->worksheets[0];
    // std::get throws unless the cell holds text, and Find gives null for a missing cell, so this
    // may be asked just for rows that have a title.
    const auto text = [&](int row) { return std::get<std::string>(sheet.Find(row, 1)->value); };
    EXPECT_EQ(text(6), "UNFACTORED (ALLOWABLE) LOAD COMBINATIONS");
    EXPECT_EQ(text(14), "FACTORED (ULTIMATE) LOAD COMBINATIONS");
}

// Without entries a table still takes 8 rows: the layers go from 20 to 28, then the loads from 28
// to 36.
TEST_F(InputTablesTest, EmptyListsGiveTheHeaderAndTheReservedRows)
{
    project_ = testing::ReportProject({.layers = 0, .loadCases = 0});
    int16_t current = 20;
    int16_t next = 0;
    ASSERT_TRUE(WriteExcelSoilLayers(Report(), current, next));
    EXPECT_EQ(current, 28);
    EXPECT_EQ(Text(23, 1), "Soil Layer");
    ASSERT_TRUE(WriteExcelAppliedLoads(*report_, current, next));
    EXPECT_EQ(next, 36);
    EXPECT_EQ(Text(30, 1), "Load Case");
    EXPECT_TRUE(messages_.Messages().empty());
}

// A design that never took blow counts, and the same after the soil page gave
// its layers counts of 0: the same report.
TEST_F(InputTablesTest, LayersWithoutBlowCountsShowNone)
{
    BlowCountRecord zeros;
    zeros.iNumLayers = project_.udtBlowCounts.iNumLayers;
    zeros.udtBlowCounts.Redim(zeros.iNumLayers);
    // The first record has no counts at all, the second one zero per layer, so both a missing list
    // and a list of zeros are tried.
    for (const BlowCountRecord& counts : {BlowCountRecord{}, zeros}) {
        SCOPED_TRACE(counts.iNumLayers);
        project_.udtBlowCounts = counts;
        int16_t current = 30;
        int16_t next = 0;
        ASSERT_TRUE(WriteExcelSoilLayers(Report(), current, next));
        EXPECT_EQ(Text(36, 1), "1 - Stiff Clay");
        EXPECT_EQ(Number(36, 8), 0.65);
        // The blow count cell is blank and does not show a 0; the rest of the layer's row is
        // written as usual.
        EXPECT_TRUE(Empty(36, 9));
        EXPECT_TRUE(messages_.Messages().empty());
    }
}

// The project has three layers, so a list cut to two has no value for layer 3. The failure makes
// BuildExcelReport return nothing, and exactly one message is raised, with the soil section's own
// text.
TEST_F(InputTablesTest, APerLayerListOneShortIsTheSectionsError)
{
    project_.udtFlexInput.rLayerMomOfInertia.Redim(2);
    testing::OnlySections(project_, {2, 4});
    const ExcelSectionWriters writers = StandardSectionWriters();
    EXPECT_FALSE(BuildExcelReport({project_, messages_, writers, std::nullopt, {2026, 1, 2}}));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, kSoilLayersError);
}

}  // namespace
}  // namespace fundara
