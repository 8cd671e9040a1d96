#include "input/ShaftGeometryPage.h"
#include "widgets/NumericKeyFilter.h"

#include "input/BoxNumbers.h"
#include "model/FieldMessages.h"
#include "input/GeometryUnits.h"
#include "input/InputApply.h"

#include "core/Numbers.h"
#include "drawing/ImageSurface.h"
#include "drawing/PrinterSurface.h"
#include "shell/PrinterDialog.h"
#include "shell/ExplorerWidget.h"
#include "shell/PageLeave.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace fundara {

// The preview picture: keeps the last drawing until a new one is made, so a
// box that is emptied for a moment leaves the picture as it was.
class ShaftPreviewCanvas : public QWidget {
public:
    explicit ShaftPreviewCanvas(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("picShaft"));
        setMinimumSize(220, 220);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    std::function<void()> onResized;

    // Draws into a fresh picture of the canvas's size; the picture is kept only
    // when something was drawn.
    void Draw(const std::function<float(DrawingSurface&)>& draw)
    {
        auto surface = std::make_unique<ImageSurface>(size().expandedTo(QSize(1, 1)));
        if (draw(*surface) <= 0) return;
        picture_ = surface->Image();
        update();
    }
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(0, 0, picture_);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (onResized) onResized();
    }

private:
    QImage picture_;
};

namespace {

QLabel* Caption(const char* name, const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void SetTextIfDifferent(QLineEdit* box, const std::string& text)
{
    if (box->text() != ToQ(text)) box->setText(ToQ(text));
}

void SetTextIfDifferent(QComboBox* box, const std::string& text)
{
    if (box->currentText() != ToQ(text)) box->setEditText(ToQ(text));
}

void FillList(QComboBox* box, const std::vector<std::string>& items)
{
    box->clear();
    for (const std::string& item : items) box->addItem(ToQ(item));
}

std::string TextOf(const QLineEdit* box) { return FromQ(box->text()); }
std::string TextOf(const QComboBox* box) { return FromQ(box->currentText()); }

}  // namespace

frmShaftGeometry::frmShaftGeometry(const DesignPageContext& context, QWidget* parent)
    : QWidget(parent), context_(context), shownType_(context.project.iShaftType)
{
    setWindowTitle(QString::fromLatin1(kCaption));
    BuildControls();
    BuildLayout();
    ConnectReactions();
    InitGeometryControls();
    LoadFromRecords();
}

void frmShaftGeometry::BuildControls()
{
    lstShaftType_ = new QListWidget;
    lstShaftType_->setObjectName(QStringLiteral("lstShaftType"));
    lstShaftType_->addItems({QStringLiteral("Concrete Drilled Shaft"), QStringLiteral("Auger-Cast In Place"),
                             QStringLiteral("Steel Caisson")});
    lstShaftNameForCost_ = new QListWidget;
    lstShaftNameForCost_->setObjectName(QStringLiteral("lstShaftNameForCost"));
    lblShaftNameForCost_ = Caption("lblShaftNameForCost", QStringLiteral("Designation for Cost Calculation"));
    for (QListWidget* list : {lstShaftType_, lstShaftNameForCost_}) {
        list->setMaximumHeight(64);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    lstShaftType_->setMinimumWidth(lstShaftType_->sizeHintForColumn(0) + 2 * lstShaftType_->frameWidth() + 4);

    txtShaftName_ = MakeTextBox("txtShaftName");
    lblShaftDia_ = Caption("lblShaftDia");
    cboShaftDia_ = MakeEditableCombo("cboShaftDia");
    lblBellDia_ = Caption("lblBellDia");
    cboBellDia_ = MakeEditableCombo("cboBellDia");
    lblBellLength_ = Caption("lblBellLength");
    txtBellLen_ = MakeTextBox("txtBellLen");
    cboShapeFactor_ = MakeEditableCombo("cboShapeFactor");
    cboShapeFactor_->addItems({QStringLiteral("0.25"), QStringLiteral("0.50"), QStringLiteral("0.75"),
                               QStringLiteral("1.00")});
    lblScourZone_ = Caption("lblScourZone");
    txtScourZone_ = MakeTextBox("txtScourZone");
    lblDepthBelowScour_ = Caption("lblDepthBelowScour");
    lblDepthBelowScour_->setWordWrap(true);
    txtDepthBelowScour_ = MakeTextBox("txtDepthBelowScour");
    lblCasingLength_ = Caption("lblCasingLength");
    cboCasingLength_ = MakeEditableCombo("cboCasingLength");
    lblGradeElev_ = Caption("lblGradeElev");
    txtGradeElev_ = MakeTextBox("txtGradeElev");
    lblDepthGrade_ = Caption("lblDepthGrade");
    cboGrade_ = MakeEditableCombo("cboGrade");
    lblDepthWaterTable_ = Caption("lblDepthWaterTable");
    cboWaterTable_ = MakeEditableCombo("cboWaterTable");
    chkShaftMomOfInertia_ = new QCheckBox(QStringLiteral("Type-Dependent Moment of Inertia"));
    chkShaftMomOfInertia_->setObjectName(QStringLiteral("chkShaftMomOfInertia"));
    txtMomOfInertia_ = MakeTextBox("txtMomOfInertia");
    lblMomOfInertia_ = Caption("lblMomOfInertia");
    picShaft_ = new ShaftPreviewCanvas(this);
    cmdPrint_ = MakeBoldButton(QStringLiteral("Print"));
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdApply_ = MakeBoldButton(QStringLiteral("Apply"));
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));

    auto* keys = new NumericKeyFilter(this);
    for (QWidget* box : std::initializer_list<QWidget*>{
             cboShaftDia_, cboBellDia_, txtBellLen_, txtScourZone_, txtDepthBelowScour_, cboShapeFactor_,
             txtGradeElev_, cboGrade_, cboWaterTable_, cboCasingLength_, txtMomOfInertia_})
        keys->Install(box);
}

void frmShaftGeometry::BuildLayout()
{
    auto* types = MakeFrame(QStringLiteral("SHAFT TYPES:"));
    auto* typeRow = new QHBoxLayout(types);
    typeRow->addWidget(new QLabel(QStringLiteral("Design Type:")));
    typeRow->addWidget(lstShaftType_, 1);
    typeRow->addSpacing(12);
    typeRow->addWidget(lblShaftNameForCost_);
    typeRow->addWidget(lstShaftNameForCost_, 2);

    auto* parameters = MakeFrame(QStringLiteral("SHAFT PARAMETERS:"));
    auto* grid = new QGridLayout(parameters);
    auto place = [grid](int row, int column, QWidget* label, QWidget* field) {
        grid->addWidget(label, row, 2 * column);
        grid->addWidget(field, row, 2 * column + 1);
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) + 28);
    };
    place(0, 0, new QLabel(QStringLiteral("Shaft Name:")), txtShaftName_);
    place(1, 0, lblShaftDia_, cboShaftDia_);
    place(2, 0, lblBellDia_, cboBellDia_);
    place(3, 0, lblBellLength_, txtBellLen_);
    place(0, 1, new QLabel(QString::fromLatin1(kShapeFactorCaption)), cboShapeFactor_);
    place(1, 1, lblScourZone_, txtScourZone_);
    place(2, 1, lblDepthBelowScour_, txtDepthBelowScour_);
    place(3, 1, lblCasingLength_, cboCasingLength_);
    place(0, 2, lblGradeElev_, txtGradeElev_);
    place(1, 2, lblDepthGrade_, cboGrade_);
    place(2, 2, lblDepthWaterTable_, cboWaterTable_);
    for (int column : {1, 3, 5}) grid->setColumnStretch(column, 1);

    auto* inertia = MakeFrame(QStringLiteral("MOMENT OF INERTIA"));
    auto* inertiaLayout = new QVBoxLayout(inertia);
    inertiaLayout->addWidget(chkShaftMomOfInertia_);
    auto* inertiaRow = new QHBoxLayout;
    inertiaRow->addWidget(txtMomOfInertia_, 1);
    inertiaRow->addWidget(lblMomOfInertia_);
    inertiaLayout->addLayout(inertiaRow);
    inertiaLayout->addStretch();

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint_);
    buttons->addWidget(cmdApply_);

    auto* lower = new QHBoxLayout;
    lower->addWidget(inertia, 0, Qt::AlignTop);
    lower->addWidget(picShaft_, 1);
    lower->addLayout(buttons);

    auto* page = new QVBoxLayout(this);
    page->addWidget(types);
    page->addWidget(parameters);
    page->addLayout(lower, 1);

    QWidget* order[] = {lstShaftType_,   lstShaftNameForCost_, txtShaftName_,         cboShaftDia_,
                        cboBellDia_,     txtBellLen_,          cboShapeFactor_,       txtScourZone_,
                        txtDepthBelowScour_, cboCasingLength_, txtGradeElev_,         cboGrade_,
                        cboWaterTable_,  chkShaftMomOfInertia_, txtMomOfInertia_,     cmdPrint_,
                        cmdApply_};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmShaftGeometry::ConnectReactions()
{
    const auto preview = [this] { DrawPreview(); };
    const auto dirty = [this] { MarkDirty(); };
    connect(txtShaftName_, &QLineEdit::textChanged, this, dirty);
    connect(cboShaftDia_, &QComboBox::editTextChanged, this, [this] {
        ComputeInertiaIntoBox();
        DrawPreview();
        MarkDirty();
    });
    connect(cboBellDia_, &QComboBox::editTextChanged, this, [this] {
        if (shownType_ == kSteelCaisson) ComputeInertiaIntoBox();
        DrawPreview();
        MarkDirty();
    });
    for (QLineEdit* box : {txtBellLen_, txtScourZone_}) {
        connect(box, &QLineEdit::textChanged, this, preview);
        connect(box, &QLineEdit::textChanged, this, dirty);
    }
    connect(txtDepthBelowScour_, &QLineEdit::textChanged, this, [this] {
        DrawPreview();
        MarkDirty();
        UpdateCasingList();
    });
    for (QComboBox* box : {cboGrade_, cboWaterTable_, cboCasingLength_}) {
        connect(box, &QComboBox::editTextChanged, this, preview);
        connect(box, &QComboBox::editTextChanged, this, dirty);
    }
    connect(cboShapeFactor_, &QComboBox::editTextChanged, this, dirty);
    connect(txtGradeElev_, &QLineEdit::textChanged, this, dirty);
    connect(txtMomOfInertia_, &QLineEdit::textChanged, this, dirty);
    connect(lstShaftType_, &QListWidget::currentRowChanged, this, &frmShaftGeometry::OnShaftTypeClicked);
    connect(chkShaftMomOfInertia_, &QCheckBox::toggled, this, &frmShaftGeometry::OnInertiaBoxClicked);
    connect(cmdApply_, &QPushButton::clicked, this, &frmShaftGeometry::Apply);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmShaftGeometry::Print);
    picShaft_->onResized = preview;
}

int16_t frmShaftGeometry::InputUnits() const
{
    const auto& designs = context_.project.udtShafts.udtShaft;
    const int16_t current = context_.project.iCurrentShaft;
    return designs.Contains(current) ? designs[current].udtDesignParams.iInpUnits : 0;
}

// Unit captions and pick lists of the unit system in force when the page loads.
void frmShaftGeometry::InitGeometryControls()
{
    const GeometryCaptions captions = GeometryCaptionsFor(InputUnits(), shownType_);
    lblShaftDia_->setText(ToQ(captions.shaftDiameter));
    lblBellDia_->setText(ToQ(captions.bellDiameter));
    lblBellLength_->setText(ToQ(captions.bellHeight));
    lblScourZone_->setText(ToQ(captions.neglectedZone));
    lblDepthBelowScour_->setText(ToQ(captions.lengthBelowZone));
    lblGradeElev_->setText(ToQ(captions.gradeElevation));
    lblDepthGrade_->setText(ToQ(captions.topAboveGrade));
    lblDepthWaterTable_->setText(ToQ(captions.waterTable));
    lblCasingLength_->setText(ToQ(captions.casingLength));
    lblMomOfInertia_->setText(ToQ(captions.inertiaUnit));

    FillDiameterLists();
    FillList(cboGrade_, TopAboveGradeItems(InputUnits()));
    FillList(cboWaterTable_, WaterTableItems(InputUnits()));
    FillList(cboCasingLength_, {"0"});

    costItems_ = CostDesignationItems(context_.project);
    const bool costs = !costItems_.empty();
    lblShaftNameForCost_->setEnabled(costs);
    lstShaftNameForCost_->setEnabled(costs);
    lstShaftNameForCost_->clear();
    for (const std::string& item : costItems_) lstShaftNameForCost_->addItem(ToQ(item));
}

void frmShaftGeometry::FillDiameterLists()
{
    FillList(cboShaftDia_, ShaftDiameterItems(InputUnits()));
    FillList(cboBellDia_, BellDiameterItems(InputUnits(), shownType_));
}

void frmShaftGeometry::LoadFromRecords()
{
    const GeometryBoxes boxes = LoadGeometryBoxes(context_.project, context_.designKey, costItems_);
    if (boxes.shaftType >= 0 && boxes.shaftType < lstShaftType_->count()) {
        if (lstShaftType_->currentRow() == boxes.shaftType)
            OnShaftTypeClicked(boxes.shaftType);
        else
            lstShaftType_->setCurrentRow(boxes.shaftType);
    }
    ShowBoxes(boxes);
    // A type-dependent inertia shows the section's value, whatever was stored.
    ComputeInertiaIntoBox();
    bDirty_ = false;
}

GeometryBoxes frmShaftGeometry::CurrentBoxes() const
{
    GeometryBoxes boxes;
    boxes.shaftType = static_cast<int16_t>(lstShaftType_->currentRow());
    boxes.shaftName = TextOf(txtShaftName_);
    boxes.shaftDiameter = lengths_.Text(cboShaftDia_);
    boxes.bellDiameter = lengths_.Text(cboBellDia_);
    boxes.bellHeight = lengths_.Text(txtBellLen_);
    boxes.neglectedZone = lengths_.Text(txtScourZone_);
    boxes.lengthBelowZone = lengths_.Text(txtDepthBelowScour_);
    boxes.shapeFactor = TextOf(cboShapeFactor_);
    boxes.gradeElevation = lengths_.Text(txtGradeElev_);
    boxes.topAboveGrade = lengths_.Text(cboGrade_);
    boxes.waterTable = lengths_.Text(cboWaterTable_);
    boxes.casingLength = lengths_.Text(cboCasingLength_);
    boxes.momentOfInertia = TextOf(txtMomOfInertia_);
    boxes.typeDependentInertia = chkShaftMomOfInertia_->isChecked();
    boxes.costItem = lstShaftNameForCost_->currentRow();
    return boxes;
}

// Writes the boxes in the order the page loads them; each changed text runs
// its reactions as an edit would.
void frmShaftGeometry::ShowBoxes(const GeometryBoxes& boxes)
{
    lengths_.Show(cboShaftDia_, boxes.shaftDiameter);
    lengths_.Show(cboBellDia_, boxes.bellDiameter);
    lengths_.Show(cboCasingLength_, boxes.casingLength);
    lengths_.Show(txtBellLen_, boxes.bellHeight);
    lengths_.Show(txtScourZone_, boxes.neglectedZone);
    lengths_.Show(txtDepthBelowScour_, boxes.lengthBelowZone);
    SetTextIfDifferent(cboShapeFactor_, boxes.shapeFactor);
    lengths_.Show(txtGradeElev_, boxes.gradeElevation);
    lengths_.Show(cboGrade_, boxes.topAboveGrade);
    lengths_.Show(cboWaterTable_, boxes.waterTable);
    SetTextIfDifferent(txtShaftName_, boxes.shaftName);
    chkShaftMomOfInertia_->setChecked(boxes.typeDependentInertia);
    SetTextIfDifferent(txtMomOfInertia_, boxes.momentOfInertia);
    if (lstShaftNameForCost_->currentRow() != boxes.costItem) lstShaftNameForCost_->setCurrentRow(boxes.costItem);
}

// The type the list shows is the design's only with Apply, so a page left
// unapplied leaves the design as it was. The second box is the caisson wall
// for a steel caisson and the bell diameter otherwise: when its meaning
// changes it shows what is stored for the new one, since a wall thickness is
// no bell dimension (a 12 mm wall read as a 12 m bell), nor a bell a wall.
// Only a drilled shaft has a casing: the other types show none.
void frmShaftGeometry::OnShaftTypeClicked(int type)
{
    if (type < kConcreteDrilledShaft || type > kSteelCaisson) return;
    const bool wasCaisson = shownType_ == kSteelCaisson;
    const bool wasDrilled = shownType_ == kConcreteDrilledShaft;
    shownType_ = static_cast<int16_t>(type);
    const GeometryCaptions captions = GeometryCaptionsFor(InputUnits(), shownType_);
    lblShaftDia_->setText(ToQ(captions.shaftDiameter));
    lblBellDia_->setText(ToQ(captions.bellDiameter));
    const bool caisson = type == kSteelCaisson;
    const ProjectState& project = context_.project;
    const bool casing = type == kConcreteDrilledShaft && project.udtAxial.udtAxialParams.bSteelCasing != 0;
    if (!casing)
        cboCasingLength_->setEditText(QStringLiteral("0"));
    else if (!wasDrilled)
        lengths_.Show(cboCasingLength_, SingleToRoundTripText(project.udtAxial.udtAxialParams.rCasingLength));
    if (caisson) txtBellLen_->setText(QStringLiteral("0"));
    lblCasingLength_->setEnabled(casing);
    cboCasingLength_->setEnabled(casing);
    lblBellLength_->setEnabled(!caisson);
    txtBellLen_->setEnabled(!caisson);

    if (cboShaftDia_->currentText().isEmpty()) cboShaftDia_->setEditText(QStringLiteral("0"));
    if (cboBellDia_->currentText().isEmpty()) cboBellDia_->setEditText(QStringLiteral("0"));
    const QString shaft = cboShaftDia_->currentText();
    const QString second = cboBellDia_->currentText();
    FillDiameterLists();
    cboShaftDia_->setEditText(shaft);
    if (wasCaisson == caisson) {
        cboBellDia_->setEditText(second);
    } else {
        const float stored = caisson ? project.rCaissonThickness
                                     : project.udtShafts.udtShaft[project.iCurrentShaft].rBellDia;
        lengths_.Show(cboBellDia_, SingleToRoundTripText(stored));
    }
    ComputeInertiaIntoBox();
    MarkDirty();
}

// The switch, like the type, reaches the design with Apply.
void frmShaftGeometry::OnInertiaBoxClicked(bool checked)
{
    txtMomOfInertia_->setEnabled(!checked);
    if (checked) ComputeInertiaIntoBox();
    MarkDirty();
}

void frmShaftGeometry::ComputeInertiaIntoBox()
{
    const std::optional<std::string> inertia = ComputeMomentOfInertia(CurrentBoxes(), InputUnits());
    if (inertia) SetTextIfDifferent(txtMomOfInertia_, *inertia);
}

void frmShaftGeometry::UpdateCasingList()
{
    const auto items = CasingLengthItems(lengths_.Text(txtScourZone_), lengths_.Text(txtDepthBelowScour_));
    if (!items) return;
    const std::optional<double> remembered = FieldNumber(lengths_.Text(cboCasingLength_));
    FillList(cboCasingLength_, *items);
    lengths_.Show(cboCasingLength_, SingleToRoundTripText(static_cast<float>(remembered.value_or(0))));
}

// The preview draws what the boxes show, a refused text excepted: that box
// stands at the value the design holds.
bool frmShaftGeometry::PreviewGeometry(ShaftPreviewGeometry& g) const
{
    const GeometryBoxes boxes =
        PreviewBoxes(CurrentBoxes(), LoadGeometryBoxes(context_.project, context_.designKey, costItems_));
    const auto diameter = FieldNumber(boxes.shaftDiameter);
    const auto below = FieldNumber(boxes.lengthBelowZone);
    if (boxes.shaftDiameter.empty() || boxes.lengthBelowZone.empty() || !diameter || !below || *diameter == 0 ||
        *below == 0)
        return false;
    const auto zone = FieldNumber(boxes.neglectedZone);
    const auto top = FieldNumber(boxes.topAboveGrade);
    const auto bellHeight = FieldNumber(boxes.bellHeight);
    const auto bell = FieldNumber(boxes.bellDiameter);
    const auto water = FieldNumber(boxes.waterTable);
    const auto grade = FieldNumber(boxes.gradeElevation);
    const auto casing = FieldNumber(boxes.casingLength);
    if (!zone || !top || !bellHeight || !bell || !water || !grade || !casing) return false;
    const double total = *below + (*zone + *top);
    const bool steelCasing = boxes.shaftType == kConcreteDrilledShaft &&
                             context_.project.udtAxial.udtAxialParams.bSteelCasing != 0;
    const std::optional<float> shaftLength = ToSingle(total - *bellHeight);
    if (!shaftLength) return false;
    g = ShaftPreviewGeometry{static_cast<float>(*diameter),
                             boxes.shaftType == kSteelCaisson ? 0.0F : static_cast<float>(*bell),
                             *shaftLength,
                             static_cast<float>(*bellHeight),
                             static_cast<float>(*zone),
                             static_cast<float>(*top),
                             static_cast<float>(*water),
                             static_cast<float>(*grade),
                             steelCasing ? static_cast<float>(*casing) : 0.0F};
    return true;
}

void frmShaftGeometry::DrawPreview()
{
    ShaftPreviewGeometry g;
    if (!PreviewGeometry(g)) return;
    picShaft_->Draw([&](DrawingSurface& surface) {
        return DrawShaftPreview(surface, g, true, context_.project, context_.messages);
    });
}

bool frmShaftGeometry::Apply()
{
    GeometryBoxes boxes = CurrentBoxes();
    const bool stored = ApplyShaftGeometry(boxes, costItems_,
                                           {context_.project, context_.shell, context_.nodes, context_.messages});
    ShowBoxes(boxes);
    if (!stored) return false;
    bDirty_ = false;
    RefreshExplorerMarks(this);
    return true;
}

// Prints the preview of what the boxes show, applied or not, on a portrait
// letter page.
void frmShaftGeometry::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Shaft Geometry"));
    if (ShowPrinterDialog(printer, this, context_.messages)) return;
    printer.setPageOrientation(QPageLayout::Portrait);
    ShaftPreviewGeometry g;
    if (!PreviewGeometry(g)) return;
    PrinterSurface page(printer);
    if (!page.IsOpen()) {
        context_.messages.Show("The shaft geometry could not be sent to the printer: " + page.FailureReason() + ".",
                               MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    page.Scale(0, 0, 8.5, 11);
    DrawShaftPreview(page, g, true, context_.project, context_.messages);
    if (const std::string failure = page.EndDoc(); !failure.empty())
        context_.messages.Show("The shaft geometry could not be printed: " + failure + ".", MessageButtons::Ok,
                               MessageIcon::Exclamation);
}

// Leaving with changes asks whether to apply them; an Apply that was refused
// (or Cancel) keeps the page on screen, so that the next page never opens
// over a geometry that was not stored.
void frmShaftGeometry::closeEvent(QCloseEvent* event)
{
    const bool stay =
        bDirty_ && AskToApplyEdits(kCaption, context_.messages, [this] { return Apply(); }) == PageLeave::Refused;
    event->setAccepted(!stay);
}

}  // namespace fundara
