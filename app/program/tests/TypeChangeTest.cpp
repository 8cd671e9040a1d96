// An engineer moves one design through the pile types: drilled shaft, steel
// caisson, auger-cast shaft and back. After each run the design holds what the
// same design entered fresh as that type holds, inputs and results alike;
// the caisson's reports and cost speak of its steel pipe; and a type change
// the engineer does not apply leaves the project file as it was.

#include "ProgramTest.h"
#include "StoredValues.h"

#include "model/ShaftType.h"
#include "model/SketchTakeOff.h"
#include "reports/html/HtmlReportDocument.h"
#include "shell/ExampleProjects.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fundara {
namespace {

namespace fs = std::filesystem;

const QString kExample = QStringLiteral("Shaft without bell ~ SI Units");
constexpr const char* kWall = "20";  // mm

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TypeChangeTest : public testing::ProgramTest {
protected:
    // The geometry page shows `type` (with the caisson's wall) and applies it.
    void ApplyType(int16_t type)
    {
        SelectNode("Shaft/Bell Geometry");
        QWidget* page = Page();
        ASSERT_NE(page, nullptr);
        page->findChild<QListWidget*>(QStringLiteral("lstShaftType"))->setCurrentRow(type);
        if (type == kSteelCaisson)
            page->findChild<QComboBox*>(QStringLiteral("cboBellDia"))->setEditText(QString::fromLatin1(kWall));
        page->findChild<QCheckBox*>(QStringLiteral("chkShaftMomOfInertia"))->setChecked(true);
        ClickApply(*page);
        ASSERT_EQ(Project().iShaftType, type) << (Messages().empty() ? "" : Messages().back());
    }
    // The soil profile's layers take the shaft's inertia.
    void LayersTakeTheShaftsInertia()
    {
        SelectNode("Soil Profile");
        QWidget* page = Page();
        ASSERT_NE(page, nullptr);
        auto* box = page->findChild<QCheckBox*>(QStringLiteral("chkConcMomOfInertia"));
        ASSERT_NE(box, nullptr);
        box->setChecked(false);
        box->setChecked(true);
        SelectNode("Project Information");
    }
    // The example entered afresh as `type`, run: what the project then holds.
    std::vector<std::string> Fresh(int16_t type)
    {
        messages_.QueueAnswer(MessageAnswer::No);  // save the project?
        Choose({"File", "Close"});
        Choose({"Examples", kExample});
        ApplyType(type);
        LayersTakeTheShaftsInertia();
        RunToCompletion();
        return testing::StoredValuesOf(Project());
    }
};

TEST_F(TypeChangeTest, EachRunHoldsWhatTheTypeEnteredFreshHolds)
{
    std::vector<std::vector<std::string>> path;
    Choose({"Examples", kExample});
    ApplyType(kConcreteDrilledShaft);
    LayersTakeTheShaftsInertia();
    RunToCompletion();
    path.push_back(testing::StoredValuesOf(Project()));
    ApplyType(kSteelCaisson);
    // The layers take the pipe's inertia here, and follow the section after.
    LayersTakeTheShaftsInertia();
    RunToCompletion();
    path.push_back(testing::StoredValuesOf(Project()));
    ApplyType(kAugerCast);
    RunToCompletion();
    path.push_back(testing::StoredValuesOf(Project()));
    ApplyType(kConcreteDrilledShaft);
    RunToCompletion();
    path.push_back(testing::StoredValuesOf(Project()));

    const int16_t types[] = {kConcreteDrilledShaft, kSteelCaisson, kAugerCast, kConcreteDrilledShaft};
    for (size_t step = 1; step < std::size(types); ++step) {
        SCOPED_TRACE("step " + std::to_string(step) + ", type " + std::to_string(types[step]));
        EXPECT_EQ(testing::LineDifferences(Fresh(types[step]), path[step], "values"), std::vector<std::string>{});
    }
    EXPECT_EQ(path[3], path[0]);
}

// After a concrete design, the caisson's reports hold no rebar and say what
// is not checked; its take-off is its pipe: π × 0.02 × 1.18 m² × L at the
// steel's unit weight, priced at 2 a kilogram, no concrete.
TEST_F(TypeChangeTest, ACaissonsReportsAndCostAreOnItsSteel)
{
    Choose({"Examples", kExample});
    RunToCompletion();
    ASSERT_GT(ActualDesignInUse(Project()).iNumLongBars, 0);
    ApplyType(kSteelCaisson);
    CostOptionsRecord& costs = Project().udtCostOptions;
    costs.iCostMethod = 0;
    costs.bUnitCostsEntered = -1;
    costs.udtUnitCosts = {};
    costs.udtUnitCosts.rConcrete = 100;
    costs.udtUnitCosts.rReinfSteel = 2;
    RunToCompletion();

    for (const DesignResultRecord* basis : {&Project().udtRigidDesign, &Project().udtFEDesign}) {
        EXPECT_EQ(basis->iNumOptions, 0);
        EXPECT_EQ(basis->udtActualDesign.iNumLongBars, 0);
        EXPECT_EQ(basis->udtActualDesign.iNumTies, 0);
        EXPECT_EQ(basis->udtActualDesign.rReinfRatio, 0);
    }
    for (const char* caption : {"Provided Reinforcement Ratio", "No. of Ties", "Total Long Bars"}) {
        EXPECT_EQ(testing::SpreadsheetDesignValue(Project(), messages_, caption), std::nullopt) << caption;
        EXPECT_EQ(testing::HtmlDesignValue(Project(), caption), "?") << caption;
    }
    const std::vector<std::string> html = html::WriteHtmlReport({Project(), "", 0, 0, {}});
    const auto holds = [&html](const std::string& text) {
        return std::any_of(html.begin(), html.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_FALSE(holds("CONCRETE DESIGN INFORMATION"));
    EXPECT_FALSE(holds("Concrete Compressive Strength"));
    EXPECT_FALSE(holds("Pier Concrete Cover"));
    EXPECT_TRUE(holds(std::string(kCaissonStrengthNotChecked)));
    EXPECT_EQ(testing::HtmlDesignValue(Project(), "Wall Thickness  (mm)"), kWall);

    const ShaftRecord& si = Project().udtShaftsSI.udtShaft[Project().iCurrentShaft];
    const double kilograms =
        3.14159 * 0.02 * (si.rShaftDia - 0.02) * si.rTotalLength * si.udtDesignParams.rRebarUnitWt / 9.80665e-3;
    ProjectState sketched = Project();
    const std::optional<SketchTakeOff> takeOff = ComputeSketchTakeOff(sketched);
    ASSERT_TRUE(takeOff);
    EXPECT_NEAR(sketched.udtShaftsSI.udtShaft[sketched.iCurrentShaft].udtQuantities.rTotalRebarWt, kilograms, 0.01);
    EXPECT_NEAR(takeOff->cost, 2 * kilograms, 0.05);
    EXPECT_NEAR(testing::SpreadsheetDesignValue(Project(), messages_, "Steel Weight  (kg)").value_or(0), kilograms,
                0.01);
}

// No to the save question of a page that shows another type leaves the
// design, and so its file, as they were.
TEST_F(TypeChangeTest, NoToAnUnappliedTypeLeavesTheFileByteForByte)
{
    const fs::path saved = Folder() / "pier.fdr";
    Choose({"Examples", kExample});
    ApplyType(kSteelCaisson);
    RunToCompletion();
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Save As..."});
    const std::string before = FileBytes(saved);
    ASSERT_FALSE(before.empty());

    SelectNode("Shaft/Bell Geometry");
    QWidget* page = Page();
    ASSERT_NE(page, nullptr);
    page->findChild<QListWidget*>(QStringLiteral("lstShaftType"))->setCurrentRow(kAugerCast);
    messages_.QueueAnswer(MessageAnswer::No);  // apply the changes?
    SelectNode("Project Information");
    EXPECT_EQ(Project().iShaftType, kSteelCaisson);
    projectChooser_.QueueFile(saved.string());
    Choose({"File", "Save As..."});
    EXPECT_EQ(FileBytes(saved), before);
}

}  // namespace
}  // namespace fundara
