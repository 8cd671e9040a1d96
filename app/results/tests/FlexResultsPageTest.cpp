// The lateral result window as the engineer uses it: what a node, a tick, a
// row click, the envelope and the clear command draw, in which colours and
// with which axes; an independent check of the plotted curve against the
// closed form of a long shaft; the marks left on the explorer; pictures.

#include "results/FlexResultsPage.h"

#include "LateralDesigns.h"
#include "LateralFixture.h"
#include "ResultPageSupport.h"
#include "model/ResultsFromSI.h"
#include "model/ScriptedMessageService.h"
#include "model/StiffnessTable.h"
#include "core/Numbers.h"
#include "results/LateralChart.h"
#include "run/lateral/FEDesignMoments.h"
#include "shell/ExplorerState.h"
#include "shell/ShellProjectState.h"
#include "widgets/TableGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QSplineSeries>
#include <QValueAxis>

#include <cmath>
#include <numbers>

namespace fundara {
namespace {

class FlexResultsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::EnsureWidgetApplication();
        BuildDocumentTree(nodes);
    }

    std::unique_ptr<FlexResultsPage> Open(std::string_view quantity, std::string_view list, int tab = 0)
    {
        const int node = testing::SelectNode(nodes, quantity, list, TabGroup::Direction, tab);
        return std::make_unique<FlexResultsPage>(
            DesignPageContext{DesignPage::LateralResults, "KV 1", 1, node, nodes, project, shell, messages});
    }

    static QList<QXYSeries*> Series(FlexResultsPage& page)
    {
        QList<QXYSeries*> series;
        for (QAbstractSeries* s : page.Chart().series()) series.push_back(static_cast<QXYSeries*>(s));
        return series;
    }
    static QStringList Names(FlexResultsPage& page)
    {
        QStringList names;
        for (QXYSeries* s : Series(page)) names.push_back(s->name());
        return names;
    }
    static void Tick(FlexResultsPage& page, int row, bool ticked)
    {
        page.CombinationGrid().SetChecked(1, row, ticked);
        page.TickCombination(row, ticked);
    }
    static QCategoryAxis* BottomAxis(FlexResultsPage& page)
    {
        const auto axes = page.Chart().axes(Qt::Horizontal);
        for (QAbstractAxis* axis : axes)
            if (axis->alignment() == Qt::AlignBottom)
                return qobject_cast<QCategoryAxis*>(axis);
        return nullptr;
    }
    static void SaveShot(FlexResultsPage& page, const QString& name)
    {
        testing::SaveShot(page, QStringLiteral("FlexResults-") + name);
    }

    // The fixture's long free-head shaft (0.6 m, 20 m in one modulus of
    // 20 MN/m³) with 100 kN of shear in X and no moment about Z, run in SI.
    void RunLongShaftUnderHeadShear()
    {
        testing::PhysicalLateralDesign design;
        design.unfactored = {testing::HeadLoads{.axial = 500, .shearX = 100}};
        design.factored = {testing::HeadLoads{.axial = 500, .shearX = 100}};
        project = testing::MakeLateralProject(design, UnitSystem::SI);
        ASSERT_EQ(testing::ConvertAndRun(project), 0);
        ASSERT_EQ(ConvertAllDiagramsFromSI(project), 0);
    }
    static constexpr double kLongShaftSpringPerLength = 20000 * 0.6;  // kN/m²
    // β = (kD/4EI)^¼ of that shaft, Ec by ACI 318 of 4000 psi concrete (kPa).
    static double LongShaftBeta()
    {
        const double ec = 33 * std::pow(150.0, 1.5) * std::sqrt(4000.0) * 6.894757293168361e-3 * 1000;
        const double inertia = std::numbers::pi * std::pow(0.6, 4) / 64;
        return std::pow(kLongShaftSpringPerLength / (4 * ec * inertia), 0.25);
    }

    ProjectState project = testing::LateralFixture();
    ExplorerNodes nodes;
    ShellProjectState shell;
    ScriptedMessageService messages;
};

TEST_F(FlexResultsPageTest, OpensWithTheFirstCombinationAloneAndItsValuesListed)
{
    auto page = Open("Bending Moments", "Unfactored Combinations");
    EXPECT_EQ(Names(*page), QStringList{"LC #1"});
    EXPECT_FALSE(page->PlotButton().isEnabled());
    TableGrid& values = page->ValueGrid();
    ASSERT_EQ(values.MaxRows(), 4);
    EXPECT_EQ(values.Text(1, 2), "1.234");
    EXPECT_EQ(values.Text(2, 2), "40.000");
    EXPECT_EQ(values.Text(2, 0), "Bending Moment\r(Kip Ft)");
    EXPECT_EQ(page->CombinationGrid().Text(2, 3), "Dead + Wind 3");
    EXPECT_EQ(page->CombinationGrid().Text(4, 0), "Shear\r(Kips)");
    EXPECT_EQ(page->CombinationGrid().Text(5, 2), "80.00");  // X: moment Z of combination 2
    EXPECT_EQ(BottomAxis(*page)->titleText(), "Bending Moment, Kip Ft (+ against the head shear)");
    // The direction tab of the node shows which direction is listed.
    EXPECT_EQ(nodes.Tabs(TabGroup::Direction)[0].image, explorer_image::kCurrentTab);
    EXPECT_EQ(nodes.Tabs(TabGroup::Direction)[1].image, explorer_image::kOtherTab);

    page->ClickCombinationCell(2, 3);
    EXPECT_EQ(Names(*page), QStringList{"LC #3"});
    EXPECT_EQ(values.Text(2, 2), "20.000");
    EXPECT_EQ(page->CombinationGrid().BackColor(3, 3), QColor(0, 225, 225));
    EXPECT_EQ(page->CombinationGrid().BackColor(3, 1), QColor(Qt::white));
}

TEST_F(FlexResultsPageTest, TicksDrawEachCombinationInItsOwnColour)
{
    auto page = Open("Lateral Deflections", "Unfactored Combinations");
    Tick(*page, 1, true);
    EXPECT_TRUE(page->PlotButton().isEnabled());
    Tick(*page, 2, true);
    QList<QXYSeries*> series = Series(*page);
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0]->name(), "LC #1");
    EXPECT_EQ(series[0]->pen().color(), QColor(15, 10, 125));
    EXPECT_EQ(series[1]->name(), "LC #2");
    EXPECT_EQ(series[1]->pen().color(), QColor(255, 0, 255));
    EXPECT_TRUE(page->Chart().legend()->isVisible());
    EXPECT_EQ(BottomAxis(*page)->titleText(), "Deflection, Ft");

    // Combination 2 keeps its colour when drawn alone; the button stays enabled.
    Tick(*page, 1, false);
    series = Series(*page);
    ASSERT_EQ(series.size(), 1);
    EXPECT_EQ(series[0]->pen().color(), QColor(255, 0, 255));
    Tick(*page, 2, false);
    EXPECT_TRUE(Series(*page).isEmpty());
    EXPECT_TRUE(page->PlotButton().isEnabled());
}

TEST_F(FlexResultsPageTest, CombinationsBeyondSevenTakeTheChartsOwnColours)
{
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.iNumAllLoadComb = 9;
    design.udtAllLoadCombs.RedimPreserve(9);
    project.udtAllCombResults.RedimPreserve(9);
    project.udtAllFlexResultsX.RedimPreserve(9);
    for (int k = 4; k <= 9; ++k) project.udtAllFlexResultsX[k] = project.udtAllFlexResultsX[k % 3 + 1];
    auto page = Open("Lateral Deflections", "Unfactored Combinations");
    page->ClickCombinationCell(1, 0);  // the tick header ticks every row
    const QList<QXYSeries*> series = Series(*page);
    ASSERT_EQ(series.size(), 9);
    for (int k = 1; k <= 9; ++k) {
        const QColor colour = series[k - 1]->pen().color();
        if (const std::optional<Rgb> rgb = CombinationColour(k))
            EXPECT_EQ(colour, QColor(rgb->red, rgb->green, rgb->blue)) << k;
        else
            for (int other = 1; other <= 7; ++other)
                EXPECT_NE(colour, QColor(CombinationColour(other)->red, CombinationColour(other)->green,
                                         CombinationColour(other)->blue))
                    << k;
    }
    page->ClickCombinationCell(1, 0);  // and again unticks them
    EXPECT_TRUE(Series(*page).isEmpty());
    EXPECT_FALSE(page->CombinationGrid().IsChecked(1, 4));
}

TEST_F(FlexResultsPageTest, ClearRemovesEveryCurveAndKeepsTheAxes)
{
    auto page = Open("Shear Forces", "Factored Combinations");
    Tick(*page, 1, true);
    Tick(*page, 2, true);
    page->ClearSelectedCombinations();
    EXPECT_TRUE(Series(*page).isEmpty());
    EXPECT_EQ(page->Chart().axes().size(), 4);
    EXPECT_FALSE(page->PlotButton().isEnabled());
    EXPECT_FALSE(page->CombinationGrid().IsChecked(1, 2));
}

TEST_F(FlexResultsPageTest, LineKindsLegendAndEnvelope)
{
    auto pressures = Open("Soil Pressures", "Unfactored Combinations");
    EXPECT_NE(qobject_cast<QLineSeries*>(Series(*pressures)[0]), nullptr);
    EXPECT_EQ(qobject_cast<QSplineSeries*>(Series(*pressures)[0]), nullptr);
    pressures.reset();

    auto moments = Open("Bending Moments", "Unfactored Combinations");
    EXPECT_NE(qobject_cast<QSplineSeries*>(Series(*moments)[0]), nullptr);
    moments->PlotMaximumAndMinimum();
    QList<QXYSeries*> series = Series(*moments);
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0]->name(), "Maximum Values");
    EXPECT_EQ(series[0]->pen().color(), QColor(49, 180, 22));
    EXPECT_EQ(series[1]->name(), "Minimum Values");
    EXPECT_EQ(series[1]->pen().color(), QColor(15, 10, 125));
    EXPECT_EQ(series[1]->at(1), QPointF(-80, 1.234));
    moments.reset();

    // One combination in the list: no legend, and the envelope is its maximum alone.
    project.udtShafts.udtShaft[1].iNumUltLoadComb = 1;
    auto single = Open("Bending Moments", "Factored Combinations");
    single->PlotMaximumAndMinimum();
    EXPECT_EQ(Names(*single), QStringList{"Maximum Values"});
    EXPECT_FALSE(single->Chart().legend()->isVisible());
}

TEST_F(FlexResultsPageTest, ShearsStandAtTheNodesFromTheHeadToTheTip)
{
    auto page = Open("Shear Forces", "Unfactored Combinations");
    const QList<QXYSeries*> series = Series(*page);
    ASSERT_EQ(series.size(), 1);
    ASSERT_EQ(series[0]->count(), 4);
    const FlexResults& results = project.udtAllFlexResultsX[1];
    const float head = StiffnessNodeRowOf(results, 1)->shearForce;
    const float tip = StiffnessNodeRowOf(results, 4)->shearForce;
    EXPECT_EQ(series[0]->at(0), QPointF(head, 0));
    EXPECT_EQ(series[0]->at(3), QPointF(tip, 3.751));
    TableGrid& values = page->ValueGrid();
    EXPECT_EQ(values.Text(1, 1), "0.000");
    EXPECT_EQ(values.Text(2, 1), QString::fromStdString(FormatNumber(head, "#0.000")));
    EXPECT_EQ(values.Text(1, 4), "3.751");
    EXPECT_EQ(values.Text(2, 4), QString::fromStdString(FormatNumber(tip, "#0.000")));
}

TEST_F(FlexResultsPageTest, DirectionTabAndUnitCaptions)
{
    // Tab 1 is Z: the Z results of combination 1 are the X ones negated.
    auto z = Open("Lateral Deflections", "Unfactored Combinations", 1);
    EXPECT_DOUBLE_EQ(Series(*z)[0]->at(0).x(), -0.02f);
    EXPECT_EQ(nodes.Tabs(TabGroup::Direction)[1].image, explorer_image::kCurrentTab);
    z.reset();

    project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = 3;
    auto unknown = Open("Lateral Deflections", "Unfactored Combinations");
    EXPECT_EQ(BottomAxis(*unknown)->titleText(), "Deflection,  ");
    EXPECT_EQ(unknown->ValueGrid().Text(1, 0), "Depth\r( )");
    EXPECT_EQ(unknown->CombinationGrid().Text(3, 0), "Axial\r( )");
}

TEST_F(FlexResultsPageTest, ResultsShorterThanTheListDrawNothingOfTheMissingCombination)
{
    project.udtAllFlexResultsX.RedimPreserve(2);
    auto page = Open("Bending Moments", "Unfactored Combinations");
    page->ClickCombinationCell(2, 3);
    EXPECT_TRUE(Series(*page).isEmpty());
    page->PlotMaximumAndMinimum();  // the envelope needs every combination
    EXPECT_TRUE(Series(*page).isEmpty());
    Tick(*page, 2, true);
    Tick(*page, 3, true);
    EXPECT_EQ(Names(*page), QStringList{"LC #2"});
}

TEST_F(FlexResultsPageTest, LeavingChecksTheQuantityWhenBothListsAreChecked)
{
    int16_t parent = -1;
    const int16_t unfactored = FindChildNodeIndex(nodes, "Soil Pressures", "Unfactored Combinations", parent);
    int16_t unused = parent;
    const int16_t factored = FindChildNodeIndex(nodes, "Soil Pressures", "Factored Combinations", unused);
    nodes.Item(unfactored).checked = true;
    auto page = Open("Soil Pressures", "Unfactored Combinations");
    page->close();
    EXPECT_FALSE(nodes.Item(parent).checked);

    nodes.Item(factored).checked = true;
    page = Open("Soil Pressures", "Factored Combinations");
    page->close();
    EXPECT_TRUE(nodes.Item(parent).checked);
    // "Finite Element Analysis" follows its children: not all are checked yet.
    EXPECT_FALSE(nodes.Item(FindNodeIndex(nodes, "Finite Element Analysis")).checked);
}

// M. Hetényi, Beams on Elastic Foundation (1946): a semi-infinite beam with a
// head shear H alone deflects y0 = 2Hβ/(kD) at its head and carries its
// largest moment 0.3224 H/β at βz = π/4, β = (kD/4EI)^¼. The fixture's long
// free-head shaft (0.6 m, 20 m in one modulus of 20 MN/m³) carries 100 kN of
// shear in X and no moment about Z.
TEST_F(FlexResultsPageTest, PlottedCurvesAgreeWithTheClosedFormOfALongShaft)
{
    ASSERT_NO_FATAL_FAILURE(RunLongShaftUnderHeadShear());

    const double beta = LongShaftBeta();

    auto deflections = Open("Lateral Deflections", "Unfactored Combinations");
    const QXYSeries& curve = *Series(*deflections)[0];
    const double y0 = 2 * 100 * beta / kLongShaftSpringPerLength;
    EXPECT_NEAR(curve.at(0).x(), y0, 0.01 * y0);
    EXPECT_DOUBLE_EQ(curve.at(0).y(), 0);
    deflections.reset();

    auto moments = Open("Bending Moments", "Unfactored Combinations");
    const QXYSeries& m = *Series(*moments)[0];
    int peak = 0;
    for (int p = 1; p < m.count(); ++p)
        if (std::fabs(m.at(p).x()) > std::fabs(m.at(peak).x()))
            peak = p;
    // The curve is the closed form M(z) = (H/β) e^(−βz) sin βz at the plotted depths.
    for (int p = 0; p < m.count(); p += 7) {
        const double z = m.at(p).y();
        const double exact = 100 / beta * std::exp(-beta * z) * std::sin(beta * z);
        EXPECT_NEAR(std::fabs(m.at(p).x()), std::fabs(exact), 0.01 * 0.3224 * 100 / beta) << "depth " << z;
    }
    const double element = m.at(1).y() - m.at(0).y();
    EXPECT_NEAR(m.at(peak).y(), std::numbers::pi / (4 * beta), element);
}

// The finite-element design moment of a factored combination is the largest
// moment along the shaft, found between two nodes where the soil bends the
// diagram: the factored moment page gives its value and depth, the value the
// design takes, above every node moment of the grid and at the closed form's
// depth π/(4β). An unfactored list has no design moment to show.
TEST_F(FlexResultsPageTest, FactoredMomentsShowTheDesignMomentAndItsDepth)
{
    ASSERT_NO_FATAL_FAILURE(RunLongShaftUnderHeadShear());
    FEDesignMoments run;
    ASSERT_EQ(ComputeFEDesignMoments(project, run, messages), 0);

    auto page = Open("Bending Moments", "Factored Combinations");
    const QLabel& line = page->DesignMomentLabel();
    EXPECT_FALSE(line.isHidden());
    const std::string_view format = LateralQuantityOfParent("Bending Moments")->gridFormat;
    const QString value = QString::fromStdString(FormatNumber(run.rFEDesignMoment[1], format));
    EXPECT_TRUE(line.text().startsWith(QStringLiteral("Design moment (peak within an element): ") + value))
        << line.text().toStdString();
    double largestNode = 0;
    for (int row = 1; row <= page->ValueGrid().MaxRows(); ++row)
        largestNode = std::max(largestNode, std::fabs(page->ValueGrid().Text(2, row).toDouble()));
    EXPECT_GT(value.toDouble(), largestNode);

    const double beta = LongShaftBeta();
    const qsizetype at = line.text().indexOf(QStringLiteral(" at "));
    ASSERT_GT(at, 0);
    const double depth = line.text().mid(at + 4).section(QLatin1Char(' '), 0, 0).toDouble();
    const double element = page->ValueGrid().Text(1, 2).toDouble() - page->ValueGrid().Text(1, 1).toDouble();
    EXPECT_NEAR(depth, std::numbers::pi / (4 * beta), element);
    page.reset();

    // A reopened project keeps its results in the output units only.
    project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = 1;
    ASSERT_EQ(ConvertAllDiagramsFromSI(project), 0);
    const QString shown = Open("Bending Moments", "Factored Combinations")->DesignMomentLabel().text();
    EXPECT_TRUE(shown.contains(QStringLiteral("kg-m"))) << shown.toStdString();
    project.udtUltFlexResultsXSI = {};
    project.udtUltFlexResultsZSI = {};
    EXPECT_EQ(Open("Bending Moments", "Factored Combinations")->DesignMomentLabel().text(), shown);

    EXPECT_TRUE(Open("Bending Moments", "Unfactored Combinations")->DesignMomentLabel().isHidden());
}

TEST_F(FlexResultsPageTest, Pictures)
{
    auto deflections = Open("Lateral Deflections", "Unfactored Combinations");
    for (int row = 1; row <= 3; ++row) Tick(*deflections, row, true);
    SaveShot(*deflections, QStringLiteral("deflection-three"));
    const QImage image = deflections->grab().toImage();
    // The plot area is grey and a magenta curve runs through it.
    bool grey = false;
    bool magenta = false;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = image.width() / 2; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            grey = grey || c == QColor(190, 190, 190);
            magenta = magenta || (c.red() > 200 && c.green() < 60 && c.blue() > 200);
        }
    EXPECT_TRUE(grey);
    EXPECT_TRUE(magenta);
    deflections.reset();

    auto pressures = Open("Soil Pressures", "Unfactored Combinations");
    for (int row = 1; row <= 3; ++row) Tick(*pressures, row, true);
    SaveShot(*pressures, QStringLiteral("soil-pressure-three"));
    pressures.reset();

    auto shears = Open("Shear Forces", "Unfactored Combinations");
    for (int row = 1; row <= 3; ++row) Tick(*shears, row, true);
    SaveShot(*shears, QStringLiteral("shear-three"));
    shears.reset();

    auto envelope = Open("Bending Moments", "Unfactored Combinations");
    envelope->PlotMaximumAndMinimum();
    SaveShot(*envelope, QStringLiteral("moment-envelope"));
    envelope.reset();

    project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = 1;
    auto metric = Open("Bending Moments", "Factored Combinations");
    SaveShot(*metric, QStringLiteral("metric"));
    EXPECT_EQ(BottomAxis(*metric)->titleText(), "Bending Moment, kg-m (+ against the head shear)");
}

}  // namespace
}  // namespace fundara
