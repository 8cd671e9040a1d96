#include "loads/CombinationsPage.h"

#include "core/Numbers.h"
#include "drawing/DisplayImage.h"
#include "loads/DefaultCombinations.h"
#include "loads/LoadCaseKindQuestions.h"
#include "widgets/EditorFrame.h"
#include "loads/GridBlockCommands.h"
#include "widgets/GridCornerLabel.h"
#include "drawing/LoadPicture.h"
#include "drawing/PlanPictures.h"
#include "loads/LoadTexts.h"
#include "model/CombinationText.h"
#include "loads/QtText.h"
#include "shell/StringTable.h"
#include "widgets/TableGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace fundara {

namespace {

using editor_look::kTwipsPerPixel;
constexpr int kVisibleCaseColumns = 6;
constexpr int kMinCaseColumnWidth = 1000 / kTwipsPerPixel;
constexpr int kFactorDecimals = 4;

// What differs between the unfactored and the factored editor.
struct KindWording {
    const char* caption;
    const char* closeCheckIntro;
    const char* closeCheckDialog;
    int firstMenuString;  // add, delete, then cut, copy, paste
    const char* addCaption;
    const char* deleteCaption;
    int extraWidthTwips;  // taken off the case columns' share of the grid width
};

const KindWording& WordingOf(CombinationKind kind)
{
    static const KindWording unfactored = {
        "Unfactored Load Combinations",
        "Enter at least one non-zero load combination factor for unfactored or allowable load combination ",
        "in the Unfactored Load Combinations dialog.", 1082, "Add Load Comb", "Delete Load Comb", 70};
    static const KindWording factored = {
        "Ultimate Load Combinations",
        "Enter at least one non-zero load combination factor for factored or ultimate load combination ",
        "in the Factored Load Combinations dialog.", 1088, "Add Ult Load Comb", "Delete Ult Load Comb", 0};
    return kind == CombinationKind::Unfactored ? unfactored : factored;
}

}  // namespace

CombinationsPage::CombinationsPage(CombinationKind kind, const DesignPageContext& context, QWidget* parent)
    : QWidget(parent), kind_(kind), context_(context), marks_(context_, *this), vaSpread1_(new TableGrid(this)),
      picLoadComb_(new LoadPicture(this)), picDirection_(new LoadPicture(this)),
      cmdDisplayLoadCombs_(new QPushButton(ToQString(load_texts::kDefaultCombinationsButton), this)),
      lblBuildStatus_(new QLabel(this))
{
    setWindowTitle(QString::fromLatin1(WordingOf(kind).caption));
    lblBuildStatus_->setWordWrap(true);
    lblBuildStatus_->setVisible(false);
    cmdDisplayLoadCombs_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cmdDisplayLoadCombs_, 0, Qt::AlignLeft);
    buttonRow->addWidget(lblBuildStatus_, 1);
    LayOutEditor(*this, *vaSpread1_, buttonRow, *picLoadComb_, *picDirection_);

    picDirection_->SetPainter(DrawLoadSignConvention);
    picLoadComb_->SetPainter([this](DrawingSurface& surface) {
        if (Count() != 0 && selectedRow_ >= 1 && selectedRow_ <= Count())
            clsDisplayImage().DrawPierLoads(surface, static_cast<int16_t>(selectedRow_), Design(),
                                            CombinationNodeText(kind_));
    });

    SetUpGrid();
    TakeOnlyNumbers(*vaSpread1_, context_.messages, [this](int col, int row) {
        return "Combination " + std::to_string(row) + ", " + vaSpread1_->Text(col, 0).toStdString();
    });
    if (Count() != 0)
        FillGridFromRecord();
    else
        LoadDefaultCombinations();

    ConnectEditorGrid(*vaSpread1_, *this, marks_,
                      {[this](int row) {
                           StoreCombinations();
                           SelectCombinationRow(row);
                       },
                       [this](int row) {
                           StoreCombinations();
                           selectedRow_ = row;
                           picLoadComb_->Redraw();
                       },
                       [this](QPoint globalPosition) { ShowPopupMenu(globalPosition); }});
    connect(cmdDisplayLoadCombs_, &QPushButton::clicked, this, &CombinationsPage::AskForDefaultCombinations);

    // Combination 1 is selected as a click on it selects it.
    StoreCombinations();
    if (Count() != 0)
        vaSpread1_->SetActiveCell(1, 1);
    SelectCombinationRow(1);
    setTabOrder(vaSpread1_, cmdDisplayLoadCombs_);
}

ShaftRecord& CombinationsPage::Design() { return context_.project.udtShafts.udtShaft[context_.designIndex]; }

int16_t CombinationsPage::Count()
{
    return WithCombinations(Design(), kind_, [](int16_t count, auto&) { return count; });
}

void CombinationsPage::SetUpGrid()
{
    const ShaftRecord& design = Design();
    TableGrid& grid = *vaSpread1_;
    grid.SetColWidth(0, 800 / kTwipsPerPixel);
    grid.SetRowHeight(0, 800 / kTwipsPerPixel);
    new GridCornerLabel(grid, ToQString(load_texts::kCombinationCornerHeader));
    grid.SetMaxCols(std::max<int>(design.iNumLoadCase, 0));
    for (int j = 1; j <= design.iNumLoadCase; ++j) {
        grid.SetText(j, 0, QString::fromStdString(design.udtLoads[j].sCase));
        grid.SetBold(j, 0, true);
    }
    FitCaseColumns();
}

void CombinationsPage::FillGridFromRecord()
{
    ShaftRecord& design = Design();
    TableGrid& grid = *vaSpread1_;
    const int count = Count();
    grid.SetMaxRows(0);  // no cell of an earlier list survives
    grid.SetMaxRows(count);
    NumberRows();
    grid.SetFloatCell(-1, -1, kFactorDecimals);
    WithCombinations(design, kind_, [&](int16_t, auto& list) {
        for (int i = 1; i <= count; ++i) {
            const BoundedArray<float>& factors = list[i].rAllFactors;
            for (int j = 1; j <= design.iNumLoadCase; ++j) {
                grid.SetBold(j, i, false);
                const float factor = factors.Contains(j) ? factors[j] : 0.0f;
                grid.SetText(j, i, factor != 0.0f ? QString::fromStdString(SingleToText(factor)) : QString());
            }
        }
    });
}

void CombinationsPage::NumberRows()
{
    TableGrid& grid = *vaSpread1_;
    for (int i = 1; i <= grid.MaxRows(); ++i) {
        grid.SetText(0, i, QString::number(i));
        grid.SetBold(0, i, true);
    }
}

void CombinationsPage::AskForDefaultCombinations()
{
    const MessageAnswer answer =
        context_.messages.Show(std::string(load_texts::kOverrideWithDefaults), MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes || !LoadDefaultCombinations())
        return;
    StoreCombinations();
    SelectCombinationRow(1);
    marks_.MarkChangedAndResultsOutdated();
}

bool CombinationsPage::LoadDefaultCombinations()
{
    ShaftRecord& design = Design();
    bool applied = false;
    try {
        // A case without a name cannot be asked about; the build then names it.
        const auto caseKinds = FirstUnnamedLoadCase(design) == 0
                                   ? AskLoadCaseKinds(design, context_.messages)
                                   : std::optional<BoundedArray<LoadCaseKind>>(BoundedArray<LoadCaseKind>());
        if (!caseKinds) {
            // Cancel: the engineer's combinations stay, and the page says so.
            lblBuildStatus_->setText(QString::fromStdString(
                load_texts::KindNotGivenText(design.udtLoads[FirstCaseOfUnknownKind(design)].sCase)));
            lblBuildStatus_->setVisible(true);
            return false;
        }
        const DefaultCombinationBuild build = BuildDefaultCombinations(design, kind_, *caseKinds);
        // With nothing built the engineer's own combinations stay.
        applied = build.numCombs > 0;
        if (applied)
            ApplyDefaultCombinations(design, kind_, build);
        lblBuildStatus_->setText(applied ? QString() : QString::fromStdString(NoDefaultCombinationsText(design, build)));
        lblBuildStatus_->setVisible(!applied);
    } catch (const std::exception&) {
        // The library could not be used: the combinations stay as they were.
    }
    FillGridFromRecord();
    return applied;
}

void CombinationsPage::StoreCombinations()
{
    ShaftRecord& design = Design();
    const int16_t numCases = design.iNumLoadCase;
    TableGrid& grid = *vaSpread1_;
    const int16_t count = Count();
    if (count == 0)
        return;
    try {
        WithCombinations(design, kind_, [&](int16_t, auto& list) {
            for (int32_t i = 1; i <= count; ++i) {
                BoundedArray<float>& factors = list[i].rAllFactors;
                const BoundedArray<float> before = factors;
                if (!factors.IsAllocated() || factors.UBound() != numCases)
                    factors.RedimPreserve(numCases);
                for (int32_t j = 1; j <= numCases; ++j)
                    factors[j] = ToSingle(grid.Value(j, i).value_or(0.0)).value_or(0.0f);
                // The name follows the factors when they change; a combination
                // left as it was keeps its name ("1.0Dead  +  1.0Live" of a
                // file), so that opening the page changes no report.
                if (factors != before || list[i].sComb.empty())
                    list[i].sComb = CombinationText(design.udtLoads, factors, numCases);
            }
        });
    } catch (const std::exception&) {
        return;  // what was stored stays; the totals wait for the next store
    }
    RecomputeCombinationTotals(context_.project, context_.designIndex, kind_);
}

void CombinationsPage::SelectCombinationRow(int row)
{
    TableGrid& grid = *vaSpread1_;
    if (row < 1)
        return;
    HighlightRow(grid, row);
    selectedRow_ = row;
    picLoadComb_->Redraw();
    picDirection_->Redraw();
}

void CombinationsPage::FitCaseColumns()
{
    TableGrid& grid = *vaSpread1_;
    const int cases = grid.MaxCols();
    if (cases == 0)
        return;
    const int shown = std::min(cases, kVisibleCaseColumns);
    const int share = grid.width() - 800 / kTwipsPerPixel - WordingOf(kind_).extraWidthTwips / kTwipsPerPixel;
    const int width = std::max(share / shown, kMinCaseColumnWidth);
    for (int j = 1; j <= cases; ++j)
        grid.SetColWidth(j, width);
}

void CombinationsPage::ShowPopupMenu(const QPoint& globalPosition)
{
    const KindWording& wording = WordingOf(kind_);
    const int first = wording.firstMenuString;
    QMenu menu(this);
    menu.addAction(LocalizedText(first, QString::fromLatin1(wording.addCaption)), this,
                   [this] { DetermineLCombAction(0); });
    menu.addAction(LocalizedText(first + 1, QString::fromLatin1(wording.deleteCaption)), this,
                   [this] { DetermineLCombAction(1); });
    menu.addSeparator();
    menu.addAction(LocalizedText(first + 2, QStringLiteral("Cut Load Comb")), this, &CombinationsPage::CutLoadComb);
    menu.addAction(LocalizedText(first + 3, QStringLiteral("Copy Load Comb")), this, &CombinationsPage::CopyLoadComb);
    menu.addAction(LocalizedText(first + 4, QStringLiteral("Paste Load Comb")), this,
                   &CombinationsPage::PasteLoadComb);
    menu.exec(globalPosition);
}

void CombinationsPage::DetermineLCombAction(int16_t index)
{
    try {
        if (index == 0)
            AddCombination();
        else if (index == 1)
            DeleteCombination();
    } catch (const std::exception& error) {
        context_.messages.Show(std::string(load_texts::kModifyCombinationFailed) + error.what());
        return;
    }
    NumberRows();
    StoreCombinations();
    // A name belongs to its row: after a row came or went, every name follows
    // the factors now in its place.
    try {
        RebuildCombinationTexts(Design(), kind_);
    } catch (const std::exception&) {
        // the names stay as stored, as StoreCombinations leaves them
    }
    FollowActiveRow();
}

void CombinationsPage::AddCombination()
{
    TableGrid& grid = *vaSpread1_;
    const int count = Count();
    int row = grid.ActiveRow();
    if (row < 1 || row > count)
        row = count + 1;
    InsertCombination(Design(), kind_, static_cast<int16_t>(row));
    grid.InsertRow(row);
    const int neighbour = row > 1 ? row - 1 : row + 1;
    if (neighbour <= grid.MaxRows() && neighbour != row)
        grid.SetRowHeight(row, grid.RowHeight(neighbour));
    grid.SetFloatCell(-1, row, kFactorDecimals);
    marks_.MarkChangedAndResultsOutdated();
}

void CombinationsPage::DeleteCombination()
{
    TableGrid& grid = *vaSpread1_;
    const int row = grid.ActiveRow();
    if (row < 1 || row > Count())
        return;
    const MessageAnswer answer =
        context_.messages.Show(load_texts::DeleteCombinationQuestion(row), MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        return;
    fundara::DeleteCombination(Design(), kind_, static_cast<int16_t>(row));
    grid.DeleteRow(row);
    marks_.MarkChangedAndResultsOutdated();
}

void CombinationsPage::CopyLoadComb() { CopyGridBlock(*vaSpread1_, context_.messages); }

void CombinationsPage::CutLoadComb()
{
    if (CutGridBlock(*vaSpread1_, context_.messages, [this] { StoreCombinations(); })) {
        marks_.MarkChangedAndResultsOutdated();
        FollowActiveRow();
    }
}

void CombinationsPage::PasteLoadComb()
{
    if (PasteGridBlock(*vaSpread1_, context_.messages, [this] { StoreCombinations(); })) {
        marks_.MarkChangedAndResultsOutdated();
        FollowActiveRow();
    }
}

void CombinationsPage::FollowActiveRow()
{
    const int count = Count();
    if (count == 0) {
        selectedRow_ = 0;
        picLoadComb_->Redraw();
        return;
    }
    SelectCombinationRow(std::clamp(vaSpread1_->ActiveRow(), 1, count));
}

void CombinationsPage::CloseCheck()
{
    TableGrid& grid = *vaSpread1_;
    for (int i = 1; i <= grid.MaxRows(); ++i) {
        bool allZero = true;
        for (int j = 1; j <= grid.MaxCols() && allZero; ++j)
            allZero = grid.Value(j, i).value_or(0.0) == 0.0;
        if (allZero) {
            const KindWording& wording = WordingOf(kind_);
            context_.messages.Show(wording.closeCheckIntro + grid.Text(0, i).toStdString() + "\r" +
                                   wording.closeCheckDialog);
            return;
        }
    }
}

void CombinationsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    marks_.RefreshLoadsCheck();
}

void CombinationsPage::closeEvent(QCloseEvent* event)
{
    CloseCheck();
    marks_.MarkNodeVisited(CombinationNodeText(kind_));
    QWidget::closeEvent(event);
}

void CombinationsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitCaseColumns();
}

}  // namespace fundara
