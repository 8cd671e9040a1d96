/*
 * Shows alternative reinforcement layouts in columns, with a radio button, a group of disabled
 * text boxes and a section drawing for each. The constructor picks udtRigidDesign or udtFEDesign
 * by the analysis tab that is current at that moment and copies it into udtDesign_, which the
 * boxes and the painters then read. A click goes the other way: SelectOption writes the index into
 * the project's own record, marks the project dirty and announces the change. Options are numbered
 * from 0 in the widgets and from 1 in udtOptions, so lookups add one.
 */
#include "detailing/frmDesign.h"

#include "DetailingCaptions.h"
#include "detailing/AnalysisTabs.h"
#include "detailing/DetailingSection.h"
#include "drawing/LoadPicture.h"
#include "model/DesignFailures.h"
#include "widgets/InputWidgets.h"
#include "widgets/ResultMarks.h"
#include "shell/DesignInUseChange.h"
#include "shell/DocumentTree.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fundara {

using detailing::PlainText;

namespace {

// Unit codes outside 0 to 2 give a caption without a unit. BuildOption relies on this by passing
// -1 when the project has no current design.
QString SpacingCaption(int16_t outUnits)
{
    switch (outUnits) {
    case 0:
        return QStringLiteral("Spacing: (in)");
    case 1:
    case 2:
        return QStringLiteral("Spacing: (mm)");
    default:
        return QStringLiteral("Spacing: ");
    }
}

}  // namespace

// The steps depend on their order. BuildOption must have run for every column before the captions
// are set and ShowDesignOptions fills the boxes, because both go through the pointers it stores.
frmDesign::frmDesign(const DesignPageContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setWindowTitle(QStringLiteral("Design"));
    auto* grid = new QGridLayout(this);
    auto* choice = new QButtonGroup(this);
    for (int k = 0; k < kOptions; ++k) {
        auto* option = new QRadioButton(QStringLiteral("Option %1").arg(k + 1));
        optDesign_[static_cast<std::size_t>(k)] = option;
        // The button's id is its column, so idClicked hands SelectOption the zero-based index: a
        // click on "Option 1" arrives as 0.
        choice->addButton(option, k);
        grid->addWidget(option, 0, k, Qt::AlignHCenter);
        grid->addWidget(BuildOption(k), 1, k);
        auto* picture = new LoadPicture;
        picDesign_[static_cast<std::size_t>(k)] = picture;
        picture->setObjectName(QStringLiteral("picDesign%1").arg(k));
        grid->addWidget(picture, 2, k);
        grid->setColumnStretch(k, 1);
    }
    grid->setRowStretch(2, 1);
    auto* failure = new QLabel;
    failure->setObjectName(QStringLiteral("lblDesignFailure"));
    failure->setWordWrap(true);
    failure->setStyleSheet(QStringLiteral("color: red"));
    failure->hide();
    grid->addWidget(failure, 3, 0, 1, kOptions);
    // Gives the group a selection even when no result is loaded or the stored index is out of
    // range. This default is not written to the project.
    optDesign_[0]->setChecked(true);
    // Only the engineer's click stores a choice; the load selects quietly.
    connect(choice, &QButtonGroup::idClicked, this, &frmDesign::SelectOption);

    const bool anchors = detailing::AnchorsAsBars(context_.project);
    // Replaces the two longitudinal captions that BuildOption set, since longitudinal steel may
    // consist of anchors. The tie captions stay as built.
    for (int k = 0; k < kOptions; ++k) {
        lblLongBarSize_[static_cast<std::size_t>(k)]->setText(anchors ? QStringLiteral("Anchor Size:")
                                                                      : QStringLiteral("Bar Size:"));
        lblLongNumBars_[static_cast<std::size_t>(k)]->setText(anchors ? QStringLiteral("No. of Anchors:")
                                                                      : QStringLiteral("No. of Bars:"));
    }

    const int tab = context_.nodes.CurrentTabIndex(TabGroup::AnalysisMode);
    // Only tabs 0 and 1 have a result record. For another tab the boxes stay empty, iDesignBasis_
    // is not set here and no failure text is looked up.
    if (tab == 0 || tab == 1) {
        iDesignBasis_ = tab;
        udtDesign_ = tab == 0 ? context_.project.udtRigidDesign : context_.project.udtFEDesign;
        ShowAnalysisTab(context_.nodes, tab, this);
        // The stored index counts from 0: a value of 2 checks "Option 3", whose data is
        // udtOptions[3]. A value outside the range leaves the first button checked.
        const int selected = udtDesign_.iSelectedOption;
        if (selected >= 0 && selected < kOptions)
            optDesign_[static_cast<std::size_t>(selected)]->setChecked(true);
        ShowDesignOptions();
        // No alternative passes off as a design when none is adequate.
        const std::string text = FailureSummary(OptionFailureLines(context_.project, static_cast<int16_t>(tab)), "\n");
        failure->setText(QString::fromStdString(text));
        failure->setVisible(!text.empty());
    }
    for (int k = 0; k < kOptions; ++k) {
        // The lambda looks the option up in udtDesign_ each time it is called, so it draws what
        // the page holds then. An option that is absent draws nothing.
        picDesign_[static_cast<std::size_t>(k)]->SetPainter([this, k](DrawingSurface& surface) {
            if (udtDesign_.udtOptions.Contains(k + 1))
                DrawDetailingSection(surface, udtDesign_.udtOptions[k + 1], context_.project);
        });
    }
}

// Builds the parameter group for column k and records its boxes, captions and notice in slot k of
// the member arrays, where the constructor and ShowDesignOptions find them. The index is not
// checked, so k must lie between 0 and kOptions - 1.
QWidget* frmDesign::BuildOption(int k)
{
    QGroupBox* frame = MakeFrame(QStringLiteral("REBAR PARAMETERS:"));
    auto* form = new QFormLayout(frame);
    const ShaftRecord* design = detailing::CurrentDesign(context_.project);
    const QString spacing = SpacingCaption(design ? design->udtDesignParams.iOutUnits : -1);
    OptionBoxes& boxes = boxes_[static_cast<std::size_t>(k)];
    const auto box = [k](const char* name) {
        QLineEdit* edit = MakeTextBox(name);
        // The column number is appended to the object name, so boxes with the same role in
        // different columns can be told apart. They only display results, hence disabled.
        edit->setObjectName(edit->objectName() + QString::number(k));
        edit->setEnabled(false);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };
    // The initialisers are positional and share one pointer type, so a swapped pair would compile
    // and show values under the wrong caption. Keep them in the member order of OptionBoxes.
    boxes = {box("txtLongBarSize"), box("txtLongNumBars"), box("txtLongBarSpac"),
             box("txtTieBarSize"),  box("txtTieNumBars"),  box("txtTieSpac")};
    auto* sizeCaption = new QLabel(QStringLiteral("Bar Size:"));
    auto* countCaption = new QLabel(QStringLiteral("No. of Bars:"));
    lblLongBarSize_[static_cast<std::size_t>(k)] = sizeCaption;
    lblLongNumBars_[static_cast<std::size_t>(k)] = countCaption;
    form->addRow(detailing::Heading("Longitudinal Bars:"));
    form->addRow(sizeCaption, boxes.txtLongBarSize);
    form->addRow(countCaption, boxes.txtLongNumBars);
    form->addRow(spacing, boxes.txtLongBarSpac);
    form->addRow(detailing::Heading("Tie Bars:"));
    form->addRow(QStringLiteral("Bar Size:"), boxes.txtTieBarSize);
    form->addRow(QStringLiteral("No. of Ties:"), boxes.txtTieNumBars);
    form->addRow(spacing, boxes.txtTieSpac);
    auto* notice = new QLabel;
    notice->setObjectName(QStringLiteral("lblNoDesign%1").arg(k));
    notice->setWordWrap(true);
    notice->hide();
    lblNoDesign_[static_cast<std::size_t>(k)] = notice;
    form->addRow(notice);
    return frame;
}

// Copies the options in udtDesign_ to the boxes. A column whose key is missing is skipped as it
// stands, whereas an option present without a longitudinal bar is cleared and shows the notice
// instead.
void frmDesign::ShowDesignOptions()
{
    const bool anchors = detailing::AnchorsAsBars(context_.project);
    for (int k = 0; k < kOptions; ++k) {
        if (!udtDesign_.udtOptions.Contains(k + 1))
            continue;
        const RebarDesignRecord& option = udtDesign_.udtOptions[k + 1];
        const OptionBoxes& boxes = boxes_[static_cast<std::size_t>(k)];
        // The run fills the options from the largest size permitted down and
        // leaves the rest without a bar once it passes the smallest.
        const bool designed = option.udtLongBar.iSize != 0 || option.udtLongBar.rDiameter != 0;
        QLabel* notice = lblNoDesign_[static_cast<std::size_t>(k)];
        notice->setVisible(!designed);
        if (!designed) {
            notice->setText(anchors ? QString::fromLatin1(kNoFurtherAnchorSize) : QString::fromLatin1(kNoFurtherBarSize));
            for (QLineEdit* box : {boxes.txtLongBarSize, boxes.txtLongNumBars, boxes.txtLongBarSpac,
                                   boxes.txtTieBarSize, boxes.txtTieNumBars, boxes.txtTieSpac})
                box->clear();
            continue;
        }
        // BarSizeText receives the anchors flag because the size may name an anchor. The tie size
        // below is always written as a plain number.
        boxes.txtLongBarSize->setText(detailing::BarSizeText(option.udtLongBar, anchors));
        boxes.txtLongNumBars->setText(QString::number(option.iNumLongBars));
        boxes.txtLongBarSpac->setText(PlainText(option.rLongBarSpacing));
        boxes.txtTieBarSize->setText(QString::number(option.udtTieBar.iSize));
        boxes.txtTieNumBars->setText(QString::number(option.iNumTies));
        boxes.txtTieSpac->setText(PlainText(option.rTieSpacing));
    }
}

void frmDesign::SelectOption(int k)
{
    // Without one of the two bases there is no record to hold the choice, so the click changes
    // nothing in the project.
    if (iDesignBasis_ != 0 && iDesignBasis_ != 1)
        return;
    // Uses the basis fixed when the page was built, not the tab current now, so the choice lands
    // in the record the displayed options came from. The reference makes the assignment below
    // reach the project itself, not the page's copy.
    DesignResultRecord& stored = iDesignBasis_ == 0 ? context_.project.udtRigidDesign : context_.project.udtFEDesign;
    stored.iSelectedOption = static_cast<int16_t>(k);
    // The index and the dirty flag are both set before DesignInUseChanged is called, so it works
    // on the new selection.
    context_.project.flags.bProjectDirty = -1;
    // The design in use is judged against the selected option's cage.
    DesignInUseChanged(context_.nodes, context_.project, this);
}

// Passes the page's own basis to the tabs again on every show, since another page sharing these
// nodes may have passed a different one.
void frmDesign::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ShowAnalysisTab(context_.nodes, iDesignBasis_, this);
}

void frmDesign::closeEvent(QCloseEvent* event)
{
    MarkBranchFromChildren(context_.nodes, node_text::kConcreteDesign, parentWidget());
    QWidget::closeEvent(event);
}

}  // namespace fundara
