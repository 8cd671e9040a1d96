#include "results/FlexResultsPage.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "drawing/LoadPicture.h"
#include "drawing/PlanPictures.h"
#include "model/UnitConversion.h"
#include "model/UnitNames.h"
#include "results/LateralChart.h"
#include "run/lateral/FEDesignMoments.h"
#include "widgets/InputWidgets.h"
#include "widgets/ResultGridLook.h"
#include "widgets/ResultMarks.h"
#include "widgets/SideBySideOrStacked.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/ExplorerWidget.h"
#include "widgets/TableGrid.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QXYSeries>

#include <cmath>

namespace fundara {

namespace {

namespace n = node_text;
using result_grid::kTwipsPerPixel;

constexpr int kTickColumn = 1;
constexpr int kTextColumn = 2;
constexpr int kLastCombinationColumn = 5;
constexpr int kDepthColumn = 1;
constexpr int kValueColumn = 2;
constexpr char kTotalsFormat[] = "#0.00";

QString Header(std::string_view label, const std::string& unit)
{
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())) + QStringLiteral("\r(") +
           QString::fromStdString(unit) + QStringLiteral(")");
}

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void StyleHeaders(TableGrid& grid, int headerTwips, int rowTwips, int rows)
{
    result_grid::StyleHeaders(grid);
    grid.SetMaxRows(rows);
    grid.SetRowHeight(0, headerTwips / kTwipsPerPixel);
    for (int row = 1; row <= rows; ++row) grid.SetRowHeight(row, rowTwips / kTwipsPerPixel);
}

// A combination's results as a reopened project keeps them, in the output
// units, taken back to SI for the fields the element peaks read: the node
// depths, the node moments and the deflections among the degrees of freedom
// (the rotations have no unit, the element records stay in SI).
FlexResults MomentResultsInSI(const FlexResults& shown, const UnitFactorsOf& factors)
{
    FlexResults si = shown;
    for (int32_t node = 1; node <= si.iNumNodes; ++node) {
        if (si.udtNode.Contains(node)) si.udtNode[node].rDepth = ConvertToSI(si.udtNode[node].rDepth, factors.length);
        BoundedArray<float>& moments = si.udtOutResults.rBendingMoment;
        if (moments.Contains(node)) moments[node] = ConvertToSI(moments[node], factors.moment);
        if (si.rDisplacementVector.Contains(2 * node))
            si.rDisplacementVector[2 * node] = ConvertToSI(si.rDisplacementVector[2 * node], factors.length);
    }
    return si;
}

}  // namespace

FlexResultsPage::FlexResultsPage(const DesignPageContext& context, QWidget* parent)
    : QWidget(parent), context_(context), vaSpreadComb_(new TableGrid(this)), vaSpreadFlex_(new TableGrid(this)),
      picDirection_(new LoadPicture(this)),
      cmdPlotLoadCombinations_(MakeBoldButton(QStringLiteral("Plot Load Combinations"), this)),
      cmdPlotMaxMin_(MakeBoldButton(QStringLiteral("Plot Maximum && Minimum"), this)),
      cmdClearSelectedLoadCombinations_(MakeBoldButton(QStringLiteral("Clear Load Combinations"), this)),
      lblDesignMoment_(new QLabel(this)), chartView_(new QChartView(this))
{
    setObjectName(QStringLiteral("frmFlexResults"));
    setWindowTitle(QStringLiteral("Lateral Deflection Analysis"));
    chart_ = std::make_unique<LateralChart>(*chartView_->chart());
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(348, 400);

    vaSpreadComb_->setMinimumHeight(2745 / kTwipsPerPixel / 2);
    vaSpreadFlex_->setMinimumWidth(2955 / kTwipsPerPixel);
    picDirection_->setFixedSize(1455 / kTwipsPerPixel, 1455 / kTwipsPerPixel);
    picDirection_->SetPainter(DrawLoadSignConvention);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmdPlotLoadCombinations_, cmdPlotMaxMin_, cmdClearSelectedLoadCombinations_})
        buttons->addWidget(button);
    buttons->addWidget(picDirection_, 0, Qt::AlignHCenter);
    buttons->addStretch(1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(vaSpreadFlex_, 1);
    lower->addLayout(buttons);
    auto* left = new QVBoxLayout;
    left->addWidget(vaSpreadComb_, 1);
    left->addLayout(lower, 2);
    // The chart in a frame of its own: stacked, the frame takes its full
    // height, and the chart keeps its least size side by side as well.
    auto* chartFrame = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(chartFrame);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(chartView_);
    auto* sides = new QHBoxLayout;
    sides->addLayout(left, 1);
    sides->addWidget(chartFrame, 1);
    // Across the page, and two lines high where it wraps: the line is never cut.
    lblDesignMoment_->setObjectName(QStringLiteral("lblDesignMoment"));
    lblDesignMoment_->setWordWrap(true);
    lblDesignMoment_->setMinimumHeight(2 * lblDesignMoment_->fontMetrics().lineSpacing());
    lblDesignMoment_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* page = new QVBoxLayout(this);
    page->addLayout(sides, 1);
    page->addWidget(lblDesignMoment_);
    // The chart beside the grids, or below them (the page scrolling) in a
    // narrow window, rather than out of sight to the right.
    new SideBySideOrStacked(*this, *sides, SideBySideOrStacked::OnTop::FirstPart);

    setTabOrder(vaSpreadComb_, cmdPlotLoadCombinations_);
    setTabOrder(cmdPlotLoadCombinations_, cmdPlotMaxMin_);
    setTabOrder(cmdPlotMaxMin_, cmdClearSelectedLoadCombinations_);
    setTabOrder(cmdClearSelectedLoadCombinations_, vaSpreadFlex_);

    connect(cmdPlotLoadCombinations_, &QPushButton::clicked, this, [this] { PlotTickedCombinations(); });
    connect(cmdPlotMaxMin_, &QPushButton::clicked, this, [this] { PlotMaximumAndMinimum(); });
    connect(cmdClearSelectedLoadCombinations_, &QPushButton::clicked, this,
            [this] { ClearSelectedCombinations(); });
    connect(vaSpreadComb_, &TableGrid::cellClicked, this, [this](int col, int row) { ClickCombinationCell(col, row); });
    connect(vaSpreadComb_, &TableGrid::checkBoxClicked, this,
            [this](int col, int row) {
                if (col == kTickColumn)
                    TickCombination(row, vaSpreadComb_->IsChecked(col, row));
            });

    units_ = LateralUnitCaptionsFor(context_.project.udtShafts.udtShaft.Contains(context_.project.iCurrentShaft)
                                        ? context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft]
                                              .udtDesignParams.iOutUnits
                                        : int16_t{-1});
    LoadCombinationList();
    FormatResultGrids();
    bCombSelected_.assign(static_cast<std::size_t>(std::max<int>(list_.count, 0)), false);
    bPlotOnCheck_ = true;
    cmdPlotLoadCombinations_->setEnabled(false);
    PlotActiveCombination();
}

FlexResultsPage::~FlexResultsPage() = default;

QChart& FlexResultsPage::Chart() { return chart_->Chart(); }

std::string_view FlexResultsPage::SelectedNodeText() const
{
    const int selected = context_.nodeIndex;
    if (selected < 0 || selected >= context_.nodes.Count())
        return {};
    return context_.nodes.Item(selected).text;
}

std::string_view FlexResultsPage::ParentNodeText() const
{
    const int selected = context_.nodeIndex;
    if (selected < 0 || selected >= context_.nodes.Count())
        return {};
    const int parent = context_.nodes.Item(selected).parent;
    return parent < 0 ? std::string_view{} : std::string_view{context_.nodes.Item(parent).text};
}

const LateralQuantity* FlexResultsPage::Quantity() const
{
    return CombinationListOfNode(SelectedNodeText()) == CombinationList::None ? nullptr
                                                                               : LateralQuantityOfParent(ParentNodeText());
}

void FlexResultsPage::LoadCombinationList()
{
    directionTab_ = context_.nodes.CurrentTabIndex(TabGroup::Direction);
    list_ = LateralListOf(context_.project, CombinationListOfNode(SelectedNodeText()), directionTab_);
    FillCombinationGrid();
}

void FlexResultsPage::FillCombinationGrid()
{
    TableGrid::FillGuard quiet(*vaSpreadComb_);
    TableGrid& grid = *vaSpreadComb_;
    grid.SetMaxCols(kLastCombinationColumn);
    grid.SetMaxRows(std::max<int>(list_.count, 0));
    grid.SetCellType(kTickColumn, -1, CellType::CheckBox);
    for (int col = kTextColumn; col <= kLastCombinationColumn; ++col) grid.SetCellType(col, -1, CellType::Static);
    for (int row = 1; row <= list_.count; ++row) {
        grid.SetText(0, row, QString::number(row));
        const std::optional<CombinationTotals> totals = CombinationTotalsOf(context_.project, list_, row);
        if (!totals)
            continue;
        grid.SetText(kTextColumn, row, Text(totals->text));
        const float numbers[] = {totals->axial, totals->shear, totals->moment};
        for (int i = 0; i < 3; ++i) {
            grid.SetText(kTextColumn + 1 + i, row, Text(FormatNumber(numbers[i], kTotalsFormat)));
            grid.SetAlignment(kTextColumn + 1 + i, row, CellAlign::Right);
        }
    }
    if (list_.count > 0) {
        std::vector<ExplorerTab>& tabs = context_.nodes.Tabs(TabGroup::Direction);
        const std::size_t current = list_.zDirection ? 1 : 0;
        for (std::size_t i = 0; i < tabs.size(); ++i)
            tabs[i].image = i == current ? explorer_image::kCurrentTab : explorer_image::kOtherTab;
        RefreshExplorerMarks(parentWidget());
    }
}

void FlexResultsPage::FormatResultGrids()
{
    TableGrid& combinations = *vaSpreadComb_;
    StyleHeaders(combinations, 550, 350, std::max<int>(list_.count, 0));
    result_grid::SetCornerText(combinations, QStringLiteral("LC#"));
    combinations.SetText(kTickColumn, 0, QStringLiteral(" "));  // a tick column has no caption
    combinations.SetText(kTextColumn, 0, QStringLiteral("Load Combination"));
    combinations.SetText(3, 0, Header("Axial", units_.force));
    combinations.SetText(4, 0, Header("Shear", units_.force));
    combinations.SetText(5, 0, Header("Moment", units_.moment));
    combinations.SetColWidth(0, 40);
    combinations.SetColWidth(kTickColumn, 28);
    combinations.SetColWidth(kTextColumn, 150);
    for (int col = 3; col <= kLastCombinationColumn; ++col) combinations.SetColWidth(col, 62);

    TableGrid& values = *vaSpreadFlex_;
    values.SetMaxCols(kValueColumn);
    values.SetCellType(-1, -1, CellType::Static);
    const FlexResults* first = ResultsOf(list_, 1);
    StyleHeaders(values, 700, 300, first ? first->iNumNodes : 0);
    result_grid::SetCornerText(values, QStringLiteral("Node"));
    values.SetText(kDepthColumn, 0, Header("Depth", units_.length));
    values.SetColWidth(0, 40);
    values.SetColWidth(kDepthColumn, 70);
    values.SetColWidth(kValueColumn, 110);
    for (int row = 1; row <= values.MaxRows(); ++row) values.SetText(0, row, QString::number(row));
}

void FlexResultsPage::HighlightCombinationRow(int row) { HighlightRow(*vaSpreadComb_, row); }

void FlexResultsPage::PlotActiveCombination()
{
    if (activeRow_ < 1 || activeRow_ > list_.count)
        return;
    HighlightCombinationRow(activeRow_);
    mode_ = PlotMode::ActiveRow;
    PlotLateralResults();
    mode_ = PlotMode::Ticked;
    ShowDesignMoment();
}

// The largest moment of the factored combination shown, as the finite-element
// design moment takes it: between two nodes it exceeds every value of the
// grid, and the line says where it lies. With moments in both directions the
// design moment adds the other direction's largest as a vector.
void FlexResultsPage::ShowDesignMoment()
{
    const LateralQuantity* quantity = Quantity();
    const ProjectState& project = context_.project;
    const std::optional<UnitSystem> system =
        project.udtShafts.udtShaft.Contains(project.iCurrentShaft)
            ? AsUnitSystem(project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams.iOutUnits)
            : std::nullopt;
    // The run's SI results; after a reopen, before a run, those of the file.
    const auto peakOf = [&](bool zDirection) -> std::optional<FEMomentPeak> {
        const BoundedArray<FlexResults>& resultsSI =
            zDirection ? project.udtUltFlexResultsZSI : project.udtUltFlexResultsXSI;
        if (resultsSI.Contains(activeRow_) && resultsSI[activeRow_].iNumNodes > 0)
            return LargestFEMomentBelowGrade(resultsSI[activeRow_]);
        const BoundedArray<FlexResults>& shown = zDirection ? project.udtUltFlexResultsZ : project.udtUltFlexResultsX;
        if (!shown.Contains(activeRow_)) return std::nullopt;
        try {
            return LargestFEMomentBelowGrade(MomentResultsInSI(shown[activeRow_], UnitFactorsOf(*system)));
        } catch (const RuntimeError&) {
            return std::nullopt;  // a value beyond single precision: no line
        }
    };
    const bool shown = quantity && quantity->kind == LateralQuantityKind::BendingMoment &&
                       list_.kind == CombinationList::Ultimate && system && ResultsOf(list_, activeRow_);
    const std::optional<FEMomentPeak> peak = shown ? peakOf(list_.zDirection) : std::nullopt;
    lblDesignMoment_->setVisible(peak.has_value());
    if (!peak)
        return;
    const UnitFactorsOf factors(*system);
    const auto moment = [&](double kNm) {
        return Text(FormatNumber(ConvertFromSI(static_cast<float>(kNm), factors.moment), quantity->gridFormat));
    };
    const QString unit = Text(quantity->Unit(units_));
    const QString at = Text(FormatNumber(ConvertFromSI(peak->depth, factors.length), "#0.000")) +
                       QLatin1Char(' ') + Text(units_.length);
    const QString where =
        peak->withinElement ? QStringLiteral("peak within an element") : QStringLiteral("at a node");
    const std::optional<FEMomentPeak> other = peakOf(!list_.zDirection);
    if (!other || other->moment == 0) {
        lblDesignMoment_->setText(
            QStringLiteral("Design moment (%1): %2 %3 at %4").arg(where, moment(peak->moment), unit, at));
        return;
    }
    const double combined = std::hypot(double{peak->moment}, double{other->moment});
    lblDesignMoment_->setText(QStringLiteral("Largest moment (%1): %2 %3 at %4; with %5 %3 of the other "
                                             "direction, design moment %6 %3")
                                  .arg(where, moment(peak->moment), unit, at, moment(other->moment),
                                       moment(combined)));
}

void FlexResultsPage::ClickCombinationCell(int col, int row)
{
    if (row <= 0) {
        if (col == kTickColumn)
            ToggleAllCombinations();
        return;
    }
    if (col == kTickColumn)
        return;
    activeRow_ = row;
    PlotActiveCombination();
}

void FlexResultsPage::TickCombination(int row, bool ticked)
{
    if (row < 1 || row > static_cast<int>(bCombSelected_.size()))
        return;
    bCombSelected_[static_cast<std::size_t>(row - 1)] = ticked;
    if (ticked)
        cmdPlotLoadCombinations_->setEnabled(true);
    if (bPlotOnCheck_)
        PlotLateralResults();
}

void FlexResultsPage::ToggleAllCombinations()
{
    TableGrid& grid = *vaSpreadComb_;
    bool anyTicked = false;
    for (int row = 1; row <= grid.MaxRows() && !anyTicked; ++row) anyTicked = grid.IsChecked(kTickColumn, row);
    const bool tick = !anyTicked;
    bPlotOnCheck_ = false;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        grid.SetChecked(kTickColumn, row, tick);
        TickCombination(row, tick);
    }
    bPlotOnCheck_ = true;
    PlotLateralResults();
}

void FlexResultsPage::PlotTickedCombinations() { PlotLateralResults(); }

void FlexResultsPage::ClearSelectedCombinations()
{
    bPlotOnCheck_ = false;
    for (int row = 1; row <= list_.count; ++row) {
        vaSpreadComb_->SetChecked(kTickColumn, row, false);
        TickCombination(row, false);
    }
    chart_->RemoveAllSeries();
    drawnCombinations_.clear();
    cmdPlotLoadCombinations_->setEnabled(false);
    bPlotOnCheck_ = true;
}

void FlexResultsPage::PlotMaximumAndMinimum()
{
    const LateralQuantity* quantity = LateralQuantityOfParent(ParentNodeText());
    if (!quantity)
        return;
    std::optional<LateralEnvelope> envelope = EnvelopeOf(list_, *quantity);
    if (!envelope)
        return;
    envelope_ = std::move(*envelope);
    mode_ = PlotMode::Envelope;
    PlotLateralResults();
    mode_ = PlotMode::Ticked;
}

void FlexResultsPage::PlotLateralResults()
{
    BuildLateralSeries();
}

void FlexResultsPage::BuildLateralSeries()
{
    const LateralQuantity* quantity = Quantity();
    chart_->FormatLateralChart(quantity && quantity->straightLines(), Text(units_.length));
    drawnCombinations_.clear();
    if (!quantity)
        return;
    if (const FlexResults* first = ResultsOf(list_, 1))
        vaSpreadFlex_->SetMaxRows(first->iNumNodes);
    chart_->ShowLegend(list_.count > 1);
    vaSpreadFlex_->SetText(kValueColumn, 0, Header(quantity->label, quantity->Unit(units_)));
    // A moment axis says how it signs its moments.
    QString valueTitle = Text(quantity->label) + QStringLiteral(", ") + Text(quantity->Unit(units_));
    if (!quantity->sign.empty()) valueTitle += QStringLiteral(" (") + Text(quantity->sign) + QStringLiteral(")");
    chart_->SetValueTitle(valueTitle);

    double largest = 0;
    double smallest = 0;
    switch (mode_) {
    case PlotMode::ActiveRow:
        DrawSeries(activeRow_, *quantity, largest, smallest);
        break;
    case PlotMode::Envelope:
        for (int series = 1; series <= std::min<int>(2, list_.count); ++series)
            DrawSeries(series, *quantity, largest, smallest);
        break;
    case PlotMode::Ticked:
        for (int k = 1; k <= static_cast<int>(bCombSelected_.size()); ++k)
            if (bCombSelected_[static_cast<std::size_t>(k - 1)])
                DrawSeries(k, *quantity, largest, smallest);
        break;
    }
    SetSeriesColors();
    chart_->ApplyValueScale(ScaleValueAxis(static_cast<float>(largest), static_cast<float>(smallest)));
}

// One curve: combination k, or in the envelope mode its maximum (k = 1) or
// minimum (k = 2). A combination without complete results is not drawn.
void FlexResultsPage::DrawSeries(int k, const LateralQuantity& quantity, double& largest, double& smallest)
{
    const bool envelope = mode_ == PlotMode::Envelope;
    const std::optional<std::vector<double>> depths = PlotDepths(list_, envelope ? 1 : k);
    std::optional<std::vector<double>> values;
    if (envelope)
        values = k == 1 ? envelope_.maximum : envelope_.minimum;
    else
        values = PlotValues(list_, quantity, k);
    if (!depths || !values || depths->size() != values->size())
        return;
    if (!chart_->AddSeries(QStringLiteral("LC #") + QString::number(k), *values, *depths))
        return;
    drawnCombinations_.push_back(k);
    {
        TableGrid::FillGuard quiet(*vaSpreadFlex_);
        for (std::size_t p = 0; p < depths->size() && static_cast<int>(p) < vaSpreadFlex_->MaxRows(); ++p) {
            vaSpreadFlex_->SetText(kDepthColumn, static_cast<int>(p) + 1,
                                   Text(FormatNumber((*depths)[p], "#0.000")));
            vaSpreadFlex_->SetAlignment(kDepthColumn, static_cast<int>(p) + 1, CellAlign::Right);
        }
        for (int row = static_cast<int>(depths->size()) + 1; row <= vaSpreadFlex_->MaxRows(); ++row)
            vaSpreadFlex_->SetText(kDepthColumn, row, QString());
    }
    // The envelope's extremes run over both of its lists, whatever the point.
    for (double value : *values) {
        largest = std::max(largest, value);
        smallest = std::min(smallest, value);
    }
    if (mode_ == PlotMode::ActiveRow)
        ShowValues(quantity, *values);
}

void FlexResultsPage::ShowValues(const LateralQuantity& quantity, const std::vector<double>& values)
{
    TableGrid::FillGuard quiet(*vaSpreadFlex_);
    for (int row = 1; row <= vaSpreadFlex_->MaxRows(); ++row) {
        const bool present = row <= static_cast<int>(values.size());
        vaSpreadFlex_->SetText(
            kValueColumn, row,
            present ? Text(FormatNumber(values[static_cast<std::size_t>(row - 1)], quantity.gridFormat)) : QString());
        vaSpreadFlex_->SetAlignment(kValueColumn, row, CellAlign::Right);
    }
}

void FlexResultsPage::SetSeriesColors()
{
    const QList<QAbstractSeries*> series = chart_->Chart().series();
    for (qsizetype i = 0; i < series.size() && i < static_cast<qsizetype>(drawnCombinations_.size()); ++i) {
        auto* line = static_cast<QXYSeries*>(series[i]);
        if (mode_ == PlotMode::Envelope) {
            const bool maximum = i == 0;
            const Rgb rgb = maximum ? kEnvelopeMaximumColour : kEnvelopeMinimumColour;
            line->setName(maximum ? QStringLiteral("Maximum Values") : QStringLiteral("Minimum Values"));
            chart_->SetSeriesColour(*line, QColor(rgb.red, rgb.green, rgb.blue));
        } else if (const std::optional<Rgb> rgb = CombinationColour(drawnCombinations_[static_cast<std::size_t>(i)])) {
            chart_->SetSeriesColour(*line, QColor(rgb->red, rgb->green, rgb->blue));
        }
    }
}

void FlexResultsPage::closeEvent(QCloseEvent* event)
{
    CheckParentWhenBothChecked(context_.nodes, ParentNodeText(), n::kUnfactoredCombinations, n::kFactoredCombinations);
    MarkBranchFromChildren(context_.nodes, n::kFiniteElementAnalysis, parentWidget());
    QWidget::closeEvent(event);
}

QWidget* MakeFlexResultsPage(const DesignPageContext& context) { return new FlexResultsPage(context); }

}  // namespace fundara
