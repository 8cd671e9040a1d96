#include "ReportTestSupport.h"

#include "model/ScriptedFileChooser.h"
#include "model/ScriptedMessageService.h"
#include "spreadsheet/StiffnessWorkbook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <variant>
#include <vector>

namespace fundara {
namespace {

class StiffnessWorkbookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        project_.flags.sLastSavedPath = "/projects/Harbour.fdr";
        ShaftRecord& design = project_.udtShafts.udtShaft[1];
        design.udtAllLoadCombs[1].sComb = "1.0Dead  +  1.0Wind";
        project_.udtUltFlexResultsZ.Redim(2);
        for (int16_t k = 1; k <= 2; ++k) project_.udtUltFlexResultsZ[k] = testing::LateralResults(4, 10 + k);
    }
    const sheet::Worksheet& Build(const StiffnessTableSelection& selection)
    {
        book_ = BuildStiffnessWorkbook(project_, selection, std::string(kStiffnessReportTitle));
        return book_.worksheets.at(0);
    }
    std::string Text(int row, int column) const { return testing::CellText(book_.worksheets[0], row, column); }
    double Number(int row, int column) const { return testing::CellNumber(book_.worksheets[0], row, column); }

    ProjectState project_ = testing::ReportProject({.unfactored = 2, .factored = 2, .lateralNodes = 15});
    sheet::Workbook book_;
};

TEST_F(StiffnessWorkbookTest, TwoUnfactoredCombinationsAlongX)
{
    const sheet::Worksheet& sheet = Build({"Allowable", 0, StiffnessUnitCaptionsFor(0)});
    EXPECT_EQ(sheet.Name(), "Stiffness Analysis Results");
    EXPECT_EQ(Text(1, 1), "Filename: /projects/Harbour.fdr");
    EXPECT_EQ(Text(3, 3), "STIFFNESS ANALYSIS RESULTS - UNFACTORED LOAD COMBINATIONS, X DIRECTION");
    EXPECT_TRUE(sheet.Find(3, 3)->format.font.bold);
    EXPECT_EQ(Text(5, 2), "1.   1.0Dead  +  1.0Wind");
    EXPECT_EQ(sheet.Find(5, 2)->format.font.color, 0x0000C0);
    EXPECT_EQ(sheet.Find(5, 2)->format.font.size, 9);
    const std::vector<std::string> rows[] = {
        {"Node", "Depth", "Soil", "Spring", "Spring", "Deflection", "Rotation", "Soil", "Node Shear", "Bending"},
        {"", "", "Modulus", "Constant", "Force", "", "", "Pressure", "Force", "Moment"},
        {"", "Ft", "PCF", "Kip/Ft", "Kips", "Ft", "(Deg)", "Ksf", "Kips", "Kip Ft"}};
    for (int r = 0; r < 3; ++r)
        for (int column = 1; column <= 10; ++column) {
            EXPECT_EQ(Text(7 + r, column), rows[r][column - 1]) << r << "," << column;
            EXPECT_TRUE(sheet.Find(7 + r, column)->format.font.bold);
        }
    EXPECT_EQ(Number(11, 1), 1);
    EXPECT_EQ(Number(25, 1), 15);
    EXPECT_EQ(sheet.Find(26, 1), nullptr);
    EXPECT_EQ(Number(25, 10), 115);  // the moment of node 15, combination 1
    EXPECT_EQ(sheet.Find(25, 10)->format.horizontal, sheet::HorizontalAlignment::Right);
    EXPECT_EQ(Text(31, 2), "2.   Dead  +  Case 2");
    EXPECT_EQ(Number(37, 1), 1);
    EXPECT_EQ(Number(51, 10), 215);
    const sheet::PageSetup& page = sheet.Page();
    EXPECT_EQ(page.repeatRows, (std::pair{1, 3}));  // not a combination's title
    EXPECT_EQ(page.centerHeader, "&\"Ariel,Bold\"Page &P of &N");
    EXPECT_EQ(page.scale, 80);
    EXPECT_FALSE(page.printGridlines);
    EXPECT_EQ(sheet.ColumnWidth(1), 7);
    EXPECT_EQ(sheet.ColumnWidth(10), 9);
    EXPECT_EQ(sheet.DefaultFormat().font.name, "Arial");
}

TEST_F(StiffnessWorkbookTest, FactoredAlongZReadsTheFactoredZResults)
{
    Build({"Ultimate", 1, StiffnessUnitCaptionsFor(1)});
    EXPECT_EQ(Text(3, 3), "STIFFNESS ANALYSIS RESULTS - FACTORED LOAD COMBINATIONS, Z DIRECTION");
    EXPECT_EQ(Text(5, 2), "1.   1.4Dead");
    EXPECT_EQ(Text(9, 10), "kg-m");
    EXPECT_EQ(Number(14, 10), 1104);  // node 4 of combination 1's results, marked 11
    EXPECT_EQ(Text(20, 2), "2.   1.2Dead  +  1.6Case 2");  // N = 4: blocks 15 rows apart
    EXPECT_EQ(Number(29, 10), 1204);
}

// Printed on Letter at 80 %, a page holds 72 rows of 11.25 pt, 3 of them the
// repeated path and title. Every page the breaks make starts with a
// combination's title over its headings, and none runs longer than a page.
TEST_F(StiffnessWorkbookTest, EveryPrintedPageStartsWithACombinationTitleAndHeadings)
{
    project_ = testing::ReportProject({.unfactored = 3, .lateralNodes = 100});
    project_.udtShafts.udtShaft[1].udtAllLoadCombs[1].sComb = "Dead";
    const sheet::Worksheet& sheet = Build({"Allowable", 0, StiffnessUnitCaptionsFor(0)});
    std::vector<int> pageTops{5};
    for (const int row : sheet.PageBreaksBefore()) pageTops.push_back(row);
    ASSERT_GE(pageTops.size(), 6u);  // 3 x 106 rows cannot go on fewer pages
    const int lastRow = sheet.Cells().rbegin()->first.first;
    const int rowsPerPage = sheet.Page().paperSize == sheet::kA4Paper ? 77 - 3 : 72 - 3;
    int continued = 0;
    for (std::size_t page = 0; page < pageTops.size(); ++page) {
        const int top = pageTops[page];
        const int end = page + 1 < pageTops.size() ? pageTops[page + 1] : lastRow + 1;
        EXPECT_LE(end - top, rowsPerPage) << "page from row " << top;
        EXPECT_TRUE(sheet.Find(top + 6, 1)) << "a page without nodes from row " << top;
        const std::string title = Text(top, 2);
        EXPECT_TRUE(title.starts_with("1.") || title.starts_with("2.") || title.starts_with("3.")) << title;
        if (title.ends_with("(continued)")) ++continued;
        EXPECT_EQ(Text(top + 2, 1), "Node") << "page from row " << top;
        EXPECT_EQ(Text(top + 4, 2), "Ft") << "page from row " << top;
    }
    EXPECT_EQ(continued, 3);  // each combination runs over one page
    // Every node of every combination is written once, in order.
    std::vector<double> nodes;
    for (int row = 1; row <= lastRow; ++row)
        if (sheet.Find(row, 1) && std::holds_alternative<double>(sheet.Find(row, 1)->value)) nodes.push_back(Number(row, 1));
    ASSERT_EQ(nodes.size(), 300u);
    for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i], double(i % 100 + 1));
}

TEST_F(StiffnessWorkbookTest, ValuesThroughTheirColumnPatterns)
{
    FlexResults& results = project_.udtAllFlexResultsX[1];
    results.rDisplacementVector[1] = 0.01f;        // rotation of node 1, radians
    results.rDisplacementVector[4] = 0.0000049f;   // deflection of node 2
    results.udtNode[2].rSoilSubgradeModulus = 150.6f;
    results.rSpringForceVector[1] = 7.04f;  // the head shear: element 1's 10.1 less 7.04
    Build({"Allowable", 0, StiffnessUnitCaptionsFor(0)});
    EXPECT_EQ(Number(11, 7), 0.57296);
    EXPECT_EQ(book_.worksheets[0].Find(11, 7)->format.numberFormat, "0.00000");
    EXPECT_EQ(Number(12, 6), 0);
    EXPECT_EQ(Number(12, 3), 151);
    EXPECT_EQ(Number(11, 9), 3.1);   // node 1: the head shear
    EXPECT_EQ(Number(25, 9), 22.9);  // node 15: the last element's 11.4 plus the tip's soil force 11.5
    EXPECT_EQ(Number(11, 2), 0);
    EXPECT_EQ(book_.worksheets[0].Find(11, 2)->format.numberFormat, "###0.000");
}

TEST_F(StiffnessWorkbookTest, PrintWritesTheFileChosenInTheSaveDialogAndOpensIt)
{
    const std::filesystem::path folder = std::filesystem::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") /
                                         "stiffness-workbook-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    project_.udtFileHeader.sProjectPath = (folder / "Harbour.fdr").string();
    ScriptedMessageService messages;
    ScriptedFileChooser chooser;
    CommonFileDialog dialog(chooser);
    std::vector<std::filesystem::path> opened;
    const StiffnessReportServices services{project_, messages,
                                           [&](const std::filesystem::path& file) {
                                               opened.push_back(file);
                                               return true;
                                           },
                                           dialog, folder / "Documents"};
    const StiffnessTableSelection selection{"Allowable", 0, StiffnessUnitCaptionsFor(0)};
    EXPECT_FALSE(GenerateStiffnessExcelReport(services, std::string(kStiffnessReportTitle), selection));  // Cancel
    chooser.QueueFile((folder / "Harbour Stiffness Analysis Results.xlsx").string());
    const auto file = GenerateStiffnessExcelReport(services, std::string(kStiffnessReportTitle), selection);
    ASSERT_EQ(chooser.requests.size(), 2u);
    EXPECT_EQ(chooser.requests[0].initialFolder, folder.string());
    EXPECT_EQ(chooser.requests[0].fileName, "Harbour Stiffness Analysis Results.xlsx");
    ASSERT_TRUE(file);
    EXPECT_EQ(opened, std::vector{*file});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    EXPECT_TRUE(messages.Messages().empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fundara
