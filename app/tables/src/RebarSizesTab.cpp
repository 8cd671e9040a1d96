#include "tables/RebarSizesTab.h"

#include "core/Numbers.h"
#include "widgets/GridNumberRule.h"
#include "widgets/InputWidgets.h"
#include "widgets/NumericKeyFilter.h"
#include "settings/ProgramMessage.h"
#include "tables/CurrentDesign.h"
#include "tables/MissingWeights.h"
#include "tables/SizeUses.h"
#include "widgets/TableGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace fundara {

namespace {

constexpr int kEngMarkCol = 1;
constexpr int kMetMarkCol = 2;
constexpr int kSizeCol = 3;
constexpr int kDiameterCol = 4;
constexpr int kAreaCol = 5;
constexpr int kWeightCol = 6;
constexpr int kColumns = 6;

const QColor kHighlight(0, 225, 225);

struct TableUnits {
    const char* size;
    const char* diameter;
    const char* area;
    const char* weight;
};
constexpr TableUnits kEnglishUnits{"", "(in)", "(sq in)", "(Lb/ft)"};
constexpr TableUnits kMetricUnits{"(mm)", "(mm)", "(sq mm)", "(KN/M)"};
constexpr TableUnits kNoUnits{"", "", "", ""};

// A bar size limit is one of the sizes of the table: the list takes no typing.
QComboBox* MakeSizeList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setMinimumContentsLength(4);
    return list;
}

// Wide enough for a yield strength in any unit system: 60, 4218.42 (kgf/cm²)
// or 413.6854 (N/mm²).
QComboBox* MakeValueBox(QWidget* parent)
{
    QComboBox* box = NewEditableCombo(parent);
    box->setMinimumContentsLength(10);
    (new NumericKeyFilter(box))->Install(box);
    return box;
}

QString Header(const char* word, const char* unit)
{
    return QString::fromLatin1(word) + QLatin1Char('\r') + QString::fromLatin1(unit);
}

}  // namespace

RebarSizesTab::RebarSizesTab(ProjectState& project, SettingsStore& store, MessageService& messages, QWidget* parent)
    : QWidget(parent), project_(project), store_(store), messages_(messages), grid_(new TableGrid(this))
{
    auto* sizes = MakeFrame(QStringLiteral("REBAR SIZES:"), this);
    lblRebarmax_ = new QLabel(QStringLiteral("Max. Pier Long Rebar Size:"), sizes);
    lblRebarmin_ = new QLabel(QStringLiteral("Min. Pier Long Rebar Size:"), sizes);
    cboRebarmax_ = MakeSizeList(sizes);
    cboRebarmin_ = MakeSizeList(sizes);
    cboTieBarMax_ = MakeSizeList(sizes);
    cboTieBarMin_ = MakeSizeList(sizes);
    auto* sizeLayout = new QGridLayout(sizes);
    sizeLayout->addWidget(lblRebarmax_, 0, 0);
    sizeLayout->addWidget(cboRebarmax_, 0, 1);
    auto* tieMax = new QLabel(QStringLiteral("Max. Pier Tie Rebar Size:"), sizes);
    tieMax->setBuddy(cboTieBarMax_);
    sizeLayout->addWidget(tieMax, 0, 2);
    sizeLayout->addWidget(cboTieBarMax_, 0, 3);
    sizeLayout->addWidget(lblRebarmin_, 1, 0);
    sizeLayout->addWidget(cboRebarmin_, 1, 1);
    auto* tieMin = new QLabel(QStringLiteral("Min. Pier Tie Rebar Size:"), sizes);
    tieMin->setBuddy(cboTieBarMin_);
    sizeLayout->addWidget(tieMin, 1, 2);
    sizeLayout->addWidget(cboTieBarMin_, 1, 3);
    sizeLayout->setColumnStretch(1, 1);
    sizeLayout->setColumnStretch(3, 1);
    for (QLabel* label : {lblRebarmax_, lblRebarmin_})
        label->setBuddy(label == lblRebarmax_ ? cboRebarmax_ : cboRebarmin_);

    cmdRebartab_[0] = new QPushButton(QStringLiteral("Show English Rebar Table"), this);
    cmdRebartab_[1] = new QPushButton(QStringLiteral("Show Metric Rebar Table"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdRebartab_[0]);
    buttons->addWidget(cmdRebartab_[1]);
    buttons->addStretch();

    auto* optional = MakeFrame(QStringLiteral("OPTIONAL PARAMETERS:"), this);
    chkUseABasRebars_ = new QCheckBox(QStringLiteral("Use Anchor Bolts As Longitudinal Rebars"), optional);
    lblABYieldStrength_ = new QLabel(QStringLiteral("Yield Strength:"), optional);
    cboABYieldStrength_ = MakeValueBox(optional);
    lblABYieldStrength_->setBuddy(cboABYieldStrength_);
    auto* optionalLayout = new QHBoxLayout(optional);
    optionalLayout->addWidget(chkUseABasRebars_);
    optionalLayout->addStretch();
    optionalLayout->addWidget(lblABYieldStrength_);
    optionalLayout->addWidget(cboABYieldStrength_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sizes);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    layout->addWidget(optional);

    grid_->SetMaxCols(kColumns);
    grid_->SetHeaderColors(QColor(0, 0, 128), Qt::white);
    grid_->SetColWidth(kEngMarkCol, 115);
    grid_->SetColWidth(kMetMarkCol, 115);
    for (int col = kSizeCol; col <= kWeightCol; ++col)
        grid_->SetColWidth(col, 90);
    // A bar's size, diameter, area and weight: numbers, none below 0.
    TakeOnlyNumbers(
        *grid_, messages_,
        [this](int col, int row) {
            const QString size = grid_->Text(kSizeCol, row);
            const QString bar = size.isEmpty() ? QStringLiteral("Row %1").arg(row) : QStringLiteral("Size %1").arg(size);
            return (bar + QStringLiteral(", ") + grid_->Text(col, 0).replace(QLatin1Char('\r'), QLatin1Char(' ')))
                .toStdString();
        },
        false);
    chkUseABasRebars_->setChecked(project_.udtAnchorTables.bUseAnchorsAsRebars != 0);
    AnchorsSwitched();

    setTabOrder(cboRebarmax_, cboTieBarMax_);
    setTabOrder(cboTieBarMax_, cboRebarmin_);
    setTabOrder(cboRebarmin_, cboTieBarMin_);
    setTabOrder(cboTieBarMin_, grid_);
    setTabOrder(grid_, cmdRebartab_[0]);
    setTabOrder(cmdRebartab_[0], cmdRebartab_[1]);
    setTabOrder(cmdRebartab_[1], chkUseABasRebars_);
    setTabOrder(chkUseABasRebars_, cboABYieldStrength_);

    connect(cmdRebartab_[0], &QPushButton::clicked, this, [this] { ShowRebarTable(0); });
    connect(cmdRebartab_[1], &QPushButton::clicked, this, [this] { ShowRebarTable(1); });
    connect(chkUseABasRebars_, &QCheckBox::clicked, this, [this] {
        AnchorsSwitched();
        emit changed();
    });
    for (QComboBox* list : {cboRebarmax_, cboRebarmin_, cboTieBarMax_, cboTieBarMin_, cboABYieldStrength_})
        connect(list, &QComboBox::currentTextChanged, this, &RebarSizesTab::changed);
    connect(grid_, &TableGrid::cellClicked, this, [this](int, int row) {
        HighlightRebarRow(row);
        emit changed();
    });
    connect(grid_, &TableGrid::checkBoxClicked, this, &RebarSizesTab::OnCheckBoxClicked);
    connect(grid_, &TableGrid::cellChanged, this, &RebarSizesTab::OnCellChanged);
    connect(grid_, &TableGrid::rightClicked, this, &RebarSizesTab::OnRightClick);
}

bool RebarSizesTab::LoadRebarAnchorTables(float engSteelUnitWt)
{
    if (!fundara::LoadRebarAnchorTables(store_, engSteelUnitWt, tables_, storedFlags_, messages_))
        return false;
    engSteelUnitWt_ = engSteelUnitWt;
    project_.udtAnchorTables.bEngAnchorInfo = storedFlags_.bEngAnchorInfo;
    project_.udtAnchorTables.bMetAnchorInfo = storedFlags_.bMetAnchorInfo;
    AnchorRowFlagsRecord& flags = project_.udtAnchorRowFlags;
    tables_.eng.WriteFlags(flags.iEngAnchorRow, flags.iNumEngRows);
    tables_.met.WriteFlags(flags.iMetAnchorRow, flags.iNumMetRows);
    return true;
}

BarTableRows* RebarSizesTab::ShownRows()
{
    switch (shown_) {
    case ShownTable::English: return &tables_.eng;
    case ShownTable::Metric: return &tables_.met;
    case ShownTable::None: break;
    }
    return nullptr;
}

int RebarSizesTab::MarkColumn() const { return shown_ == ShownTable::Metric ? kMetMarkCol : kEngMarkCol; }

void RebarSizesTab::ShowRebarTable(int16_t index)
{
    if (index != 0 && index != 1) {
        FillSizeLimitLists();
        return;
    }
    shown_ = index == 0 ? ShownTable::English : ShownTable::Metric;
    ShowTableAgain();
}

void RebarSizesTab::SetUseAnchorsAsRebars(bool use)
{
    if (chkUseABasRebars_->isChecked() == use)
        return;
    chkUseABasRebars_->setChecked(use);
    AnchorsSwitched();
}

// Every row of the shown table as it stands in the working list: the mark in
// the table's check-box column, the four values at full precision (shown
// rounded), each open to typing.
void RebarSizesTab::FillGrid()
{
    const BarTableRows* rows = ShownRows();
    grid_->SetMaxRows(rows ? rows->Count() : 0);
    for (int row = 1; row <= grid_->MaxRows(); ++row) {
        FormatRow(row);
        ShowRow(row);
    }
}

void RebarSizesTab::FormatRow(int row)
{
    grid_->SetCellType(kEngMarkCol, row, CellType::CheckBox);
    grid_->SetCellType(kMetMarkCol, row, CellType::CheckBox);
    grid_->SetFloatCell(kSizeCol, row, 0);
    grid_->SetFloatCell(kDiameterCol, row, 3);
    grid_->SetFloatCell(kAreaCol, row, 3);
    grid_->SetFloatCell(kWeightCol, row, 3);
    // A new bar's weight is typed like its size, diameter and area.
    for (int col = kSizeCol; col <= kColumns; ++col) {
        grid_->SetAlignment(col, row, CellAlign::Right);
        grid_->SetLocked(col, row, false);
    }
}

void RebarSizesTab::ShowRow(int row)
{
    const GridRow& entry = ShownRows()->Row(row);
    grid_->SetChecked(MarkColumn(), row, entry.anchor);
    // Metric bars are known by their whole-millimetre diameter.
    grid_->SetFloatCell(kDiameterCol, row, shown_ == ShownTable::Metric && !entry.anchor ? 0 : 3);
    const auto show = [this, row](int col, double value) {
        if (value == 0)
            grid_->SetText(col, row, QString());  // a row not yet filled in
        else
            grid_->SetValue(col, row, value);
    };
    show(kSizeCol, entry.iSize);
    show(kDiameterCol, entry.rDiameter);
    show(kAreaCol, entry.rArea);
    show(kWeightCol, entry.rWeight);
}

void RebarSizesTab::AnchorsSwitched()
{
    const bool use = chkUseABasRebars_->isChecked();
    project_.udtAnchorTables.bUseAnchorsAsRebars = use ? int16_t{-1} : int16_t{0};
    lblRebarmax_->setText(use ? QStringLiteral("Max. Pier Long Anchor Size:") : QStringLiteral("Max. Pier Long Rebar Size:"));
    lblRebarmin_->setText(use ? QStringLiteral("Min. Pier Long Anchor Size:") : QStringLiteral("Min. Pier Long Rebar Size:"));
    lblABYieldStrength_->setEnabled(use);
    cboABYieldStrength_->setEnabled(use);

    const BarTableRows* rows = ShownRows();
    grid_->SetColHidden(kEngMarkCol, true);
    grid_->SetColHidden(kMetMarkCol, true);
    if (rows != nullptr) {
        grid_->SetColHidden(MarkColumn(), !use);
        for (int row = 1; row <= rows->Count(); ++row)
            grid_->SetRowHidden(row, !use && rows->Row(row).anchor);
        if (use && rows->Count() > 0)
            grid_->SetActiveCell(MarkColumn(), 1);
    }
    const TableUnits& units = shown_ == ShownTable::English ? kEnglishUnits
                              : shown_ == ShownTable::Metric ? kMetricUnits
                                                             : kNoUnits;
    grid_->SetText(kEngMarkCol, 0, QStringLiteral("Anchor Yes/No?"));
    grid_->SetText(kMetMarkCol, 0, QStringLiteral("Anchor Yes/No?"));
    grid_->SetText(kSizeCol, 0, Header("Size", units.size));
    grid_->SetText(kDiameterCol, 0, Header("Diameter", units.diameter));
    grid_->SetText(kAreaCol, 0, Header("Area", units.area));
    grid_->SetText(kWeightCol, 0, Header("Weight", units.weight));
    FillSizeLimitLists();
}

bool RebarSizesTab::FillSizeLimitLists()
{
    const SizeLimitLists lists = fundara::FillSizeLimitLists(shown_, chkUseABasRebars_->isChecked(), tables_,
                                                             CurrentDesignParameters(project_), store_);
    const auto fill = [](QComboBox* list, const std::vector<std::string>& items, const std::string& text) {
        const QSignalBlocker quiet(list);
        list->clear();
        for (const std::string& item : items)
            list->addItem(QString::fromStdString(item));
        // A stored limit that is no size of the list shows an empty list,
        // which Apply refuses, rather than the first size.
        list->setCurrentIndex(list->findText(QString::fromStdString(text)));
    };
    fill(cboRebarmax_, lists.longSizes, lists.longMax);
    fill(cboRebarmin_, lists.longSizes, lists.longMin);
    fill(cboTieBarMax_, lists.tieSizes, lists.tieMax);
    fill(cboTieBarMin_, lists.tieSizes, lists.tieMin);
    return true;
}

// The shown table back from the grid: marks from the check boxes, values at
// their full precision. A size beyond a 16-bit whole number is refused and
// the grid shows the table as it was.
bool RebarSizesTab::ReadShownGrid()
{
    BarTableRows* rows = ShownRows();
    if (rows == nullptr)
        return true;
    std::vector<GridRow> read;
    for (int row = 1; row <= grid_->MaxRows(); ++row) {
        const auto value = [this, row](int col) { return grid_->Value(col, row).value_or(0.0); };
        const std::optional<int16_t> size = ToInt16(value(kSizeCol));
        if (!size) {
            ShowProgramMessage(messages_, WithFailure("There was an error editing rebar/anchor.", "Overflow", 6));
            ShowTableAgain();
            return false;
        }
        read.push_back({grid_->IsChecked(MarkColumn(), row), *size, static_cast<float>(value(kDiameterCol)),
                        static_cast<float>(value(kAreaCol)), static_cast<float>(value(kWeightCol))});
    }
    rows->Replace(std::move(read));
    WriteRowFlags();
    return true;
}

void RebarSizesTab::WriteRowFlags()
{
    AnchorRowFlagsRecord& flags = project_.udtAnchorRowFlags;
    if (shown_ == ShownTable::English)
        tables_.eng.WriteFlags(flags.iEngAnchorRow, flags.iNumEngRows);
    else if (shown_ == ShownTable::Metric)
        tables_.met.WriteFlags(flags.iMetAnchorRow, flags.iNumMetRows);
}

void RebarSizesTab::HighlightRebarRow(int row)
{
    if (row < 1)
        return;
    grid_->SetBackColor(-1, -1, Qt::white);
    grid_->SetBackColor(-1, row, kHighlight);
}

void RebarSizesTab::OnCheckBoxClicked(int col, int row)
{
    BarTableRows* rows = ShownRows();
    if (rows == nullptr || col != MarkColumn())
        return;
    // A row becomes an anchor, or a bar again, only with all its values.
    for (int k = kSizeCol; k <= grid_->MaxCols(); ++k) {
        if (grid_->Value(k, row).value_or(0.0) == 0.0) {
            ShowProgramMessage(messages_, "Please enter valid data in Col " + std::to_string(k) + ", Row " +
                                              std::to_string(row) + ".");
            grid_->SetChecked(col, row, rows->Row(row).anchor);
            return;
        }
    }
    if (ReadShownGrid())
        emit changed();
}

void RebarSizesTab::OnCellChanged()
{
    ReadShownGrid();
    emit changed();
}

void RebarSizesTab::OnRightClick(int, int, QPoint globalPosition)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&RebarSizesTab::rebarMenuRequested))) {
        emit rebarMenuRequested(globalPosition);
        return;
    }
    QMenu menu(this);
    menu.addAction(QStringLiteral("Add Rebar/Anchor"), this, [this] { AddRebar(); });
    menu.addAction(QStringLiteral("Modify Rebar/Anchor"), this, [this] { ModifyRebar(); });
    menu.addAction(QStringLiteral("Delete Rebar/Anchor"), this, [this] { DeleteRebar(); });
    menu.exec(globalPosition);
}

bool RebarSizesTab::AddRebar()
{
    BarTableRows* rows = ShownRows();
    if (rows == nullptr) {
        AnchorsSwitched();
        return true;
    }
    const int active = grid_->ActiveRow();
    const int row = active >= 1 && active <= rows->Count() ? active : rows->Count() + 1;
    rows->InsertBarRow(row);
    WriteRowFlags();
    ShowTableAgain();
    grid_->SetActiveCell(kSizeCol, row);
    emit changed();
    return true;
}

bool RebarSizesTab::ModifyRebar()
{
    const int row = grid_->ActiveRow();
    if (ShownRows() == nullptr || row < 1 || row > grid_->MaxRows())
        return false;
    for (int col = kSizeCol; col <= grid_->MaxCols(); ++col)
        grid_->SetLocked(col, row, false);
    OnCellChanged();
    return true;
}

bool RebarSizesTab::DeleteRebar()
{
    BarTableRows* rows = ShownRows();
    const int row = grid_->ActiveRow();
    if (rows == nullptr || row < 1 || row > rows->Count())
        return false;
    const std::vector<std::string> uses = UsesOfDeletedSize(row);
    const std::string question = uses.empty()
                                     ? "Are you sure you want to delete the highlighted rebar/anchor?"
                                     : DeleteSizeInUseQuestion(ShownSize(row), uses);
    const MessageAnswer answer = messages_.Show(question, MessageButtons::YesNo,
                                                uses.empty() ? MessageIcon::None : MessageIcon::Exclamation,
                                                std::string(settings::kApplicationName));
    if (answer != MessageAnswer::Yes)
        return false;
    rows->DeleteRow(row);
    WriteRowFlags();
    ShowTableAgain();
    emit changed();
    return true;
}

TableSize RebarSizesTab::ShownSize(int row)
{
    const GridRow& entry = ShownRows()->Row(row);
    return {shown_, entry.anchor, entry.iSize};
}

// A size that another row of the same kind still offers stays available.
std::vector<std::string> RebarSizesTab::UsesOfDeletedSize(int row)
{
    const BarTableRows& rows = *ShownRows();
    const GridRow& deleted = rows.Row(row);
    for (int other = 1; other <= rows.Count(); ++other)
        if (other != row && rows.Row(other).anchor == deleted.anchor && rows.Row(other).iSize == deleted.iSize)
            return {};
    return UsesOfSize(project_, ShownSize(row));
}

bool RebarSizesTab::BuildRebarTables(RebarCollections& collections)
{
    if (OfferMissingWeights(tables_, TableEntries::Bars, engSteelUnitWt_, messages_))
        ShowTableAgain();
    return fundara::BuildRebarTables(tables_, project_.udtRebarTables, collections, messages_);
}

bool RebarSizesTab::BuildAnchorTables()
{
    if (project_.udtAnchorTables.bUseAnchorsAsRebars != 0 &&
        OfferMissingWeights(tables_, TableEntries::Anchors, engSteelUnitWt_, messages_))
        ShowTableAgain();
    return fundara::BuildAnchorTables(tables_, project_.udtAnchorTables, messages_);
}

void RebarSizesTab::ShowTableAgain()
{
    FillGrid();
    AnchorsSwitched();
}

}  // namespace fundara
