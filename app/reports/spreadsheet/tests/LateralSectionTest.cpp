/*
 * Checks the lateral result tables and the charts drawn from them: rows, continuation tables, page
 * breaks, labels, rounding, and the failures that end a report. Design builds a project with a
 * given number of combinations and nodes and switches its graphs off, AddGraph then asks for
 * charts, and Section writes one quantity and hands back the row after it. Design must come first,
 * because it replaces project_ and resets the graph counts. A table holds up to 7 combinations in
 * columns 3 to 9 and takes 23 rows for 15 nodes. The tables along X come before those along Z.
 */
#include "SheetFixture.h"

#include "model/ScriptedMessageService.h"
#include "spreadsheet/CapacitySection.h"
#include "spreadsheet/LateralSection.h"
#include "spreadsheet/ReportLayout.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using sheet::Range;

class LateralSectionTest : public testing::SheetFixture {
protected:
    // Replaces the whole project and sets the graph counts to 0 for the four quantities in both
    // directions. The combination lists themselves stay as they were, which is why AddGraph clears
    // a list before use. Changes that a test makes to project_ have to follow this call, or they
    // are lost.
    void Design(int16_t combinations, int16_t nodes = 15)
    {
        project_ = testing::ReportProject({.unfactored = combinations, .lateralNodes = nodes});
        // No graphs unless a test asks for them.
        for (int quantity = 1; quantity <= 4; ++quantity) {
            QuantityGraphs(project_.udtReportLayout.udtGraphs, quantity).udtAllX.iNumGraphs = 0;
            QuantityGraphs(project_.udtReportLayout.udtGraphs, quantity).udtAllZ.iNumGraphs = 0;
        }
        Report();
    }
    ReportGraphSelection& Graphs(int quantity) { return QuantityGraphs(project_.udtReportLayout.udtGraphs, quantity).udtAllX; }
    // Appends a graph along X for a quantity numbered 1 to 4. Neither dimension of iGraphCombs
    // grows here, so the project's array must have room for one more graph and for the
    // combinations listed.
    void AddGraph(int quantity, std::initializer_list<int16_t> combinations)
    {
        ReportGraphSelection& selection = Graphs(quantity);
        ++selection.iNumGraphs;
        // Zeros fill the whole list first, so positions after the last combination keep no old
        // number. For {2, 5, 9} the list reads 2, 5, 9, 0 and so on.
        for (int32_t position = 1; position <= selection.iGraphCombs.UBound(2); ++position)
            selection.iGraphCombs(selection.iNumGraphs, position) = 0;
        int16_t position = 1;
        for (const int16_t k : combinations) selection.iGraphCombs(selection.iNumGraphs, position++) = k;
    }
    // The section from `row`, the first row of its page; the row where the report goes on.
    int16_t Section(const std::string& quantity, int16_t row, bool written = true)
    {
        report_->iPageFirstRow = row;
        int16_t current = row;
        int16_t next = 0;
        // Deflections, soil pressures and shear forces are quantities 1 to 3. Other text falls
        // through to 4, so a misspelt quantity would get the graphs of the bending moments.
        const ReportGraphGroup graphs = QuantityGraphs(project_.udtReportLayout.udtGraphs,
                                                       quantity == "Deflections" ? 1 : quantity == "Soil Pressures" ? 2
                                                       : quantity == "Shear Forces" ? 3 : 4);
        EXPECT_EQ(WriteExcelLateralSection(*report_, current, next, quantity, graphs), written);
        // After a failure the counters are not compared, and the tests that expect one ignore the
        // row returned.
        if (written) EXPECT_EQ(next, current);
        return current;
    }
};

// Offsets from the title row: the heading over the combinations 1, column heads 3, units 4, an
// empty row 5, nodes from 6. Fifteen nodes fill rows 66 to 80, two empty rows follow, and the Z
// table starts at 83. It is just as long, so the section ends at 60 + 2 x 23 = 106.
TEST_F(LateralSectionTest, OneCombinationFromRow60)
{
    Design(1);
    EXPECT_EQ(Section("Deflections", 60), 106);
    EXPECT_EQ(Text(60, 1), "Deflections along X-Axis");
    EXPECT_EQ(Text(61, 3), "Unfactored Load Combinations");
    // The merge spans columns 3 to 5 although the single combination fills just column 3; the rule
    // under the heading stops at column 3.
    EXPECT_EQ(Sheet().Merges().front(), (Range{61, 3, 62, 5}));
    EXPECT_EQ(Sheet().Find(62, 3)->format.bottom, sheet::BorderLine::Thin);
    // A cell that was never created has no rule either, so a null result passes too.
    EXPECT_TRUE(!Sheet().Find(62, 4) || Sheet().Find(62, 4)->format.bottom == sheet::BorderLine::None);
    EXPECT_EQ(Text(63, 1), "Node");
    EXPECT_EQ(Sheet().Find(63, 1)->format.horizontal, sheet::HorizontalAlignment::Right);
    EXPECT_EQ(Text(63, 2), "Depth");
    EXPECT_EQ(Text(63, 3), "LC #1");
    EXPECT_EQ((std::pair{Text(64, 2), Text(64, 3)}), (std::pair<std::string, std::string>{" (ft)", " (ft)"}));
    EXPECT_TRUE(Empty(65, 1));
    EXPECT_EQ(Number(66, 1), 1);
    EXPECT_EQ(Number(80, 1), 15);
    EXPECT_TRUE(Empty(81, 1));
    EXPECT_EQ(Sheet().Find(66, 3)->format.numberFormat, "##0.0####");
    EXPECT_EQ(Text(83, 1), "Deflections along Z-Axis");
    EXPECT_TRUE(Sheet().PageBreaksBefore().empty());
    EXPECT_TRUE(book_.chartSheets.empty());
}

// Seven combinations fit a table, so 8 need a second and 15 a third, each 23 rows below the one
// before. A break falls on the first empty row under a table, two rows above the next title: the
// second table starts at 23 and has its last node at 43, so the break is at 44. None is expected
// between the first and second X tables.
TEST_F(LateralSectionTest, ContinuationTablesAndTheirPageBreaks)
{
    struct Case {
        int16_t combinations;
        std::vector<int> xTitles;  // rows after P
        std::vector<int> breaks;   // rows after P
        int zTitle;
    };
    const Case cases[] = {
        {7, {0}, {}, 23},
        {8, {0, 23}, {44}, 46},
        {15, {0, 23, 46}, {44, 67}, 69},
    };
    constexpr int16_t p = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combinations);
        Design(c.combinations);
        Section("Deflections", p);
        for (std::size_t t = 0; t < c.xTitles.size(); ++t)
            EXPECT_EQ(Text(p + c.xTitles[t], 1), t == 0 ? "Deflections along X-Axis" : "Deflections along X-Axis  (Cont.)");
        EXPECT_EQ(Text(p + c.zTitle, 1), "Deflections along Z-Axis");
        std::vector<int> breaks;
        // Breaks from the Z title downwards belong to the Z tables and are left out.
        for (const int row : Sheet().PageBreaksBefore())
            if (row < p + c.zTitle) breaks.push_back(row - p);
        EXPECT_EQ(breaks, c.breaks);
    }
    // The sheet still holds the last case, 15 combinations. The second table has its heads at 23 +
    // 3 = 26, with its seventh combination in column 9. The third starts at 46, so its heads are
    // at 49 and its node 1 at 52.
    EXPECT_EQ(Text(p + 26, 9), "LC #14");
    EXPECT_EQ(Text(p + 49, 3), "LC #15");  // the third table's one combination
    EXPECT_EQ(Number(p + 52, 3), 1.501);   // node 1 of combination 15
}

// A depth such as 7.1234 shows how many decimals a column keeps. Row 17 is the second entry of a
// table that starts in row 10: element 2 for shear forces, node 2 for bending moments.
TEST_F(LateralSectionTest, ShearForcesByElementAndDepthsByQuantity)
{
    Design(1);
    for (FlexResults& results : project_.udtAllFlexResultsX) {
        // Results without nodes are passed over, since they have no node 2 or 3 to set.
        if (results.iNumNodes == 0) continue;
        results.udtNode[2].rDepth = 7.1234f;
        results.udtNode[3].rDepth = 8.2f;
        results.rDisplacementVector[4] = 7.1234f;
        results.udtOutResults.rBendingMoment[2] = 7.1234f;
    }
    Section("Shear Forces", 10);
    // Element means at element mid-depths, not the node shears of the stiffness tables.
    EXPECT_EQ(Text(10, 1), "Shear Forces along X-Axis (Element Averages at Mid-Depth)");
    EXPECT_EQ(Text(13, 1), "Element");
    EXPECT_EQ(Text(13, 2), "Mid-Depth");
    // Element 2 lies between nodes 2 and 3: (7.1234 + 8.2) / 2 = 7.6617, shown as 7.662.
    EXPECT_EQ(Number(17, 2), 7.662);  // the middle of element 2, three decimals
    // Fifteen nodes bound 14 elements, so the list ends in row 29, one row earlier than a list of
    // nodes would.
    EXPECT_EQ(Number(29, 1), 14);
    EXPECT_TRUE(Empty(30, 1));
    EXPECT_EQ(Text(14, 3), " (kip)");
    Design(1);
    // Design has replaced the project, so the values are set again. Entry 4 of the displacement
    // vector is the one read back for node 2 in row 207.
    for (FlexResults& results : project_.udtAllFlexResultsX)
        if (results.iNumNodes) results.udtNode[2].rDepth = results.rDisplacementVector[4] = results.udtOutResults.rBendingMoment[2] = 7.1234f;
    Section("Bending Moments", 10);
    // The same depth keeps two decimals beside moments and three beside deflections. A moment is
    // cut to one decimal, while a deflection still shows 7.1234.
    EXPECT_EQ(Number(17, 2), 7.12);
    EXPECT_EQ(Number(17, 3), 7.1);
    Section("Deflections", 200);
    EXPECT_EQ(Number(207, 2), 7.123);
    EXPECT_EQ(Number(207, 3), 7.1234);
}

TEST_F(LateralSectionTest, SiLabels)
{
    Design(1);
    // This has to follow Design, which would otherwise replace it with the rest of the project.
    project_.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = 2;
    const struct {
        const char* quantity;
        const char* label;
    } cases[] = {{"Deflections", " (m)"}, {"Soil Pressures", " (kPa)"}, {"Shear Forces", " (kN)"},
                 {"Bending Moments", " (kN-m)"}};
    int16_t row = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        const int16_t title = row;
        // Each section starts where the one before ended, so the four share one sheet, and title +
        // 4 is the units row of the one just written.
        row = Section(c.quantity, title);
        EXPECT_EQ(Text(title + 4, 2), " (m)");
        EXPECT_EQ(Text(title + 4, 3), c.label);
    }
}

// With 7 combinations to a table, 58 tables hold 406, and number 407 would need a 59th. Three
// nodes make a table 8 + 3 = 11 rows long. What was written before the stop stays on the sheet, so
// the last heading can be checked.
TEST_F(LateralSectionTest, FourHundredAndSevenCombinationsEndTheReport)
{
    Design(407, 3);
    Section("Deflections", 10, false);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, kIncompleteReportError);
    EXPECT_EQ(messages_.Messages()[0].title, kIncompleteReportTitle);
    // 58 tables of 11 rows in X, the last with combinations 400 to 406.
    EXPECT_EQ(Text(10 + 57 * 11 + 3, 9), "LC #406");
}

// The X results are still there; taking away those along Z is enough to fail the section. The
// message text is built from the quantity, so it tells which of the lateral sections failed.
TEST_F(LateralSectionTest, MissingResultsNameTheSection)
{
    Design(2);
    project_.udtAllFlexResultsZ.Redim(0);
    Section("Soil Pressures", 10, false);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, LateralSectionError("Soil Pressures"));
}

TEST_F(LateralSectionTest, AChartOverTheTableCellsOfItsCombinations)
{
    Design(12);
    AddGraph(1, {2, 5, 9});
    Section("Deflections", 100);
    ASSERT_EQ(book_.chartSheets.size(), 1u);
    const sheet::ChartSheet& chart = book_.chartSheets[0];
    EXPECT_EQ(chart.name, "Defl. X  LC# 2, 5 & 9");
    EXPECT_EQ(chart.chart.title, "Deflections along X-Axis");
    EXPECT_EQ(chart.chart.xAxis.title, "Deflections, ft");
    EXPECT_EQ(chart.chart.yAxis.title, "Depth below Grade, ft");
    EXPECT_TRUE(chart.chart.yAxis.reversed);
    EXPECT_TRUE(chart.chart.smooth);
    ASSERT_EQ(chart.chart.series.size(), 3u);
    // First node row of the first table, 100 + 6. Combination 2 is in column 3 + 1 = 4 and
    // combination 5 in column 3 + 4 = 7. Combination 9 is the second one of the continuation
    // table, so it is in column 4 again, 23 rows lower.
    const int b = 106;
    const struct {
        const char* name;
        Range values;
    } expected[] = {{"Unfactored LC #2", {b, 4, b + 14, 4}},
                    {"Unfactored LC #5", {b, 7, b + 14, 7}},
                    {"Unfactored LC #9", {b + 23, 4, b + 37, 4}}};
    for (std::size_t j = 0; j < 3; ++j) {
        const sheet::ChartSeries& series = chart.chart.series[j];
        EXPECT_EQ(series.name, expected[j].name);
        EXPECT_EQ(series.sheet, "Fundara Report");
        EXPECT_EQ(series.xValues, expected[j].values);
        // The depths come from the first table for each series, even for combination 9, whose
        // values lie in the second.
        EXPECT_EQ(series.yValues, (Range{b, 2, b + 14, 2}));
    }
    // The cells hold the numbers the chart draws: node 1 of combination 9.
    EXPECT_EQ(Text(b + 20, 4), "LC #9");
    EXPECT_EQ(Number(b + 23, 4), 0.901);
}

// Chart sheets appear in the order in which the sections are written, not in which the graphs were
// added: the graph for quantity 4 is added before those for 2 and 3 but comes last.
TEST_F(LateralSectionTest, ChartNamesMarkersAndUnits)
{
    Design(10);
    project_.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = 1;
    AddGraph(1, {1, 2, 3, 4, 5, 6});
    AddGraph(1, {1, 2, 3, 4, 5, 6, 7});
    AddGraph(1, {1, 2, 3, 4, 5, 6, 7});  // the same list again
    AddGraph(1, {4, 11, 12});            // combinations the design no longer has
    AddGraph(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    AddGraph(4, {4});
    AddGraph(2, {1});
    AddGraph(3, {2});
    Section("Deflections", 10);
    Section("Soil Pressures", 200);
    Section("Shear Forces", 400);
    Section("Bending Moments", 600);
    std::vector<std::string> names;
    for (const sheet::ChartSheet& chart : book_.chartSheets) names.push_back(chart.name);
    // Six combinations give a name of 30 characters, within Excel's limit of 31 for a sheet name.
    // Seven would need 33, and there the name is just "Defl. X"; its repeat gets "(2)", because
    // sheet names in a workbook must differ. The list 4, 11, 12 shrinks to 4, and a graph of all
    // ten says so in words.
    EXPECT_EQ(names, (std::vector<std::string>{"Defl. X  LC# 1, 2, 3, 4, 5 & 6", "Defl. X", "Defl. X (2)",
                                               "Defl. X  LC# 4", "Defl. X ~ All LCs", "Soil X  LC# 1",
                                               "Shear X  LC# 2", "Mom. X  LC# 4"}));
    EXPECT_EQ(book_.chartSheets[3].chart.series.size(), 1u);
    const auto& ten = book_.chartSheets[4].chart.series;
    ASSERT_EQ(ten.size(), 10u);
    using sheet::MarkerShape;
    const MarkerShape shapes[] = {MarkerShape::Square, MarkerShape::Diamond, MarkerShape::Triangle, MarkerShape::Circle};
    for (std::size_t j = 0; j < 10; ++j) {
        SCOPED_TRACE(j);
        // Four shapes serve eight series: 0 to 3 filled, 4 to 7 the same shapes hollow, so series
        // 5 is a hollow diamond. Series 8 and 9 get no marker.
        EXPECT_EQ(ten[j].marker.shape, j < 8 ? shapes[j % 4] : MarkerShape::None);
        EXPECT_EQ(ten[j].marker.hollow, j >= 4 && j < 8);
    }
    const char* xTitles[] = {"Deflections, m", "Soil Pressures, kg/sq cm", "Shear Forces, kgf", "Bending Moments, kg-m"};
    // Index of the first chart of each quantity in the names above; the five deflection charts
    // take 0 to 4.
    const std::size_t firstOf[] = {0, 5, 6, 7};
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(book_.chartSheets[firstOf[q]].chart.xAxis.title, xTitles[q]);
        EXPECT_EQ(book_.chartSheets[firstOf[q]].chart.yAxis.title, "Depth below Grade, m");
    }
    EXPECT_EQ(book_.chartSheets[7].chart.title, "Bending Moments about Z-Axis, Loads along X-Axis");
}

// Loading along X (shear X with moment Z) bends the shaft about Z; along Z,
// about X. The table heads its numbers as the chart does.
TEST_F(LateralSectionTest, AMomentChartNamesTheAxisItsMomentTurnsAbout)
{
    Design(2);
    AddGraph(4, {1});
    // Graphs and AddGraph reach the X direction alone, so Z gets a copy of the selection and both
    // directions draw combination 1.
    QuantityGraphs(project_.udtReportLayout.udtGraphs, 4).udtAllZ = Graphs(4);
    Section("Bending Moments", 10);
    ASSERT_EQ(book_.chartSheets.size(), 2u);
    const std::string x = "Bending Moments about Z-Axis, Loads along X-Axis";
    const std::string z = "Bending Moments about X-Axis, Loads along Z-Axis";
    EXPECT_EQ(book_.chartSheets[0].chart.title, x);
    EXPECT_EQ(book_.chartSheets[1].chart.title, z);
    std::vector<std::string> tables;
    // Picks the table titles out of the cells by their opening words. Two combinations need one
    // table per direction and no continuation, so exactly two titles are expected, X before Z.
    for (const auto& [place, cell] : report_->Sheet().Cells())
        if (const auto* text = std::get_if<std::string>(&cell.value); text && text->starts_with("Bending Moments"))
            tables.push_back(*text);
    EXPECT_EQ(tables, (std::vector<std::string>{x, z}));
}

}  // namespace
}  // namespace fundara
