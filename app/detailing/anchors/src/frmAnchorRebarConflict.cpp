/*
 * Runs the page where an engineer enters the anchor bolts of the current shaft and sees them in
 * plan with the reinforcement cage. The constructor copies the project's layout into working_,
 * builds the controls, fills them from that copy and connects the handlers afterwards. Store later
 * copies working_ back and marks the project changed if the two differ, while closing writes just
 * the note and the sketch option. Drawings go through Paint, which keeps in drawn_ what was shown
 * so that a resize can repeat it.
 */
#include "anchors/frmAnchorRebarConflict.h"

#include "AnchorLayoutBoxes.h"
#include "anchors/AnchorCoordinateTable.h"
#include "anchors/AnchorInputs.h"
#include "anchors/AnchorNote.h"
#include "anchors/CageBars.h"
#include "anchors/PlanPicture.h"
#include "model/BarCircle.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/ExplorerWidget.h"
#include "widgets/FocusChecks.h"
#include "widgets/NumericKeyFilter.h"
#include "model/FieldMessages.h"
#include "widgets/TableGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace fundara::anchors {

namespace {

// The filter judges keys as they are typed, which does not make the whole text a number;
// RefuseWhatIsNoNumber checks that when the box is left.
QLineEdit* DecimalBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    (new NumericKeyFilter(box))->Install(box);
    box->setMaximumWidth(90);
    return box;
}

// A child widget inherits its parent's font in Qt, so the bold meant for the title reaches
// whatever is put inside the frame. Callers undo it with PlainFont.
QGroupBox* Frame(const QString& title, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    return frame;
}

// Labels and boxes inside a bold frame keep the normal weight.
void PlainFont(QWidget* child)
{
    QFont plain = child->font();
    plain.setBold(false);
    child->setFont(plain);
}

// A legend line: the colour goes into the style sheet by its name, and the stretch of 1 on the
// text keeps the 14-pixel square at the left.
QWidget* Swatch(const QColor& colour, const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QLabel(row);
    box->setFixedSize(14, 14);
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
    layout->addWidget(box);
    layout->addWidget(new QLabel(text, row), 1);
    return row;
}

// Adding items to an empty combo box makes the first one current. The index of -1 and the empty
// edit text take that back, so that a box without a stored value shows nothing instead of a value
// nobody chose.
void SetItems(QComboBox* box, const QStringList& items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

}  // namespace

// working_ is a copy of the project's layout. What the page changes stays in the copy until Store
// or closeEvent writes it, so context_.project can lag behind the screen.
frmAnchorRebarConflict::frmAnchorRebarConflict(const DesignPageContext& context, QWidget* parent)
    : QWidget(parent), context_(context), working_(context.project.udtAnchorLayout)
{
    setWindowTitle(QStringLiteral("Anchor Layout"));
    // The units must be known before BuildControls, which puts unitText_ into the captions, and
    // before InitAnchorLayoutControls, which picks its value lists by them.
    outputUnits_ = Design().udtDesignParams.iOutUnits;
    unitText_ = QString::fromStdString(AnchorUnitText(outputUnits_));
    BuildControls();
    // The coordinate table works on the grid that BuildPlanSide creates, so it can be made only
    // after BuildControls, and it must exist before InitAnchorLayoutControls has it format the
    // headings.
    table_ = std::make_unique<AnchorCoordinateTable>(*ui_.vaSpreadAnchor);

    bool complete = false;
    {
        // The order inside this scope matters: the lists empty the text of their boxes, so they
        // have to be filled before LoadAnchorLayout writes the stored values into them.
        Filling filling(*this);
        SetAnchorControlsEnabled();
        InitAnchorLayoutControls();
        ui_.Picture1->Surface().Cls();
        complete = LoadAnchorLayout();
    }
    // Connected after the filling, so that the texts and choices set above do not run the handlers
    // as if the engineer had entered them.
    Connect();
    RefuseWhatIsNoNumber();
    if (complete)
        RefreshAnchorLayout();
    else
        DrawPlanOnly();
    // The anchors that are the bars are the project's as soon as shown: the
    // sketch and the reports read the layout stored.
    if (AnchorsAsBars())
        Store();
    // A picture that changes size has a new surface with nothing on it. DrawAgain repeats the
    // drawing last recorded in drawn_, be it the shaft alone or the anchors.
    ui_.Picture1->SetRedraw([this] { DrawAgain(); });
}

// The search for children goes down through the nested frames, and disconnecting with this as
// receiver also drops the lambdas, since they were connected with this as their context object.
frmAnchorRebarConflict::~frmAnchorRebarConflict()
{
    // The boxes outlive this window's members while QWidget deletes them, and
    // a text box tells of its text going with it: no handler may run then.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

// The page is made without a parent, so the caller has to take ownership or place it in a widget
// that does.
QWidget* MakeAnchorLayoutPage(const DesignPageContext& context) { return new frmAnchorRebarConflict(context); }

// Looks the shaft up on each call and so follows iCurrentShaft, whereas outputUnits_ and
// udtDesign_ are taken once while the page opens.
const ShaftRecord& frmAnchorRebarConflict::Design() const
{
    return context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft];
}

// Flags in these records are numbers: this page writes -1 for yes and 0 for no, and reads whatever
// is not 0 as yes.
bool frmAnchorRebarConflict::AnchorsAsBars() const
{
    return context_.project.udtAnchorTables.bUseAnchorsAsRebars != 0;
}

// ---------------------------------------------------------------- building

void frmAnchorRebarConflict::BuildControls()
{
    auto* layout = new QHBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(BuildInputs());
    // The input column follows the width of the scroll area, which is held between 430 and 470
    // pixels. The plan side has the stretch and takes the rest of the window.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumWidth(430);
    scroll->setMaximumWidth(470);
    layout->addWidget(scroll);
    layout->addWidget(BuildPlanSide(), 1);
    // Without tracking, Qt reports mouse moves only while a button is down, and mouseMoveEvent
    // could not blank the cursor readout when the mouse passes over the page itself.
    setMouseTracking(true);
}

// The panel is created without a parent because QScrollArea::setWidget takes ownership of it in
// BuildControls. The start values at the end are set before Connect, so they reach no handler.
QWidget* frmAnchorRebarConflict::BuildInputs()
{
    auto* inputs = new QWidget;
    auto* column = new QVBoxLayout(inputs);

    ui_.lblAnchorsAsBars = new QLabel(
        QStringLiteral("Anchor bolts are used as the longitudinal rebars: the anchors are the bars, a bolt circle on "
                       "the bar circle at equal steps. Anchor coordinates typed for another layout do not apply and "
                       "are cleared."),
        inputs);
    ui_.lblAnchorsAsBars->setWordWrap(true);
    ui_.lblAnchorsAsBars->setVisible(AnchorsAsBars());
    column->addWidget(ui_.lblAnchorsAsBars);

    QGroupBox* pattern = Frame(QStringLiteral("PATTERN"), inputs);
    auto* patternRow = new QHBoxLayout(pattern);
    const char* patterns[] = {"Rectangular", "Circular", "Modify"};
    // The id of a button is its index in optAnchorPattern, the same number that Connect hands to
    // OnPatternClicked. Adding a pattern means extending the captions, the array and both loops
    // together.
    auto* patternGroup = new QButtonGroup(pattern);
    for (int i = 0; i < 3; ++i) {
        ui_.optAnchorPattern[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromLatin1(patterns[i]), pattern);
        PlainFont(ui_.optAnchorPattern[static_cast<std::size_t>(i)]);
        patternGroup->addButton(ui_.optAnchorPattern[static_cast<std::size_t>(i)], i);
        patternRow->addWidget(ui_.optAnchorPattern[static_cast<std::size_t>(i)]);
    }
    column->addWidget(pattern);

    ui_.frameRectangularPattern = Frame(QString(), inputs);
    auto* rectangle = new QGridLayout(ui_.frameRectangularPattern);
    auto* countsTitle = new QLabel(QStringLiteral("No. of Anchors"), ui_.frameRectangularPattern);
    auto* spacingTitle = new QLabel(QStringLiteral("Anchor Spacing"), ui_.frameRectangularPattern);
    ui_.cboNumAnchorsX = EditableCombo(ui_.frameRectangularPattern);
    ui_.cboNumAnchorsZ = EditableCombo(ui_.frameRectangularPattern);
    ui_.cboSpacingX = EditableCombo(ui_.frameRectangularPattern);
    ui_.cboSpacingZ = EditableCombo(ui_.frameRectangularPattern);
    auto* labelX = new QLabel(QStringLiteral("X-Dir:"), ui_.frameRectangularPattern);
    auto* labelZ = new QLabel(QStringLiteral("Z-Dir:"), ui_.frameRectangularPattern);
    auto* lblSpacingX = new QLabel(QStringLiteral("X-Dir.: (") + unitText_ + QStringLiteral(") "), ui_.frameRectangularPattern);
    auto* lblSpacingZ = new QLabel(QStringLiteral("Z-Dir.: (") + unitText_ + QStringLiteral(") "), ui_.frameRectangularPattern);
    rectangle->addWidget(countsTitle, 0, 0, 1, 2);
    rectangle->addWidget(spacingTitle, 0, 2, 1, 2);
    rectangle->addWidget(labelX, 1, 0);
    rectangle->addWidget(ui_.cboNumAnchorsX, 1, 1);
    rectangle->addWidget(lblSpacingX, 1, 2);
    rectangle->addWidget(ui_.cboSpacingX, 1, 3);
    rectangle->addWidget(labelZ, 2, 0);
    rectangle->addWidget(ui_.cboNumAnchorsZ, 2, 1);
    rectangle->addWidget(lblSpacingZ, 2, 2);
    rectangle->addWidget(ui_.cboSpacingZ, 2, 3);
    // This has to come after the children are created, as it changes just those that exist now; a
    // label added later would come out bold like the frame.
    for (QWidget* w : ui_.frameRectangularPattern->findChildren<QWidget*>()) PlainFont(w);
    column->addWidget(ui_.frameRectangularPattern);

    ui_.frameCircularPattern = Frame(QString(), inputs);
    auto* circle = new QGridLayout(ui_.frameCircularPattern);
    ui_.cboNumberOfAnchors = EditableCombo(ui_.frameCircularPattern);
    ui_.txtRadiusToAnchors = DecimalBox(ui_.frameCircularPattern);
    ui_.cboOffAngle = EditableCombo(ui_.frameCircularPattern);
    circle->addWidget(new QLabel(QStringLiteral("Number of Anchors:"), ui_.frameCircularPattern), 0, 0);
    circle->addWidget(ui_.cboNumberOfAnchors, 0, 1);
    circle->addWidget(new QLabel(QStringLiteral("Radius to Anchors: (") + unitText_ + QStringLiteral(") "),
                                 ui_.frameCircularPattern), 1, 0);
    circle->addWidget(ui_.txtRadiusToAnchors, 1, 1);
    circle->addWidget(new QLabel(QStringLiteral("Anchor Offset Angle:"), ui_.frameCircularPattern), 2, 0);
    circle->addWidget(ui_.cboOffAngle, 2, 1);
    for (QWidget* w : ui_.frameCircularPattern->findChildren<QWidget*>()) PlainFont(w);
    column->addWidget(ui_.frameCircularPattern);

    ui_.frameUserPattern = Frame(QString(), inputs);
    auto* user = new QVBoxLayout(ui_.frameUserPattern);
    auto* userText = new QLabel(QStringLiteral("Modify individual anchor coordinates directly in the table below"),
                                ui_.frameUserPattern);
    userText->setWordWrap(true);
    PlainFont(userText);
    user->addWidget(userText);
    column->addWidget(ui_.frameUserPattern);

    QGroupBox* geometry = Frame(QStringLiteral("GEOMETRIC PARAMETERS"), inputs);
    auto* geometryGrid = new QGridLayout(geometry);
    ui_.cboAnchorDiameter = EditableCombo(geometry);
    ui_.cboAnchorEmbeddment = EditableCombo(geometry);
    ui_.cboProjectionHeight = EditableCombo(geometry);
    ui_.cboGroutThickness = EditableCombo(geometry);
    // Captions and boxes are matched by position: entry i of this array is placed in row i beside
    // entry i of propertyBoxes, so the two must be changed together.
    const char* properties[] = {" Anchor Shaft Diameter:", "Depth of Anchor Embedment:", "Height of Anchor Projection:",
                                "Grout Thickness:"};
    QComboBox* propertyBoxes[] = {ui_.cboAnchorDiameter, ui_.cboAnchorEmbeddment, ui_.cboProjectionHeight,
                                  ui_.cboGroutThickness};
    for (int i = 0; i < 4; ++i) {
        geometryGrid->addWidget(new QLabel(QString::fromLatin1(properties[i]) + QStringLiteral(" (") + unitText_ +
                                               QStringLiteral(") "), geometry), i, 0);
        geometryGrid->addWidget(propertyBoxes[i], i, 1);
    }
    for (QWidget* w : geometry->findChildren<QWidget*>()) PlainFont(w);
    column->addWidget(geometry);

    QGroupBox* conflict = Frame(QStringLiteral("ANCHOR - REBAR CONFLICT CRITERIA"), inputs);
    auto* conflictGrid = new QGridLayout(conflict);
    ui_.chkConsiderConflict = new QCheckBox(QStringLiteral("Consider Anchor - Rebar conflict?"), conflict);
    ui_.lblConflict = new QLabel(
        QStringLiteral("Consider conflict if clear spacing between anchor and reinforcement is less than:"), conflict);
    ui_.lblConflict->setWordWrap(true);
    auto* conflictGroup = new QButtonGroup(conflict);
    // This button has no text because the factor box and the basis list beside it complete the
    // choice. The indexes follow iConflictCriterion, where 1 means the distance and another value
    // means the factor.
    ui_.optConflict[0] = new QRadioButton(conflict);
    ui_.optConflict[1] = new QRadioButton(QStringLiteral("Distance: (") + unitText_ + QStringLiteral(") "), conflict);
    conflictGroup->addButton(ui_.optConflict[0], 0);
    conflictGroup->addButton(ui_.optConflict[1], 1);
    ui_.cboConflict[0] = EditableCombo(conflict);
    // Unlike the factor box, this list cannot be typed into, so the basis is one of the texts
    // added in InitAnchorLayoutControls or none.
    ui_.cboConflict[1] = new QComboBox(conflict);
    ui_.txtConflictDistance = DecimalBox(conflict);
    conflictGrid->addWidget(ui_.chkConsiderConflict, 0, 0, 1, 4);
    conflictGrid->addWidget(ui_.lblConflict, 1, 0, 1, 4);
    conflictGrid->addWidget(ui_.optConflict[0], 2, 0);
    conflictGrid->addWidget(ui_.cboConflict[0], 2, 1);
    conflictGrid->addWidget(ui_.cboConflict[1], 2, 2, 1, 2);
    conflictGrid->addWidget(ui_.optConflict[1], 3, 0, 1, 2);
    conflictGrid->addWidget(ui_.txtConflictDistance, 3, 2);
    for (QWidget* w : conflict->findChildren<QWidget*>()) PlainFont(w);
    column->addWidget(conflict);

    QGroupBox* display = Frame(QStringLiteral("DISPLAY OPTIONS"), inputs);
    auto* displayRow = new QHBoxLayout(display);
    displayRow->addWidget(new QLabel(QStringLiteral("Display anchor bolts on Design Sketch?"), display), 1);
    // Index 0 is "Yes" and index 1 is "No", the reverse of a flag's usual 0 and 1. Store and
    // closeEvent therefore ask whether button 0 is checked and write -1 if so.
    auto* displayGroup = new QButtonGroup(display);
    ui_.optInclAB[0] = new QRadioButton(QStringLiteral("Yes"), display);
    ui_.optInclAB[1] = new QRadioButton(QStringLiteral("No"), display);
    for (int i = 0; i < 2; ++i) {
        displayGroup->addButton(ui_.optInclAB[static_cast<std::size_t>(i)], i);
        displayRow->addWidget(ui_.optInclAB[static_cast<std::size_t>(i)]);
    }
    for (QWidget* w : display->findChildren<QWidget*>()) PlainFont(w);
    column->addWidget(display);

    QGroupBox* note = Frame(QStringLiteral("ANCHOR TEXT"), inputs);
    auto* noteColumn = new QVBoxLayout(note);
    ui_.chkUseDefaultAnchorNote = new QCheckBox(QStringLiteral("Use default anchor note"), note);
    ui_.txtAnchorNote = new QPlainTextEdit(note);
    ui_.txtAnchorNote->setFixedHeight(64);
    noteColumn->addWidget(ui_.chkUseDefaultAnchorNote);
    noteColumn->addWidget(ui_.txtAnchorNote);
    for (QWidget* w : note->findChildren<QWidget*>()) PlainFont(w);
    column->addWidget(note);
    column->addStretch(1);

    // At start: the rectangle, "Yes", the default note, the conflict inputs off.
    ui_.optAnchorPattern[0]->setChecked(true);
    ui_.optInclAB[0]->setChecked(true);
    ui_.optConflict[0]->setChecked(true);
    ui_.chkUseDefaultAnchorNote->setChecked(true);
    ui_.txtAnchorNote->setReadOnly(true);
    ui_.frameUserPattern->hide();
    // Needs the six conflict controls to exist already. They stay off until
    // InitAnchorLayoutControls finds the stored layout considering conflicts, or the engineer
    // turns them on.
    EnableConflictInputs(false);
    return inputs;
}

QWidget* frmAnchorRebarConflict::BuildPlanSide()
{
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    auto* top = new QHBoxLayout;

    auto* planColumn = new QVBoxLayout;
    ui_.Picture1 = new PlanPicture(side);
    // A child of the picture, so MoveCursorOverPlan can place it in the picture's own pixels.
    ui_.lblFollowCursor = new QLabel(QStringLiteral(" "), ui_.Picture1);
    // The label moves close to the cursor. If it took mouse events, the picture would get no moves
    // while the cursor was over the text and the readout would stop following.
    ui_.lblFollowCursor->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui_.lblDiameter = new QLabel(side);
    ui_.lblDiameter->setAlignment(Qt::AlignCenter);
    planColumn->addWidget(new SquareHolder(ui_.Picture1, side), 1);
    planColumn->addWidget(ui_.lblDiameter);
    top->addLayout(planColumn, 1);

    auto* notes = new QVBoxLayout;
    ui_.picLegend = new QWidget(side);
    auto* legend = new QVBoxLayout(ui_.picLegend);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->addWidget(Swatch(plan_colour::kValid, QStringLiteral("Valid anchor location"), ui_.picLegend));
    legend->addWidget(Swatch(plan_colour::kConflict, QStringLiteral("Anchor conflicts with rebar"), ui_.picLegend));
    legend->addWidget(Swatch(plan_colour::kOutside, QStringLiteral("Anchor outside rebar cage"), ui_.picLegend));
    ui_.frameWarning = Frame(QStringLiteral("WARNING"), side);
    auto* warning = new QVBoxLayout(ui_.frameWarning);
    // The sentence is split into three labels so that ShowWarning replaces just the middle one,
    // the list of anchors, between fixed words.
    auto* before = new QLabel(QStringLiteral("The anchors"), ui_.frameWarning);
    ui_.lblWarning = new QLabel(ui_.frameWarning);
    auto* after = new QLabel(QStringLiteral("lie outside the shaft diameter. Please change the anchor coordinates or "
                                            "spacings."),
                             ui_.frameWarning);
    after->setWordWrap(true);
    for (QLabel* label : {before, ui_.lblWarning, after}) {
        PlainFont(label);
        warning->addWidget(label);
    }
    ui_.frameWarning->setMaximumWidth(220);
    notes->addWidget(ui_.picLegend);
    notes->addWidget(ui_.frameWarning);
    notes->addStretch(1);
    top->addLayout(notes);
    column->addLayout(top, 3);

    ui_.vaSpreadAnchor = new TableGrid(side);
    column->addWidget(ui_.vaSpreadAnchor, 2);
    // Legend and warning start hidden, and a drawing turns them on through ShowLegend and
    // ShowWarning. Both take room beside the picture, so showing them can resize it.
    ui_.picLegend->hide();
    ui_.frameWarning->hide();
    return side;
}

// A box is judged as the engineer leaves it, or leaves the page: its text
// reaches the layout only as a number, and a text that is none (a decimal
// comma's "1,5") is named in a message and kept for correcting. An empty box
// waits: the layout is drawn once its inputs are complete.
void frmAnchorRebarConflict::RefuseWhatIsNoNumber()
{
    // The range a field accepts. A spacing of 0 that FieldRefusal lets through is still refused by
    // the Positive test below, while a grout thickness of 0 is not put to that test. The offset
    // angle is the one field marked Any.
    enum class Sign { Positive, NotNegative, Any };
    const QString unit = QStringLiteral(" (") + unitText_ + QStringLiteral(")");
    const struct {
        QWidget* box;
        QString caption;
        Sign sign;
    } boxes[] = {
        {ui_.cboNumAnchorsX, QStringLiteral("No. of Anchors X-Dir"), Sign::Positive},
        {ui_.cboNumAnchorsZ, QStringLiteral("No. of Anchors Z-Dir"), Sign::Positive},
        {ui_.cboSpacingX, QStringLiteral("Anchor Spacing X-Dir.") + unit, Sign::Positive},
        {ui_.cboSpacingZ, QStringLiteral("Anchor Spacing Z-Dir.") + unit, Sign::Positive},
        {ui_.cboNumberOfAnchors, QStringLiteral("Number of Anchors"), Sign::Positive},
        {ui_.txtRadiusToAnchors, QStringLiteral("Radius to Anchors") + unit, Sign::Positive},
        {ui_.cboOffAngle, QStringLiteral("Anchor Offset Angle"), Sign::Any},
        {ui_.cboAnchorDiameter, QStringLiteral("Anchor Shaft Diameter") + unit, Sign::Positive},
        {ui_.cboAnchorEmbeddment, QStringLiteral("Depth of Anchor Embedment") + unit, Sign::NotNegative},
        {ui_.cboProjectionHeight, QStringLiteral("Height of Anchor Projection") + unit, Sign::NotNegative},
        {ui_.cboGroutThickness, QStringLiteral("Grout Thickness") + unit, Sign::NotNegative},
        {ui_.cboConflict[0], QStringLiteral("Clear spacing in diameters"), Sign::NotNegative},
        {ui_.txtConflictDistance, QStringLiteral("Distance") + unit, Sign::NotNegative},
    };
    auto* checks = new FocusChecks(this);
    for (const auto& b : boxes) {
        // The lambda outlives this function and its local table, so pointer, caption and sign are
        // captured by value. It returns the box if its text is refused and null if the focus may
        // move on.
        checks->OnLeave(*b.box, [this, box = b.box, caption = b.caption.toStdString(), sign = b.sign]() -> QWidget* {
            // The table holds combo boxes and line edits. What is not a combo box is one of the
            // two made by DecimalBox, which is what makes the static_cast valid; another kind of
            // widget would need its own branch.
            const auto* combo = qobject_cast<const QComboBox*>(box);
            const std::string text =
                (combo ? combo->currentText() : static_cast<const QLineEdit*>(box)->text()).trimmed().toStdString();
            // A disabled box is not judged, because its value does not count at the moment, as
            // with the conflict inputs while conflicts are not considered, and the engineer could
            // not correct it.
            if (text.empty() || !box->isEnabled())
                return nullptr;
            std::string_view refusal = FieldRefusal(text, sign == Sign::Any);
            // The order of the conditions matters: FieldNumber is dereferenced without a check,
            // which relies on FieldRefusal having accepted the text as a number first.
            if (refusal.empty() && sign == Sign::Positive && *FieldNumber(text) <= 0)
                refusal = kPositiveValueMessage;
            if (refusal.empty())
                return nullptr;
            context_.messages.Show(MessageNamingField(caption, refusal), MessageButtons::Ok, MessageIcon::Exclamation);
            return box;
        });
    }
}

void frmAnchorRebarConflict::Connect()
{
    // Text signals also fire when code sets a value, so these handlers ask Filled() first. The
    // check boxes and radio buttons below use clicked, which setChecked does not send, and need no
    // such test.
    connect(ui_.cboNumAnchorsX, &QComboBox::editTextChanged, this, [this] { if (!Filled()) OnCountChanged(true); });
    connect(ui_.cboNumAnchorsZ, &QComboBox::editTextChanged, this, [this] { if (!Filled()) OnCountChanged(false); });
    connect(ui_.cboNumberOfAnchors, &QComboBox::editTextChanged, this, [this] { if (!Filled()) OnCircleCountChanged(); });
    connect(ui_.cboSpacingX, &QComboBox::editTextChanged, this, [this] { if (!Filled()) OnSpacingChanged(true); });
    connect(ui_.cboSpacingZ, &QComboBox::editTextChanged, this, [this] { if (!Filled()) OnSpacingChanged(false); });
    connect(ui_.cboOffAngle, &QComboBox::editTextChanged, this, [this] { if (!Filled()) OnOffsetAngleChanged(); });
    connect(ui_.txtRadiusToAnchors, &QLineEdit::textChanged, this, [this] { if (!Filled()) OnRadiusChanged(); });
    // The diameter changes what the plan shows, so the layout is refreshed before it is stored.
    connect(ui_.cboAnchorDiameter, &QComboBox::editTextChanged, this, [this] {
        if (!Filled()) {
            RefreshAnchorLayout();
            Store();
        }
    });
    // These three depths and heights do not show in a plan view, so they are stored without a new
    // drawing. The boxes must be read into the layout first, or Store would find nothing changed.
    for (QComboBox* box : {ui_.cboAnchorEmbeddment, ui_.cboProjectionHeight, ui_.cboGroutThickness})
        connect(box, &QComboBox::editTextChanged, this, [this] {
            if (!Filled()) {
                StoreAnchorGeometryFromBoxes();
                Store();
            }
        });
    connect(ui_.cboConflict[0], &QComboBox::editTextChanged, this, [this] { if (!Filled()) OnConflictBoxChanged(0); });
    // editTextChanged is sent by editable combo boxes only. The basis list is not editable and has
    // to be followed through currentTextChanged.
    connect(ui_.cboConflict[1], &QComboBox::currentTextChanged, this, [this] { if (!Filled()) OnConflictBoxChanged(1); });
    connect(ui_.txtConflictDistance, &QLineEdit::textChanged, this, [this] { if (!Filled()) OnConflictDistanceChanged(); });
    for (int i = 0; i < 2; ++i)
        connect(ui_.optConflict[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OnConflictOption(i); });
    connect(ui_.chkConsiderConflict, &QCheckBox::clicked, this, [this] { OnConsiderConflict(); });
    connect(ui_.chkUseDefaultAnchorNote, &QCheckBox::clicked, this, [this] { OnUseDefaultNote(); });
    connect(ui_.txtAnchorNote, &QPlainTextEdit::textChanged, this, [this] { if (!Filled()) OnNoteTyped(); });
    // textChanged reports each change while typing. The filter adds the moment the focus leaves
    // the note, which eventFilter passes to OnNoteLeft.
    ui_.txtAnchorNote->installEventFilter(this);
    for (int i = 0; i < 3; ++i)
        connect(ui_.optAnchorPattern[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { OnPatternClicked(i); });
    for (int i = 0; i < 2; ++i)
        connect(ui_.optInclAB[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OnShowOnSketch(i); });
    // A coordinate that is no number stays out of its cell, and the text typed
    // comes back in the cell's editor to be corrected.
    ui_.vaSpreadAnchor->SetKeyFilter(NumericKeyFilter::Accepts);
    // The grid expects true for a text that may enter the cell, whereas CoordinateRefused answers
    // true for one that may not, hence the negation.
    ui_.vaSpreadAnchor->SetCellCheck(
        [this](int col, int row, const QString& text) { return !CoordinateRefused(col, row, text); });
    connect(ui_.vaSpreadAnchor, &TableGrid::cellChanged, this, [this](int col, int row) { OnCellChanged(col, row); });
    connect(ui_.Picture1, &PlanPicture::mouseMovedAt, this, [this](QPoint pixel) { MoveCursorOverPlan(pixel); });
}

// ---------------------------------------------------------------- opening

void frmAnchorRebarConflict::SetAnchorControlsEnabled()
{
    // When the anchors are the bars, their pattern, diameter, embedment and offset angle are
    // locked. Projection height, grout thickness, the note and the sketch option are not in this
    // list and stay open to the engineer.
    const bool enabled = !AnchorsAsBars();
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_.optAnchorPattern[0], ui_.optAnchorPattern[1], ui_.optAnchorPattern[2], ui_.frameCircularPattern,
             ui_.frameRectangularPattern, ui_.frameUserPattern, ui_.cboAnchorDiameter, ui_.cboAnchorEmbeddment,
             ui_.cboOffAngle, ui_.chkConsiderConflict})
        w->setEnabled(enabled);
    // There is no opposite branch: if the controls are enabled, the conflict inputs still depend
    // on the check box, which InitAnchorLayoutControls looks after.
    if (!enabled)
        EnableConflictInputs(false);
}

// Leaves chkConsiderConflict alone, as that box is what switches these inputs and has to stay
// usable while they are off.
void frmAnchorRebarConflict::EnableConflictInputs(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.lblConflict, ui_.optConflict[0], ui_.optConflict[1],
                                                      ui_.cboConflict[0], ui_.cboConflict[1], ui_.txtConflictDistance})
        w->setEnabled(enabled);
}

void frmAnchorRebarConflict::InitAnchorLayoutControls()
{
    // Basis 1 takes the finite element design, any other value the rigid one. This must be settled
    // first, because the cage bars below and LoadAnchorLayout both read the design from
    // udtDesign_.
    udtDesign_ = context_.project.iAnalysisBasis == 1 ? context_.project.udtFEDesign : context_.project.udtRigidDesign;
    ShowPatternFrame(kRectangularPattern);

    // The same list of 1 to 10 serves the anchor counts and the conflict factor. The boxes are
    // editable, so it offers common values and does not limit them.
    const QStringList counts = Steps(1, 10, 1);
    for (QComboBox* box : {ui_.cboNumAnchorsX, ui_.cboNumAnchorsZ, ui_.cboNumberOfAnchors, ui_.cboConflict[0]})
        SetItems(box, counts);
    SetItems(ui_.cboOffAngle, Steps(0, 45, 5));
    // Items are added here without clearing the list, so this method has to run once for a page; a
    // second run would list each basis twice.
    ui_.cboConflict[1]->addItems({QString::fromLatin1(kAnchorDiametersBasis), QString::fromLatin1(kRebarDiametersBasis)});
    ui_.cboConflict[1]->setCurrentIndex(-1);
    // Unit code 0 gets the lists for inches, with diameters from 0.5 to 1.5 in steps of 0.125 and
    // from 1.75 to 4 in steps of 0.25. Other codes get the metric lists, where the diameters are a
    // fixed series from 13 to 38.
    if (outputUnits_ == 0) {
        for (QComboBox* box : {ui_.cboSpacingX, ui_.cboSpacingZ}) SetItems(box, Steps(3, 12, 1));
        SetItems(ui_.cboAnchorDiameter, Steps(0.5, 1.5, 0.125) + Steps(1.75, 4, 0.25));
        SetItems(ui_.cboAnchorEmbeddment, Steps(3, 30, 3));
        SetItems(ui_.cboProjectionHeight, Steps(1, 5.5, 0.5));
        SetItems(ui_.cboGroutThickness, Steps(0, 2.25, 0.25));
    } else {
        for (QComboBox* box : {ui_.cboSpacingX, ui_.cboSpacingZ}) SetItems(box, Steps(5, 50, 5));
        SetItems(ui_.cboAnchorDiameter, {"13", "16", "19", "22", "25", "29", "32", "35", "38"});
        SetItems(ui_.cboAnchorEmbeddment, Steps(50, 140, 10));
        SetItems(ui_.cboProjectionHeight, Steps(40, 130, 10));
        SetItems(ui_.cboGroutThickness, Steps(0, 45, 5));
    }

    // The cage is placed whether or not there are anchors, because DrawPlanOnly needs state_ and
    // its bar count even for an empty layout.
    PlaceCageBars(working_, state_, udtDesign_.udtActualDesign, Design());
    if (working_.bConsiderConflict != 0) {
        ui_.chkConsiderConflict->setChecked(true);
        EnableConflictInputs(!AnchorsAsBars());
    }
    // "Modify" is open only if the layout already holds coordinates the engineer has changed. This
    // narrows what SetAnchorControlsEnabled switched on and therefore has to come after it.
    ui_.optAnchorPattern[kUserPattern]->setEnabled(working_.bUserCoordinates != 0 && !AnchorsAsBars());
    table_->FormatHeadings();
}

// Shows the frame of one pattern and hides the other two. A number that is none of the three
// patterns hides them all.
void frmAnchorRebarConflict::ShowPatternFrame(int pattern)
{
    ui_.frameRectangularPattern->setVisible(pattern == kRectangularPattern);
    ui_.frameCircularPattern->setVisible(pattern == kCircularPattern);
    ui_.frameUserPattern->setVisible(pattern == kUserPattern);
}

// Fills the controls from working_ and returns whether the values are enough to lay the anchors
// out. On false the constructor draws the cage alone. Without anchors it returns early and leaves
// the boxes empty and the start values in place.
bool frmAnchorRebarConflict::LoadAnchorLayout()
{
    const RebarDesignRecord& actual = udtDesign_.udtActualDesign;
    // The bars replace the stored layout before the anchors are counted and the boxes filled, so
    // what follows shows the bars. The conflict check box, possibly set in
    // InitAnchorLayoutControls, is cleared again.
    if (AnchorsAsBars()) {
        LayAnchorsOnBars(working_, actual, Design());
        ui_.chkConsiderConflict->setChecked(false);
    }
    if (working_.iNumAnchors <= 0)
        return false;
    // Every anchor has its entry, whatever an older file kept.
    if (working_.udtAnchorXZ.UBound() < working_.iNumAnchors) working_.udtAnchorXZ.RedimPreserve(working_.iNumAnchors);
    // Entries count from 1, so the upper bound has to reach the number of anchors: 8 anchors with
    // a bound of 4 are extended to 8, keeping the first 4. The boxes below read entry 1, which
    // exists since there is at least one anchor.
    if (working_.udtAnchorGeom.UBound() < working_.iNumAnchors) working_.udtAnchorGeom.RedimPreserve(working_.iNumAnchors);
    if (working_.udtAnchorInfo.UBound() < working_.iNumAnchors) working_.udtAnchorInfo.RedimPreserve(working_.iNumAnchors);

    ui_.txtAnchorNote->setPlainText(QString::fromStdString(working_.sAnchorNote));
    ui_.cboNumAnchorsX->setEditText(QString::number(working_.iNumAnchorsX));
    ui_.cboNumAnchorsZ->setEditText(QString::number(working_.iNumAnchorsZ));
    ui_.cboSpacingX->setEditText(ValueText(working_.rSpacingX));
    ui_.cboSpacingZ->setEditText(ValueText(working_.rSpacingZ));
    ui_.cboNumberOfAnchors->setEditText(QString::number(working_.iNumAnchors));
    // The page has one box for a value that is kept per anchor, and anchor 1 speaks for the others
    // here, as it does for embedment, projection and grout.
    ui_.cboAnchorDiameter->setEditText(ValueText(working_.udtAnchorGeom[1].rAnchorDia));
    // Despite its name the field holds twice the radius shown: a stored 25.5 appears as 12.75,
    // rounded to three decimals.
    ui_.txtRadiusToAnchors->setText(ValueText(static_cast<float>(RoundHalfEven(working_.rRadiusToAnchors / 2.0, 3))));
    ui_.cboOffAngle->setEditText(ValueText(working_.rOffsetAngle));
    ui_.cboAnchorEmbeddment->setEditText(ValueText(working_.udtAnchorInfo[1].rEmbedmentDepth));
    ui_.cboProjectionHeight->setEditText(ValueText(working_.udtAnchorGeom[1].rProjectionHeight));
    ui_.cboGroutThickness->setEditText(ValueText(working_.udtAnchorGeom[1].rGroutThickness));

    // Any anchor of a diameter above 0 is drawn (0.5 in. anchors too).
    const auto atLeastOne = [](const QComboBox* box) { const auto n = NumberIn(box); return n && RoundHalfEven(*n) >= 1; };
    // The value is rounded before the test, and a half goes to the even number: 0.5 becomes 0 and
    // counts as not given, 0.6 becomes 1 and passes. An empty or unreadable box fails as well.
    const auto positive = [](std::optional<float> v) { return v && RoundHalfEven(*v) > 0; };
    // One anchor along a direction needs no spacing there.
    const auto spaced = [&](const QComboBox* count, const QComboBox* spacing) {
        // A missing count passes here as 0, but the layout is still incomplete then, because
        // atLeastOne is asked for the same box.
        return CountIn(count).value_or(0) < 2 || positive(NumberIn(spacing));
    };
    // Compared without rounding, unlike spacing and radius, since rounding would turn a diameter
    // of 0.5 into 0 and leave the anchors undrawn.
    const bool diameter = NumberIn(ui_.cboAnchorDiameter).value_or(0) > 0;
    bool complete = false;
    switch (working_.iAnchorPattern) {
    case kRectangularPattern:
        ui_.optAnchorPattern[0]->setChecked(true);
        complete = diameter && atLeastOne(ui_.cboNumAnchorsX) && atLeastOne(ui_.cboNumAnchorsZ) &&
                   spaced(ui_.cboNumAnchorsX, ui_.cboSpacingX) && spaced(ui_.cboNumAnchorsZ, ui_.cboSpacingZ);
        break;
    case kCircularPattern:
        ui_.optAnchorPattern[1]->setChecked(true);
        complete = diameter && atLeastOne(ui_.cboNumberOfAnchors) && positive(NumberIn(ui_.txtRadiusToAnchors));
        break;
    case kUserPattern:
        ui_.optAnchorPattern[2]->setChecked(true);
        // Coordinates entered one by one need neither counts nor spacings, so nothing in the boxes
        // is tested.
        complete = true;
        break;
    default:
        for (QRadioButton* option : ui_.optAnchorPattern) option->setAutoExclusive(false), option->setChecked(false),
                                                           option->setAutoExclusive(true);
        break;
    }
    ShowPatternFrame(working_.iAnchorPattern);
    // The engineer's own text replaces the default note and the box is opened for typing;
    // otherwise it stays read-only as BuildInputs left it.
    if (working_.bUserAnchorNote != 0) {
        ui_.txtAnchorNote->setPlainText(QString::fromStdString(working_.sAnchorNote));
        ui_.chkUseDefaultAnchorNote->setChecked(false);
        ui_.txtAnchorNote->setReadOnly(false);
    }
    ui_.optInclAB[working_.bShowOnSketch != 0 ? 0 : 1]->setChecked(true);
    if (working_.bConsiderConflict != 0) {
        ui_.optConflict[working_.iConflictCriterion == 1 ? 1 : 0]->setChecked(true);
        // A factor of 0 or less means that none was stored, and the first item of the list, 1, is
        // shown instead.
        if (working_.rConflictFactor > 0)
            ui_.cboConflict[0]->setEditText(ValueText(working_.rConflictFactor));
        else
            ui_.cboConflict[0]->setCurrentIndex(0);
        // The stored basis stays what it was.
        const int basis = ui_.cboConflict[1]->findText(QString::fromStdString(working_.sConflictBasis));
        // findText returns -1 for a basis the list does not have. The first item is shown then,
        // which changes the box and not working_.
        ui_.cboConflict[1]->setCurrentIndex(basis >= 0 ? basis : 0);
        if (complete)
            ui_.txtConflictDistance->setText(ValueText(working_.rConflictDistance));
    }
    if (AnchorsAsBars())
        UpdateLayoutAndTable();
    return complete;
}

// ---------------------------------------------------------------- closing

void frmAnchorRebarConflict::closeEvent(QCloseEvent* event)
{
    // A widget can be closed more than once. The flag lets the note and the sketch option be
    // written at the first close and not again.
    if (!unloaded_) {
        unloaded_ = true;
        // The note is read from its box before UpdateAnchorNoteCount runs, and the comparison with
        // the project comes after both, so it sees the final text.
        working_.sAnchorNote = ui_.txtAnchorNote->toPlainText().toStdString();
        UpdateAnchorNoteCount();
        working_.bShowOnSketch = ui_.optInclAB[0]->isChecked() ? -1 : 0;
        // Only what closing writes reaches the project; the copy's other
        // fields reached it with the engineer's changes, if any.
        AnchorLayoutRecord& stored = context_.project.udtAnchorLayout;
        // The project is marked changed only if one of the two values differs, so looking at the
        // page and closing it does not call for saving.
        if (stored.sAnchorNote != working_.sAnchorNote || stored.bShowOnSketch != working_.bShowOnSketch) {
            stored.sAnchorNote = working_.sAnchorNote;
            stored.bShowOnSketch = working_.bShowOnSketch;
            context_.project.flags.bProjectDirty = -1;
        }
        // The explorer is updated even if nothing was written, after the project holds its final
        // values.
        SetNodeCheckedFromChildren(context_.nodes, node_text::kSketchDetails);
        RefreshExplorerMarks(parentWidget());
    }
    QWidget::closeEvent(event);
}

void frmAnchorRebarConflict::Store()
{
    // The sketch option goes with every store as the page shows it: a new
    // layout shows "Yes" before the engineer clicks either button.
    working_.bShowOnSketch = ui_.optInclAB[0]->isChecked() ? -1 : 0;
    AnchorLayoutRecord& stored = context_.project.udtAnchorLayout;
    // Compares the whole record, with the sketch option already set above, so a handler may call
    // Store after each keystroke without marking an unchanged project.
    if (stored == working_)
        return;
    stored = working_;
    context_.project.flags.bProjectDirty = -1;
}

// ---------------------------------------------------------------- drawing

// Without anchors to place the plan still draws the cage, and the table
// lists the bars it draws.
void frmAnchorRebarConflict::DrawPlanOnly()
{
    DrawShaft();
    table_->Fill(working_, state_.iNumCageBars, false, outputUnits_, unitText_, false);
}

void frmAnchorRebarConflict::DrawShaft()
{
    Paint(Drawn::Shaft);
}

// The kind of drawing is kept, so a resize of a plan with anchors does not fall back to the bare
// shaft. Before the first drawing Paint returns at once.
void frmAnchorRebarConflict::DrawAgain()
{
    Paint(drawn_);
}

// The legend, the warning and the diameter caption that a drawing shows can
// resize the picture, whose resize draws again on a surface of the new size:
// that drawing waits until the one under way is done, which must not go on
// on a surface already replaced.
int16_t frmAnchorRebarConflict::Paint(Drawn what)
{
    // Recorded before the test of painting_, so a call that arrives during a drawing still decides
    // what the next pass draws. Such a call returns 0, and the result goes to the outer caller.
    drawn_ = what;
    if (drawn_ == Drawn::Nothing)
        return 0;
    if (painting_) {
        paintAgain_ = true;
        return 0;
    }
    painting_ = true;
    int16_t result = 0;
    // Say the anchors are drawn and the legend appears: the picture shrinks, its resize calls
    // DrawAgain, and that call just sets paintAgain_. The pass under way finishes, then the loop
    // draws once more and asks the picture for its surface anew. It ends with a pass that asks for
    // no other.
    do {
        // Cleared before the drawing starts and not after it, or a request made during the pass
        // would be lost.
        paintAgain_ = false;
        const AnchorPlan plan{working_, state_, outputUnits_};
        if (drawn_ == Drawn::Shaft)
            result = DrawShaftPlan(ui_.Picture1->Surface(), plan, *this);
        else if (drawn_ == Drawn::Anchors)
            result = DrawAnchorLayout(ui_.Picture1->Surface(), plan, *this);
        ui_.Picture1->Present();
    } while (paintAgain_);
    painting_ = false;
    return result;
}

// This and the next three methods are how a drawing, which is given the page as *this, reaches the
// controls around the picture. Showing or hiding them can lead back into Paint by way of a resize.
void frmAnchorRebarConflict::SetDiameterCaption(const QString& caption) { ui_.lblDiameter->setText(caption); }
void frmAnchorRebarConflict::ShowLegend(bool shown) { ui_.picLegend->setVisible(shown); }
void frmAnchorRebarConflict::ShowWarning(const QString& anchors)
{
    ui_.lblWarning->setText(anchors);
    ui_.frameWarning->setVisible(true);
}
void frmAnchorRebarConflict::HideWarning() { ui_.frameWarning->setVisible(false); }

void frmAnchorRebarConflict::MoveCursorOverPlan(QPoint pixel)
{
    const QSize size = ui_.Picture1->size();
    const QRectF scale = PlanScale(size, working_.udtPierData.rPierDiameter);
    // Without a pier diameter there is no scale to read, and a picture without width or height
    // would make the divisions below fail. A single space blanks the readout.
    if (working_.udtPierData.rPierDiameter == 0 || size.width() <= 0 || size.height() <= 0) {
        ui_.lblFollowCursor->setText(QStringLiteral(" "));
        return;
    }
    // Plan units per pixel, used in both directions. If the scale is 60 units wide on a picture of
    // 300 pixels, a pixel is 0.2 units, and pixel 100 lies 20 units right of the scale's left
    // edge.
    const double unitsPerPixelX = scale.width() / size.width();
    const double unitsPerPixelY = scale.height() / size.height();
    const QPointF at(scale.left() + pixel.x() * unitsPerPixelX, scale.top() + pixel.y() * unitsPerPixelY);
    const double w = scale.width();
    ui_.lblFollowCursor->setText(CursorReadout(at, w));
    // The label has to take the size of its new text first, as its width is read right after this
    // to find its place.
    ui_.lblFollowCursor->adjustSize();
    const double textWidth = ui_.lblFollowCursor->width() * unitsPerPixelX;
    // With w = 60 the limit is x = 15. At x = 10 the text starts at 13, right of the cursor. At x
    // = 20 a text 8 units wide starts at 9 and ends 3 units before the cursor, so it does not run
    // towards the right edge.
    const double left = at.x() <= 0.25 * w ? at.x() + 0.05 * w : at.x() - (0.05 * w + textWidth);
    const double top = at.y() - 0.05 * w;
    // Turns plan units back into pixels of the picture, the reverse of the step that gave the
    // cursor's position.
    ui_.lblFollowCursor->move(static_cast<int>((left - scale.left()) / unitsPerPixelX),
                              static_cast<int>((top - scale.top()) / unitsPerPixelY));
}

// Reached when the mouse is over the page and not the picture, where a position in the plan would
// have no meaning, so the readout is blanked.
void frmAnchorRebarConflict::mouseMoveEvent(QMouseEvent* event)
{
    ui_.lblFollowCursor->setText(QStringLiteral(" "));
    QWidget::mouseMoveEvent(event);
}

// Only watches: the event goes on to the base class, so the note box still handles its own loss of
// focus.
bool frmAnchorRebarConflict::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_.txtAnchorNote && event->type() == QEvent::FocusOut)
        OnNoteLeft();
    return QWidget::eventFilter(watched, event);
}

}  // namespace fundara::anchors
