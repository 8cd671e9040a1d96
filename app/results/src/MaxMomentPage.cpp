/*
 * Shows the maximum moment, its location and the crossover distance for each load combination of
 * the current shaft, with a moment diagram of the selected row below the table. The constructor
 * reads the explorer node and axis tab once, and these choices steer both FillRows and
 * DrawDiagram. Grid row numbers double as combination numbers, so ClickRow only stores the row and
 * asks for a redraw. Closing the page updates the explorer's marks.
 */
#include "results/MaxMomentPage.h"

#include "core/Numbers.h"
#include "drawing/MomentDiagram.h"
#include "drawing/LoadPicture.h"
#include "model/RigidShearFailureText.h"
#include "results/MomentSigns.h"
#include "widgets/ResultGridLook.h"
#include "widgets/ResultMarks.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/ExplorerWidget.h"
#include "widgets/TableGrid.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace fundara {

namespace {

namespace n = node_text;
using result_grid::kTwipsPerPixel;

constexpr int kColumns = 4;
constexpr int kVisibleRows = 8;
// Eight rows have seven gaps between them, 7 * 22 = 154 twips in total.
constexpr int kRowGapsTwips = (kVisibleRows - 1) * 22;
constexpr int kHeaderTwips = 1000;

struct MomentFields {
    float location, value, crossOver;
};

// A template because the lists read by FillRows are separate members whose records share these
// field names; z chooses the Z or the X set.
template <class Combination>
MomentFields FieldsOf(const Combination& c, bool z)
{
    return z ? MomentFields{c.rLocMaxMomZ, c.rMaxMomentZ, c.rMomCrossOverDistZ}
             : MomentFields{c.rLocMaxMomX, c.rMaxMomentX, c.rMomCrossOverDistX};
}

}  // namespace

MaxMomentPage::MaxMomentPage(const DesignPageContext& context, QWidget* parent)
    : QWidget(parent), context_(context), vaSpread1_(new TableGrid(this)), picMoments_(new LoadPicture(this)),
      lblMomentSign_(new QLabel(this)), lblRigidFailure_(new QLabel(this))
{
    setObjectName(QStringLiteral("frmMaxMoment"));
    setWindowTitle(QStringLiteral("Maximum Moments"));
    picMoments_->setMinimumSize(3855 / kTwipsPerPixel, 3855 / kTwipsPerPixel);
    // The callback captures this page, which is also the picture's parent, so the picture is
    // destroyed with it. What gets drawn depends on diagramRow_ at the time of the call.
    picMoments_->SetPainter([this](DrawingSurface& surface) { DrawDiagram(surface); });
    lblMomentSign_->setObjectName(QStringLiteral("lblMomentSign"));
    lblMomentSign_->setText(QStringLiteral("Moments: ") + QString::fromUtf8(kRigidMomentSign));
    auto* layout = new QVBoxLayout(this);
    // The stretch factors 4095 here and 3855 for the picture divide the spare height at about 52
    // to 48; the labels between them take no share.
    layout->addWidget(vaSpread1_, 4095);
    lblRigidFailure_->setObjectName(QStringLiteral("lblRigidFailure"));
    lblRigidFailure_->setWordWrap(true);
    lblRigidFailure_->setStyleSheet(QStringLiteral("color: red"));
    lblRigidFailure_->hide();
    layout->addWidget(lblRigidFailure_);
    layout->addWidget(lblMomentSign_, 0, Qt::AlignHCenter);
    layout->addWidget(picMoments_, 3855, Qt::AlignHCenter);
    // Watches the grid and not the page, since row heights are worked out from the grid's own
    // height.
    vaSpread1_->installEventFilter(this);
    connect(vaSpread1_, &TableGrid::cellClicked, this, [this](int, int row) { ClickRow(row); });

    // Any node text other than the two tested leaves list_ at its initial value. The list and the
    // axis must be settled before FillRows reads them.
    const std::string& node = context_.nodes.Item(context_.nodeIndex).text;
    if (node == n::kUnfactoredMoments)
        list_ = MomentList::Unfactored;
    else if (node == n::kFactoredMoments)
        list_ = MomentList::Factored;
    axisTab_ = context_.nodes.CurrentTabIndex(TabGroup::Axis);
    SetUpGrid();
    // Selects combination 1 from the start, so a diagram is requested without waiting for a click.
    ClickRow(1);
    FillRows();
}

QString MaxMomentPage::SignCaption() const { return lblMomentSign_->text(); }

const ShaftRecord& MaxMomentPage::Design() const
{
    // The index is not tested here, so the page may only be opened while iCurrentShaft names an
    // existing shaft.
    return context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft];
}

void MaxMomentPage::SetUpGrid()
{
    const int16_t outUnits = Design().udtDesignParams.iOutUnits;
    // Code 0 gives feet, 1 and 2 give metres, and any other code leaves the unit line of the
    // header empty.
    const QString length = outUnits == 0 ? "Ft" : outUnits == 1 || outUnits == 2 ? "m" : "";
    const QString moment = outUnits == 0 ? "Kip Ft" : outUnits == 1 ? "kg-m" : outUnits == 2 ? "kN-m" : "";
    TableGrid& grid = *vaSpread1_;
    result_grid::StyleHeaders(grid);
    grid.SetMaxCols(kColumns);
    grid.SetMaxRows(kEmptyRows);
    grid.SetCellType(-1, -1, CellType::Static);
    grid.SetRowHeight(0, kHeaderTwips / kTwipsPerPixel);
    grid.SetColWidth(0, 800 / kTwipsPerPixel);
    grid.SetColWidth(1, 220);
    for (int col = 2; col <= kColumns; ++col) grid.SetColWidth(col, 175);
    result_grid::SetCornerText(grid, QStringLiteral("Load Comb."));
    grid.SetText(1, 0, QStringLiteral("Load Combination"));
    grid.SetText(2, 0, "Max Moment Location\r" + length);
    grid.SetText(3, 0, "Max Moment Value\r" + moment);
    grid.SetText(4, 0, "Moment CrossOver Distance\r" + length);
}

void MaxMomentPage::FillRows()
{
    const ShaftRecord& design = Design();
    const bool factored = list_ != MomentList::Unfactored;
    // The design factored list has no count of its own and shares the one for ultimate
    // combinations.
    const int count = factored ? design.iNumUltLoadComb : design.iNumAllLoadComb;
    // Returns before SizeRows, so the grid keeps the empty rows that SetUpGrid gave it.
    if (count <= 0) {
        context_.messages.Show(factored ? "Please enter factored load combinations"
                                        : "Please enter unfactored load combinations");
        return;
    }
    SizeRows(count);
    bool z = true;  // the design factored results carry the governing moment in Z
    if (list_ != MomentList::DesignFactored) {
        std::vector<ExplorerTab>& tabs = context_.nodes.Tabs(TabGroup::Axis);
        // The expression 1 - axisTab_ names the other tab, 0 for 1 and 1 for 0, which only works
        // with exactly two tabs; hence both tests.
        if ((axisTab_ == 0 || axisTab_ == 1) && tabs.size() == 2) {
            tabs[static_cast<std::size_t>(axisTab_)].image = explorer_image::kCurrentTab;
            tabs[static_cast<std::size_t>(1 - axisTab_)].image = explorer_image::kOtherTab;
            RefreshExplorerMarks(parentWidget());
        }
        z = axisTab_ == 1;
    }
    const std::string& format = design.udtDesignParams.sNumberFormat;
    const std::vector<int16_t>& failures = context_.project.iRigidShearFailures;
    TableGrid& grid = *vaSpread1_;
    for (int i = 1; i <= count; ++i) {
        grid.SetText(0, i, QString::number(i));
        // Stays empty when the chosen list has no entry i. That row then shows its number alone
        // and the loop goes on.
        std::optional<MomentFields> fields;
        std::string text;
        const auto take = [&](const auto& list) {
            if (list.Contains(i)) {
                fields = FieldsOf(list[i], z);
                text = list[i].sComb;
            }
        };
        if (list_ == MomentList::Unfactored)
            take(design.udtAllLoadCombs);
        else if (list_ == MomentList::Factored)
            take(design.udtUltLoadCombs);
        else
            take(design.udtDesUltLoadCombs);
        if (!fields)
            continue;
        grid.SetText(1, i, QString::fromStdString(text));
        // A failed rigid analysis left zeros, which are no moments.
        const bool failed = list_ == MomentList::DesignFactored &&
                            std::find(failures.begin(), failures.end(), i) != failures.end();
        // The order must match the headers, because column col shows values[col - 2]: location in
        // 2, value in 3, crossover in 4.
        const float values[] = {fields->location, fields->value, fields->crossOver};
        for (int col = 2; col <= kColumns; ++col) {
            grid.SetText(col, i, failed ? QStringLiteral("Failed")
                                        : QString::fromStdString(FormatNumber(values[col - 2], format)));
            grid.SetAlignment(col, i, CellAlign::Right);
        }
    }
    const std::string failure = list_ == MomentList::DesignFactored ? RigidShearFailureText(context_.project) : "";
    lblRigidFailure_->setText(QString::fromStdString(failure));
    lblRigidFailure_->setVisible(!failure.empty());
}

// Eight rows fill the grid's height, also when the page is resized.
void MaxMomentPage::SizeRows(int count)
{
    TableGrid& grid = *vaSpread1_;
    // Remembered so that eventFilter can repeat the sizing with the same count after a resize.
    listedRows_ = count;
    grid.SetMaxRows(count);
    const int heightTwips = grid.height() * kTwipsPerPixel;
    // Takes the header and gaps off before dividing: a grid of 9154 twips leaves 9154 - 1000 - 154
    // = 8000, or 1000 for each row. The divisor stays eight whatever the count, so a ninth row
    // runs past the grid's height.
    const int rowTwips = (heightTwips - kHeaderTwips - kRowGapsTwips) / kVisibleRows;
    // The minimum of 16 pixels keeps rows readable in a low grid, where the computed height may be
    // tiny or even negative.
    for (int row = 1; row <= count; ++row) grid.SetRowHeight(row, std::max(rowTwips / kTwipsPerPixel, 16));
}

bool MaxMomentPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vaSpread1_ && event->type() == QEvent::Resize && listedRows_ > 0)
        SizeRows(listedRows_);
    // The event is only observed and still goes on to the grid for its normal handling.
    return QWidget::eventFilter(watched, event);
}

void MaxMomentPage::ClickRow(int row)
{
    // Row 0 is the header, so a click there keeps the current selection.
    if (row < 1)
        return;
    HighlightRow(*vaSpread1_, row);
    // Must be stored before Redraw, because DrawDiagram takes the combination number from it.
    diagramRow_ = row;
    picMoments_->Redraw();
}

void MaxMomentPage::DrawDiagram(DrawingSurface& surface) const
{
    const bool factored = list_ != MomentList::Unfactored;
    const int count = factored ? Design().iNumUltLoadComb : Design().iNumAllLoadComb;
    // The selected row can exceed the count, as when row 1 is selected in a grid without
    // combinations; the picture then stays blank.
    if (diagramRow_ < 1 || diagramRow_ > count)
        return;
    const auto combination = static_cast<int16_t>(diagramRow_);
    // Design moments have a drawing routine of their own that takes no axis, so the axis tab is
    // not consulted.
    if (list_ == MomentList::DesignFactored) {
        DrawMaxDesignMoments(surface, context_.project, context_.project.iCurrentShaft, combination);
        return;
    }
    // Only tab 0 (X) and tab 1 (Z) have a diagram. FillRows is less strict and lists the X values
    // for any tab other than 1.
    if (axisTab_ != 0 && axisTab_ != 1)
        return;
    DrawMomentDiagram(surface, context_.project, context_.project.iCurrentShaft, combination,
                      axisTab_ == 1 ? "Z Axis" : "X Axis", factored ? "Ult" : "All");
}

void MaxMomentPage::closeEvent(QCloseEvent* event)
{
    // The bending moments node is handled before the rigid analysis branch, so that the second
    // call works from marks that are already up to date.
    CheckParentWhenBothChecked(context_.nodes, n::kBendingMoments, n::kUnfactoredMoments, n::kFactoredMoments);
    MarkBranchFromChildren(context_.nodes, n::kRigidAnalysis, parentWidget());
    QWidget::closeEvent(event);
}

// The page is created without a parent, so the caller owns it until it is placed in another
// widget.
QWidget* MakeMaxMomentPage(const DesignPageContext& context) { return new MaxMomentPage(context); }

}  // namespace fundara
