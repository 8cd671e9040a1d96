// An engineer details the SI example without a bell (D = 1.2 m, L = 10 m,
// cover 50 mm): 12 bars of 25 mm in a 10 m cage, then ties of another size.
// Every figure the program shows of the design in use is that design's: the
// take-off weighs the ties chosen (the sketch's steel, the shaft table's
// cost), after a save, a reopen and a run too, and the reports give the
// reinforcement ratio of the 12 bars. A tie of another size moves the bars
// of the design in use, and its capacities move with them at once.

#include "ProgramTest.h"

#include "core/Numbers.h"
#include "drawing/FoundationSketch.h"
#include "drawing/ImageSurface.h"
#include "model/SketchTakeOff.h"
#include "shell/DocumentTree.h"
#include "spreadsheet/DesignSummary.h"
#include "spreadsheet/XlsxWriter.h"
#include "widgets/TableGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace fundara {
namespace {

using DetailedDesignFiguresTest = testing::ProgramTest;

constexpr double kPi = 3.141592653589793;

// Steel of 12 bars of 25 mm over 10 m and 31 hoops of π × 1.10 m (the circle
// D − 2 × cover) at 7850 kg/m³, for a tie of `tieMm`:
//   10 mm: 7850 × (12 × 490.87e-6 × 10 + 31 × 78.54e-6 × π × 1.10) = 528.4 kg,
//   16 mm: 7850 × (0.058905 + 31 × 201.06e-6 × 3.45575) = 631.5 kg,
//   30 mm: 7850 × (0.058905 + 31 × 706.86e-6 × 3.45575) = 1056.8 kg.
double SteelKg(double tieMm, int ties)
{
    const auto area = [](double mm) { return kPi / 4 * mm * mm * 1e-6; };
    return 7850 * (12 * area(25) * 10 + ties * area(tieMm) * kPi * 1.10);
}

// The cost of unit costs drilling 100/m, concrete 150/m³, steel 2/kg and
// other 10/m: 1000 + 150 × π/4 × 1.2² × 10 + 2 × steel + 100.
double CostOf(double steelKg) { return 1000 + 150 * kPi / 4 * 1.44 * 10 + 2 * steelKg + 100; }

void EnterUnitCosts(ProjectState& project)
{
    CostOptionsRecord& costs = project.udtCostOptions;
    costs.bUnitCostsEntered = -1;
    costs.iCostMethod = 0;
    costs.udtUnitCosts = {};
    costs.udtUnitCosts.rDrilling = 100;
    costs.udtUnitCosts.rConcrete = 150;
    costs.udtUnitCosts.rReinfSteel = 2;
    costs.udtUnitCosts.rOther = 10;
}

// The steel (kg) and the cost as the sketch shows them.
struct SketchFigures {
    double steelKg = 0;
    double cost = 0;
    double shaftTableCost = 0;
};

SketchFigures Sketched(const ProjectState& project)
{
    ProjectState sketched = project;
    RecordingSurface surface(11, 8.5);
    surface.Scale(0, 0, 11, 8.5);
    DrawFoundationSketch(surface, sketched);
    const std::optional<SketchTakeOff> takeOff = ComputeSketchTakeOff(sketched);
    SketchFigures f;
    f.steelKg = sketched.udtShaftsSI.udtShaft[sketched.iCurrentShaft].udtQuantities.rTotalRebarWt;
    f.cost = takeOff ? takeOff->cost : -1;
    f.shaftTableCost = sketched.udtShaftTableCols.rRowColumn10[sketched.iCurrentShaft];
    return f;
}

TEST_F(DetailedDesignFiguresTest, TheTakeOffWeighsTheTiesChosenAndTheReportsTheBarsInUse)
{
    Choose({"Examples", "Shaft without bell ~ SI Units"});
    EnterUnitCosts(Project());
    Choose({"Run"});
    ASSERT_EQ(Project().flags.bDesignRunDone, -1);

    SelectNode("Actual Rebar Design");
    QWidget* capacity = Page();
    ASSERT_NE(capacity, nullptr);
    capacity->findChild<QLineEdit*>(QStringLiteral("txtLongBarSize"))->setText(QStringLiteral("25"));
    capacity->findChild<QLineEdit*>(QStringLiteral("txtLongNumBars"))->setText(QStringLiteral("12"));
    capacity->findChild<QLineEdit*>(QStringLiteral("txtRebCageLen"))->setText(QStringLiteral("10"));
    for (QPushButton* button : capacity->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Update Capacity")) button->click();
    const RebarDesignRecord& inUse = Project().udtRigidDesign.udtActualDesign;
    ASSERT_EQ(inUse.iNumLongBars, 12);
    ASSERT_EQ(inUse.udtLongBar.iSize, 25);
    ASSERT_FLOAT_EQ(inUse.rCageLength, 10);

    // 12 × 490.87 mm² of π/4 × 1200² mm² = 5890.5 / 1,130,973 = 0.005208.
    // The spreadsheet rounds to four decimals (the 6 bars of 35 mm gave 0.0051).
    EXPECT_NEAR(ReadWholeNumber(testing::HtmlDesignValue(Project(), "Provided Reinforcement Ratio")).value_or(0), 0.005208, 1e-6);
    EXPECT_DOUBLE_EQ(testing::SpreadsheetDesignValue(Project(), messages_, "Provided Reinforcement Ratio").value_or(-1),
                     0.0052);
    EXPECT_EQ(testing::HtmlDesignValue(Project(), "Total Long Bars"), "12");

    SelectNode("Tie Bar Design");
    for (const int tie : {16, 30}) {
        SCOPED_TRACE(tie);
        QWidget* ties = Page();
        ASSERT_NE(ties, nullptr);
        auto* size = ties->findChild<QComboBox*>(QStringLiteral("cboTieSize"));
        const int index = size->findText(QString::number(tie));
        ASSERT_GE(index, 0);
        size->setCurrentIndex(index);
        emit size->activated(index);
        ASSERT_EQ(Project().udtRigidDesign.udtActualDesign.udtTieBar.iSize, tie);
        const int count = Project().udtRigidDesign.udtActualDesign.iNumTies;
        const SketchFigures shown = Sketched(Project());
        EXPECT_NEAR(shown.steelKg, SteelKg(tie, count), 0.5);
        EXPECT_NEAR(shown.cost, CostOf(SteelKg(tie, count)), 1);
        EXPECT_NEAR(shown.shaftTableCost, shown.cost, 1e-3);
    }

    const std::filesystem::path saved = Folder() / "detailed.fdr";
    SelectNode("Shaft/Bell Geometry");
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Save As..."});
    Choose({"File", "Close"});
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Open..."});
    Choose({"Run"});
    ASSERT_EQ(Project().flags.bDesignRunDone, -1);
    const RebarDesignRecord& reopened = Project().udtRigidDesign.udtActualDesign;
    ASSERT_EQ(reopened.udtTieBar.iSize, 30);
    const SketchFigures run = Sketched(Project());
    EXPECT_NEAR(run.steelKg, SteelKg(30, reopened.iNumTies), 0.5);
    EXPECT_NEAR(run.shaftTableCost, CostOf(SteelKg(30, reopened.iNumTies)), 1);
    EXPECT_NEAR(ReadWholeNumber(testing::HtmlDesignValue(Project(), "Provided Reinforcement Ratio")).value_or(0), 0.005208, 1e-6);
}

// The applied moment and the allowed axial load and moment of each factored
// combination of the design in use (1..n at 0..n-1).
struct Allowed {
    float appliedMoment = 0;
    float axial = 0;
    float moment = 0;
};

std::vector<Allowed> AllowedOfDesignInUse(const ProjectState& project)
{
    const RebarDesignRecord& inUse = project.udtRigidDesign.udtActualDesign;
    std::vector<Allowed> allowed;
    for (int i = 1; inUse.udtUltCapacity.Contains(i); ++i) {
        const UltCapacityCheck& check = inUse.udtUltCapacity[i];
        allowed.push_back({check.rAppliedMoment, check.rAllowedAxialLoad, check.rAllowedMoment});
    }
    return allowed;
}

// 6 bars of 35 mm inside a 14 mm tie lie on a circle of 1200 / 2 − 50 − 14 −
// 17.5 = 518.5 mm; a 30 mm tie draws them in to 502.5 mm, and the section
// carries less moment (about 2 %). A combination without moment is held by
// the section's largest axial load, which does not depend on where the bars
// lie. Whichever way the tie page changes the size, the capacities stored
// are those a run gives the design with that tie.
TEST_F(DetailedDesignFiguresTest, ATieOfAnotherSizeChecksTheDesignInUseAgain)
{
    Choose({"Examples", "Shaft without bell ~ SI Units"});
    Choose({"Run"});
    ASSERT_EQ(Project().flags.bDesignRunDone, -1);
    const RebarDesignRecord& inUse = Project().udtRigidDesign.udtActualDesign;
    ASSERT_EQ(inUse.iNumLongBars, 6);
    ASSERT_EQ(inUse.udtLongBar.iSize, 35);
    ASSERT_EQ(inUse.udtTieBar.iSize, 14);
    std::vector<Allowed> before = AllowedOfDesignInUse(Project());
    ASSERT_EQ(before.size(), static_cast<std::size_t>(Design().iNumUltLoadComb));

    struct Route {
        const char* how;
        int tie;
        double momentRatio;  // least allowed moment of the new tie over the old's, or most
    };
    const Route routes[] = {{"size list", 30, 0.99}, {"Program Computed Values", 14, 1 / 0.99}};
    for (const Route& route : routes) {
        SCOPED_TRACE(route.how);
        SelectNode("Tie Bar Design");
        QWidget* ties = Page();
        ASSERT_NE(ties, nullptr);
        messages_.Clear();
        if (route.tie == 30) {
            auto* size = ties->findChild<QComboBox*>(QStringLiteral("cboTieSize"));
            const int index = size->findText(QStringLiteral("30"));
            ASSERT_GE(index, 0);
            size->setCurrentIndex(index);
            emit size->activated(index);
        } else {
            for (QPushButton* button : ties->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Program Computed Values")) button->click();
        }
        EXPECT_TRUE(messages_.Messages().empty());
        ASSERT_EQ(inUse.udtTieBar.iSize, route.tie);
        ASSERT_EQ(inUse.iNumLongBars, 6);
        const std::vector<Allowed> stored = AllowedOfDesignInUse(Project());
        ASSERT_EQ(stored.size(), before.size());
        bool momentMoved = false;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            SCOPED_TRACE(i + 1);
            if (stored[i].appliedMoment == 0) {
                EXPECT_FLOAT_EQ(stored[i].axial, before[i].axial);
                continue;
            }
            momentMoved = true;
            if (route.momentRatio < 1)
                EXPECT_LT(stored[i].moment, route.momentRatio * before[i].moment);
            else
                EXPECT_GT(stored[i].moment, route.momentRatio * before[i].moment);
        }
        EXPECT_TRUE(momentMoved);

        Choose({"Run"});
        ASSERT_EQ(Project().flags.bDesignRunDone, -1);
        ASSERT_EQ(inUse.udtTieBar.iSize, route.tie);
        const std::vector<Allowed> run = AllowedOfDesignInUse(Project());
        ASSERT_EQ(run.size(), stored.size());
        for (std::size_t i = 0; i < run.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_FLOAT_EQ(stored[i].axial, run[i].axial);
            EXPECT_FLOAT_EQ(stored[i].moment, run[i].moment);
        }
        before = run;
    }
}

// The workbook's ultimate capacity table: per combination row (1..n) the
// applied and allowed axial load and moment as printed.
std::vector<std::vector<std::string>> WorkbookCapacityTable(const ProjectState& project, MessageService& messages)
{
    sheet::Workbook book;
    book.worksheets.assign(1, sheet::Worksheet("Fundara Report"));
    ExcelReport report{book, project, messages};
    int16_t current = 1;
    int16_t next = 0;
    if (!WriteExcelShaftDesignSection(report, current, next)) return {};
    const ShaftRecord& shaft = project.udtShafts.udtShaft[project.iCurrentShaft];
    const std::string& format = shaft.udtDesignParams.sNumberFormat;
    std::vector<std::vector<std::string>> table;
    for (int k = 1; k <= shaft.iNumUltLoadComb; ++k) {
        const std::string label = std::to_string(k) + " - " + shaft.udtUltLoadCombs[k].sComb;
        for (const auto& [at, cell] : book.worksheets[0].Cells()) {
            const auto* text = std::get_if<std::string>(&cell.value);
            if (!text || *text != label || at.second != 1) continue;
            std::vector<std::string> row;
            for (int column = 5; column <= 8; ++column) {
                const sheet::Cell* value = book.worksheets[0].Find(at.first, column);
                const double* number = value ? std::get_if<double>(&value->value) : nullptr;
                row.push_back(number ? FormatNumber(*number, format) : std::string());
            }
            table.push_back(row);
            break;
        }
    }
    return table;
}

std::vector<std::vector<std::string>> PageCapacityTable(QWidget* page, int combinations)
{
    auto* grid = page ? page->findChild<TableGrid*>(QStringLiteral("vaSpread1")) : nullptr;
    std::vector<std::vector<std::string>> table;
    for (int row = 1; grid && row <= combinations; ++row) {
        std::vector<std::string> cells;
        for (int column = 2; column <= 5; ++column) cells.push_back(grid->Text(column, row).toStdString());
        table.push_back(cells);
    }
    return table;
}

// The design in use is checked with the bars the engineer keeps, then takes
// a larger tie: the bars move in, the capacities drop, and the Ultimate
// Capacity page shows the table the workbook prints, no longer that of the
// program's selected design with its own tie.
TEST_F(DetailedDesignFiguresTest, UltimateCapacityShowsTheTableTheWorkbookPrintsAfterATieChange)
{
    Choose({"Examples", "Shaft without bell ~ SI Units"});
    Choose({"Run"});
    ASSERT_EQ(Project().flags.bDesignRunDone, -1);
    SelectNode(node_text::kActualRebarDesign);
    ASSERT_NE(Page(), nullptr);
    for (QPushButton* button : Page()->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Update Capacity")) button->click();

    SelectNode("Tie Bar Design");
    ASSERT_NE(Page(), nullptr);
    auto* size = Page()->findChild<QComboBox*>(QStringLiteral("cboTieSize"));
    const int index = size->findText(QStringLiteral("30"));
    ASSERT_GE(index, 0);
    size->setCurrentIndex(index);
    emit size->activated(index);
    ASSERT_EQ(Project().udtRigidDesign.udtActualDesign.udtTieBar.iSize, 30);

    SelectNode(node_text::kUltimateCapacity);
    const int n = Design().iNumUltLoadComb;
    const std::vector<std::vector<std::string>> page = PageCapacityTable(Page(), n);
    const std::vector<std::vector<std::string>> printed = WorkbookCapacityTable(Project(), messages_);
    ASSERT_EQ(printed.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(page, printed);
    EXPECT_EQ(Page()->findChild<QLineEdit*>(QStringLiteral("txtTieBarSize"))->text(), QStringLiteral("30"));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("ultimate_capacity_design_in_use")));

    // The selected program design keeps its own tie and larger capacities.
    const DesignResultRecord& rigid = Project().udtRigidDesign;
    const RebarDesignRecord& option = rigid.udtOptions[rigid.iSelectedOption + 1];
    ASSERT_NE(option.udtTieBar.iSize, 30);
    bool differs = false;
    for (int k = 1; k <= n; ++k)
        differs = differs || FormatNumber(option.udtUltCapacity[k].rAllowedMoment,
                                          Design().udtDesignParams.sNumberFormat) != printed[k - 1][3];
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace fundara
