#include "loads/LoadCasesPage.h"

#include "core/Numbers.h"
#include "drawing/DisplayImage.h"
#include "loads/CombinationEdits.h"
#include "widgets/EditorFrame.h"
#include "loads/GridBlockCommands.h"
#include "widgets/GridCornerLabel.h"
#include "loads/CombinationTextCheck.h"
#include "loads/LoadCaseEdits.h"
#include "drawing/LoadPicture.h"
#include "drawing/PlanPictures.h"
#include "loads/LoadTexts.h"
#include "loads/QtText.h"
#include "loads/templates/LoadTemplateFile.h"
#include "settings/TemplateFolders.h"
#include "shell/StringTable.h"
#include "widgets/TableGrid.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace fundara {

namespace {

using editor_look::kTwipsPerPixel;
constexpr int kValueColumns = 5;

// The grid's value columns and the record field each one shows: shear X is
// followed by the moment it causes (about Z), shear Z by the moment about X.
constexpr std::array<float LoadCaseRecord::*, kValueColumns + 1> kColumnField = {
    nullptr, &LoadCaseRecord::rAxialload, &LoadCaseRecord::rShearX, &LoadCaseRecord::rMomZ,
    &LoadCaseRecord::rShearZ, &LoadCaseRecord::rMomX};

struct UnitWords {
    const char* force;
    const char* moment;
};

UnitWords UnitWordsFor(int16_t unitSystem)
{
    switch (unitSystem) {
    case 0: return {"Kips", "Kip Ft"};
    case 1: return {"kg", "kg-m"};
    case 2: return {"kN", "kN-m"};
    default: return {"", ""};
    }
}

// The width of the widest line of `texts` in the bold header font, with room
// for the cell's padding.
int WidestBoldLine(const QWidget& header, const QStringList& texts)
{
    QFont bold = header.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const QString& text : texts) {
        for (const QString& line : text.split(QLatin1Char('\r')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest + 12;
}

}  // namespace

frmAppLoads::frmAppLoads(const DesignPageContext& context, LoadTemplateTools templateTools, QWidget* parent)
    : QWidget(parent), context_(context), marks_(context_, *this), templates_(templateTools), vaSpread1_(new TableGrid(this)),
      picLoadCase_(new LoadPicture(this)), picDirection_(new LoadPicture(this)),
      cmdLoadTemplate_(new QPushButton(ToQString(load_texts::kTemplateLoad), this)),
      cmdSaveTemplate_(new QPushButton(ToQString(load_texts::kTemplateSave), this))
{
    setWindowTitle(ToQString(load_texts::kLoadCasesCaption));

    auto* templates = new QGroupBox(ToQString(load_texts::kTemplatesFrame), this);
    auto* templateButtons = new QHBoxLayout(templates);
    templateButtons->addWidget(cmdLoadTemplate_);
    templateButtons->addWidget(cmdSaveTemplate_);
    templateButtons->addStretch();
    cmdLoadTemplate_->setObjectName(QStringLiteral("cmdLoadTemplate"));
    cmdSaveTemplate_->setObjectName(QStringLiteral("cmdSaveTemplate"));
    connect(cmdLoadTemplate_, &QPushButton::clicked, this, &frmAppLoads::OpenLoadTemplates);
    connect(cmdSaveTemplate_, &QPushButton::clicked, this, &frmAppLoads::SaveLoadTemplateFile);

    auto* below = new QVBoxLayout;
    below->addWidget(templates);
    LayOutEditor(*this, *vaSpread1_, below, *picLoadCase_, *picDirection_);

    TakeOnlyNumbers(*vaSpread1_, context_.messages, [this](int col, int row) {
        const QString header = vaSpread1_->Text(col, 0).replace(QLatin1Char('\r'), QLatin1Char(' '));
        return (vaSpread1_->Text(0, row) + QStringLiteral(", ") + header).toStdString();
    });
    picDirection_->SetPainter(DrawLoadSignConvention);
    picLoadCase_->SetPainter([this](DrawingSurface& surface) {
        if (Design().iNumLoadCase != 0 && selectedRow_ >= 1)
            clsDisplayImage().DrawPierLoads(surface, static_cast<int16_t>(selectedRow_), Design(),
                                            node_text::kLoadCases);
    });

    FillGrid();

    ConnectEditorGrid(*vaSpread1_, *this, marks_,
                      {[this](int row) { SelectLoadCaseRow(row); },
                       [this](int row) {
                           StoreLoadCases();
                           selectedRow_ = row;
                           picLoadCase_->Redraw();
                       },
                       [this](QPoint globalPosition) { ShowPopupMenu(globalPosition); }});

    vaSpread1_->SetActiveCell(1, 1);
    SelectLoadCaseRow(1);
    setTabOrder(vaSpread1_, cmdLoadTemplate_);
    setTabOrder(cmdLoadTemplate_, cmdSaveTemplate_);
}

ShaftRecord& frmAppLoads::Design() { return context_.project.udtShafts.udtShaft[context_.designIndex]; }

void frmAppLoads::FillGrid()
{
    ShaftRecord& design = Design();
    const UnitWords units = UnitWordsFor(design.udtDesignParams.iInpUnits);
    TableGrid& grid = *vaSpread1_;
    grid.SetMaxCols(kValueColumns);
    grid.SetRowHeight(0, 1000 / kTwipsPerPixel);
    new GridCornerLabel(grid, ToQString(load_texts::kLoadCaseHeader));
    const std::array<QString, kValueColumns + 1> headers = {
        QString(), QStringLiteral("Axial \r%1").arg(QString::fromLatin1(units.force)),
        QStringLiteral("Shear in X Dir \r%1").arg(QString::fromLatin1(units.force)),
        QStringLiteral("Mom about Z axis \r%1").arg(QString::fromLatin1(units.moment)),
        QStringLiteral("Shear in Z Dir \r%1").arg(QString::fromLatin1(units.force)),
        QStringLiteral("Mom about X axis \r%1").arg(QString::fromLatin1(units.moment))};
    for (int c = 1; c <= kValueColumns; ++c) {
        grid.SetText(c, 0, headers[static_cast<std::size_t>(c)]);
        grid.SetBold(c, 0, true);
    }
    // Each value column as wide as its header or its widest value.
    grid.View().horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    const bool freshDesign = design.iNumLoadCase == 0;
    if (freshDesign) {
        try {
            SetDefaultLoadCases(design);
        } catch (const std::exception&) {
            context_.messages.Show(std::string(load_texts::kDefaultLoadCasesFailed));
        }
    }
    grid.SetMaxRows(design.iNumLoadCase);
    for (int r = 1; r <= design.iNumLoadCase; ++r)
        FillRow(r);
    FitNameColumn();
    if (freshDesign) {
        // A new design's values stay blank until the first store writes 0.
        for (int r = 1; r <= design.iNumLoadCase; ++r) {
            for (int c = 1; c <= kValueColumns; ++c)
                grid.SetText(c, r, QString());
        }
    }
}

void frmAppLoads::FitNameColumn()
{
    TableGrid& grid = *vaSpread1_;
    QStringList names{ToQString(load_texts::kLoadCaseHeader)};
    for (int r = 1; r <= grid.MaxRows(); ++r)
        names << grid.Text(0, r);
    grid.SetColWidth(0, std::max(1200 / kTwipsPerPixel, WidestBoldLine(*grid.View().verticalHeader(), names)));
}

void frmAppLoads::FillRow(int row)
{
    const LoadCaseRecord& load = Design().udtLoads[row];
    TableGrid& grid = *vaSpread1_;
    grid.SetText(0, row, QString::fromStdString(load.sCase));
    grid.SetBold(0, row, true);
    const int decimals = Design().udtDesignParams.iDecimalDisplay;
    for (int c = 1; c <= kValueColumns; ++c) {
        grid.SetFloatCell(c, row, decimals);
        grid.SetText(c, row, QString::fromStdString(SingleToText(load.*kColumnField[static_cast<std::size_t>(c)])));
        grid.SetBold(c, row, false);
    }
}

bool frmAppLoads::StoreLoadCases()
{
    TableGrid& grid = *vaSpread1_;
    TableGrid::FillGuard quiet(grid);
    ShaftRecord& design = Design();
    try {
        for (int r = 1; r <= design.iNumLoadCase; ++r)
            design.udtLoads[r].sCase = LoadCaseName(grid.Text(0, r).toStdString());
        for (int c = 1; c <= kValueColumns; ++c) {
            for (int r = 1; r <= design.iNumLoadCase; ++r) {
                if (!grid.Value(c, r))
                    grid.SetValue(c, r, 0.0);
                const std::optional<float> value = ToSingle(grid.Value(c, r).value_or(0.0));
                if (!value)
                    throw std::range_error("a load beyond single precision");
                design.udtLoads[r].*kColumnField[static_cast<std::size_t>(c)] = *value;
            }
        }
    } catch (const std::exception&) {
        context_.messages.Show(std::string(load_texts::kStoreLoadCasesFailed));
        return false;
    }
    return true;
}

void frmAppLoads::SelectLoadCaseRow(int row)
{
    TableGrid& grid = *vaSpread1_;
    if (row < 1 || row > grid.MaxRows())
        return;
    HighlightRow(grid, row);
    selectedRow_ = row;
    picLoadCase_->Redraw();
    picDirection_->Redraw();
}

void frmAppLoads::ShowPopupMenu(const QPoint& globalPosition)
{
    QMenu menu(this);
    menu.addAction(LocalizedText(1075, QStringLiteral("Add Load Case")), this, [this] { DetermineLCAction(0); });
    menu.addAction(LocalizedText(1076, QStringLiteral("Modify Load Case")), this, [this] { DetermineLCAction(1); });
    menu.addAction(LocalizedText(1077, QStringLiteral("Delete Load Case")), this, [this] { DetermineLCAction(2); });
    menu.addAction(LocalizedText(1078, QStringLiteral("Cut Loads")), this, &frmAppLoads::CutLoadCase);
    menu.addAction(LocalizedText(1079, QStringLiteral("Copy Loads")), this, &frmAppLoads::CopyLoadCase);
    menu.addAction(LocalizedText(1080, QStringLiteral("Paste Loads")), this, &frmAppLoads::PasteLoadCase);
    menu.exec(globalPosition);
}

void frmAppLoads::DetermineLCAction(int16_t index)
{
    switch (index) {
    case 0: AddLoadCase(); break;
    case 1: ModifyLoadCase(); break;
    case 2: DeleteLoadCase(); break;
    default: break;
    }
}

void frmAppLoads::AddLoadCase()
{
    const std::optional<std::string> name = context_.messages.Input(std::string(load_texts::kNewLoadCasePrompt));
    if (!name || LoadCaseName(*name).empty() || !NameCombinationsCanHold(*name))
        return;
    ShaftRecord& design = Design();
    if (HasLoadCaseNamed(design, *name)) {
        context_.messages.Show(load_texts::DuplicateLoadCaseMessage(*name));
        return;
    }
    TableGrid& grid = *vaSpread1_;
    int row = grid.ActiveRow();
    if (row < 1 || row > design.iNumLoadCase)
        row = design.iNumLoadCase + 1;
    try {
        InsertLoadCase(design, static_cast<int16_t>(row), *name);
    } catch (const std::exception&) {
        context_.messages.Show(std::string(load_texts::kStoreLoadCasesFailed));
        return;
    }
    grid.InsertRow(row);
    const int neighbour = row == 1 ? 2 : row - 1;
    if (neighbour <= grid.MaxRows() && neighbour != row)
        grid.SetRowHeight(row, grid.RowHeight(neighbour));
    FillRow(row);
    FitNameColumn();
    AfterLoadCasesChanged();
}

bool frmAppLoads::NameCombinationsCanHold(const std::string& name)
{
    if (CombinationsCanName(name))
        return true;
    context_.messages.Show(load_texts::UnnameableLoadCaseMessage(LoadCaseName(name)));
    return false;
}

int frmAppLoads::ActiveLoadCase()
{
    const int row = vaSpread1_->ActiveRow();
    return row >= 1 && row <= Design().iNumLoadCase ? row : 0;
}

void frmAppLoads::ModifyLoadCase()
{
    ShaftRecord& design = Design();
    const int row = ActiveLoadCase();
    if (row == 0)
        return;
    const std::string oldName = design.udtLoads[row].sCase;
    if (oldName.empty())
        return;
    const std::optional<std::string> name =
        context_.messages.Input(load_texts::RenameLoadCasePrompt(oldName), {}, oldName);
    if (name && HasLoadCaseNamed(design, *name)) {
        context_.messages.Show(load_texts::DuplicateLoadCaseMessage(*name));
        return;
    }
    if (!name || LoadCaseName(*name).empty() || !NameCombinationsCanHold(*name))
        return;
    design.udtLoads[row].sCase = LoadCaseName(*name);
    design.udtLoads[row].iKindGiven = 0;  // the new name may say another kind
    vaSpread1_->SetText(0, row, QString::fromStdString(design.udtLoads[row].sCase));
    vaSpread1_->SetBold(0, row, true);
    FitNameColumn();
    AfterLoadCasesChanged();
}

void frmAppLoads::DeleteLoadCase()
{
    ShaftRecord& design = Design();
    const int row = ActiveLoadCase();
    if (row == 0)
        return;
    const MessageAnswer answer = context_.messages.Show(
        load_texts::DeleteLoadCaseQuestion(design.udtLoads[row].sCase), MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        return;
    try {
        fundara::DeleteLoadCase(design, static_cast<int16_t>(row));
    } catch (const std::exception&) {
        context_.messages.Show(std::string(load_texts::kStoreLoadCasesFailed));
        return;
    }
    vaSpread1_->DeleteRow(row);
    AfterLoadCasesChanged();
    SelectLoadCaseRow(std::min(row, static_cast<int>(design.iNumLoadCase)));
}

void frmAppLoads::AfterLoadCasesChanged()
{
    RefreshBothCombinationLists(context_.project, context_.designIndex);
    picLoadCase_->Redraw();
    marks_.MarkChangedAndResultsOutdated();
}

void frmAppLoads::OpenLoadTemplates()
{
    // The template folder is only resolved here (and made when missing); the
    // template window browses and reads the templates itself. A folder that
    // cannot be had leaves the window on its own choice of folder.
    CommonFileDialog folder(templates_.chooser);
    try {
        TemplateFileDialog(0, std::string(kLoadCasesTemplateKind), folder, context_.messages);
    } catch (const std::exception&) {
        folder.InitDir.clear();
    }
    templates_.dialog.Open(folder.InitDir);
}

void frmAppLoads::SaveLoadTemplateFile()
{
    // A template carries names and texts only, so a load that could not be
    // stored (already reported) does not keep the template from being saved.
    StoreLoadCases();
    CommonFileDialog file(templates_.chooser);
    try {
        TemplateFileDialog(1, std::string(kLoadCasesTemplateKind), file, context_.messages);
        if (!file.FileName.empty())
            SaveLoadTemplate(std::filesystem::path(file.FileName), Design(), context_.messages);
    } catch (const std::exception&) {
        // Nothing was written when the file could not be chosen or written.
    }
}

void frmAppLoads::CopyLoadCase() { CopyGridBlock(*vaSpread1_, context_.messages); }

void frmAppLoads::CutLoadCase()
{
    if (CutGridBlock(*vaSpread1_, context_.messages, [this] { StoreLoadCases(); }))
        AfterLoadCasesChanged();
}

void frmAppLoads::PasteLoadCase()
{
    if (PasteGridBlock(*vaSpread1_, context_.messages, [this] { StoreLoadCases(); }))
        AfterLoadCasesChanged();
}

void frmAppLoads::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    marks_.RefreshLoadsCheck();
}

void frmAppLoads::closeEvent(QCloseEvent* event)
{
    marks_.MarkNodeVisited(node_text::kLoadCases);
    QWidget::closeEvent(event);
}

}  // namespace fundara
