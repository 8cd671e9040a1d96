// The example projects as they ship, opened from their files and run: the
// rigid moment charts are scaled to the design moments, and the shear column
// of the finite-element results shows the shear where it acts.

#include "results/FlexAnalysisPage.h"
#include "results/MaxMomentPage.h"
#include "model/StiffnessTable.h"

#include "ResultPageSupport.h"
#include "RunTestSupport.h"
#include "core/Numbers.h"
#include "drawing/ImageSurface.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "run/DesignRun.h"
#include "shell/DocumentTree.h"
#include "shell/ExampleProjects.h"
#include "shell/ShellProjectState.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace fundara {
namespace {

namespace n = node_text;

// The two ends of the chart's moment axis, as its labels above the grid say
// them (the last two texts drawn: the larger with its unit, then the smaller).
struct AxisEnds {
    double low = 0;
    double high = 0;
};

double LabelNumber(const QString& label)
{
    QString number = label.split(QLatin1Char(' ')).front();
    return number.remove(QLatin1Char(',')).toDouble();
}

AxisEnds MomentAxisOf(const RecordingSurface& picture)
{
    const std::vector<DrawnPrimitive> texts = picture.Texts();
    EXPECT_GE(texts.size(), 2u);
    if (texts.size() < 2) return {};
    return {LabelNumber(texts[texts.size() - 1].text), LabelNumber(texts[texts.size() - 2].text)};
}

// The least and the largest moment of a combination's stations, head to tip,
// with the largest moment the run reports.
template <class Combination>
AxisEnds StationMoments(const Combination& c, bool aboutZ)
{
    const float maximum = aboutZ ? c.rMaxMomentZ : c.rMaxMomentX;
    const BoundedArray<float>& stations = aboutZ ? c.rMomentsZ : c.rMomentsX;
    AxisEnds ends{std::min(0.0, double(maximum)), std::max(0.0, double(maximum))};
    for (int32_t j = stations.LBound(); j <= stations.UBound(); ++j) {
        ends.low = std::min(ends.low, double(stations[j]));
        ends.high = std::max(ends.high, double(stations[j]));
    }
    return ends;
}

// The deepest point of the drawn moment curve (blue).
double DeepestCurvePoint(const RecordingSurface& picture)
{
    double deepest = 0;
    for (const DrawnPrimitive& p : picture.Primitives())
        if (p.type == DrawnPrimitive::Type::Line && p.color == QColor(0, 0, 255))
            deepest = std::max({deepest, p.a.y(), p.b.y()});
    return deepest;
}

// Each example opened from its file and run, as a user would.
class ExampleResultsTest : public testing::RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        testing::EnsureWidgetApplication();
        BuildDocumentTree(nodes);
    }

    void OpenAndRun(std::string_view fileName)
    {
        // As the Open command: the program's project reset, then the file.
        ASSERT_EQ(InitProjectData(project, messages), 0);
        ASSERT_EQ(ReadProjectFile(project, std::filesystem::path(FUNDARA_EXAMPLES_DIR) / fileName, messages), 0)
            << fileName << ": " << ::testing::PrintToString(MessageTexts());
        while (shafts.Count() > 0) shafts.Remove(1);
        shafts.Add("KV 1");
        messages.Clear();
        shell = testing::RecordingShell{};
        DesignRunContext run = Context();
        RunDesign(run);
        ASSERT_NE(shell.flags.bDesignRunDone, 0) << fileName;
        ASSERT_EQ(MessageTexts(), std::vector<std::string>{}) << fileName;
    }

    const ShaftRecord& Current() const { return project.udtShafts.udtShaft[project.iCurrentShaft]; }

    ExplorerNodes nodes;
    ShellProjectState shellState;
};

// Every rigid moment chart of the bell and the multi-modulus examples, each
// unfactored, factored and design combination: the curve runs from the head
// to the tip (the grid's bottom at 3.8 in), on a moment axis from the least
// to the largest station moment, so that no moment below the largest one is
// hidden from whoever reads the cage length off it.
TEST_F(ExampleResultsTest, RigidMomentChartsDrawEveryStationToTheTip)
{
    struct Chart {
        std::string_view parent, node;
        int tab;  // 0 X, 1 Z
    };
    const Chart charts[] = {{n::kBendingMoments, n::kUnfactoredMoments, 1},
                            {n::kBendingMoments, n::kUnfactoredMoments, 0},
                            {n::kBendingMoments, n::kFactoredMoments, 1},
                            {n::kBendingMoments, n::kFactoredMoments, 0},
                            {{}, n::kMaximumDesignMoments, 1}};
    for (std::string_view file : {"Shaft_with_bell.fdr", "Shaft_with_multiple_soil_modulus_variations.fdr"}) {
        OpenAndRun(file);
        const ShaftRecord& design = Current();
        for (const Chart& chart : charts) {
            const int index = testing::SelectNode(nodes, chart.parent, chart.node, TabGroup::Axis, chart.tab);
            MaxMomentPage page(
                DesignPageContext{DesignPage::MaximumMoments, "KV 1", 1, index, nodes, project, shellState, messages});
            const bool z = chart.tab == 1;
            const bool unfactored = chart.node == n::kUnfactoredMoments;
            const int count = unfactored ? design.iNumAllLoadComb : design.iNumUltLoadComb;
            for (int k = 1; k <= count; ++k) {
                AxisEnds stations;
                if (unfactored)
                    stations = StationMoments(design.udtAllLoadCombs[k], z);
                else if (chart.node == n::kFactoredMoments)
                    stations = StationMoments(design.udtUltLoadCombs[k], z);
                else
                    stations = StationMoments(design.udtDesUltLoadCombs[k], true);
                page.ClickRow(k);
                RecordingSurface picture(4, 4);
                page.DrawDiagram(picture);
                const std::string what = std::string(file) + " " + std::string(chart.node) + " tab " +
                                         std::to_string(chart.tab) + " combination " + std::to_string(k);
                if (stations.high - stations.low == 0) {  // no lateral load: the grid alone
                    EXPECT_TRUE(picture.Texts().empty()) << what;
                    continue;
                }
                // The labels are whole numbers: half a unit at each end.
                const AxisEnds axis = MomentAxisOf(picture);
                EXPECT_NEAR(axis.high, stations.high, 0.5) << what;
                EXPECT_NEAR(axis.low, stations.low, 0.5) << what;
                EXPECT_NEAR(DeepestCurvePoint(picture), 3.8, 1e-3) << what;
            }
        }
    }
}

// The picture an engineer looks at: the bell example's Dead + Wind about Z,
// drawn to the tip with its cross-over marked at the depth its table gives.
TEST_F(ExampleResultsTest, BellDeadPlusWindChartMarksTheCrossOver)
{
    OpenAndRun("Shaft_with_bell.fdr");
    const ShaftRecord& design = Current();
    int deadPlusWind = 0;
    for (int k = 1; k <= design.iNumAllLoadComb; ++k) {
        const std::string& text = design.udtAllLoadCombs[k].sComb;
        if (text.find("Wind") != std::string::npos && text.find("Live") == std::string::npos) deadPlusWind = k;
    }
    ASSERT_GT(deadPlusWind, 0);
    const UnfactoredCombRecord& c = design.udtAllLoadCombs[deadPlusWind];
    const int index = testing::SelectNode(nodes, n::kBendingMoments, n::kUnfactoredMoments, TabGroup::Axis, 1);
    MaxMomentPage page(DesignPageContext{DesignPage::MaximumMoments, "KV 1", 1, index, nodes, project, shellState, messages});
    page.ClickRow(deadPlusWind);
    RecordingSurface picture(4, 4);
    page.DrawDiagram(picture);
    EXPECT_NEAR(DeepestCurvePoint(picture), 3.8, 1e-3);
    ASSERT_GT(c.rMomCrossOverDistZ, 0);
    const QString note = QStringLiteral("Moment CrossOver ") + QString::fromStdString(FormatNumber(c.rMomCrossOverDistZ, "#,##0.00")) +
                         QStringLiteral(" ft");
    EXPECT_NE(picture.FindText(note), nullptr) << note.toStdString();
    testing::SaveShot(page, QStringLiteral("MaxMoment-bell-dead-wind"), {900, 700});
}

// Every example, every combination of both kinds in both directions: node 1
// carries the applied head shear (in the table's sign, dM/dz: −H), the free
// tip none, within 1 % of the head shear.
TEST_F(ExampleResultsTest, NodeShearsStandWhereTheyAct)
{
    for (const ExampleProject& example : kExampleProjects) {
        OpenAndRun(example.fileName);
        for (std::string_view kind : {kAllowableCombinations, kUltimateCombinations})
            for (int tab : {0, 1}) {
                const StiffnessTableSelection selection{std::string(kind), tab, {}};
                const int count = StiffnessCombinationCount(project, selection);
                ASSERT_GT(count, 0) << example.fileName;
                for (int k = 1; k <= count; ++k) {
                    const bool allowable = kind == kAllowableCombinations;
                    const UnfactoredCombRecord* totals = allowable ? &project.udtAllCombResults[k] : nullptr;
                    const float shear = allowable ? (tab == 1 ? totals->rShearZ : totals->rShearX)
                                                  : (tab == 1 ? project.udtUltCombResults[k].rShearZ
                                                              : project.udtUltCombResults[k].rShearX);
                    const FlexResults* results = StiffnessResultsOf(project, selection, k);
                    ASSERT_NE(results, nullptr) << example.fileName;
                    const std::string what = std::string(example.fileName) + " " + std::string(kind) + " tab " +
                                             std::to_string(tab) + " combination " + std::to_string(k);
                    const std::optional<StiffnessNodeRow> head = StiffnessNodeRowOf(*results, 1);
                    const std::optional<StiffnessNodeRow> tip = StiffnessNodeRowOf(*results, results->iNumNodes);
                    ASSERT_TRUE(head && tip) << what;
                    EXPECT_NEAR(head->shearForce, -shear, 1e-3 * std::fabs(shear) + 1e-3) << what;
                    EXPECT_NEAR(tip->shearForce, 0, 0.01 * std::fabs(shear) + 1e-3) << what;
                }
            }
    }
}

// The table an engineer looks at: the bell example's unfactored results
// along X (Dead + Wind bends about Z).
TEST_F(ExampleResultsTest, BellStiffnessTablePicture)
{
    OpenAndRun("Shaft_with_bell.fdr");
    const int index =
        testing::SelectNode(nodes, n::kStiffnessAnalysisResults, n::kUnfactoredCombinations, TabGroup::Direction, 0);
    FlexAnalysisPage page(DesignPageContext{DesignPage::StiffnessResults, "KV 1", 1, index, nodes, project, shellState, messages},
                          {});
    page.ClickCombinationRow(Current().iNumAllLoadComb);
    testing::SaveShot(page, QStringLiteral("FlexAnalysis-bell"), {1100, 800});
}

}  // namespace
}  // namespace fundara
