#include "tables/UnitCostTab.h"

#include "core/Numbers.h"
#include "widgets/InputWidgets.h"
#include "widgets/NumericKeyFilter.h"
#include "model/CostRowUnits.h"
#include "model/FieldMessages.h"
#include "model/UnitConversion.h"
#include "settings/ProgramMessage.h"
#include "settings/TemplateFolders.h"
#include "tables/CostTemplate.h"
#include "tables/CurrentDesign.h"
#include "widgets/TableGrid.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fundara {

namespace {

constexpr int kGridRows = kMaxCostRows + 1;  // the example row, then the data rows
constexpr int kExampleRow = 1;
constexpr int kDiameterCol = 3;
constexpr int kUnitCostCol = 7;
const QColor kGrey(120, 120, 120);

struct CostColumn {
    const char* header;
    CellAlign align;
    const char* example;
    int width;  // pixels
};
const std::array<CostColumn, kCostColumns> kColumns{{
    {"Shaft Designation", CellAlign::Centre, "KV-1", 120},
    {"Description", CellAlign::Left, "Conc Shaft KV-1", 130},
    {"Shaft Dia", CellAlign::Right, "30", 95},
    {"Include Casing", CellAlign::Centre, "Y", 90},
    {"Subsurface Condition", CellAlign::Left, "Common Soil", 130},
    {"Unit", CellAlign::Centre, "LF", 45},
    {"Unit Cost", CellAlign::Right, "120", 75},
}};

// Drilling, concrete, reinforcing steel, grouting, backfilling, other.
const std::array<const char*, 6> kPlainCaptions{"Drilling/Augering", "Concrete", "Reinf Steel",
                                                "Grouting", "Backfilling", "Other"};
const PerSystem<std::array<const char*, 6>> kUnitCaptions{
    {"Drilling/Augering (Per Ft)", "Concrete (Per C.Y.)", "Reinforcing Steel (Per LB)", "Grouting (Per C.Y.)",
     "Backfilling (Per C.Y.)", "Other (Per Ft)"},
    {"Drilling/Augering (Per Meter)", "Concrete (Per C.M.)", "Reinforcing Steel (Per Kg)", "Grouting (Per C.M.)",
     "Backfilling (Per C.M.)", "Other (Per Meter)"},
    {"Drilling/Augering (Per Meter)", "Concrete (Per C.M.)", "Reinforcing Steel (Per Kg)", "Grouting (Per C.M.)",
     "Backfilling (Per C.M.)", "Other (Per Meter)"}};
const PerSystem<const char*> kDiameterHeaders{"Shaft Dia  (in)", "Shaft Dia (mm)", "Shaft Dia (mm)"};
// The example row's diameter in the header's unit: a 30 in shaft, a 750 mm one.
const PerSystem<const char*> kExampleDiameters{"30", "750", "750"};
constexpr int kUnitCol = 6;

std::array<float*, 6> UnitCostFields(UnitCostRecord& costs)
{
    return {&costs.rDrilling, &costs.rConcrete, &costs.rReinfSteel,
            &costs.rGrouting, &costs.rBackfilling, &costs.rOther};
}

}  // namespace

UnitCostTab::UnitCostTab(ProjectState& project, MessageService& messages, CommonFileDialog& fileDialog,
                         QWidget* parent)
    : QWidget(parent), project_(project), messages_(messages), fileDialog_(fileDialog), grid_(new TableGrid(this))
{
    auto* method = MakeFrame(QStringLiteral("COST METHOD:"), this);
    optCostMethod_[0] = new QRadioButton(QStringLiteral("Material/Construction Operation Based"), method);
    optCostMethod_[1] = new QRadioButton(QStringLiteral("Unit Length Based"), method);
    auto* methodGroup = new QButtonGroup(this);
    auto* methodLayout = new QHBoxLayout(method);
    for (int i = 0; i < 2; ++i) {
        methodGroup->addButton(optCostMethod_[static_cast<size_t>(i)], i);
        methodLayout->addWidget(optCostMethod_[static_cast<size_t>(i)]);
    }
    methodLayout->addStretch();

    fraInstalledCost_ = MakeFrame(QStringLiteral("MATERIALS/CONSTRUCTION OPERATION BASED COST:"), this);
    auto* costLayout = new QGridLayout(fraInstalledCost_);
    auto* keys = new NumericKeyFilter(this);
    for (size_t i = 0; i < boxes_.size(); ++i) {
        labels_[i] = new QLabel(QString::fromLatin1(kPlainCaptions[i]), fraInstalledCost_);
        boxes_[i] = new QLineEdit(fraInstalledCost_);
        labels_[i]->setBuddy(boxes_[i]);
        keys->Install(boxes_[i]);
        const int row = static_cast<int>(i % 3);
        const int col = static_cast<int>(i / 3) * 2;
        costLayout->addWidget(labels_[i], row, col);
        costLayout->addWidget(boxes_[i], row, col + 1);
        connect(boxes_[i], &QLineEdit::textEdited, this, &UnitCostTab::changed);
    }

    fraUnitLengthCost_ = MakeFrame(QStringLiteral("UNIT LENGTH BASED COST:"), this);
    cmdLoadCostTemplate_ = new QPushButton(QStringLiteral("Load Cost Template"), fraUnitLengthCost_);
    cmdSaveCostTemplate_ = new QPushButton(QStringLiteral("Save Cost Template"), fraUnitLengthCost_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdLoadCostTemplate_);
    buttons->addWidget(cmdSaveCostTemplate_);
    auto* tableLayout = new QVBoxLayout(fraUnitLengthCost_);
    tableLayout->addWidget(grid_, 1);
    tableLayout->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(method);
    layout->addWidget(fraInstalledCost_);
    layout->addWidget(fraUnitLengthCost_, 1);

    SetUpGrid();
    SetCaptions();

    connect(methodGroup, &QButtonGroup::idClicked, this, [this](int index) {
        SelectCostMethod(static_cast<int16_t>(index));
        emit changed();
    });
    connect(grid_, &TableGrid::cellChanged, this, &UnitCostTab::OnGridChanged);
    connect(cmdSaveCostTemplate_, &QPushButton::clicked, this, &UnitCostTab::SaveTemplateClicked);
    connect(cmdLoadCostTemplate_, &QPushButton::clicked, this, &UnitCostTab::LoadTemplateClicked);
}

void UnitCostTab::SetUpGrid()
{
    grid_->SetMaxCols(kCostColumns);
    grid_->SetMaxRows(kGridRows);
    grid_->SetRowHeight(0, 44);  // room for the two-line headers
    grid_->SetText(0, kExampleRow, QStringLiteral("Eg"));
    for (int k = 1; k <= kMaxCostRows; ++k)
        grid_->SetText(0, k + 1, QString::number(k));
    for (int col = 1; col <= kCostColumns; ++col) {
        const CostColumn& column = kColumns[static_cast<size_t>(col - 1)];
        grid_->SetText(col, 0, QString::fromLatin1(column.header));
        grid_->SetAlignment(col, -1, column.align);
        grid_->SetColWidth(col, column.width);
    }
    grid_->SetListItems(4, -1, {QStringLiteral("Y"), QStringLiteral("N")});
    grid_->SetListItems(kUnitCol, -1, {QStringLiteral("LF"), QStringLiteral("LM")});
    for (int col = 1; col <= kCostColumns; ++col)
        grid_->SetText(col, kExampleRow, QString::fromLatin1(kColumns[static_cast<size_t>(col - 1)].example));
    grid_->SetCellCheck([this](int col, int row, const QString& text) {
        if (col != kDiameterCol && col != kUnitCostCol)
            return true;
        const std::optional<std::string> refusal =
            CostNumberRefusal(grid_->Text(col, 0).toStdString(), row - kExampleRow, text.toStdString());
        if (refusal)
            ShowProgramMessage(messages_, *refusal);
        return !refusal;
    });
    grid_->SetLocked(-1, kExampleRow, true);  // an example, never data
    grid_->SetForeColor(-1, kExampleRow, kGrey);
    grid_->SetActiveCell(1, kExampleRow + 1);
}

void UnitCostTab::SetCaptions()
{
    const std::optional<UnitSystem> units = AsUnitSystem(CurrentDesignParameters(project_).iInpUnits);
    if (!units)
        return;
    for (size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(QString::fromLatin1(kUnitCaptions.For(*units)[i]));
    grid_->SetText(kDiameterCol, 0, QString::fromLatin1(kDiameterHeaders.For(*units)));
    grid_->SetText(kDiameterCol, kExampleRow, QString::fromLatin1(kExampleDiameters.For(*units)));
    const std::string_view unit = kCostRowUnits.For(*units);
    grid_->SetText(kUnitCol, kExampleRow, QString::fromLatin1(unit.data(), static_cast<qsizetype>(unit.size())));
}

void UnitCostTab::SelectCostMethod(int16_t index)
{
    if (index != 0 && index != 1)
        return;
    CostOptionsRecord& costs = project_.udtCostOptions;
    costs.iCostMethod = index;
    optCostMethod_[static_cast<size_t>(index)]->setChecked(true);
    SetCaptions();

    const bool rows = index == 1;
    fraInstalledCost_->setEnabled(!rows);
    fraUnitLengthCost_->setEnabled(rows);
    if (rows)
        grid_->SetHeaderColors(QColor(0, 0, 128), Qt::white);
    else
        grid_->SetHeaderColors(palette().color(QPalette::Button), kGrey);
    if (costs.iNumCostRows != 0) {
        for (int row = kExampleRow + 1; row <= kGridRows; ++row)
            grid_->SetForeColor(-1, row, rows ? QColor(Qt::black) : kGrey);
    }
}

void UnitCostTab::LoadShaftCostControls()
{
    const CostOptionsRecord& costs = project_.udtCostOptions;
    if (costs.iCostMethod == 0) {
        UnitCostRecord shown = costs.udtUnitCosts;
        const auto fields = UnitCostFields(shown);
        for (size_t i = 0; i < boxes_.size(); ++i)
            shownCosts_.Show(boxes_[i], SingleToRoundTripText(*fields[i]));
        return;
    }
    // The grid shows exactly the table: no row of an earlier table stays
    // below it to be counted in with the next edit.
    for (int row = kExampleRow + 1; row <= kGridRows; ++row)
        grid_->SetText(-1, row, QString());
    const int count = std::min<int>({costs.iNumCostRows, costs.udtCostRows.UBound(), kMaxCostRows});
    for (int k = 1; k <= count; ++k) {
        const ShaftCostRow& row = costs.udtCostRows[k];
        const int gridRow = k + 1;
        grid_->SetText(1, gridRow, QString::fromStdString(row.sDesignation));
        grid_->SetText(2, gridRow, QString::fromStdString(row.sDescription));
        grid_->SetText(3, gridRow, QString::fromStdString(SingleToText(row.rCostDiameter)));
        grid_->SetText(4, gridRow, row.bCasing == -1 ? QStringLiteral("Y") : QStringLiteral("N"));
        grid_->SetText(5, gridRow, QString::fromStdString(row.sSubsurfaceCondn));
        grid_->SetText(6, gridRow, QString::fromStdString(row.sUnit));
        grid_->SetText(7, gridRow, QString::fromStdString(SingleToText(row.rUnitCost)));
    }
}

CostGridTexts UnitCostTab::GridTexts() const
{
    CostGridTexts texts(static_cast<size_t>(kMaxCostRows));
    for (int k = 1; k <= kMaxCostRows; ++k) {
        for (int col = 1; col <= kCostColumns; ++col)
            texts[static_cast<size_t>(k - 1)][static_cast<size_t>(col - 1)] = grid_->Text(col, k + 1).toStdString();
    }
    return texts;
}

void UnitCostTab::OnGridChanged()
{
    ReadCostGridChange(GridTexts(), CurrentDesignParameters(project_).iInpUnits, project_.udtCostOptions, messages_);
    emit changed();
}

bool UnitCostTab::StoreCostOptions()
{
    CostOptionsRecord& costs = project_.udtCostOptions;
    costs.iCostMethod = optCostMethod_[1]->isChecked() ? int16_t{1} : int16_t{0};
    if (costs.iCostMethod == 1) {
        const CostNumberCaptions captions{grid_->Text(kDiameterCol, 0).toStdString(),
                                          grid_->Text(kUnitCostCol, 0).toStdString()};
        return StoreCostGrid(GridTexts(), captions, costs, messages_);
    }

    UnitCostRecord read = costs.udtUnitCosts;
    const auto fields = UnitCostFields(read);
    int16_t entered = 0;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const std::string text = shownCosts_.Text(boxes_[i]);
        // A cost is never negative.
        if (const std::string_view refusal = FieldRefusal(text, false); !refusal.empty()) {
            ShowProgramMessage(messages_, MessageNamingField(labels_[i]->text().toStdString(), refusal));
            boxes_[i]->setFocus();
            return false;
        }
        *fields[i] = static_cast<float>(*FieldNumber(text));
        entered = text.empty() ? entered : int16_t{-1};
    }
    costs.udtUnitCosts = read;
    costs.bUnitCostsEntered = entered;
    return true;
}

void UnitCostTab::ShaftCostTemplateSave(const std::filesystem::path& path)
{
    fundara::ShaftCostTemplateSave(path, project_.udtCostOptions, CurrentDesignParameters(project_).iInpUnits,
                                   messages_);
}

int16_t UnitCostTab::LoadShaftCostTemplate(const std::filesystem::path& path)
{
    const int16_t status = fundara::LoadShaftCostTemplate(path, project_.udtCostOptions,
                                                          CurrentDesignParameters(project_).iInpUnits, messages_);
    if (status == kTemplateLoaded) {
        LoadShaftCostControls();
        emit changed();
    }
    return status;
}

void UnitCostTab::SaveTemplateClicked()
{
    const int16_t result = TemplateFileDialog(1, std::string(kCostTableTemplateKind), fileDialog_, messages_);
    if (result != kTemplateDialogCancelled && !fileDialog_.FileName.empty())
        ShaftCostTemplateSave(fileDialog_.FileName);
}

void UnitCostTab::LoadTemplateClicked()
{
    const int16_t result = TemplateFileDialog(0, std::string(kCostTableTemplateKind), fileDialog_, messages_);
    if (result != kTemplateDialogCancelled && !fileDialog_.FileName.empty())
        LoadShaftCostTemplate(fileDialog_.FileName);
}

}  // namespace fundara
