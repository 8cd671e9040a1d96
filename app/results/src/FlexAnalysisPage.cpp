#include "results/FlexAnalysisPage.h"

#include "core/Numbers.h"
#include "widgets/ResultGridLook.h"
#include "widgets/ResultMarks.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/ExplorerWidget.h"
#include "widgets/TableGrid.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace fundara {

namespace {

// Width in pixels that shows the longest line of a bold header caption.
int CaptionWidth(TableGrid& grid, const QString& caption)
{
    QFont font = grid.View().horizontalHeader()->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : caption.split(QLatin1Char('\r')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest + 12;
}

namespace n = node_text;
using result_grid::kTwipsPerPixel;

constexpr int kNodeColumns = 9;
constexpr char kPrintTitle[] = "STIFFNESS ANALYSIS RESULTS";

QString Header(const char* quantity, const std::string& unit)
{
    return QString::fromLatin1(quantity) + "\r(" + QString::fromStdString(unit) + ")";
}

}  // namespace

FlexAnalysisPage::FlexAnalysisPage(const DesignPageContext& context, StiffnessPrint print, QWidget* parent)
    : QWidget(parent), context_(context), print_(std::move(print)), vaSpreadComb_(new TableGrid(this)),
      vaSpreadFlex_(new TableGrid(this)), cmdPrint_(new QPushButton(QStringLiteral("Print"), this))
{
    setObjectName(QStringLiteral("frmFlexAnalysis"));
    setWindowTitle(QStringLiteral("Flexible Analysis Results"));
    auto* top = new QHBoxLayout;
    top->addWidget(vaSpreadComb_, 1);
    top->addWidget(cmdPrint_, 0, Qt::AlignVCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 2655);
    layout->addWidget(vaSpreadFlex_, 5595);
    setTabOrder(vaSpreadComb_, cmdPrint_);
    setTabOrder(cmdPrint_, vaSpreadFlex_);

    connect(vaSpreadComb_, &TableGrid::cellClicked, this, [this](int, int row) { ClickCombinationRow(row); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] {
        if (print_)
            print_(kPrintTitle, selection_);
    });

    const BoundedArray<ShaftRecord>& designs = context_.project.udtShafts.udtShaft;
    selection_.units = StiffnessUnitCaptionsFor(designs.Contains(context_.project.iCurrentShaft)
                                                    ? designs[context_.project.iCurrentShaft].udtDesignParams.iOutUnits
                                                    : int16_t{-1});
    selection_.iDirectionTab = context_.nodes.CurrentTabIndex(TabGroup::Direction);
    const std::string& node = context_.nodes.Item(context_.nodeIndex).text;
    if (node == n::kUnfactoredCombinations)
        selection_.sCombList = kAllowableCombinations;
    else if (node == n::kFactoredCombinations)
        selection_.sCombList = kUltimateCombinations;

    FillCombinationList();
    ShowActiveRowResults();
}

void FlexAnalysisPage::FillCombinationList()
{
    const int count = StiffnessCombinationCount(context_.project, selection_);
    TableGrid& list = *vaSpreadComb_;
    result_grid::StyleHeaders(list);
    list.SetMaxCols(1);
    list.SetMaxRows(count);
    list.SetCellType(-1, -1, CellType::Static);
    result_grid::SetCornerText(list, QStringLiteral("LC #"));
    list.SetColWidth(0, CaptionWidth(list, QStringLiteral("LC #")));
    list.SetText(1, 0, QStringLiteral("Load Combination"));
    list.SetColWidth(1, 63 * 7);
    list.SetRowHeight(0, 500 / kTwipsPerPixel);
    for (int i = 1; i <= count; ++i) {
        list.SetRowHeight(i, 300 / kTwipsPerPixel);
        list.SetText(0, i, QString::number(i));
        list.SetText(1, i, QString::fromStdString(StiffnessCombinationText(context_.project, selection_, i)));
    }
    if (count > 0) {
        list.SetActiveCell(1, 1);
        std::vector<ExplorerTab>& tabs = context_.nodes.Tabs(TabGroup::Direction);
        const std::size_t current = selection_.iDirectionTab == 1 ? 1 : 0;
        for (std::size_t i = 0; i < tabs.size(); ++i)
            tabs[i].image = i == current ? explorer_image::kCurrentTab : explorer_image::kOtherTab;
        RefreshExplorerMarks(parentWidget());
    }

    TableGrid& table = *vaSpreadFlex_;
    result_grid::StyleHeaders(table);
    table.SetMaxCols(kNodeColumns);
    table.SetMaxRows(kEmptyNodeRows);
    table.SetCellType(-1, -1, CellType::Static);
    table.SetRowHeight(0, 800 / kTwipsPerPixel);
    const StiffnessUnitCaptions& u = selection_.units;
    const std::array<QString, kNodeColumns> headers{
        Header("Depth", u.length),          Header("Soil Modulus", u.modulus), Header("Spring Constant", u.spring),
        Header("Spring Force", u.force),    Header("Deflection", u.deflection), QStringLiteral("Rotation\r(Deg)"),
        Header("Soil Pressure", u.pressure), Header("Shear Force", u.force),     Header("Bending Moment", u.moment)};
    result_grid::SetCornerText(table, QStringLiteral("Node"));
    table.SetColWidth(0, CaptionWidth(table, QStringLiteral("Node")));
    for (int col = 1; col <= kNodeColumns; ++col) {
        const QString& header = headers[static_cast<std::size_t>(col - 1)];
        table.SetText(col, 0, header);
        table.SetColWidth(col, std::max(100, CaptionWidth(table, header)));
    }
}

void FlexAnalysisPage::ClickCombinationRow(int row)
{
    if (row < 1 || row > vaSpreadComb_->MaxRows())
        return;
    vaSpreadComb_->SetActiveCell(1, row);
    ShowActiveRowResults();
}

void FlexAnalysisPage::ShowActiveRowResults()
{
    const int row = vaSpreadComb_->ActiveRow();
    if (row < 1)
        return;
    HighlightRow(*vaSpreadComb_, row);
    const FlexResults* results = StiffnessResultsOf(context_.project, selection_, row);
    if (!results)
        return;  // no run yet, or fewer results than combinations: the table stays as it was
    TableGrid& table = *vaSpreadFlex_;
    TableGrid::FillGuard quiet(table);
    table.SetMaxRows(results->iNumNodes);
    for (int node = 1; node <= results->iNumNodes; ++node) {
        table.SetRowHeight(node, 290 / kTwipsPerPixel);
        table.SetText(0, node, QString::number(node));
        const std::optional<StiffnessNodeRow> values = StiffnessNodeRowOf(*results, node);
        if (!values)
            continue;
        const std::array<std::string, kNodeColumns> texts{
            FormatNumber(values->depth, "#0.##0"),        SingleToText(values->soilModulus),
            FormatNumber(values->springConstant, "#0.0"), FormatNumber(values->springForce, "#0.00"),
            FormatNumber(values->deflection, "0.00000"),  FormatNumber(values->rotationDegrees, "0.00000"),
            FormatNumber(values->soilPressure, "0.00"),   FormatNumber(values->shearForce, "0.0"),
            FormatNumber(values->bendingMoment, "0.0")};
        for (int col = 1; col <= kNodeColumns; ++col) {
            table.SetText(col, node, QString::fromStdString(texts[static_cast<std::size_t>(col - 1)]));
            table.SetAlignment(col, node, CellAlign::Right);
        }
    }
}

void FlexAnalysisPage::closeEvent(QCloseEvent* event)
{
    CheckParentWhenBothChecked(context_.nodes, n::kStiffnessAnalysisResults, n::kUnfactoredCombinations,
                               n::kFactoredCombinations);
    MarkBranchFromChildren(context_.nodes, n::kFiniteElementAnalysis, parentWidget());
    QWidget::closeEvent(event);
}

}  // namespace fundara
