#include "results/BearingCapacityPage.h"

#include "model/BearingPressureSource.h"

#include "core/Numbers.h"
#include "results/CapacityChecks.h"
#include "widgets/ResultGridLook.h"
#include "widgets/ResultMarks.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/ExplorerWidget.h"
#include "widgets/TableGrid.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace fundara {

namespace {

namespace n = node_text;
using result_grid::kTwipsPerPixel;

constexpr int kLoadColumns = 6;
constexpr int kResultRows = 13;
constexpr int kLabelColumnTwips = 2750;
constexpr int kVisibleResultColumns = 8;

struct Captions {
    QString force, length, pressure, moment;  // results grid
    QString loadsForce, loadsMoment;         // loads grid
};

Captions CaptionsFor(int16_t outUnits)
{
    switch (outUnits) {
    case 0:
        return {"(Kips)", "(in)", "(Ksf)", "(Kip Ft)", "Kips", "Kip Ft"};
    case 1:
        return {"(kg)", "(mm)", "(kg/sq cm)", "(kg-m)", "kg", "kg-m"};
    case 2:
        return {"(kN)", "(mm)", "(kPa)", "(kN-m)", "kN", "kN-m"};
    default:
        return {" ", "", " ", " ", "", ""};
    }
}

QString WithUnit(const char* label, const QString& unit) { return QString::fromLatin1(label) + "  " + unit; }

}  // namespace

BearingCapacityPage::BearingCapacityPage(const DesignPageContext& context, QWidget* parent)
    : QWidget(parent), context_(context), vaSpread1_(new TableGrid(this)), vaSpreadAxialCapa_(new TableGrid(this))
{
    setObjectName(QStringLiteral("frmBearCap"));
    setWindowTitle(QStringLiteral("Bearing Capacity"));
    auto* layout = new QVBoxLayout(this);
    // Percentages at 0 make every allowable capacity 0: the page says why.
    const std::string note = ZeroPercentagesNote(context_.project.udtAxial.udtAxialParams);
    lblPercentNote_ = new QLabel(QString::fromStdString(note), this);
    lblPercentNote_->setObjectName(QStringLiteral("lblPercentNote"));
    lblPercentNote_->setWordWrap(true);
    lblPercentNote_->setVisible(!note.empty());
    layout->addWidget(lblPercentNote_);
    // The allowable pressure below is not the one typed in the design parameters.
    auto* bearingSource = new QLabel(QString::fromUtf8(kAllowableBearingNote.data(),
                                                       static_cast<qsizetype>(kAllowableBearingNote.size())),
                                     this);
    bearingSource->setObjectName(QStringLiteral("lblAllowableBearingSource"));
    bearingSource->setWordWrap(true);
    layout->addWidget(bearingSource);
    layout->addWidget(vaSpread1_, 4095);
    layout->addWidget(vaSpreadAxialCapa_, 4815);
    vaSpreadAxialCapa_->installEventFilter(this);
    connect(vaSpread1_, &TableGrid::cellClicked, this, [this](int, int row) { ClickLoadsRow(row); });
    connect(vaSpreadAxialCapa_, &TableGrid::cellClicked, this, [this](int col, int) { ClickResultsColumn(col); });

    numberFormat_ = Design().udtDesignParams.sNumberFormat;
    combinations_ = Design().iNumAllLoadComb;
    if (combinations_ <= 0)
        return;
    ShowCombinationLoads();
    ShowCapacityResults();
}

const ShaftRecord& BearingCapacityPage::Design() const
{
    return context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft];
}

void BearingCapacityPage::ShowCombinationLoads()
{
    const Captions units = CaptionsFor(Design().udtDesignParams.iOutUnits);
    TableGrid& grid = *vaSpread1_;
    result_grid::StyleHeaders(grid);
    grid.SetMaxCols(kLoadColumns);
    grid.SetMaxRows(combinations_);
    grid.SetCellType(-1, -1, CellType::Static);
    grid.SetColWidth(0, 500 / kTwipsPerPixel);
    grid.SetRowHeight(0, 1000 / kTwipsPerPixel);
    const std::array<QString, kLoadColumns + 1> headers{
        QStringLiteral("No."),
        QStringLiteral("Load Combination"),
        "Axial \r" + units.loadsForce,
        "Shear in X Dir \r" + units.loadsForce,
        "Mom about Z axis \r" + units.loadsMoment,
        "Shear in Z Dir \r" + units.loadsForce,
        "Mom about X axis \r" + units.loadsMoment};
    result_grid::SetCornerText(grid, headers[0]);
    for (int col = 1; col <= kLoadColumns; ++col) {
        grid.SetText(col, 0, headers[static_cast<std::size_t>(col)]);
        grid.SetColWidth(col, col == 1 ? 190 : 112);
    }
    for (int i = 1; i <= combinations_; ++i) {
        grid.SetText(0, i, QString::number(i));
        if (Design().udtAllLoadCombs.Contains(i))
            grid.SetText(1, i, QString::fromStdString(Design().udtAllLoadCombs[i].sComb));
        if (!context_.project.udtAllCombResults.Contains(i))
            continue;
        const UnfactoredCombRecord& forces = context_.project.udtAllCombResults[i];
        const float values[] = {forces.rAxialload, forces.rShearX, forces.rMomZ, forces.rShearZ, forces.rMomX};
        for (int col = 2; col <= kLoadColumns; ++col) {
            grid.SetText(col, i, QString::fromStdString(FormatNumber(values[col - 2], numberFormat_)));
            grid.SetAlignment(col, i, CellAlign::Right);
        }
        grid.SetAlignment(1, i, CellAlign::Left);
    }
}

void BearingCapacityPage::ShowCapacityResults()
{
    const Captions units = CaptionsFor(Design().udtDesignParams.iOutUnits);
    TableGrid& grid = *vaSpreadAxialCapa_;
    result_grid::StyleHeaders(grid);
    grid.SetMaxRows(kResultRows);
    grid.SetColWidth(0, kLabelColumnTwips / kTwipsPerPixel);
    grid.SetRowHeight(0, 500 / kTwipsPerPixel);
    result_grid::SetCornerText(grid, QStringLiteral("Load Comb."));
    const std::array<QString, kResultRows> labels{
        WithUnit("App Axial Load", units.force),       WithUnit("All Axial Capacity", units.force),
        WithUnit("Settlement", units.length),          WithUnit("Net Uplift", units.force),
        WithUnit("All Pull-Out Capacity", units.force), WithUnit("Max Bearing Pressure", units.pressure),
        WithUnit("Allow Bearing Pressure", units.pressure), WithUnit("Overturning Moment", units.moment),
        WithUnit("Resisting Moment", units.moment),    WithUnit("Restoring Moment", units.moment),
        QStringLiteral("Stability Ratio (S.R.)"),      QStringLiteral("Allow Stability Ratio"),
        QStringLiteral("Remarks")};
    for (int row = 1; row <= kResultRows; ++row) grid.SetText(0, row, labels[static_cast<std::size_t>(row - 1)]);
    SizeCombinationColumns();
    grid.SetCellType(-1, -1, CellType::Static);

    // The design copies are checked in X; the rigid results in the tab's direction.
    const bool designCopies = context_.nodes.Item(context_.nodeIndex).text == n::kDesignStabilityRatios;
    CapacityLayout layout = CapacityLayout::X;
    if (!designCopies) {
        std::vector<ExplorerTab>& tabs = context_.nodes.Tabs(TabGroup::Direction);
        const int tab = context_.nodes.CurrentTabIndex(TabGroup::Direction);
        if ((tab == 0 || tab == 1) && tabs.size() == 2) {
            tabs[static_cast<std::size_t>(tab)].image = explorer_image::kCurrentTab;
            tabs[static_cast<std::size_t>(1 - tab)].image = explorer_image::kOtherTab;
            RefreshExplorerMarks(parentWidget());
        }
        if (tab == 1)
            layout = CapacityLayout::Z;
    }
    const BoundedArray<UnfactoredCombRecord>& stored = designCopies ? Design().udtDesAllLoadCombs : Design().udtAllLoadCombs;
    const BoundedArray<UnfactoredCombRecord>& output =
        designCopies ? context_.project.udtDesAllCombResults : context_.project.udtAllCombResults;
    const AxialCapacityRecord& axialOut = context_.project.udtAxialOut;
    const AxialParamRecord& axial = context_.project.udtAxial.udtAxialParams;

    bool anyRemark = false;
    for (int i = 1; i <= combinations_; ++i) {
        grid.SetText(i, 0, QString::number(i));
        if (!stored.Contains(i) || !output.Contains(i) || !axialOut.rSettlement.Contains(i))
            continue;  // a list the run did not complete shows no checks
        // A round shaft's overturning check is that of the resultant moment,
        // kept in the design copy: the same on both tabs and on Design
        // Stability Ratios.
        const UnfactoredCombRecord& resultant =
            Design().udtDesAllLoadCombs.Contains(i) ? Design().udtDesAllLoadCombs[i] : stored[i];
        const CapacityColumn column = CapacityColumnOf(layout, stored[i], resultant, output[i], axialOut.rSettlement[i],
                                                       axialOut, axial, Design().udtDesignParams);
        const float values[] = {column.appliedAxialLoad,    column.allowableAxialCapacity,
                                column.settlement,          column.netUplift,
                                column.pullOutCapacity,     column.bearingPressure,
                                column.allowableBearingPressure, column.overturningMoment,
                                column.resistingMoment,     column.restoringMoment,
                                column.stabilityRatio,      column.allowableStabilityRatio};
        for (int row = 1; row < kRemarksRow; ++row) {
            grid.SetText(i, row, QString::fromStdString(FormatNumber(values[row - 1], numberFormat_)));
            grid.SetAlignment(i, row, CellAlign::Right);
        }
        grid.SetText(i, kRemarksRow, QString::fromStdString(column.remark));
        grid.SetAlignment(i, kRemarksRow, CellAlign::Right);
        grid.SetForeColor(i, kRemarksRow, result_grid::kRemarkText);
        anyRemark = anyRemark || !column.remark.empty();
    }
    // A failed check is never hidden: the row shows whenever the run flagged a
    // warning or any combination has a remark.
    grid.SetRowHidden(kRemarksRow, Design().bWarningsPresent == 0 && !anyRemark);
    const bool bearingShown = !(axial.iAxialCapMethod == 1 && axial.bConsiderEndBearing == 0);
    grid.SetRowHidden(6, !bearingShown);
    grid.SetRowHidden(7, !bearingShown);
}

void BearingCapacityPage::SizeCombinationColumns()
{
    TableGrid& grid = *vaSpreadAxialCapa_;
    grid.SetMaxCols(combinations_);
    const int width = (grid.width() - kLabelColumnTwips / kTwipsPerPixel) / kVisibleResultColumns;
    for (int col = 1; col <= combinations_; ++col) grid.SetColWidth(col, std::max(width, 1));
}

// The combination columns share the grid's width: eight fill it.
bool BearingCapacityPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vaSpreadAxialCapa_ && event->type() == QEvent::Resize && combinations_ > 0)
        SizeCombinationColumns();
    return QWidget::eventFilter(watched, event);
}

void BearingCapacityPage::ResetHighlights()
{
    for (TableGrid* grid : {vaSpread1_, vaSpreadAxialCapa_})
        for (int row = 1; row <= grid->MaxRows(); ++row) grid->SetBackColor(-1, row, Qt::white);
}

void BearingCapacityPage::ClickLoadsRow(int row)
{
    if (row < 1 || row > combinations_)
        return;
    ResetHighlights();
    vaSpreadAxialCapa_->SetActiveCell(row, 1);
    for (int r = 1; r <= kResultRows; ++r) vaSpreadAxialCapa_->SetBackColor(row, r, result_grid::kHighlight);
}

void BearingCapacityPage::ClickResultsColumn(int col)
{
    if (col < 1 || col > combinations_)
        return;
    ResetHighlights();
    vaSpread1_->SetActiveCell(1, col);
    for (int c = 1; c <= kLoadColumns; ++c) vaSpread1_->SetBackColor(c, col, result_grid::kHighlight);
}

void BearingCapacityPage::closeEvent(QCloseEvent* event)
{
    if (ExplorerNode* axial = FindNode(context_.nodes, n::kAxialCapacity))
        axial->checked = true;
    MarkBranchFromChildren(context_.nodes, n::kRigidAnalysis, parentWidget());
    QWidget::closeEvent(event);
}

QWidget* MakeBearingCapacityPage(const DesignPageContext& context) { return new BearingCapacityPage(context); }

}  // namespace fundara
