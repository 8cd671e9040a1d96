// The controls of the dialog's own tabs, laid out with Qt layouts so that the
// page follows the size of the explorer's pane.

#include "options/frmOption.h"

#include "model/BearingPressureSource.h"
#include "options/DesignCodes.h"
#include "options/EurocodeFactors.h"
#include "options/ValueLists.h"
#include "widgets/InputWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fundara::options {

namespace {

// The form captions of the boxes; the unit-bearing ones are replaced by the
// captions of the input system when the dialog loads.
QString BoxLabelText(Box box)
{
    switch (box) {
    case Box::ConcStr: return "Compressive Strength :";
    case Box::Concwt: return "Unit Weight :";
    case Box::Rebcover: return "Concrete Cover:";
    case Box::ElasModulus: return "Modulus of Elasticity of the Shaft Material";
    case Box::SkinReducePercent: return "Reduce Skin Friction By (percent)";
    case Box::SteelStr: return "Yield Strength :";
    // Captions are not unique: Concwt and Steelwt share this one, so a box has to be looked up by
    // its Box value and not by its text.
    case Box::Steelwt: return "Unit Weight :";
    case Box::Steelelas: return "Modulus of Elasticity :";
    case Box::Rebsp: return "Min. Rebar Spacing: ";
    case Box::MinReinf: return "Min. Reinforcement Ratio:";
    case Box::Maxbars: return "Max. Number of Bars:";
    case Box::SoilType: return "Soil Type:";
    case Box::IntFrictionAngle: return "Angle of Int Friction:";
    case Box::Soilwt: return "Unit Weight:";
    case Box::Cohesion: return "Cohesion:";
    case Box::AllBearing: return "Allowable Net Bearing Pressure (psf)";
    case Box::UndrainedShearStr: return "Undrained Shear Str";
    case Box::UnconfinedCompStr: return "Unconfined Compressive Strength";
    case Box::PassPress: return "Passive Pressure";
    case Box::LinearSoilModulusA: return "A";
    case Box::LinearSoilModulusB: return "B";
    case Box::LinearSoilModulusN: return "n";
    case Box::FSLatStability: return "Safety Factor For Lateral Stability:";
    case Box::FSOverturning: return "Safety Factor Against Overturning:";
    case Box::FSCohesion: return "Safety Factor For Soil Cohesion:";
    case Box::FSUplift: return "Safety Factor For Uplift:";
    case Box::DecimalDisplay: return "Decimal Point Display";
    case Box::AutoFileSave: return "Save Input Data Every (Minutes)";
    case Box::AxialSFEndBearing: return "End Bearing";
    case Box::AxialSFSkinFriction: return "Skin Friction";
    case Box::AxialSFPullOut: return "Pull Out";
    case Box::UltEndBearingCapa: return "Ult End Bearing Capa";
    case Box::UltSkinResistance: return "Ult Skin Resistance";
    case Box::PullOutSkinResistance: return "Ult Pull-Out Skin Resist";
    case Box::TipCohesion: return "Tip Cohesion c";
    case Box::TipUnitWt: return "Tip Soil Unit Weight";
    case Box::TipIntAngle: return "Ang of Int Friction (deg)";
    case Box::BearCapFactorNc: return "Nc";
    case Box::BearCapFactorNq: return "Nq";
    case Box::BearCapFactorNy: return "Ny";
    case Box::ShapeFactorSc: return "Sc";
    case Box::ShapeFactorSq: return "Sq";
    case Box::ShapeFactorSy: return "Sy";
    case Box::EffStressRatio: return "Eff. Vert Stress Ratio";
    case Box::PilePointWidth: return "Shaft Point Width Ratio";
    case Box::EffAreaRatio: return "Tip Eff Area Ratio";
    case Box::nFactor: return "n";
    // Boxes without a case, such as SubgradeModulus and AllsoilpresWind, get an empty caption. The
    // soil tab deletes those labels and lets a button or check next to the box name it.
    default: return {};
    }
}

// The group box starts without a parent. It gains one when the layout it is added to is installed
// on a widget, so each frame made here has to be placed.
QGroupBox* Frame(const char* caption)
{
    return new QGroupBox(QString::fromLatin1(caption));
}

// Passing the frame to the constructor installs the layout on it, so every row added later becomes
// a child of the frame. A widget holds one layout, so call this once per frame. The growth policy
// widens just those fields whose own size policy is expanding.
QFormLayout* FormOf(QWidget* frame)
{
    auto* form = new QFormLayout(frame);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    return form;
}

// A group of option buttons, one under the other, numbered from 0.
QButtonGroup* Buttons(QWidget* owner, QBoxLayout* layout, std::initializer_list<const char*> captions)
{
    // The group belongs to the owner and not to the page. It is no widget and draws nothing; it
    // keeps its buttons exclusive and gives them their numbers, while the layout places and
    // parents the buttons.
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (const char* caption : captions) {
        auto* button = new QRadioButton(QString::fromLatin1(caption));
        // The id is passed explicitly so that it equals the caption's position: {"English",
        // "Metric", "SI"} gives 0, 1 and 2. Without it Qt would hand out negative ids. Reordering
        // the captions therefore changes what a given id means.
        group->addButton(button, id++);
        layout->addWidget(button);
    }
    // The first button is the starting choice. This needs at least one caption, as button(0) is
    // null for an empty group.
    group->button(0)->setChecked(true);
    return group;
}

// Installing the layout gives the new page ownership of the layout and of all widgets placed in it
// so far, which is why the tab builders can fill a layout first and wrap it last.
QWidget* Page(QLayout* layout)
{
    auto* page = new QWidget;
    page->setLayout(layout);
    return page;
}

}  // namespace

// Makes the combo and its caption and records both under the box's index in boxes_ and labels_,
// which is how the rest of the dialog reaches them. Neither has a parent yet, so the caller must
// place both, or delete the caption and clear its slot. A second call for the same box would
// replace the recorded pointers, so each box is built once.
QComboBox* frmOption::NewBox(Box box, QLabel** label)
{
    QComboBox* combo = NewEditableCombo();
    // With this policy the width follows the 12 characters given here and not the longest item, so
    // a long list entry cannot stretch the form.
    combo->setMinimumContentsLength(12);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const std::string& item : ValueList(box, 0))
        combo->addItem(QString::fromStdString(item));
    // Adding the first item to an empty combo selects it and copies its text into the edit field.
    // Clearing the text afterwards leaves the box blank until a value is loaded.
    combo->setEditText(QString());
    boxes_[static_cast<size_t>(box)] = combo;
    auto* caption = new QLabel(BoxLabelText(box));
    // The buddy link also gives the combo its name for assistive tools. Where the soil tab drops a
    // caption, it sets an accessible name instead.
    caption->setBuddy(combo);
    labels_[static_cast<size_t>(box)] = caption;
    if (label)
        *label = caption;
    return combo;
}

// Builds the tabs from left to right, so the order of the addTab calls fixes the tab indexes, from
// 0 for "Units, Codes" to 7 for "Unit Cost". The hosted tabs must be set before this runs, since
// their widgets are fetched here. Code that uses boxes_, checks_ or groups_ can run once this has
// finished.
void frmOption::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    SSTab1_ = new QTabWidget;
    SSTab1_->addTab(BuildUnitsCodesTab(), QStringLiteral("Units, Codes"));
    SSTab1_->addTab(BuildConcreteTab(), QStringLiteral("Concrete/Casing"));
    SSTab1_->addTab(BuildSteelTab(), QStringLiteral("Reinforcing Steel"));
    SSTab1_->addTab(BuildSoilTab(), QStringLiteral("Soil - General"));
    SSTab1_->addTab(HostedSlot(rebarSizes_.get()), QStringLiteral("Rebar Sizes"));
    SSTab1_->addTab(BuildGeneralTab(), QStringLiteral("General"));
    SSTab1_->addTab(BuildAxialTab(), QStringLiteral("Soil - Axial"));
    SSTab1_->addTab(HostedSlot(unitCost_.get()), QStringLiteral("Unit Cost"));
    // The stretch factor of 1 gives all spare height to the tabs, and the button row keeps its
    // natural height.
    layout->addWidget(SSTab1_, 1);

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Help"));
    auto* apply = new QPushButton(QStringLiteral("Apply"));
    buttons->addWidget(help);
    // The stretch between the two buttons keeps Help at the left edge and Apply at the right.
    buttons->addStretch(1);
    buttons->addWidget(apply);
    layout->addLayout(buttons);
    connect(help, &QPushButton::clicked, this, &frmOption::OnHelp);
    // The lambda drops the checked flag that the clicked signal carries, so Apply runs with no
    // argument from the button.
    connect(apply, &QPushButton::clicked, this, [this] { Apply(); });
    // Frame captions in dark blue.
    setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; } QGroupBox::title { color: rgb(0, 0, 192); }"));
}

// Wraps a hosted tab's widget in a page without margins, so that the widget fills it to the edge.
// For a null tab the page stays empty but is still returned, which keeps the indexes of the later
// tabs unchanged. Adding the widget makes the slot its Qt parent.
QWidget* frmOption::HostedSlot(HostedOptionTab* tab)
{
    auto* slot = new QWidget;
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    if (tab)
        layout->addWidget(tab->Widget());
    return slot;
}

QWidget* frmOption::BuildUnitsCodesTab()
{
    auto* grid = new QGridLayout;
    auto* input = Frame("INPUT UNITS:");
    auto* inputLayout = new QHBoxLayout(input);
    // Input and output units have separate groups, so a choice in one does not clear the other.
    groups_[static_cast<size_t>(Choice::InpUnits)] = Buttons(this, inputLayout, {"English", "Metric", "SI"});
    auto* output = Frame("OUTPUT UNITS:");
    auto* outputLayout = new QHBoxLayout(output);
    groups_[static_cast<size_t>(Choice::OutUnits)] = Buttons(this, outputLayout, {"English", "Metric", "SI"});
    grid->addWidget(input, 0, 0);
    grid->addWidget(output, 0, 1);

    auto* codes = Frame("CODES:");
    auto* codeGrid = new QGridLayout(codes);
    auto* codeGroup = new QButtonGroup(this);
    // The index i ties three things together: the family's place in CodeFamilies(), the id of its
    // button and the slot of its list in editionLists_. Keep them equal when families are added or
    // reordered.
    for (int i = 0; i < kCodeFamilyCount; ++i) {
        const CodeFamily& family = CodeFamilies()[static_cast<size_t>(i)];
        // The captions are views, which need not end in a null character, so the length is passed
        // along with the pointer.
        auto* button = new QRadioButton(QString::fromLatin1(family.caption.data(), family.caption.size()));
        codeGroup->addButton(button, i);
        auto* list = new QListWidget;
        for (std::string_view edition : family.editions)
            list->addItem(QString::fromLatin1(edition.data(), static_cast<int>(edition.size())));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With both scroll bars off, the list must be tall enough for all its rows, so it is sized
        // after the items are in. Three editions at 16 pixels a row with a frame of 1 give 16 * 3
        // + 2 * 1 = 50.
        list->setFixedHeight(list->sizeHintForRow(0) * static_cast<int>(family.editions.size()) + 2 * list->frameWidth());
        // The width follows the widest edition for the same reason, with 8 pixels to spare, since
        // a longer text could not be scrolled into view.
        list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8);
        editionLists_[static_cast<size_t>(i)] = list;
        codeGrid->addWidget(button, i, 0, Qt::AlignTop);
        codeGrid->addWidget(list, i, 1);
    }
    // kAmericanFamily serves as a button id here, which works because the ids are the family
    // indexes.
    codeGroup->button(kAmericanFamily)->setChecked(true);
    groups_[static_cast<size_t>(Choice::Code)] = codeGroup;
    grid->addWidget(codes, 1, 0);

    fraEuroParam_ = Frame("SPECIAL OPTIONS: CODE SPECIFIC");
    auto* euro = new QGridLayout(fraEuroParam_);
    chkDefaultEuroCodeOptions_ = new QCheckBox(QStringLiteral("Use Default Values"));
    euro->addWidget(chkDefaultEuroCodeOptions_, 0, 0, 1, 2);
    const EurocodeFactorTexts codeTexts = EurocodeFactorCodeTexts();
    for (int i = 0; i < kEurocodeFactorCount; ++i) {
        const EurocodeFactorEntry& entry = EurocodeFactorEntries()[static_cast<size_t>(i)];
        QComboBox* combo = NewEditableCombo();
        combo->setMinimumContentsLength(6);  // "0.005" whole, and a typed "0.0025"
        // Empty entries are skipped, so the drop-down shows no blank rows.
        for (std::string_view item : entry.items)
            if (!item.empty())
                combo->addItem(QString::fromLatin1(item.data(), static_cast<int>(item.size())));
        // Set after the items, because adding the first one has already put its own text in the
        // edit field.
        combo->setEditText(QString::fromStdString(codeTexts[static_cast<size_t>(i)]));
        factorBoxes_[static_cast<size_t>(i)] = combo;
        QString caption = QString::fromLatin1(entry.label.data(), static_cast<int>(entry.label.size()));
        if (!entry.situation.empty())
            caption += QLatin1Char('\n') + QString::fromLatin1(entry.situation.data(), static_cast<int>(entry.situation.size()));
        auto* label = new QLabel(caption);
        label->setBuddy(combo);
        // The first five in the left column, the last six in the right.
        const int column = i < 5 ? 0 : 2;
        // Row 0 holds the check box, so the factors start at row 1. Index 4 lands in row 5 of the
        // left pair of columns, index 5 in row 1 of the right pair and index 10 in row 6 there.
        const int row = 1 + (i < 5 ? i : i - 5);
        euro->addWidget(label, row, column);
        euro->addWidget(combo, row, column + 1);
    }
    grid->addWidget(fraEuroParam_, 1, 1);
    // Row 2 holds nothing and takes the spare height, which keeps the frames together at the top.
    grid->setRowStretch(2, 1);
    return Page(grid);
}

QWidget* frmOption::BuildConcreteTab()
{
    auto* layout = new QVBoxLayout;
    auto* parameters = Frame("PARAMETERS:");
    auto* form = FormOf(parameters);
    for (Box box : {Box::ConcStr, Box::Concwt, Box::Rebcover}) {
        QLabel* label = nullptr;
        QComboBox* combo = NewBox(box, &label);
        form->addRow(label, combo);
    }
    auto* optional = Frame("OPTIONAL PARAMETERS:");
    auto* optionalForm = FormOf(optional);
    checks_[static_cast<size_t>(Check::UseConcModOfElas)] = new QCheckBox(QStringLiteral("Use Concrete Modulus of Elasticity"));
    optionalForm->addRow(checks_[static_cast<size_t>(Check::UseConcModOfElas)]);
    QLabel* label = nullptr;
    QComboBox* modulus = NewBox(Box::ElasModulus, &label);
    optionalForm->addRow(label, modulus);
    // Starts empty; ShowShaftMaterialModulus fills it and decides whether it or the modulus box
    // above is seen.
    lblCaissonModulus_ = new QLabel;
    lblCaissonModulus_->setWordWrap(true);
    optionalForm->addRow(lblCaissonModulus_);
    checks_[static_cast<size_t>(Check::SteelCasingUsed)] = new QCheckBox(QStringLiteral("Use Steel Casing"));
    optionalForm->addRow(checks_[static_cast<size_t>(Check::SteelCasingUsed)]);
    // NewBox overwrites label, so the pointer to the previous caption is gone from here on. That
    // caption already sits in its row and in labels_.
    QComboBox* reduction = NewBox(Box::SkinReducePercent, &label);
    optionalForm->addRow(label, reduction);
    layout->addWidget(parameters);
    layout->addWidget(optional);
    layout->addStretch(1);
    return Page(layout);
}

// A steel caisson is analysed with the steel's modulus: the concrete's box
// and its check, which the run passes over, give way to a note of the
// modulus in use, kept in step with the steel's box.
void frmOption::ShowShaftMaterialModulus()
{
    // The widgets touched here come from both the concrete and the steel tab, so this may run only
    // after BuildControls. It reads the project, the steel's box and shownUnits_ afresh on each
    // call and keeps no link to them, so it has to be called again when one of them changes.
    const bool caisson = context_.project.iShaftType == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{boxes_[static_cast<size_t>(Box::ElasModulus)],
                                                      labels_[static_cast<size_t>(Box::ElasModulus)],
                                                      checks_[static_cast<size_t>(Check::UseConcModOfElas)]})
        w->setVisible(!caisson);
    lblCaissonModulus_->setVisible(caisson);
    // For other shafts the note keeps its old text, which does no harm while it is hidden and is
    // rewritten before it is next needed.
    if (!caisson)
        return;
    // The current text includes a value typed by hand, not just one picked from the list.
    const QString steel = boxes_[static_cast<size_t>(Box::Steelelas)]->currentText();
    // Both texts go in through one arg call, which replaces %1 and %2 in a single pass, so a
    // percent sign typed in the box is not taken for a place marker. With 29000 in the box the
    // note ends in 29000 followed by the unit.
    lblCaissonModulus_->setText(QStringLiteral("A steel caisson is analysed with the Modulus of Elasticity of its "
                                               "steel (Reinforcing Steel tab): %1 %2")
                                    .arg(steel, QString::fromStdString(UnitOf(Box::Steelelas, shownUnits_))));
}

QWidget* frmOption::BuildSteelTab()
{
    auto* layout = new QVBoxLayout;
    // Each call adds one framed form below the previous one, so the order of the calls is the
    // order on the page.
    const auto frameOf = [&](const char* caption, std::initializer_list<Box> boxes) {
        auto* frame = Frame(caption);
        auto* form = FormOf(frame);
        for (Box box : boxes) {
            QLabel* label = nullptr;
            QComboBox* combo = NewBox(box, &label);
            form->addRow(label, combo);
        }
        layout->addWidget(frame);
    };
    frameOf("REBAR STEEL PARAMETERS:", {Box::SteelStr, Box::Steelwt, Box::Steelelas});
    frameOf("PIER REBAR PARAMETERS:", {Box::Rebsp, Box::MinReinf, Box::Maxbars});
    layout->addStretch(1);
    return Page(layout);
}

QWidget* frmOption::BuildSoilTab()
{
    auto* grid = new QGridLayout;
    QLabel* label = nullptr;

    auto* general = Frame("GENERAL SOIL PARAMETERS:");
    auto* generalForm = FormOf(general);
    for (Box box : {Box::SoilType, Box::IntFrictionAngle, Box::Soilwt, Box::Cohesion, Box::AllBearing}) {
        QComboBox* combo = NewBox(box, &label);
        generalForm->addRow(label, combo);
    }
    // The run checks bearing against another value than the one typed here.
    auto* bearingNote = new QLabel(QString::fromUtf8(kAllowableBearingNote.data(),
                                                     static_cast<qsizetype>(kAllowableBearingNote.size())));
    // The object name lets the note be found with findChild, as no member points to it.
    bearingNote->setObjectName(QStringLiteral("lblAllowableBearingSource"));
    bearingNote->setWordWrap(true);
    generalForm->addRow(bearingNote);
    grid->addWidget(general, 0, 0);

    auto* subgrade = Frame("SOIL SUBGRADE REACTION:");
    auto* subgradeGrid = new QGridLayout(subgrade);
    auto* subgradeGroup = new QButtonGroup(this);
    optSubgradeConstant_ = new QRadioButton(QStringLiteral("Constant Modulus of Subgrade Reaction"));
    auto* linear = new QRadioButton(QStringLiteral("Linearly varying Modulus of Subgrade Reaction"));
    // Grouped by hand and not through Buttons, because the two options sit in different grid rows
    // with a box between them. The ids keep the same rule, 0 for constant and 1 for linear.
    subgradeGroup->addButton(optSubgradeConstant_, 0);
    subgradeGroup->addButton(linear, 1);
    optSubgradeConstant_->setChecked(true);
    groups_[static_cast<size_t>(Choice::SubgradeReaction)] = subgradeGroup;
    subgradeGrid->addWidget(optSubgradeConstant_, 0, 0, 1, 2);
    subgradeGrid->addWidget(NewBox(Box::SubgradeModulus), 1, 1);
    boxes_[static_cast<size_t>(Box::SubgradeModulus)]->setAccessibleName(optSubgradeConstant_->text());
    // The option button above the box already names it, so the caption is not placed. It has no
    // parent that would delete it, hence the explicit delete. The slot is cleared so that no
    // dangling pointer remains, and code that walks labels_ must therefore expect null entries.
    delete labels_[static_cast<size_t>(Box::SubgradeModulus)];
    labels_[static_cast<size_t>(Box::SubgradeModulus)] = nullptr;
    subgradeGrid->addWidget(linear, 2, 0, 1, 2);
    subgradeGrid->addWidget(new QLabel(QStringLiteral("k   = A + B * Z")), 3, 0, 1, 2);
    int row = 4;
    for (Box box : {Box::LinearSoilModulusA, Box::LinearSoilModulusB, Box::LinearSoilModulusN}) {
        QComboBox* combo = NewBox(box, &label);
        subgradeGrid->addWidget(label, row, 0, Qt::AlignRight);
        // The row advances only after the caption and its combo have both used it, so A, B and n
        // take rows 4, 5 and 6.
        subgradeGrid->addWidget(combo, row++, 1);
    }
    grid->addWidget(subgrade, 0, 1);

    auto* increase = Frame("ALLOWABLE INCREASE:");
    auto* increaseGrid = new QGridLayout(increase);
    increaseGrid->addWidget(new QLabel(QStringLiteral("Soil pressure :")), 0, 1);
    // These three arrays are read with the same index and must keep the same order. Index 1 joins
    // LoadSoilEQ, AllsoilpresEQ and "Earthquake" in grid row 2, below the heading in row 0.
    const Check loadChecks[] = {Check::LoadSoilWind, Check::LoadSoilEQ, Check::LoadSoilTest};
    const Box increaseBoxes[] = {Box::AllsoilpresWind, Box::AllsoilpresEQ, Box::AllsoilpresTest};
    const char* increaseCaptions[] = {"Wind", "Earthquake", "Test"};
    for (int i = 0; i < 3; ++i) {
        // The check first, so that Tab goes from each check to its value.
        auto* check = new QCheckBox(QString::fromLatin1(increaseCaptions[i]));
        QComboBox* combo = NewBox(increaseBoxes[i], &label);
        combo->setAccessibleName(QStringLiteral("Allowable Increase, Soil Pressure, ") + check->text());
        // The check stands in for the caption, so the label is deleted and its slot cleared, as
        // for the subgrade modulus.
        delete label;
        labels_[static_cast<size_t>(increaseBoxes[i])] = nullptr;
        checks_[static_cast<size_t>(loadChecks[i])] = check;
        increaseGrid->addWidget(check, i + 1, 0);
        increaseGrid->addWidget(combo, i + 1, 1);
    }
    grid->addWidget(increase, 1, 0);

    auto* safety = Frame("STABILITY RATIO/SAFETY FACTOR:");
    auto* safetyForm = FormOf(safety);
    for (Box box : {Box::FSLatStability, Box::FSOverturning, Box::FSCohesion, Box::FSUplift}) {
        QComboBox* combo = NewBox(box, &label);
        safetyForm->addRow(label, combo);
    }
    grid->addWidget(safety, 1, 1);

    // Kept with their values for the store and the defaults, never shown.
    for (Box box : {Box::UndrainedShearStr, Box::UnconfinedCompStr, Box::PassPress}) {
        NewBox(box, &label);
        // No layout takes these boxes, so the dialog is made their parent and deletes them with
        // itself. They stay in boxes_ and can be read and written like the visible ones.
        boxes_[static_cast<size_t>(box)]->setParent(this);
        // The explicit hide is needed: a child that was never hidden by a call appears along with
        // its parent, and these would then show up at the dialog's top left corner.
        boxes_[static_cast<size_t>(box)]->hide();
        label->setParent(this);
        label->hide();
    }
    boxes_[static_cast<size_t>(Box::UnconfinedCompStr)]->setEnabled(false);
    grid->setRowStretch(2, 1);
    return Page(grid);
}

QWidget* frmOption::BuildGeneralTab()
{
    auto* layout = new QVBoxLayout;
    auto* boundary = Frame("SHAFT BOUNDARY CONDITIONS");
    auto* boundaryLayout = new QVBoxLayout(boundary);
    groups_[static_cast<size_t>(Choice::BoundaryCondition)] = Buttons(
        this, boundaryLayout, {"Translation and Rotation at top", "No rotation at top", "No translation at top"});
    layout->addWidget(boundary);

    auto* display = Frame("DISPLAY ATTRIBUTES");
    auto* grid = new QGridLayout(display);
    QLabel* label = nullptr;
    QComboBox* decimals = NewBox(Box::DecimalDisplay, &label);
    grid->addWidget(label, 0, 0);
    grid->addWidget(decimals, 0, 1);
    const char* captions[] = {"Plan Sketch Color", "Rebar Color", "Elevation Color"};
    for (int i = 0; i < 3; ++i) {
        auto* swatch = new QLabel;
        // A label does not paint its own background by default, so without this a colour set in
        // its palette as background would not be seen.
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        // The swatch has no text to give it a size, so the minimum keeps it visible.
        swatch->setMinimumSize(120, 20);
        auto* button = new QPushButton(QStringLiteral("...."));
        txtColor_[static_cast<size_t>(i)] = swatch;
        cmdColor_[static_cast<size_t>(i)] = button;
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i])), i + 1, 0);
        grid->addWidget(swatch, i + 1, 1);
        grid->addWidget(button, i + 1, 2);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked. It is cast straight to Colour, so the order of the captions must match the
        // order of that enumeration.
        connect(button, &QPushButton::clicked, this, [this, i] { OnColour(static_cast<Colour>(i)); });
    }
    // The empty fourth column takes the spare width, so the swatches and buttons stay next to
    // their captions.
    grid->setColumnStretch(3, 1);
    layout->addWidget(display);

    // "FILE SAVE ATTRIBUTES:" is kept with its value and never shown.
    NewBox(Box::AutoFileSave, &label);
    // Parented and hidden in the same way as the unseen boxes of the soil tab, and for the same
    // reasons.
    boxes_[static_cast<size_t>(Box::AutoFileSave)]->setParent(this);
    boxes_[static_cast<size_t>(Box::AutoFileSave)]->hide();
    label->setParent(this);
    label->hide();
    layout->addStretch(1);
    return Page(layout);
}

QWidget* frmOption::BuildAxialTab()
{
    auto* grid = new QGridLayout;
    QLabel* label = nullptr;

    auto* pileType = Frame("SHAFT TYPE:");
    auto* pileLayout = new QHBoxLayout(pileType);
    groups_[static_cast<size_t>(Choice::PileType)] = Buttons(this, pileLayout, {"Drilled", "Driven"});
    grid->addWidget(pileType, 0, 0);

    auto* safety = Frame("SAFETY FACTORS:");
    auto* safetyForm = FormOf(safety);
    for (Box box : {Box::AxialSFEndBearing, Box::AxialSFSkinFriction, Box::AxialSFPullOut}) {
        QComboBox* combo = NewBox(box, &label);
        safetyForm->addRow(label, combo);
    }
    grid->addWidget(safety, 1, 0);

    auto* methods = Frame("AXIAL CAPACITY METHODS:");
    auto* methodsLayout = new QVBoxLayout(methods);
    groups_[static_cast<size_t>(Choice::AxialCapMethod)] = Buttons(
        this, methodsLayout, {"Use Direct Values", "Use Soil Parameters For End Bearing and Skin Resistance"});
    auto* direct = new QFormLayout;
    for (Box box : {Box::UltEndBearingCapa, Box::UltSkinResistance, Box::PullOutSkinResistance}) {
        QComboBox* combo = NewBox(box, &label);
        direct->addRow(label, combo);
    }
    methodsLayout->addLayout(direct);
    // Spans rows 0 and 1, so this frame stands beside both the shaft type and the safety factors.
    grid->addWidget(methods, 0, 1, 2, 1);

    fraEndBearing_ = Frame("END BEARING PARAMETERS:");
    auto* endBearing = new QVBoxLayout(fraEndBearing_);
    checks_[static_cast<size_t>(Check::ConsiderEndBearing)] =
        new QCheckBox(QStringLiteral("Consider End Bearing For Axial Capacity"));
    endBearing->addWidget(checks_[static_cast<size_t>(Check::ConsiderEndBearing)]);
    auto* methodRow = new QHBoxLayout;
    // The row is not yet part of a widget here, so the new buttons have no parent until the
    // addLayout call below hands them to the end bearing frame.
    groups_[static_cast<size_t>(Choice::EndBearingMethod)] =
        Buttons(this, methodRow, {"Use Soil Properties at Shaft Tip", "Use Bearing Capacity Factors"});
    endBearing->addLayout(methodRow);

    // The two member names are easily confused. This widget holds the soil values at the shaft
    // tip, which go with option 0, while fraBearingFactors_ holds the factors of the general
    // equation, which go with option 1. Each is a single widget, so its whole set of boxes can be
    // shown, hidden or disabled together.
    fraBearCapFactors_ = new QWidget;
    auto* tip = FormOf(fraBearCapFactors_);
    for (Box box : {Box::TipCohesion, Box::TipUnitWt, Box::TipIntAngle}) {
        QComboBox* combo = NewBox(box, &label);
        tip->addRow(label, combo);
    }
    endBearing->addWidget(fraBearCapFactors_);

    fraBearingFactors_ = new QWidget;
    auto* factors = new QGridLayout(fraBearingFactors_);
    factors->addWidget(new QLabel(QStringLiteral("Gen. Equation for End Bearing:")), 0, 0, 1, 2);
    factors->addWidget(new QLabel(QStringLiteral("Ap(cNcdcSc + nqNqdqSq +0.5GammaBpNySy)")), 0, 2, 1, 4);
    const Box factorBoxes[] = {Box::BearCapFactorNc, Box::BearCapFactorNq, Box::BearCapFactorNy,
                               Box::ShapeFactorSc, Box::ShapeFactorSq, Box::ShapeFactorSy,
                               Box::EffStressRatio, Box::PilePointWidth, Box::EffAreaRatio, Box::nFactor};
    // The bound must equal the length of factorBoxes, and the order of that array decides where
    // each box lands.
    for (int i = 0; i < 10; ++i) {
        QComboBox* combo = NewBox(factorBoxes[i], &label);
        // The first six fill two blocks downwards, N factors at the left and S factors at the
        // right; the last four run across in pairs below them. Index 4 (Sq) gives row 1 + 4 % 3 =
        // 2 and column 3, and index 9 (n) gives row 1 + 3 + 3 / 2 = 5 and column 3. The combo
        // takes the column after its caption.
        const int row = 1 + (i < 6 ? i % 3 : 3 + (i - 6) / 2);
        const int column = i < 6 ? (i / 3) * 3 : ((i - 6) % 2) * 3;
        factors->addWidget(label, row, column);
        factors->addWidget(combo, row, column + 1);
    }
    endBearing->addWidget(fraBearingFactors_);
    grid->addWidget(fraEndBearing_, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return Page(grid);
}

}  // namespace fundara::options
