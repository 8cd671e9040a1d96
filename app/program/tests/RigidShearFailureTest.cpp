// The SI example without a bell with its wind case at 900 kN along X and
// 900 kN along Z, no moments: each direction's factored shear (1.6 × 900 kN)
// the soil holds, their resultant (1.6 × 1273 kN) it does not. The rigid
// analysis of the two wind combinations fails: no page and no report may show
// a maximum moment of 0 and a column that passes for them.

#include "ProgramTest.h"

#include "model/RigidShearFailureText.h"
#include "reports/html/HtmlReportDocument.h"
#include "spreadsheet/DesignSummary.h"
#include "widgets/TableGrid.h"

#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

namespace fundara {
namespace {

using RigidShearFailureTest = testing::ProgramTest;

// Compared word for word with the moments page's label, a line of the HTML report and a cell of
// the worksheet, and looked for inside the capacity page's label, so a change of wording has to
// reach all four.
const std::string kFailure =
    "Rigid analysis failed for design factored load combinations 3 and 4: the resultant shear is greater than "
    "the total soil resistance, so the rigid basis has no design moment for them and no column passes on that "
    "basis.";

TEST_F(RigidShearFailureTest, TheWindCombinationsFailOnEveryPageAndInBothReports)
{
    Choose({"Examples", "Shaft without bell ~ SI Units"});
    ShaftRecord& design = Design();
    // Load cases count from 1, which leaves 0 free to mean that no case is called "Wind".
    int wind = 0;
    for (int j = 1; j <= design.iNumLoadCase; ++j) {
        if (design.udtLoads[j].sCase == "Wind") wind = j;
    }
    ASSERT_NE(wind, 0);
    design.udtLoads[wind].rShearX = 900;
    design.udtLoads[wind].rShearZ = 900;
    design.udtLoads[wind].rMomX = design.udtLoads[wind].rMomZ = 0;
    // Any basis but 1 puts the rigid design in use, the one whose record is read below.
    Project().iAnalysisBasis = 0;
    // Cleared just before the run, so that the messages looked through afterwards come from the
    // run and not from opening the example.
    messages_.Clear();
    Choose({"Run"});

    const std::vector<std::string> shown = Messages();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
        return text.find("design factored load combinations is greater than the total soil resistance") !=
               std::string::npos;
    })) << ::testing::PrintToString(shown);
    // The rows and keys 3 and 4 used from here on rest on this list, hence the assertion that
    // stops the test.
    ASSERT_EQ(RigidShearFailures(Project()), (std::vector<int16_t>{3, 4}));

    SelectNode("Maximum Design Moments");
    QWidget* moments = Page();
    ASSERT_NE(moments, nullptr);
    EXPECT_EQ(moments->findChild<QLabel*>(QStringLiteral("lblRigidFailure"))->text().toStdString(), kFailure);
    auto* grid = moments->findChild<TableGrid*>();
    ASSERT_NE(grid, nullptr);
    for (int row : {3, 4}) {
        for (int col = 2; col <= 4; ++col) EXPECT_EQ(grid->Text(col, row), QStringLiteral("Failed"));
    }
    // Combination 1 still has its moment: the mark belongs to the failed rows, not to the whole
    // grid.
    EXPECT_NE(grid->Text(3, 1), QStringLiteral("Failed"));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("rigid_shear_failure_moments")));

    SelectNode("Actual Rebar Design");
    QWidget* capacity = Page();
    ASSERT_NE(capacity, nullptr);
    EXPECT_NE(capacity->findChild<QLabel*>(QStringLiteral("lblDesignFailure"))->text().toStdString().find(kFailure),
              std::string::npos);
    const RebarDesignRecord& inUse = Project().udtRigidDesign.udtActualDesign;
    for (int16_t k : {3, 4}) {
        // Asserted before the lookup, so that the status of 0 is read from an entry the run
        // stored.
        ASSERT_TRUE(inUse.udtUltCapacity.Contains(k));
        EXPECT_EQ(inUse.udtUltCapacity[k].iStatus, 0) << k;  // no column passes
    }
    auto* rows = capacity->findChild<TableGrid*>(QStringLiteral("vaSpread1"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->Text(6, 3), QStringLiteral("Rigid Analysis Failed"));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("rigid_shear_failure_capacity")));

    const std::vector<std::string> html = html::WriteHtmlReport({Project(), "", 0, 0, {}});
    // The search matches whole elements, so the paragraph has to be an entry of its own with
    // nothing before or after it.
    EXPECT_NE(std::find(html.begin(), html.end(), "<P>" + kFailure + "</P>"), html.end());

    sheet::Workbook book;
    // The section is written into this one sheet through `report`, and its cells are read back
    // from `book`.
    book.worksheets.assign(1, sheet::Worksheet("Fundara Report"));
    ExcelReport report{book, Project(), messages_};
    int16_t current = 60;
    int16_t next = 0;
    ASSERT_TRUE(WriteExcelShaftDesignSection(report, current, next));
    const auto& cells = book.worksheets[0].Cells();
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](const auto& cell) {
        // A cell holding a number gives null here and is passed over.
        const auto* text = std::get_if<std::string>(&cell.second.value);
        return text && *text == kFailure;
    }));
}

}  // namespace
}  // namespace fundara
