/*
 * Lets the user lay out a shaft's anchor bolts as a rectangle or a circle and keeps the bolt
 * record in step with the boxes. An edit to a count or spacing runs RefreshChain, which checks the
 * spacing with ComputeAnchorBoltSpacing and then places the bolts through RefreshAnchorBoltLayout.
 * That second step writes to the live record while the user types; Apply validates, saves the
 * remaining fields and marks the project as changed. iPattern_ decides which boxes are input and
 * which are results. The controls must exist before Connect, and loading runs with the handlers
 * already connected.
 */
#include "anchors/frmAnchBolt.h"

#include "AnchorLayoutBoxes.h"
#include "anchors/AnchorBoltCoordinates.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "drawing/LoadPicture.h"
#include "drawing/PlanPictures.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/ExplorerWidget.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace fundara::anchors {

namespace {

const QColor kHighlight(0, 255, 0);

constexpr const char* kOutsideShaftText =
    "The specified anchor bolt geometry causes one or more anchor bolts\r"
    "to be outside the shaft diameter. Please revise the anchor bolt geometry.";

// A box's number; a text that is no number is a run-time error, as the
// dialog's procedures expect.
double NumberOf(const QString& text)
{
    const std::optional<double> value = ReadWholeNumber(text.toStdString());
    if (!value)
        throw RuntimeError(RuntimeErrorNumber::TypeMismatch, "Type mismatch");
    return *value;
}
float SingleOf(const QString& text) { return SingleOrOverflow(NumberOf(text)); }
int16_t IntegerOf(const QString& text)
{
    // The range of a 16-bit integer is the limit: a count of 40000 raises Overflow, which
    // RefreshAnchorBoltLayout reports as an invalid value. A text that is no number raises
    // TypeMismatch in NumberOf instead, and that method stays silent about it.
    const std::optional<int16_t> value = ToInt16(NumberOf(text));
    if (!value)
        throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
    return *value;
}
// Narrowed to single first, so that the box shows the number as a single precision field of the
// record holds it.
QString Text(double value) { return QString::fromStdString(SingleToText(static_cast<float>(value))); }
QString TextOf(const QWidget* box)
{
    // Knows combo boxes and line edits only; another kind of widget yields an empty text, which
    // ValidateAnchorBoltInput would mark as not filled in.
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) return combo->currentText();
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
    return {};
}
void SetBack(QWidget* box, const QColor& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

}  // namespace

frmAnchBolt::frmAnchBolt(const DesignPageContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setWindowTitle(QStringLiteral("Anchor Bolt Layout Form"));
    BuildControls();
    Connect();
    LoadAnchorBoltDialog();
    bDirty_ = false;  // the loading itself ran the change handling
}

// The current shaft is looked up in the project at each call, so a changed iCurrentShaft moves the
// next call to another shaft, while a reference held across the change still points to the old
// one.
ShaftRecord& frmAnchBolt::Design() { return context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft]; }

void frmAnchBolt::BuildControls()
{
    auto* layout = new QGridLayout(this);
    auto* pattern = new QGroupBox(QStringLiteral("ANCHOR BOLT PATTERN:"), this);
    pattern->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; color: #000080; }"));
    auto* patternRow = new QHBoxLayout(pattern);
    auto* patternGroup = new QButtonGroup(pattern);
    // The index is the pattern number used throughout: 0 is rectangular and 1 circular, in these
    // buttons, in iPattern_ and in the record's iPatternInd.
    ui_.optABPatShape = {new QRadioButton(QStringLiteral("Rectangular"), pattern),
                         new QRadioButton(QStringLiteral("Circular"), pattern)};
    for (int i = 0; i < 2; ++i) {
        patternGroup->addButton(ui_.optABPatShape[static_cast<std::size_t>(i)], i);
        patternRow->addWidget(ui_.optABPatShape[static_cast<std::size_t>(i)]);
        ui_.optABPatShape[static_cast<std::size_t>(i)]->setStyleSheet(QStringLiteral("font-weight: normal; color: black;"));
    }
    ui_.optABPatShape[0]->setChecked(true);
    layout->addWidget(pattern, 0, 0, 1, 2);

    auto* inputs = new QGridLayout;
    // The combo boxes are editable, so their lists are suggestions and not limits: a count of 8
    // can still be typed.
    const QStringList counts = Steps(1, 6, 1);
    for (int i = 0; i < 2; ++i) {
        ui_.lblNoAB[static_cast<std::size_t>(i)] = new QLabel(this);
        ui_.cboNoAB[static_cast<std::size_t>(i)] = EditableCombo(this, counts);
        ui_.lblABSpac[static_cast<std::size_t>(i)] = new QLabel(this);
        ui_.txtABSpac[static_cast<std::size_t>(i)] = new QLineEdit(this);
        inputs->addWidget(ui_.lblNoAB[static_cast<std::size_t>(i)], i, 0);
        inputs->addWidget(ui_.cboNoAB[static_cast<std::size_t>(i)], i, 1);
        // Starts at row 3 because rows 0 and 1 hold the two counts and row 2 the circle's total.
        inputs->addWidget(ui_.lblABSpac[static_cast<std::size_t>(i)], i + 3, 0);
        inputs->addWidget(ui_.txtABSpac[static_cast<std::size_t>(i)], i + 3, 1);
    }
    ui_.lblTotBolts = new QLabel(QStringLiteral("Total No. of Bolts:"), this);
    ui_.cboTotBolts = EditableCombo(this, Steps(2, 30, 2));
    inputs->addWidget(ui_.lblTotBolts, 2, 0);
    inputs->addWidget(ui_.cboTotBolts, 2, 1);
    ui_.lblABEdgeDist = new QLabel(this);
    ui_.cboABEdgeDist = EditableCombo(this);
    inputs->addWidget(ui_.lblABEdgeDist, 5, 0);
    inputs->addWidget(ui_.cboABEdgeDist, 5, 1);
    ui_.lblBoltOffsetAngle = new QLabel(QStringLiteral("Offset Angle: (deg)"), this);
    ui_.cboBoltOffsetAngle = EditableCombo(this, {"0", "15", "22.5", "30", "45"});
    inputs->addWidget(ui_.lblBoltOffsetAngle, 6, 0);
    inputs->addWidget(ui_.cboBoltOffsetAngle, 6, 1);
    ui_.lblABProj = new QLabel(this);
    ui_.cboABProj = EditableCombo(this);
    ui_.lblGrout = new QLabel(this);
    ui_.cboGrout = EditableCombo(this);
    inputs->addWidget(ui_.lblABProj, 7, 0);
    inputs->addWidget(ui_.cboABProj, 7, 1);
    inputs->addWidget(ui_.lblGrout, 8, 0);
    inputs->addWidget(ui_.cboGrout, 8, 1);
    layout->addLayout(inputs, 1, 0);

    auto* pictures = new QVBoxLayout;
    ui_.picABPlan = new QWidget(this);
    ui_.picABPlan->setFixedSize(217, 217);
    ui_.picABPlan->setAutoFillBackground(true);
    QPalette white = ui_.picABPlan->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui_.picABPlan->setPalette(white);
    ui_.Picture1 = new LoadPicture(this);
    ui_.Picture1->setMinimumSize(60, 60);
    ui_.Picture1->setMaximumSize(80, 80);
    ui_.Picture1->SetPainter([](DrawingSurface& s) { DrawAnchorPlanAxes(s); });
    pictures->addWidget(ui_.picABPlan);
    pictures->addWidget(ui_.Picture1);
    layout->addLayout(pictures, 1, 1);

    auto* sketch = new QGroupBox(this);
    auto* sketchRow = new QHBoxLayout(sketch);
    auto* lblInclAB = new QLabel(QStringLiteral("Include Anchor Bolts on sketch?"), sketch);
    QFont bold = lblInclAB->font();
    bold.setBold(true);
    lblInclAB->setFont(bold);
    sketchRow->addWidget(lblInclAB, 1);
    auto* sketchGroup = new QButtonGroup(sketch);
    // Index 0 is Yes and 1 is No, while the record holds -1 for yes and 0 for no; code that reads
    // or sets these buttons has to turn one into the other.
    ui_.optInclAB = {new QRadioButton(QStringLiteral("Yes"), sketch), new QRadioButton(QStringLiteral("No"), sketch)};
    for (int i = 0; i < 2; ++i) {
        sketchGroup->addButton(ui_.optInclAB[static_cast<std::size_t>(i)], i);
        sketchRow->addWidget(ui_.optInclAB[static_cast<std::size_t>(i)]);
    }
    ui_.optInclAB[0]->setChecked(true);
    layout->addWidget(sketch, 2, 0, 1, 2);

    auto* note = new QGridLayout;
    note->addWidget(new QLabel(QStringLiteral("Drawing Anchor Bolt Text:"), this), 0, 0, 1, 5);
    // The order of the five pieces is fixed: the pieces arrays in the load, refresh and save
    // methods pair the same index with the same record field, so a new piece has to be added in
    // all of them.
    const char* pieces[] = {"Tot Bolts", "Type Text", "Proj", "Proj Text", "Spacing Text"};
    for (int i = 0; i < 5; ++i) {
        note->addWidget(new QLabel(QString::fromLatin1(pieces[i]), this), 1, i);
        ui_.txtABText[static_cast<std::size_t>(i)] = new QPlainTextEdit(this);
        ui_.txtABText[static_cast<std::size_t>(i)]->setFixedHeight(48);
        note->addWidget(ui_.txtABText[static_cast<std::size_t>(i)], 2, i);
    }
    layout->addLayout(note, 3, 0, 1, 2);

    ui_.cmdApply = new QPushButton(QStringLiteral("Apply"), this);
    ui_.cmdApply->setFont(bold);
    ui_.cmdApply->setDefault(true);
    layout->addWidget(ui_.cmdApply, 4, 1, Qt::AlignRight);
}

void frmAnchBolt::Connect()
{
    for (int i = 0; i < 2; ++i) {
        QComboBox* count = ui_.cboNoAB[static_cast<std::size_t>(i)];
        connect(count, &QComboBox::editTextChanged, this, [this, count] { RefreshChain(count); });
        QLineEdit* spacing = ui_.txtABSpac[static_cast<std::size_t>(i)];
        connect(spacing, &QLineEdit::textChanged, this, [this, spacing] { RefreshChain(spacing); });
        // The clicked signal is not sent by setChecked, so LoadAnchorBoltDialog has to call
        // SwitchPattern itself.
        connect(ui_.optABPatShape[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { SwitchPattern(i); });
        connect(ui_.optInclAB[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            Bolts().bInclABSketch = i == 0 ? -1 : 0;
            // Choosing Yes makes the cover warning due again, so the chain below shows it once
            // more if the corner bolts still lie in the cover.
            if (i == 0)
                bCoverWarned_ = false;
            RefreshChain(nullptr);
        });
    }
    connect(ui_.cboTotBolts, &QComboBox::editTextChanged, this, [this] { RefreshChain(ui_.cboTotBolts); });
    // In the rectangular pattern this box is a result that RefreshRectangle writes, so its change
    // must not start the chain from inside the chain. Only for the circle is it an input, the
    // circle's diameter.
    connect(ui_.cboABEdgeDist, &QComboBox::editTextChanged, this, [this] {
        if (iPattern_ == 1)
            RefreshChain(ui_.cboABEdgeDist);
    });
    // The angle goes to the record here because RefreshCircle stores the total and the diameter
    // but not the angle. It must be stored before the chain runs, or the bolts would be placed
    // with the previous angle in the record.
    connect(ui_.cboBoltOffsetAngle, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (iPattern_ != 1)
            return;
        if (text.isEmpty())
            Bolts().rOffangle = 0;
        else if (const std::optional<double> angle = ReadWholeNumber(text.toStdString()); angle && ToSingle(*angle))
            Bolts().rOffangle = *ToSingle(*angle);  // a text that is no number keeps the angle
        RefreshChain(ui_.cboBoltOffsetAngle);
    });
    // The projection has no part in the spacing, so ComputeAnchorBoltSpacing is skipped; the
    // layout still runs because it rebuilds the projection piece of the note.
    connect(ui_.cboABProj, &QComboBox::editTextChanged, this, [this] {
        if (RefreshAnchorBoltLayout())
            Accept(ui_.cboABProj);
    });
    // Grout enters neither the layout nor the note, so the edit is only accepted here and reaches
    // the record in SaveAnchorBoltParameters.
    connect(ui_.cboGrout, &QComboBox::editTextChanged, this, [this] { Accept(ui_.cboGrout); });
    connect(ui_.cmdApply, &QPushButton::clicked, this, [this] { Apply(); });
    for (QWidget* box : std::initializer_list<QWidget*>{ui_.cboNoAB[0], ui_.cboNoAB[1], ui_.cboTotBolts,
                                                        ui_.txtABSpac[0], ui_.txtABSpac[1], ui_.cboABEdgeDist,
                                                        ui_.cboBoltOffsetAngle, ui_.cboABProj, ui_.cboGrout})
        box->installEventFilter(this);
    for (QPlainTextEdit* text : ui_.txtABText) text->installEventFilter(this);
}

// Key presses in a box take its highlight away and open Apply; the note's
// total takes digits only. Entering a box selects its text.
bool frmAnchBolt::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && box) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Keys such as Backspace or the arrows give no printable text and so get past the digit
        // test below.
        const bool printable = !typed.isEmpty() && typed[0].isPrint();
        if (box == ui_.txtABText[0] && printable && !typed[0].isDigit())
            return true;
        // The two spacing boxes are left out: they turn white in Accept, once the new value has
        // come through the whole chain. Combo boxes turn white at the key press, whatever is
        // typed.
        if (box != ui_.txtABSpac[0] && box != ui_.txtABSpac[1] &&
            (qobject_cast<QPlainTextEdit*>(box) == nullptr || box == ui_.txtABText[0]))
            SetBack(box, Qt::white);
        ui_.cmdApply->setEnabled(true);
    } else if (event->type() == QEvent::FocusIn && box) {
        // Deferred to the event loop because Qt's own handling of the focus change or the mouse
        // click comes after this filter and would drop the selection. With the box as context, the
        // call is cancelled if the box is destroyed first.
        QTimer::singleShot(0, box, [box] {
            if (auto* combo = qobject_cast<QComboBox*>(box)) combo->lineEdit()->selectAll();
            else if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
            else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) text->selectAll();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void frmAnchBolt::Accept(QWidget* box)
{
    // The box is null when a radio button and not a text box started the chain.
    if (box)
        SetBack(box, Qt::white);
    ui_.cmdApply->setEnabled(true);
    bDirty_ = true;
}

void frmAnchBolt::RefreshChain(QWidget* edited)
{
    // The order matters: the spacing step writes the circle's angular spacing, which the layout
    // then quotes in the note, and it refuses a rectangle too large for the shaft before any bolt
    // is placed. The form becomes dirty only if both steps succeed. The steps write to boxes
    // themselves, so this method can be entered again before it returns.
    if (ComputeAnchorBoltSpacing() == 0 && RefreshAnchorBoltLayout())
        Accept(edited);
}

// ---------------------------------------------------------------- loading

void frmAnchBolt::LoadAnchorBoltDialog()
{
    setWindowTitle(QStringLiteral("ANCHOR BOLT LAYOUT"));
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.lblTotBolts, ui_.cboTotBolts, ui_.lblBoltOffsetAngle,
                                                      ui_.cboBoltOffsetAngle})
        w->hide();
    for (QComboBox* box : {ui_.cboABEdgeDist, ui_.cboABProj, ui_.cboGrout}) box->clear();

    const ShaftRecord& design = Design();
    const bool english = design.udtDesignParams.iInpUnits == 0;
    sUnitSuffix_ = english ? QStringLiteral(" in") : QStringLiteral(" mm");
    // Turns the stored diameter into the unit of the boxes: 3 becomes 36 with English units, and
    // 1.2 becomes 1200 otherwise.
    rUnitFactor_ = english ? 12.0f : 1000.0f;
    rListFactor_ = english ? 12.0f : 300.0f;
    // The list stops at the shaft diameter in inches, or at 0.3 of it in millimetres.
    const double listEnd = RoundHalfEven(design.rShaftDia * double{rListFactor_});
    // A stored diameter of 3 gives a list end of 36 and the entries 6, 18 and 30; in millimetres
    // 1.2 gives 360 and the single entry 150.
    const double first = english ? 6 : 150;
    const double step = english ? 12 : 300;
    for (double v = first; v <= listEnd; v += step) ui_.cboABEdgeDist->addItem(Text(v));
    ui_.cboABProj->addItems(english ? Steps(2, 8, 1) : Steps(50, 200, 25));
    ui_.cboGrout->addItems(english ? Steps(1, 4, 1) : Steps(25, 100, 25));
    // Qt makes the first item added to an empty combo box current, which would leave a value there
    // that nobody chose, so the text is blanked until the stored value goes in below.
    for (QComboBox* box : {ui_.cboABEdgeDist, ui_.cboABProj, ui_.cboGrout}) box->setEditText(QString());
    sNumFormat_ = design.udtDesignParams.sNumberFormat;
    rShaftDiaConverted_ = static_cast<float>(design.rShaftDia * double{rUnitFactor_});
    ui_.lblABProj->setText(QStringLiteral("Projection: (") + sUnitSuffix_ + QStringLiteral(")"));
    ui_.lblGrout->setText(QStringLiteral("Grout Thickness: (") + sUnitSuffix_ + QStringLiteral(")"));

    // A copy and not a reference: filling the boxes fires the handlers, which write to the live
    // record. With the second count still blank, for instance, the first one would already set
    // iTotal to 0, and later boxes would be filled from changed fields.
    const AnchorBoltRecord stored = Bolts();
    for (QRadioButton* option : ui_.optABPatShape) option->setEnabled(true);
    // A stored value other than 1 counts as rectangular.
    const int pattern = stored.iPatternInd == 1 ? 1 : 0;
    SwitchPattern(pattern);
    // The buttons have to be set before the boxes are filled, since each fill may run
    // RefreshAnchorBoltLayout, which takes the pattern and the sketch flag from the buttons.
    ui_.optABPatShape[static_cast<std::size_t>(pattern)]->setChecked(true);
    ui_.optInclAB[stored.bInclABSketch != 0 ? 0 : 1]->setChecked(true);
    if (pattern == 0) {
        ui_.cboNoAB[0]->setEditText(QString::number(stored.iNumXBolts));
        ui_.cboNoAB[1]->setEditText(QString::number(stored.iNumZBolts));
        ui_.cboABEdgeDist->setEditText(Text(stored.rXEdgeDist));
        ui_.txtABSpac[0]->setText(Text(stored.rXSpac));
        ui_.txtABSpac[1]->setText(Text(stored.rZSpac));
    } else {
        ui_.cboTotBolts->setEditText(QString::number(stored.iTotal));
        ui_.cboBoltOffsetAngle->setEditText(Text(stored.rOffangle));
        ui_.cboABEdgeDist->setEditText(Text(stored.rCircEdgeDist));
    }
    ui_.cboABProj->setEditText(Text(stored.rProj));
    ui_.cboGrout->setEditText(Text(stored.rGrout));
    const std::string* pieces[] = {&stored.sUserNumTxt, &stored.sUserDescTxt, &stored.sUserProjTxt,
                                   &stored.sUserProjDescTxt, &stored.sUserSpacDescTxt};
    for (std::size_t i = 0; i < 5; ++i) ui_.txtABText[i]->setPlainText(QString::fromStdString(*pieces[i]));
    // A box whose text does not change sends no signal, and the runs during the filling saw some
    // boxes still blank, so the steps run once more with everything in place. RefreshChain is not
    // used because loading is no edit to accept.
    if (ComputeAnchorBoltSpacing() == 0)
        RefreshAnchorBoltLayout();
}

// The same boxes change their role with the pattern. The first spacing box takes the X spacing for
// a rectangle but only shows the computed angle for a circle; the edge box shows a computed
// distance for a rectangle but takes the diameter for a circle. Boxes that show results are
// disabled. Only the form changes here: the bolts are laid out again by the next edit that runs
// the refresh.
void frmAnchBolt::SwitchPattern(int pattern)
{
    iPattern_ = pattern;
    const QString unit = QStringLiteral("(") + sUnitSuffix_ + QStringLiteral(")");
    const bool rectangle = pattern == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.lblTotBolts, ui_.cboTotBolts, ui_.lblBoltOffsetAngle,
                                                      ui_.cboBoltOffsetAngle})
        w->setVisible(!rectangle);
    for (int i = 0; i < 2; ++i) {
        ui_.lblNoAB[static_cast<std::size_t>(i)]->setVisible(rectangle);
        ui_.cboNoAB[static_cast<std::size_t>(i)]->setVisible(rectangle);
    }
    ui_.lblABSpac[1]->setVisible(rectangle);
    ui_.txtABSpac[1]->setVisible(rectangle);
    if (rectangle) {
        ui_.lblNoAB[0]->setText(QStringLiteral("No. of Bolts X Dir:"));
        ui_.lblNoAB[1]->setText(QStringLiteral("No. of Bolts Z Dir:"));
        ui_.lblABSpac[0]->setText(QStringLiteral("Spac X Dir: ") + unit);
        ui_.lblABSpac[1]->setText(QStringLiteral("Spac Z Dir: ") + unit);
        ui_.lblABEdgeDist->setText(QStringLiteral("Edge Dist: ") + unit);
    } else {
        ui_.lblABSpac[0]->setText(QStringLiteral("Angular Spac: ") + QStringLiteral(" (deg)"));
        ui_.lblABEdgeDist->setText(QStringLiteral("Circle Diameter: ") + unit);
    }
    ui_.lblABSpac[0]->setVisible(true);
    ui_.lblABSpac[0]->setEnabled(rectangle);
    ui_.txtABSpac[0]->setVisible(true);
    ui_.txtABSpac[0]->setEnabled(rectangle);
    ui_.txtABSpac[1]->setEnabled(rectangle);
    ui_.lblABEdgeDist->setEnabled(!rectangle);
    ui_.cboABEdgeDist->setEnabled(!rectangle);
    bDirty_ = true;
}

// ---------------------------------------------------------------- spacing and layout

int frmAnchBolt::ComputeAnchorBoltSpacing()
{
    try {
        if (iPattern_ == 1) {
            const QString total = ui_.cboTotBolts->currentText();
            // An empty or zero total is caught before the division. Otherwise 16 bolts give 22.5
            // and 14 give 25.71. Writing the box starts RefreshChain again through textChanged,
            // but the inner pass writes the same text, which sends no signal, so the recursion
            // ends there.
            if (total.isEmpty() || NumberOf(total) == 0)
                ui_.txtABSpac[0]->setText(QStringLiteral("0"));
            else
                ui_.txtABSpac[0]->setText(Text(RoundHalfEven(360.0 / NumberOf(total), 2)));
            return 0;
        }
        // Here 0 means that there is nothing to object to yet, not that the input is complete;
        // RefreshRectangle deals with the blank box afterwards.
        if (ui_.cboNoAB[0]->currentText().isEmpty() || ui_.cboNoAB[1]->currentText().isEmpty())
            return 0;
        const double nx = NumberOf(ui_.cboNoAB[0]->currentText());
        // A single row has no spacing in its own direction, so that box is set to 0 and the corner
        // check below is skipped. PlaceAnchorBolts can still report a bolt outside the shaft
        // later.
        if (nx < 2) {
            ui_.txtABSpac[0]->setText(QStringLiteral("0"));
            return 0;
        }
        const double nz = NumberOf(ui_.cboNoAB[1]->currentText());
        if (nz < 2) {
            ui_.txtABSpac[1]->setText(QStringLiteral("0"));
            return 0;
        }
        if (ui_.txtABSpac[0]->text().isEmpty() || ui_.txtABSpac[1]->text().isEmpty())
            return 0;
        // Half the extent of the grid in each direction, so the two together give the corner bolt.
        // Four bolts at 10 reach 15, three at 8 reach 8, and the corner lies 17 from the centre.
        // In a shaft of 36 the radius is 18, so they fit; with a cover of 3 the limit below is 15,
        // so the warning appears.
        const float ex = SingleOrOverflow(SingleOf(ui_.txtABSpac[0]->text()) * (std::trunc(nx) - 1) / 2);
        const float ez = SingleOrOverflow(SingleOf(ui_.txtABSpac[1]->text()) * (std::trunc(nz) - 1) / 2);
        const double corner = std::hypot(double{ex}, double{ez});
        const double radius = rShaftDiaConverted_ * 0.5;
        if (corner > radius) {
            // The direction that reaches farther is reset, and on a tie it is Z. Setting the text
            // runs the chain at once with the zero spacing, before the message appears; the outer
            // pass then returns -1 so that it does not lay the bolts out a second time.
            if (ex > ez) {
                ui_.txtABSpac[0]->setText(QStringLiteral("0"));
                context_.messages.Show("Please enter a valid spacing in the X direction.");
            } else {
                ui_.txtABSpac[1]->setText(QStringLiteral("0"));
                context_.messages.Show("Please enter a valid spacing in the Z direction.");
            }
            return -1;
        }
        // Back inside the cage the flag is cleared, so the next move into the cover warns again.
        // While the corner stays in the cover, the warning comes once and not at each key press.
        // It does not block: the method still returns 0 and the layout goes on.
        if (corner <= radius - Design().udtDesignParams.rConcCover) {
            bCoverWarned_ = false;
            return 0;
        }
        if (!bCoverWarned_) {
            // Before the message: its box may run the chain again meanwhile.
            bCoverWarned_ = true;
            context_.messages.Show("Some of the anchors are located in the concrete\r clear cover outside of the "
                                   "reinforcement cage.",
                                   MessageButtons::Ok, MessageIcon::None, "Warning");
        }
        return 0;
    } catch (const RuntimeError&) {
        context_.messages.Show("There was an unknown error computing anchor bolt spacing.");
        return -1;
    }
}

bool frmAnchBolt::RefreshAnchorBoltLayout()
{
    AnchorBoltRecord& bolts = Bolts();
    try {
        // The buttons are the source for both values at each run, which keeps iPattern_ and the
        // record in line with what the user sees.
        iPattern_ = ui_.optABPatShape[1]->isChecked() ? 1 : 0;
        bolts.bInclABSketch = ui_.optInclAB[0]->isChecked() ? -1 : 0;
        if (!(iPattern_ == 1 ? RefreshCircle(bolts) : RefreshRectangle(bolts)))
            return false;
        // Once the note has been saved, all five boxes are filled from the record. The number and
        // projection pieces there were just rewritten by RefreshCircle or RefreshRectangle, while
        // the two descriptions and the spacing piece come back as saved and replace unsaved
        // typing. Before the first save, only the two descriptions get default wording.
        if (bolts.bTextChanged != 0) {
            const std::string* pieces[] = {&bolts.sUserNumTxt, &bolts.sUserDescTxt, &bolts.sUserProjTxt,
                                           &bolts.sUserProjDescTxt, &bolts.sUserSpacDescTxt};
            for (std::size_t i = 0; i < 5; ++i) ui_.txtABText[i]->setPlainText(QString::fromStdString(*pieces[i]));
        } else {
            ui_.txtABText[1]->setPlainText(QStringLiteral(" Anchor Bolts with "));
            ui_.txtABText[3]->setPlainText(QStringLiteral(" proj."));
        }
        return true;
    } catch (const RuntimeError& error) {
        // Only an overflow is reported. The handlers run at each change of a text, so a half-typed
        // entry that is no number yet ends the layout without a message.
        if (error.Number() == RuntimeErrorNumber::Overflow)
            context_.messages.Show("One or more of the values entered is invalid.\rPlease enter a valid value.");
        return false;
    } catch (const std::exception&) {
        return false;  // the fields stored before stay
    }
}

// A bolt outside the shaft empties the boxes that placed it, without laying
// the bolts out again: the sketch flag stays cleared and the bolts stay where
// the message said.
bool frmAnchBolt::BoltsPlaced(int16_t result, const std::function<void()>& emptyBoxes)
{
    if (result == kBoltOutsideShaft) {
        context_.messages.Show(kOutsideShaftText);
        emptyBoxes();
        return false;
    }
    // Results other than the two codes named in this method count as placed.
    return result != kBoltCoordinatesFailed;  // told where the bolts were placed
}

bool frmAnchBolt::RefreshCircle(AnchorBoltRecord& bolts)
{
    const QString totalText = ui_.cboTotBolts->currentText();
    const int16_t total = totalText.isEmpty() ? 0 : IntegerOf(totalText);
    // PlaceAnchorBolts is handed only the shaft, the pattern and the messages, so the total, an
    // array of that size and the diameter have to be in the record before the call.
    iTotalBolts_ = bolts.iTotal = total;
    bolts.udtEachAnchorBolt.Redim(total);
    bolts.rCircEdgeDist = SingleOf(ui_.cboABEdgeDist->currentText());
    if (!BoltsPlaced(PlaceAnchorBolts(Design(), static_cast<int16_t>(iPattern_), context_.messages),
                     [this] {
                         const QSignalBlocker quiet(ui_.cboABEdgeDist);
                         ui_.cboABEdgeDist->setEditText(QString());
                     }))
        return false;
    ui_.txtABText[0]->setPlainText(totalText);
    // Stored at once, because RefreshAnchorBoltLayout may copy the record's pieces back into the
    // boxes right after this method returns.
    bolts.sUserNumTxt = totalText.toStdString();
    const QString projection = ui_.cboABProj->currentText() + sUnitSuffix_;
    ui_.txtABText[2]->setPlainText(projection);
    bolts.sUserProjTxt = projection.toStdString();
    // Quotes the spacing box, which must already hold the angle for the current total: 8 bolts
    // read as 45 deg. RefreshChain sees to that by computing the spacing first.
    ui_.txtABText[4]->setPlainText(
        ui_.txtABSpac[0]->text() + QStringLiteral(" deg (Typ) on ") +
        QString::fromStdString(FormatNumber(NumberOf(ui_.cboABEdgeDist->currentText()), sNumFormat_)) +
        QStringLiteral(" ") + sUnitSuffix_ + QStringLiteral(" BCD"));
    return true;
}

bool frmAnchBolt::RefreshRectangle(AnchorBoltRecord& bolts)
{
    const QString xText = ui_.cboNoAB[0]->currentText();
    const QString zText = ui_.cboNoAB[1]->currentText();
    int16_t total = 0;
    if (!xText.isEmpty() && !zText.isEmpty()) {
        const double nx = NumberOf(xText);
        const double nz = NumberOf(zText);
        if (nx == 0 || nz == 0)
            return false;  // nothing stored
        // Bolts stand on the perimeter only, and the corners belong to the X rows: 4 by 3 gives 8
        // + 2 = 10. The formula fails for a single row, so those cases are set apart below: 1 by 5
        // would give 8 but has 5 bolts, and 1 by 1 would give 0 but has one.
        const std::optional<int16_t> perimeter = ToInt16(2 * nx + 2 * (nz - 2));
        if (!perimeter)
            throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
        total = std::max<int16_t>(*perimeter, 0);
        if (nx == 1 && nz == 1)
            total = 1;
        else if (nx == 1 && nz > 1)
            total = IntegerOf(zText);
        else if (nx > 1 && nz == 1)
            total = IntegerOf(xText);
    }
    iTotalBolts_ = bolts.iTotal = total;
    bolts.udtEachAnchorBolt.Redim(total);
    bolts.iNumXBolts = IntegerOf(xText);
    bolts.iNumZBolts = IntegerOf(zText);
    bolts.rXSpac = SingleOf(ui_.txtABSpac[0]->text());
    bolts.rZSpac = SingleOf(ui_.txtABSpac[1]->text());
    if (!BoltsPlaced(PlaceAnchorBolts(Design(), static_cast<int16_t>(iPattern_), context_.messages), [this] {
            for (QLineEdit* spacing : ui_.txtABSpac) {
                const QSignalBlocker quiet(spacing);
                spacing->setText(QString());
            }
        }))
        return false;
    const EachAnchorBoltStruct& corner = bolts.udtEachAnchorBolt[1];
    // The clear distance from the first bolt to the shaft's edge: with a shaft of 36 and the bolt
    // at -15, 8 it is 18 - 17 = 1. The handler of this box ignores changes in the rectangular
    // pattern, so writing it does not start the chain again.
    ui_.cboABEdgeDist->setEditText(
        Text(RoundHalfEven(rShaftDiaConverted_ * 0.5 - std::hypot(double{corner.rXCoord}, double{corner.rZCoord}), 2)));
    ui_.txtABText[0]->setPlainText(QString::number(total));
    bolts.sUserNumTxt = std::to_string(total);
    const QString projection = ui_.cboABProj->currentText() + sUnitSuffix_;
    ui_.txtABText[2]->setPlainText(projection);
    bolts.sUserProjTxt = projection.toStdString();
    // No spacing piece is composed for a rectangle; after a save, RefreshAnchorBoltLayout puts the
    // stored one back.
    ui_.txtABText[4]->setPlainText(QString());
    return true;
}

// ---------------------------------------------------------------- Apply

void frmAnchBolt::Highlight(QWidget* box, bool focus)
{
    SetBack(box, kHighlight);
    if (focus)
        box->setFocus();
    // Apply stays closed until a key press in a watched box or a change that reaches Accept opens
    // it again.
    ui_.cmdApply->setEnabled(false);
}

int frmAnchBolt::ValidateAnchorBoltInput()
{
    try {
        const bool circle = iPattern_ == 1;
        // The checks go from blank boxes to texts that are no numbers to zeros, and stop after the
        // first group that marks a box, so the message fits all the boxes marked in that pass.
        std::vector<QWidget*> required = circle ? std::vector<QWidget*>{ui_.cboTotBolts, ui_.cboABEdgeDist,
                                                                        ui_.txtABSpac[0], ui_.cboBoltOffsetAngle}
                                                : std::vector<QWidget*>{ui_.cboNoAB[0], ui_.cboNoAB[1], ui_.cboABEdgeDist};
        required.push_back(ui_.cboABProj);
        bool marked = false;
        for (QWidget* box : required)
            if (TextOf(box).isEmpty()) {
                // Each marked box takes the focus in turn, so the last one keeps it.
                Highlight(box, true);
                marked = true;
            }
        if (marked) {
            context_.messages.Show("Please fill values in the highlighted box(es)");
            return -1;
        }
        std::vector<QWidget*> numeric = required;
        numeric.push_back(ui_.cboGrout);
        for (QWidget* box : numeric)
            if (!ReadWholeNumber(TextOf(box).toStdString())) {
                Highlight(box, true);
                marked = true;
            }
        if (marked) {
            context_.messages.Show("Please fill numeric values in the highlighted box(es)");
            return -1;
        }
        // The rectangle's spacing boxes are in neither list above, so this is where they are
        // checked: value_or(0) treats a spacing that is no number like a zero.
        std::vector<QWidget*> nonZero = circle ? std::vector<QWidget*>{ui_.cboTotBolts, ui_.cboABEdgeDist}
                                               : std::vector<QWidget*>{ui_.cboNoAB[0], ui_.txtABSpac[0], ui_.cboNoAB[1],
                                                                       ui_.txtABSpac[1]};
        nonZero.push_back(ui_.cboABProj);
        for (QWidget* box : nonZero)
            if (box->isEnabled() && ReadWholeNumber(TextOf(box).toStdString()).value_or(0) == 0) {
                Highlight(box, false);
                marked = true;
            }
        if (marked) {
            context_.messages.Show("Please enter non-zero values in the highlighted box(es)");
            return -1;
        }
        if (circle) {
            // Both ends are allowed, so 0 and 90 pass. This and the two range checks after it show
            // a message without marking a box, so Apply stays open.
            const double angle = NumberOf(ui_.cboBoltOffsetAngle->currentText());
            if (angle < 0 || angle > 90) {
                context_.messages.Show("Please enter a reasonable value of the bolt offset angle.");
                return -1;
            }
        }
        // The limits apply to the number as typed, whichever unit the form uses; 0.5 and 3000
        // themselves pass.
        const double projection = NumberOf(ui_.cboABProj->currentText());
        if (projection < 0.5 || projection > 3000) {
            context_.messages.Show("Please enter a reasonable value of the bolt projection.");
            return -1;
        }
        if (NumberOf(ui_.cboGrout->currentText()) > 1500) {
            context_.messages.Show("Please enter a reasonable value of the grout thickness.");
            return -1;
        }
        AnchorBoltRecord& bolts = Bolts();
        // The radius in the unit of the boxes, 18 for a stored diameter of 3 with English units.
        // The loop compares it with the coordinates of the last layout, not with the boxes, and
        // relies on iTotal matching the size of the array, which the refresh methods set together.
        const float reach = static_cast<float>(Design().rShaftDia * 0.5 * (Design().udtDesignParams.iInpUnits == 0 ? 12 : 1000));
        for (int32_t i = 1; i <= bolts.iTotal; ++i) {
            const EachAnchorBoltStruct& bolt = bolts.udtEachAnchorBolt[i];
            if (std::fabs(bolt.rXCoord) > reach || std::fabs(bolt.rZCoord) > reach) {
                bolts.bInclABSketch = 0;
                return -1;
            }
        }
        return 0;
    } catch (const std::exception&) {
        context_.messages.Show("There was an unknown error completing the anchor bolt input.");
        return -1;
    }
}

int frmAnchBolt::SaveAnchorBoltParameters()
{
    AnchorBoltRecord& bolts = Bolts();
    try {
        // Everything is read from the boxes again, since the edge distance, projection, grout and
        // descriptions are not stored by the layout. A conversion that throws leaves the fields
        // before it written and bDirty_ still set.
        bolts.iPatternInd = static_cast<int16_t>(iPattern_);
        if (iPattern_ == 0) {
            bolts.iNumXBolts = IntegerOf(ui_.cboNoAB[0]->currentText());
            bolts.iNumZBolts = IntegerOf(ui_.cboNoAB[1]->currentText());
            bolts.rXSpac = SingleOf(ui_.txtABSpac[0]->text());
            bolts.rZSpac = SingleOf(ui_.txtABSpac[1]->text());
            bolts.rXEdgeDist = bolts.rZEdgeDist = SingleOf(ui_.cboABEdgeDist->currentText());
        } else {
            bolts.rOffangle = SingleOf(ui_.cboBoltOffsetAngle->currentText());
            bolts.rCircEdgeDist = SingleOf(ui_.cboABEdgeDist->currentText());
        }
        // The total comes from the last layout run and not from a box, as the rectangular pattern
        // has no visible box for it.
        bolts.iTotal = iTotalBolts_;
        std::string* pieces[] = {&bolts.sUserNumTxt, &bolts.sUserDescTxt, &bolts.sUserProjTxt,
                                 &bolts.sUserProjDescTxt, &bolts.sUserSpacDescTxt};
        for (std::size_t i = 0; i < 5; ++i) *pieces[i] = ui_.txtABText[i]->toPlainText().toStdString();
        bolts.rProj = SingleOf(ui_.cboABProj->currentText());
        bolts.rGrout = SingleOf(ui_.cboGrout->currentText());
        // From now on RefreshAnchorBoltLayout shows the saved note in place of the default
        // wording.
        bolts.bTextChanged = -1;
        bDirty_ = false;
        return 0;
    } catch (const std::exception&) {
        context_.messages.Show("There was an unknown error saving anchor bolt parameters.");
        return -1;
    }
}

void frmAnchBolt::Apply()
{
    // Yes must be stored as -1: the next line compares with exactly that value, and another
    // non-zero one would skip the validation. With No, the input is saved without being validated,
    // as the bolts are not to be drawn.
    Bolts().bInclABSketch = ui_.optInclAB[0]->isChecked() ? -1 : 0;
    if (Bolts().bInclABSketch == -1 && ValidateAnchorBoltInput() != 0)
        return;
    SaveAnchorBoltParameters();
    context_.project.flags.bProjectDirty = -1;
    MarkExplorer();
}

void frmAnchBolt::MarkExplorer()
{
    // A node that is not in the tree is skipped. Both nodes are changed before the marks are
    // refreshed, so one refresh shows both.
    if (ExplorerNode* sketch = FindNode(context_.nodes, node_text::kDesignSketch)) {
        sketch->image = 0;
        sketch->checked = false;
    }
    if (ExplorerNode* layout = FindNode(context_.nodes, "Anchor Bolt Layout"))
        layout->image = 3;
    RefreshExplorerMarks(parentWidget());
}

void frmAnchBolt::closeEvent(QCloseEvent* event)
{
    if (!closed_ && bDirty_) {
        // Set before the message, so that a second close event arriving while the question is open
        // does not ask again.
        closed_ = true;
        const MessageAnswer answer = context_.messages.Show(
            "The data on dialog Anchor Layout has changed since the last save.\rTo save changes, click Yes. Save Changes?",
            MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes)
            Apply();
    }
    QWidget::closeEvent(event);
}

}  // namespace fundara::anchors
