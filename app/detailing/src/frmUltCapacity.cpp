/*
 * Shows the rebar of the current shaft with the axial load and moment check of its load
 * combinations, on a read-only page or an editable one depending on the node it is opened from.
 * The project's record for the current analysis basis holds the stored design; udtDesign_ is the
 * page's copy of it and must be taken again after that record is replaced. Typed bars wait in the
 * boxes until UpdateCapacity validates and checks them, while a typed cage length goes into the
 * project at once. Filling the boxes fires the same signals as typing, so TakeAsApplied has to
 * come after the fill to clear the edit mark.
 */
#include "detailing/frmUltCapacity.h"

#include "detailing/BasisFrame.h"
#include "DetailingCaptions.h"
#include "detailing/ActualDesignRules.h"
#include "detailing/AnalysisTabs.h"
#include "detailing/CapacityDisplay.h"
#include "detailing/DetailingSection.h"
#include "drawing/LoadPicture.h"
#include "model/DesignFailures.h"
#include "widgets/InputWidgets.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/ResultGridLook.h"
#include "widgets/ResultMarks.h"
#include "run/longitudinal/LongitudinalRebar.h"
#include "run/ties/TieZones.h"
#include "settings/ProgramMessage.h"
#include "shell/DesignInUseChange.h"
#include "shell/DocumentTree.h"
#include "shell/PageLeave.h"
#include "widgets/TableGrid.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fundara {

using detailing::PlainText;

namespace {

// Filled by position in CaptionsFor, so the order of the fields must match the order of the
// strings there.
struct UnitCaptions {
    QString length, area, bar, force, moment;
};

// The total area is the bars' area, not an area per length.
UnitCaptions CaptionsFor(int16_t outUnits)
{
    // Callers pass -1 when the current shaft has no SI record. That lands in the default case, and
    // the captions then appear without units.
    switch (outUnits) {
    case 0:
        return {"(Ft)", "(sq in)", "(in)", "Kips", "Kip Ft"};
    case 1:
        return {"(M)", "(sq mm)", "(mm)", "Kg", "Kg M"};
    case 2:
        return {"(M)", "(sq mm)", "(mm)", "KN", "KN M"};
    default:
        return {};
    }
}

const QColor kInadequateText(255, 0, 0);
// Serves as the window title and as the caption of the question asked when the page closes with
// edits.
constexpr const char* kCaption = "Shaft Capacity";
constexpr const char* kRebarFrameCaption = "REBAR PARAMETERS:";

}  // namespace

// The order matters: the controls must exist before they are captioned and filled, and the two
// mode flags must be set before SetCapacityEditMode picks the design to show.
frmUltCapacity::frmUltCapacity(const DesignPageContext& context, RunStateAccess run, QWidget* parent)
    : QWidget(parent), context_(context), run_(std::move(run))
{
    setWindowTitle(QString::fromLatin1(kCaption));
    BuildControls();
    SetCaptions();
    SetupCapacityGrid();

    const std::string& node = context_.nodes.Item(context_.nodeIndex).text;
    if (node == node_text::kUltimateCapacity) {
        // bShowActual_ selects which design is shown and bEditable_ lets the boxes act on the
        // project. The two are set together here, and the text-change handlers do nothing while
        // bEditable_ is false.
        bShowActual_ = bEditable_ = false;
        // The explorer's basis tab only shows the basis here: the engineer
        // switches it on Actual Rebar Design, and the page says so.
        // A note under the options, wrapped: as part of the frame's title it
        // ran past a narrow page.
        basis_.frame->setEnabled(false);
        basis_.ShowNote(QStringLiteral("(switched on Actual Rebar Design)"));
    } else if (node == node_text::kActualRebarDesign) {
        bShowActual_ = bEditable_ = true;
    }
    fraShown_->setVisible(!bShowActual_);
    const int basis = Project().iAnalysisBasis;
    ShowAnalysisTab(context_.nodes, basis, this);
    // A copy, not a reference: typing a cage length changes the project's record, while this copy
    // keeps the design as last shown or checked. closeEvent relies on that difference.
    udtDesign_ = BasisRecord();
    // Taken before SetCapacityEditMode, because ShowActualDesign may store the selected option as
    // the design in use. The comparison at the end of the constructor then finds the change and
    // announces it.
    const RebarDesignRecord inUseBefore = udtDesign_.udtActualDesign;
    SetCapacityEditMode(bShowActual_);
    ShowDesignFailure();
    picShaftDes_->SetPainter([this](DrawingSurface& surface) { DrawCapacitySection(surface); });
    // Filling the boxes above has already set bDirty_ on the editable page through the textChanged
    // signals. Without this call a page nobody edited would ask about edits on closing.
    TakeAsApplied();
    // Opening Actual Rebar Design may have put the selected option into use.
    if (BasisRecord().udtActualDesign != inUseBefore)
        DesignInUseChanged(context_.nodes, context_.project, this);
}

// Creates the widgets without values; texts, units and enabled states come later from SetCaptions
// and SetCapacityEditMode. Most widgets start without a parent and get one when they are added to
// a layout.
void frmUltCapacity::BuildControls()
{
    basis_ = detailing::MakeBasisFrame(this, [this](int basis) { ChangeBasis(basis); });

    // Under "Ultimate Capacity" the engineer looks at either design: the one
    // in use, which the reports print, or the program's selected option.
    fraShown_ = MakeFrame(QStringLiteral("Show"));
    optShowInUse_ = new QRadioButton(QStringLiteral("Design in Use"));
    optShowInUse_->setObjectName(QStringLiteral("optShowInUse"));
    optShowOption_ = new QRadioButton;
    optShowOption_->setObjectName(QStringLiteral("optShowOption"));
    lblReportsPrint_ = new QLabel;
    lblReportsPrint_->setObjectName(QStringLiteral("lblReportsPrint"));
    lblReportsPrint_->setWordWrap(true);
    auto* shownRow = new QHBoxLayout(fraShown_);
    shownRow->addWidget(optShowInUse_);
    shownRow->addWidget(optShowOption_);
    shownRow->addWidget(lblReportsPrint_, 1);
    // The clicked signal comes from the user and not from setChecked, so ShowTitles can set the
    // buttons without calling ShowChoice again.
    connect(optShowInUse_, &QRadioButton::clicked, this, [this] { ShowChoice(false); });
    connect(optShowOption_, &QRadioButton::clicked, this, [this] { ShowChoice(true); });

    fraDesign_ = MakeFrame(QString::fromLatin1(kRebarFrameCaption));
    auto* form = new QGridLayout(fraDesign_);
    const auto box = [](const char* name) {
        QLineEdit* edit = MakeTextBox(name);
        edit->setAlignment(Qt::AlignRight);
        KeepValueWhole(edit);
        return edit;
    };
    txtLongBarSize_ = box("txtLongBarSize");
    txtLongNumBars_ = box("txtLongNumBars");
    txtLongBarSpac_ = box("txtLongBarSpac");
    txtAreaProv_ = box("txtAreaProv");
    txtReinfPercent_ = box("txtReinfPercent");
    txtTieBarSize_ = box("txtTieBarSize");
    txtTieNumBars_ = box("txtTieNumBars");
    txtTieSpac_ = box("txtTieSpac");
    txtRebCageLen_ = box("txtRebCageLen");
    lblLongBarSize_ = new QLabel;
    lblLongNumBars_ = new QLabel;
    lblLongSpac_ = new QLabel;
    lblAreaProv_ = new QLabel;
    lblTieSpac_ = new QLabel;
    lblRebCageLen_ = new QLabel;
    form->addWidget(detailing::Heading("Longitudinal Bars:"), 0, 0, 1, 2);
    form->addWidget(lblLongBarSize_, 1, 0);
    form->addWidget(txtLongBarSize_, 1, 1);
    form->addWidget(lblLongNumBars_, 2, 0);
    form->addWidget(txtLongNumBars_, 2, 1);
    form->addWidget(lblLongSpac_, 3, 0);
    form->addWidget(txtLongBarSpac_, 3, 1);
    form->addWidget(lblAreaProv_, 4, 0);
    form->addWidget(txtAreaProv_, 4, 1);
    form->addWidget(new QLabel(QStringLiteral("Reinf. Percent:")), 5, 0);
    form->addWidget(txtReinfPercent_, 5, 1);
    form->addWidget(detailing::Heading("Tie Bars:"), 0, 3, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Bar Size:")), 1, 3);
    form->addWidget(txtTieBarSize_, 1, 4);
    form->addWidget(new QLabel(QStringLiteral("No. of Ties:")), 2, 3);
    form->addWidget(txtTieNumBars_, 2, 4);
    form->addWidget(lblTieSpac_, 3, 3);
    form->addWidget(txtTieSpac_, 3, 4);
    form->addWidget(lblRebCageLen_, 4, 3);
    form->addWidget(txtRebCageLen_, 4, 4);
    form->setColumnMinimumWidth(2, 16);
    // How the program's cage came about, for the engineer to check.
    lblCageRule_ = new QLabel;
    lblCageRule_->setObjectName(QStringLiteral("lblCageRule"));
    lblCageRule_->setWordWrap(true);
    form->addWidget(lblCageRule_, 6, 0, 1, 5);

    auto* keys = new NumericKeyFilter(this);
    for (QLineEdit* edit : {txtLongBarSize_, txtLongNumBars_, txtTieBarSize_, txtTieNumBars_, txtRebCageLen_})
        keys->Install(edit);
    // textChanged also fires when the program sets a text, so a refill with different values marks
    // the page as edited. The bars are not stored here; they wait for UpdateCapacity.
    for (QLineEdit* edit : {txtLongBarSize_, txtLongNumBars_, txtTieBarSize_, txtTieNumBars_})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (bEditable_)
                bDirty_ = true;
        });
    // The cage length has its own handler because it is stored while it is typed, besides marking
    // the page as edited.
    connect(txtRebCageLen_, &QLineEdit::textChanged, this, &frmUltCapacity::OnCageLengthChanged);

    picShaftDes_ = new LoadPicture;
    picShaftDes_->setObjectName(QStringLiteral("picShaftDes"));
    picShaftDes_->setMinimumSize(180, 180);
    picShaftDes_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    picShaftDes_->setFixedSize(210, 210);

    cmdCalcCapacity_ = new QPushButton(QStringLiteral("Update Capacity"));
    cmdUpdate_ = new QPushButton(QStringLiteral("Use Selected Option"));
    connect(cmdCalcCapacity_, &QPushButton::clicked, this, &frmUltCapacity::CalcCapacityClicked);
    connect(cmdUpdate_, &QPushButton::clicked, this, &frmUltCapacity::UseSelectedOption);

    vaSpread1_ = new TableGrid;
    vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(basis_.frame);
    layout->addWidget(fraShown_);
    auto* designRow = new QHBoxLayout;
    designRow->addWidget(fraDesign_);
    designRow->addWidget(picShaftDes_);
    designRow->addStretch();
    layout->addLayout(designRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCalcCapacity_);
    buttons->addWidget(cmdUpdate_);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The stretch of 1 gives the table the spare height, and the rows above keep their own.
    layout->addWidget(vaSpread1_, 1);
    lblDesignFailure_ = new QLabel;
    lblDesignFailure_->setObjectName(QStringLiteral("lblDesignFailure"));
    lblDesignFailure_->setWordWrap(true);
    lblDesignFailure_->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(lblDesignFailure_);
}

// The shaft record in output units, used for the number format and the load combinations. It
// indexes without a check, so iCurrentShaft must exist in the array; NumCombinations tests that
// before it calls this.
const ShaftRecord& frmUltCapacity::Design() const
{
    return context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft];
}

// The SI twin of Design(), which supplies the design parameters and the section for the
// reinforcement percentage. SetCaptions and SetupCapacityGrid test that the shaft exists before
// calling it.
const ShaftRecord& frmUltCapacity::DesignSI() const
{
    return context_.project.udtShaftsSI.udtShaft[context_.project.iCurrentShaft];
}

// Returns a reference into the project, so assigning through it changes the stored design. Basis 1
// is the finite-element design and any other value the rigid one. The basis is read on each call,
// so a reference kept across a change of basis would still point at the old record.
DesignResultRecord& frmUltCapacity::BasisRecord()
{
    return Project().iAnalysisBasis == 1 ? Project().udtFEDesign : Project().udtRigidDesign;
}

// iSelectedOption counts from 0 and the options are read from 1: a stored 0 means option 1, a
// stored 2 means option 3. The pointer leads into udtDesign_, so it must not be kept once
// udtDesign_ is assigned anew. It is null when the option is not in the array.
const RebarDesignRecord* frmUltCapacity::SelectedOption() const
{
    const int k = udtDesign_.iSelectedOption + 1;
    return udtDesign_.udtOptions.Contains(k) ? &udtDesign_.udtOptions[k] : nullptr;
}

// Gives 0 when there is no current shaft, so the row loops do not run and Design() is not called
// on an index outside the array.
int frmUltCapacity::NumCombinations() const
{
    return context_.project.udtShafts.udtShaft.Contains(context_.project.iCurrentShaft) ? Design().iNumUltLoadComb : 0;
}

void frmUltCapacity::SetCaptions()
{
    const bool haveSI = context_.project.udtShaftsSI.udtShaft.Contains(context_.project.iCurrentShaft);
    const UnitCaptions units = CaptionsFor(haveSI ? DesignSI().udtDesignParams.iOutUnits : -1);
    // When anchors serve as bars, the size, count and cage captions speak of anchors; the units
    // stay the same.
    const bool anchors = detailing::AnchorsAsBars(context_.project);
    lblLongSpac_->setText("Spacing: " + units.bar);
    lblTieSpac_->setText("Spacing: " + units.bar);
    lblAreaProv_->setText("Area Provided: " + units.area);
    lblRebCageLen_->setText((anchors ? QStringLiteral("Anchor Cage Len: ") : QStringLiteral("Rebar Cage Len: ")) +
                            units.length);
    lblLongBarSize_->setText(anchors ? QStringLiteral("Anchor Size:") : QStringLiteral("Bar Size:"));
    lblLongNumBars_->setText(anchors ? QStringLiteral("No. of Anchors:") : QStringLiteral("No. of Bars:"));
}

void frmUltCapacity::SetupCapacityGrid()
{
    TableGrid& grid = *vaSpread1_;
    const bool haveSI = context_.project.udtShaftsSI.udtShaft.Contains(context_.project.iCurrentShaft);
    const UnitCaptions units = CaptionsFor(haveSI ? DesignSI().udtDesignParams.iOutUnits : -1);
    result_grid::StyleHeaders(grid);
    grid.SetMaxCols(kRemarksColumn);
    grid.SetMaxRows(NumCombinations());
    grid.SetCellType(-1, -1, CellType::Static);
    // The headings have two lines, text and unit, so the header gets twice a row's height plus 8:
    // rows of 20 give 48. With no combinations there is no row 1 to measure, and the header row
    // itself is measured instead.
    grid.SetRowHeight(0, 2 * grid.RowHeight(1 <= NumCombinations() ? 1 : 0) + 8);
    const QString headers[kRemarksColumn] = {QStringLiteral("Load Combination"),
                                             "Applied Axial Load\r" + units.force,
                                             "Allowed Axial Load\r" + units.force,
                                             "Applied Moment\r" + units.moment,
                                             "Allowed Moment\r" + units.moment,
                                             QStringLiteral("Remarks")};
    // Grid columns count from 1 and the headers array from 0, hence col - 1. The first column is
    // the widest because it holds the combination text.
    for (int col = 1; col <= kRemarksColumn; ++col) {
        grid.SetText(col, 0, headers[col - 1]);
        grid.SetColWidth(col, col == 1 ? 200 : col == kRemarksColumn ? 150 : 120);
    }
    grid.SetColWidth(0, 36);
    for (int i = 1; i <= NumCombinations(); ++i) {
        grid.SetText(0, i, QString::number(i));
        // The number of combinations and the array are separate data, so a missing entry leaves
        // its name blank instead of being read out of range.
        if (Design().udtUltLoadCombs.Contains(i))
            grid.SetText(1, i, QString::fromStdString(Design().udtUltLoadCombs[i].sComb));
        grid.SetAlignment(1, i, CellAlign::Left);
        for (int col = 2; col < kRemarksColumn; ++col) grid.SetAlignment(col, i, CellAlign::Right);
    }
}

// Sets which boxes can be used and then fills the page for its mode. The constructor and
// ChangeBasis both go through here, so udtDesign_ must already hold the record of the current
// basis.
void frmUltCapacity::SetCapacityEditMode(bool editable)
{
    // Even on the editable page just the bar size, the bar count and the cage length open up.
    // Spacing, area, percentage and ties follow from the checks, so they are display only.
    for (QLineEdit* edit : {txtLongBarSize_, txtLongNumBars_, txtLongBarSpac_, txtAreaProv_, txtReinfPercent_,
                            txtTieBarSize_, txtTieNumBars_, txtTieSpac_, txtRebCageLen_})
        edit->setEnabled(editable && (edit == txtLongBarSize_ || edit == txtLongNumBars_ || edit == txtRebCageLen_));
    cmdCalcCapacity_->setEnabled(editable);
    cmdUpdate_->setEnabled(editable);
    if (editable) {
        ShowActualDesign();
    } else {
        ShowChosenDesign();
    }
    basis_.Show(Project().iAnalysisBasis);
    ShowCageRule();
}

// Outside Actual Rebar Design the list stays empty, which hides the label so that it takes no
// room.
void frmUltCapacity::ShowCageRule()
{
    QStringList lines;
    if (bShowActual_)
        for (const CageRuleLine& line : CageRuleLines(context_.project))
            lines << QString::fromStdString(line.caption + ": " + line.value);
    lblCageRule_->setText(lines.join(QLatin1Char('\n')));
    lblCageRule_->setVisible(!lines.isEmpty());
}

// A change of basis does not change the project and keeps pending edits pending.
void frmUltCapacity::ChangeBasis(int basis)
{
    // Must come first: BasisRecord and the refill below read the basis from the project, and would
    // otherwise show the previous design again.
    Project().iAnalysisBasis = static_cast<int16_t>(basis);
    ShowAnalysisTab(context_.nodes, basis, this);
    udtDesign_ = BasisRecord();
    SetCapacityEditMode(bShowActual_);
    ShowDesignFailure();
    picShaftDes_->Redraw();
    // The other basis has its own design in use.
    DesignInUseChanged(context_.nodes, context_.project, this);
}

// Why the design shown fails: the design in use, or the selected option.
void frmUltCapacity::ShowDesignFailure()
{
    const int16_t basis = Project().iAnalysisBasis;
    // The editable page always explains the design in use. The other page explains whichever
    // design its radio buttons show, falling back to the option when nothing is in use.
    const bool inUse = bShowActual_ || ShowsDesignInUse();
    const std::string text = FailureSummary(
        inUse ? DesignFailureLines(context_.project, basis) : OptionFailureLines(context_.project, basis), "\n");
    lblDesignFailure_->setText(QString::fromStdString(text));
    lblDesignFailure_->setVisible(!text.empty());
}

// The percentage and cage length are passed separately because their source differs: an option
// brings its own ratio, while for the design in use the percentage is worked out from the area
// provided.
void frmUltCapacity::FillBoxes(const RebarDesignRecord& shown, float reinforcementPercent, float cageLength)
{
    const std::string& format = Design().udtDesignParams.sNumberFormat;
    const auto formatted = [&format](float value) { return QString::fromStdString(FormatNumber(value, format)); };
    txtLongBarSize_->setText(detailing::BarSizeText(shown.udtLongBar, detailing::AnchorsAsBars(context_.project)));
    txtLongNumBars_->setText(QString::number(shown.iNumLongBars));
    txtLongBarSpac_->setText(PlainText(shown.rLongBarSpacing));
    txtAreaProv_->setText(formatted(shown.rAreaProvided));
    txtReinfPercent_->setText(formatted(reinforcementPercent));
    txtTieBarSize_->setText(QString::number(shown.udtTieBar.iSize));
    txtTieNumBars_->setText(QString::number(shown.iNumTies));
    txtTieSpac_->setText(PlainText(shown.rTieSpacing));
    // On the editable page a changed text here runs OnCageLengthChanged, which stores the length
    // as formatted. Callers that store a whole design must therefore do so after this fill if the
    // exact length is to remain.
    txtRebCageLen_->setText(formatted(cageLength));
}

void frmUltCapacity::FillCapacityRows(const RebarDesignRecord& shown)
{
    const std::string& format = Design().udtDesignParams.sNumberFormat;
    TableGrid& grid = *vaSpread1_;
    for (int i = 1; i <= NumCombinations(); ++i) {
        // Colours and remarks are reset here and set again by MarkCapacityRow, so a caller that
        // wants failures marked has to mark the rows after filling them.
        for (int col = 1; col <= kRemarksColumn; ++col) grid.SetForeColor(col, i, Qt::black);
        grid.SetText(kRemarksColumn, i, QString());
        // A combination never evaluated shows no value: a 0.00 would read as a result.
        const bool checked = shown.udtUltCapacity.Contains(i) && !CapacityNotEvaluated(shown.udtUltCapacity[i]);
        const UltCapacityCheck check = checked ? shown.udtUltCapacity[i] : UltCapacityCheck{};
        const float values[] = {check.rAppliedAxialLoad, check.rAllowedAxialLoad, check.rAppliedMoment,
                                check.rAllowedMoment};
        for (int col = 2; col < kRemarksColumn; ++col)
            grid.SetText(col, i, checked ? QString::fromStdString(FormatNumber(values[col - 2], format)) : QString());
    }
}

// After a refused check no row may show a capacity of another design.
void frmUltCapacity::ClearCapacityRows() { FillCapacityRows(RebarDesignRecord{}); }

// Returns -1 and leaves boxes and table as they were when there is no selected option. The rows
// are marked against the option itself, not the design in use.
int16_t frmUltCapacity::ShowSelectedOption()
{
    const RebarDesignRecord* option = SelectedOption();
    if (!option)
        return -1;
    // The option keeps a ratio and the box shows a percentage: 0.012 is shown as 1.2.
    FillBoxes(*option, option->rReinfRatio * 100, option->rCageLength);
    FillCapacityRows(*option);
    for (int i = 1; i <= NumCombinations(); ++i) MarkCapacityRow(i, *option);
    return 0;
}

// A bar count of 0 stands for no design in use. The test reads the page's copy, so it follows the
// design last taken over.
bool frmUltCapacity::HasDesignInUse() const { return udtDesign_.udtActualDesign.iNumLongBars != 0; }

// Without a design in use the answer is false whatever bShowOption_ says, which makes the page
// fall back to the selected option.
bool frmUltCapacity::ShowsDesignInUse() const { return HasDesignInUse() && !bShowOption_; }

void frmUltCapacity::ShowChoice(bool option)
{
    bShowOption_ = option;
    ShowChosenDesign();
    ShowDesignFailure();
    picShaftDes_->Redraw();
}

// The titles say which design the boxes, the picture and the table show, and
// which one the reports print.
void frmUltCapacity::ShowTitles()
{
    const QString option = QStringLiteral("Selected Option %1").arg(udtDesign_.iSelectedOption + 1);
    optShowOption_->setText(option);
    // With no design in use this button is disabled and the option button is checked, so the
    // choice on screen agrees with what ShowsDesignInUse returns.
    optShowInUse_->setEnabled(HasDesignInUse());
    (ShowsDesignInUse() ? optShowInUse_ : optShowOption_)->setChecked(true);
    lblReportsPrint_->setText(HasDesignInUse()
                                  ? QStringLiteral("The reports print the design in use.")
                                  : QStringLiteral("No design is in use: the reports print no bars until "
                                                   "Actual Rebar Design puts one into use."));
    const QString shown = ShowsDesignInUse() ? QStringLiteral("DESIGN IN USE (printed in the reports)")
                                             : option.toUpper() + QStringLiteral(" (program design)");
    fraDesign_->setTitle(QString::fromLatin1(kRebarFrameCaption) + QLatin1Char(' ') + shown);
}

// Read only: the design in use with the capacities the reports print, checked
// again whenever its ties change, or the selected option with its own.
void frmUltCapacity::ShowChosenDesign()
{
    ShowTitles();
    if (!ShowsDesignInUse()) {
        ShowSelectedOption();
        return;
    }
    const RebarDesignRecord& inUse = udtDesign_.udtActualDesign;
    FillBoxes(inUse, ReinforcementPercent(inUse.rAreaProvided, DesignSI()), inUse.rCageLength);
    FillCapacityRows(inUse);
    MarkAllRows();
}

// Settles which design is in use before showing it. A design with bars beside at least one real
// option is kept, unless the units question leads to its replacement; otherwise the selected
// option is stored as the design in use.
int16_t frmUltCapacity::ShowActualDesign()
{
    // An option counts as real when its bar size is not 0. One such option among the three is
    // enough.
    bool optionExists = false;
    for (int k = 1; k <= 3; ++k)
        optionExists = optionExists || (udtDesign_.udtOptions.Contains(k) && udtDesign_.udtOptions[k].udtLongBar.iSize != 0);
    DesignResultRecord& stored = BasisRecord();
    const RebarDesignRecord* option = SelectedOption();
    if (udtDesign_.udtActualDesign.udtLongBar.iSize != 0 && optionExists) {
        // The stored record and the page's copy are replaced together, because the code below goes
        // on with the copy while MarkAllRows reads the stored record. Without a selected option
        // there is nothing to replace the design with, and it stays.
        if (IsRebarUnitsMismatch(udtDesign_, context_.messages) && option) {
            stored.udtActualDesign = *option;
            udtDesign_.udtActualDesign = *option;
        }
        RebarDesignRecord& actual = udtDesign_.udtActualDesign;
        // The limits also take the finite-element cage length from the run. CageLengthToShow may
        // ask the engineer and return another length than the stored one, so the ties are adapted
        // before the boxes are filled.
        const CageLimits limits = CageLimitsOf(Project(), run_().feMoments.rFECageLength);
        // A revised cage brings its ties with it; the box's change stores both.
        ties::ChangeCageLength(DesignSI().udtDesignParams,
                               CageLengthToShow(actual.rCageLength, limits, context_.messages), actual);
        FillBoxes(actual, ReinforcementPercent(actual.rAreaProvided, DesignSI()), actual.rCageLength);
        FillCapacityRows(actual);
    } else {
        // A design without bars, or one kept beside empty options, takes the selected option.
        ShowSelectedOption();
        // Stored after ShowSelectedOption on purpose: filling the cage box writes the formatted
        // length into the old stored design, and this assignment then puts the option's own values
        // in place.
        if (option) {
            stored.udtActualDesign = *option;
            udtDesign_.udtActualDesign = *option;
        }
    }
    MarkAllRows();
    return 0;
}

// The row goes back to black first, or a row that failed earlier would stay red after passing. An
// empty remark ends the work there; any other text turns the whole row red.
void frmUltCapacity::MarkCapacityRow(int row, const RebarDesignRecord& design)
{
    TableGrid& grid = *vaSpread1_;
    for (int col = 1; col <= kRemarksColumn; ++col) grid.SetForeColor(col, row, Qt::black);
    const std::string remark = CapacityRowRemark(context_.project, Project().iAnalysisBasis, design, row);
    grid.SetText(kRemarksColumn, row, QString::fromStdString(remark));
    if (remark.empty())
        return;
    for (int col = 1; col <= kRemarksColumn; ++col) grid.SetForeColor(col, row, kInadequateText);
}

// Judges the rows by the project's record, not by udtDesign_, so a new design must be stored
// before this is called.
void frmUltCapacity::MarkAllRows()
{
    const RebarDesignRecord& actual = BasisRecord().udtActualDesign;
    for (int i = 1; i <= NumCombinations(); ++i) MarkCapacityRow(i, actual);
}

void frmUltCapacity::OnCageLengthChanged(const QString& text)
{
    // An emptied box leaves the stored length alone; ValidateActualDesign later puts the program's
    // length in place of an empty entry.
    if (!bEditable_ || text.isEmpty())
        return;
    bDirty_ = true;
    // Text that cannot be read as a number, or does not fit a float, stores nothing but still
    // counts as an edit. UpdateCapacity then meets it in validation.
    const std::optional<double> length = ReadWholeNumber(text.toStdString());
    const std::optional<float> single = length ? ToSingle(*length) : std::nullopt;
    // Runs at every change of the text: typing 25 passes 2 and then 25 to the stored design. No
    // limits are checked here, which is why appliedCageLengths_ keeps the lengths to return to.
    if (single)
        ties::ChangeCageLength(DesignSI().udtDesignParams, *single, BasisRecord().udtActualDesign);
}

// Puts the program's option into use in place of the engineer's design. The option is shown first
// because filling the cage box writes to the stored design; the assignment that follows overwrites
// it. TakeAsApplied then drops the pending edits, since the boxes now show what is stored.
void frmUltCapacity::UseSelectedOption()
{
    ShowSelectedOption();
    DesignResultRecord& stored = BasisRecord();
    if (stored.udtOptions.Contains(stored.iSelectedOption + 1))
        stored.udtActualDesign = stored.udtOptions[stored.iSelectedOption + 1];
    udtDesign_ = stored;
    ShowDesignFailure();
    picShaftDes_->Redraw();
    TakeAsApplied();
    MarkAllRows();
    Project().flags.bProjectDirty = -1;
    DesignInUseChanged(context_.nodes, context_.project, this);
}

// Validates the typed bars, lets the ties follow, and then runs the capacity check on the stored
// design. It returns 0 on success and a nonzero code when refused or failed. It does not clear the
// edit mark; the callers do that after a 0.
int16_t frmUltCapacity::UpdateCapacity()
{
    if (!bEditable_)
        return 0;
    // A project read from its file shows its stored results, but the check
    // needs what only a run keeps (the finite-element moments, the code's
    // factors).
    if (Project().flags.bDesignRunDone == 0) {
        ShowProgramMessage(context_.messages, kRunBeforeCheckMessage);
        return -1;
    }
    // The way back if the check fails: validation and the tie change below both write to the
    // project. It also supplies the old bar size, which is gone from the record once validation
    // has passed.
    const DesignResultRecord before = BasisRecord();
    RunState& run = run_();
    ActualDesignEntries entries{txtLongBarSize_->text().toStdString(), txtLongNumBars_->text().toStdString(),
                                txtRebCageLen_->text().toStdString()};
    if (const int16_t refused = ValidateActualDesign(Project(), entries, run.feMoments.rFECageLength, context_.messages))
        return refused;
    // The tie follows the new bar first: the capacity is that of the bars
    // inside the tie the design keeps.
    const int16_t dirtyBefore = Project().flags.bProjectDirty;
    // Copied after validation, so it already carries the new bars, while the old size comes from
    // the record saved before. CheckTieBarChange compares the two to word its question.
    RebarDesignRecord withNewBars = BasisRecord().udtActualDesign;
    // Special factors may be absent from the run; 0 is then passed as the maximum spacing.
    const float euroMaxSpacing = run.specialFactors ? run.specialFactors->MaxPierTransReinftSpacing() : 0;
    CheckTieBarChange(Project(), withNewBars, before.udtActualDesign.udtLongBar.iSize, euroMaxSpacing,
                      context_.messages);
    const LongitudinalDesignInputs inputs = CheckInputsOf(Project(), run, context_.messages);
    if (const int16_t failed = DesignLongitudinalRebar(kRebarCheckMode, Project().iAnalysisBasis, BasisRecord(), inputs)) {
        // The dirty flag goes back along with the record, because an accepted tie change has set
        // it although nothing remains changed. The rows are then emptied, while the typed entries
        // stay in the boxes for correction.
        BasisRecord() = before;
        Project().flags.bProjectDirty = dirtyBefore;
        ClearCapacityRows();
        DesignInUseChanged(context_.nodes, context_.project, this);
        return failed;
    }
    // The check has written its results to the project, so the copy is renewed before anything is
    // shown from it.
    udtDesign_ = BasisRecord();
    ShowActualDesign();
    ShowDesignFailure();
    DesignInUseChanged(context_.nodes, context_.project, this);
    const RebarDesignRecord& ties = udtDesign_.udtActualDesign;
    txtTieBarSize_->setText(QString::number(ties.udtTieBar.iSize));
    txtTieNumBars_->setText(QString::number(ties.iNumTies));
    txtTieSpac_->setText(PlainText(ties.rTieSpacing));
    picShaftDes_->Redraw();
    return 0;
}

void frmUltCapacity::CalcCapacityClicked()
{
    // After a refusal the page stays marked as edited, so closing it still asks about the entries.
    if (UpdateCapacity() != 0)
        return;
    TakeAsApplied();
    Project().flags.bProjectDirty = -1;
}

void frmUltCapacity::DrawCapacitySection(DrawingSurface& surface)
{
    // The editable page draws the design in use or nothing at all. The read-only page falls back
    // to the selected option, provided it has bars.
    if (bShowActual_ ? HasDesignInUse() : ShowsDesignInUse()) {
        DrawDetailingSection(surface, BasisRecord().udtActualDesign, Project());
    } else if (bShowActual_) {
        return;
    } else if (const RebarDesignRecord* option = SelectedOption(); option && option->iNumLongBars != 0) {
        DrawDetailingSection(surface, *option, Project());
    }
}

void frmUltCapacity::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The basis belongs to the project and can change while this page is hidden, so the tab is set
    // again whenever the page appears.
    ShowAnalysisTab(context_.nodes, Project().iAnalysisBasis, this);
}

// Marks the present state as the one to return to. Both cage lengths are kept, rigid first and
// finite-element second, because the engineer can switch the basis and type a length under each
// before closing.
void frmUltCapacity::TakeAsApplied()
{
    bDirty_ = false;
    appliedCageLengths_ = {Project().udtRigidDesign.udtActualDesign.rCageLength,
                           Project().udtFEDesign.udtActualDesign.rCageLength};
}

// Writes back both lengths in the order TakeAsApplied saved them, whichever basis is current.
void frmUltCapacity::GiveBackTypedCageLength()
{
    Project().udtRigidDesign.udtActualDesign.rCageLength = appliedCageLengths_[0];
    Project().udtFEDesign.udtActualDesign.rCageLength = appliedCageLengths_[1];
}

void frmUltCapacity::closeEvent(QCloseEvent* event)
{
    if (bDirty_) {
        // The first callback runs the same check as the Update Capacity button and reports true
        // just when it returned 0. The second takes back cage lengths that were stored while being
        // typed.
        const PageLeave leave = AskToApplyEdits(kCaption, context_.messages, [this] { return UpdateCapacity() == 0; },
                                                [this] { GiveBackTypedCageLength(); });
        if (leave == PageLeave::Refused) {
            GiveBackTypedCageLength();
            // Ignoring the event keeps the page open, and bDirty_ stays set, so the next attempt
            // to close asks again.
            event->ignore();
            return;
        }
        if (leave == PageLeave::Applied) {
            TakeAsApplied();
            Project().flags.bProjectDirty = -1;
        } else if (BasisRecord().udtActualDesign != udtDesign_.udtActualDesign) {
            // No lets the edits go: the cage typed was stored as it was typed,
            // unchecked, and would stand beside the capacities of the old one.
            BasisRecord().udtActualDesign = udtDesign_.udtActualDesign;
            DesignInUseChanged(context_.nodes, context_.project, this);
        }
    }
    // Reached just when the page really closes, since a refusal has returned above. The tree's
    // branch is marked after edits have been applied or dropped, so it reflects the final state.
    MarkBranchFromChildren(context_.nodes, node_text::kConcreteDesign, parentWidget());
    QWidget::closeEvent(event);
}

}  // namespace fundara
