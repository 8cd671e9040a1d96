/*
 * Edits the tie bar layout of the design in use beside an elevation of the pier. Values and rules
 * live in layout_: typed text goes into it, and ShowLayout writes its state back to the widgets,
 * so code that changes layout_ must refresh the form afterwards. Focus checks test a box as it is
 * left or entered and can send the focus back to the box at fault. The callback given to layout_,
 * a change of basis and the program values button all end in AfterDesignInUseChange, which redraws
 * the elevation and notifies the other views.
 */
#include "detailing/frmTieBars.h"

#include "detailing/BasisFrame.h"
#include "detailing/AnalysisTabs.h"
#include "detailing/PierElevation.h"
#include "drawing/LoadPicture.h"
#include "model/FieldMessages.h"
#include "widgets/FocusChecks.h"
#include "widgets/InputWidgets.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/ResultMarks.h"
#include "shell/DesignInUseChange.h"
#include "shell/DocumentTree.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fundara {
namespace {

struct BoxRow {
    TieBox box;
    const char* name;
};

// The order here is the order of the rows on the form. BuildControls creates the widgets from this
// table and ShowLayout refreshes them by it, so a box left out would get no widget and no updates.
constexpr BoxRow kRows[] = {
    {TieBox::Size, "cboTieSize"},
    {TieBox::UpperCount, "txtUpperTieNo"},
    {TieBox::UpperSpacing, "txtUpperSpac"},
    {TieBox::LowerCount, "txtLowerTieNo"},
    {TieBox::LowerSpacing, "txtLowerTieSpac"},
    {TieBox::RemainCount, "txtRemainTieNo"},
    {TieBox::RemainSpacing, "txtRemainSpac"},
    {TieBox::Total, "txtTotalTies"},
    {TieBox::RequiredArea, "txtShearTieArea"},
    {TieBox::ProvidedArea, "txtProvTieArea"},
};

// Boxes listed here are disabled and get neither key filter nor edit handler. RemainSpacing is not
// among them: the user types the spacing of the remaining zone, while its count is computed.
bool Computed(TieBox box)
{
    return box == TieBox::RemainCount || box == TieBox::Total || box == TieBox::RequiredArea ||
           box == TieBox::ProvidedArea;
}

}  // namespace

// BuildControls must come first, since it creates basis_ and the widgets that the later calls
// fill. The callback captures this before those controls exist, which is why
// AfterDesignInUseChange tests the picture pointer.
frmTieBars::frmTieBars(const DesignPageContext& context, RunStateAccess run, QWidget* parent)
    : QWidget(parent),
      context_(context),
      layout_(
          context.project, context.messages,
          [this] { AfterDesignInUseChange(); },
          std::move(run))
{
    setWindowTitle(QStringLiteral("Tie Bar Configuration"));
    BuildControls();
    const int basis = context_.project.iAnalysisBasis;
    basis_.Show(basis);
    ShowAnalysisTab(context_.nodes, basis, this);
    FillTieBarForm();
    picPierElev_->SetPainter(
        [this](DrawingSurface& surface) { DrawPierElevation(surface, layout_, context_.project); });
}

// Gives null for TieBox::Size, whose widget is a combo box. ShowLayout therefore handles that row
// before it asks for an edit.
QLineEdit* frmTieBars::Edit(TieBox box) const { return qobject_cast<QLineEdit*>(Box(box)); }

void frmTieBars::BuildControls()
{
    basis_ = detailing::MakeBasisFrame(this, [this](int basis) { ChangeBasis(basis); });
    lblTieDimText_ = new QLabel(QStringLiteral("Note:"));
    lblTieDimText_->setWordWrap(true);

    QGroupBox* fraTieBars = MakeFrame(QStringLiteral("Tie Bar Information:"));
    auto* form = new QGridLayout(fraTieBars);
    auto* numbers = new NumericKeyFilter(this);
    int row = 0;
    for (const BoxRow& r : kRows) {
        auto* caption = new QLabel(QString::fromLatin1(TieBoxCaption(r.box)));
        caption->setWordWrap(true);
        form->addWidget(caption, row, 0);
        QWidget* widget = nullptr;
        if (r.box == TieBox::Size) {
            cboTieSize_ = new QComboBox;
            cboTieSize_->setObjectName(QString::fromLatin1(r.name));
            cboTieSize_->installEventFilter(this);
            // Qt emits activated only when the user picks an entry, so the setCurrentIndex call in
            // ShowLayout does not lead back into ChooseSize.
            connect(cboTieSize_, &QComboBox::activated, this, [this](int) {
                layout_.ChooseSize(cboTieSize_->currentText().toStdString());
                ShowLayout();
            });
            widget = cboTieSize_;
        } else {
            QLineEdit* edit = MakeTextBox(r.name);
            edit->setAlignment(Qt::AlignRight);
            edit->setMaximumWidth(90);
            const TieBox box = r.box;
            if (Computed(box)) {
                edit->setEnabled(false);
            } else {
                numbers->Install(edit);
                // textEdited is not emitted by setText, so ShowLayout can write to the boxes from
                // inside this handler without starting it again. The box is captured by value
                // because the loop variable is gone when the user types.
                connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) {
                    layout_.SetText(box, text.toStdString());
                    ShowLayout();
                });
            }
            widget = edit;
        }
        caption->setBuddy(widget);
        // Slots are indexed by the enum value, not by the row, so reordering kRows does not
        // disturb the lookup.
        boxes_[static_cast<std::size_t>(r.box)] = widget;
        form->addWidget(widget, row, 1);
        ++row;
    }
    form->setRowStretch(row, 1);

    picPierElev_ = new LoadPicture;
    picPierElev_->setObjectName(QStringLiteral("picPierElev"));
    picPierElev_->setMinimumSize(300, 300);
    picPierElev_->setMaximumWidth(QWIDGETSIZE_MAX);

    cmdProgValues_ = MakeBoldButton(QStringLiteral("Program Computed Values"));
    connect(cmdProgValues_, &QPushButton::clicked, this, &frmTieBars::ProgramValues);

    auto* top = new QHBoxLayout;
    top->addWidget(basis_.frame, 3);
    top->addWidget(lblTieDimText_, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(fraTieBars, 1);
    left->addWidget(cmdProgValues_);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(picPierElev_, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(body, 1);
    // Comes last because it dereferences the size list and the entries of boxes_ filled in the
    // loop above.
    ConnectFocusChecks();
}

// The basis shown becomes the project's: every store goes to its design.
void frmTieBars::ChangeBasis(int basis)
{
    // Set before the refill, because layout_ works on this same project and must find the new
    // basis there.
    context_.project.iAnalysisBasis = static_cast<int16_t>(basis);
    basis_.Show(basis);
    ShowAnalysisTab(context_.nodes, basis, this);
    FillTieBarForm();
    // The other basis has its own design in use.
    AfterDesignInUseChange();
}

// Reloads the form from the project. Fill comes before the size list, the note and the texts are
// read from layout_, and ShowLayout comes last because it searches the combo box for the current
// size. Clearing the list first keeps sizes from appearing twice.
void frmTieBars::FillTieBarForm()
{
    cboTieSize_->clear();
    layout_.Fill();
    for (int16_t size : layout_.SizeList()) cboTieSize_->addItem(QString::number(size));
    lblTieDimText_->setText(QString::fromLatin1(layout_.Units().note));
    ShowLayout();
}

void frmTieBars::ShowLayout()
{
    for (const BoxRow& r : kRows) {
        const QString text = QString::fromStdString(layout_.Text(r.box));
        if (r.box == TieBox::Size) {
            // findText gives -1 for a size that is not in the list, and the combo box then shows
            // no selection.
            cboTieSize_->setCurrentIndex(cboTieSize_->findText(text));
        } else if (QLineEdit* edit = Edit(r.box); edit->text() != text) {
            // Written only when the text differs, because this runs on each keystroke and setText
            // moves the cursor to the end. Typing 4 between the digits of "12" gives "142";
            // rewriting the same text would throw the cursor behind the 2.
            edit->setText(text);
        }
    }
}

// Replaces the whole layout with the defaults and stores it at once, without waiting for a focus
// check. The store precedes the notification, so the other views are told once the project holds
// the new ties.
void frmTieBars::ProgramValues()
{
    layout_.DefaultTieLayout();
    layout_.StoreTieBars();
    ShowLayout();
    AfterDesignInUseChange();
}

// A tie stored or another basis: the elevation, and every view of the
// failures of the design in use (another tie moves its bars and may change
// its capacities).
void frmTieBars::AfterDesignInUseChange()
{
    if (picPierElev_)
        picPierElev_->Redraw();
    DesignInUseChanged(context_.nodes, context_.project, this);
}

// The size list discards every typed key: a size is chosen from the list.
bool frmTieBars::eventFilter(QObject* watched, QEvent* event)
{
    // Only printable characters are swallowed: a typed 7 is dropped, while Tab and the arrow keys
    // still move the focus or the selection. The isEmpty test must precede front(), which needs at
    // least one character.
    if (watched == cboTieSize_ && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty() && static_cast<QKeyEvent*>(event)->text().front().isPrint())
        return true;
    return QWidget::eventFilter(watched, event);
}

// A refused layout keeps the focus in the box its message names.
void frmTieBars::ConnectFocusChecks()
{
    // Each check returns the widget that should get the focus, or null to let the focus go where
    // it was heading.
    auto* checks = new FocusChecks(this);
    // The size is asked about; the focus leaves whatever the answers.
    checks->OnLeave(*cboTieSize_, [this]() -> QWidget* {
        layout_.CheckTieSizeLimits();
        return nullptr;
    });
    // What is no number (a decimal comma's "1,5") is named before any rule
    // of the layout reads it.
    const auto refusedNumber = [this](TieBox box) {
        // Returns true once the message has been shown, and the callers then name the same box as
        // the focus target. Surrounding blanks are trimmed before the test.
        const std::string_view refusal = FieldRefusal(Edit(box)->text().trimmed().toStdString(), false);
        if (!refusal.empty())
            context_.messages.Show(MessageNamingField(TieBoxCaption(box), refusal), MessageButtons::Ok,
                                   MessageIcon::Exclamation);
        return !refusal.empty();
    };
    // Leaving this box tests only that it holds a number. LeaveBox is not called for it; its
    // layout check runs on entry instead, below.
    checks->OnLeave(*Box(TieBox::RemainSpacing), [this, refusedNumber]() -> QWidget* {
        return refusedNumber(TieBox::RemainSpacing) ? Box(TieBox::RemainSpacing) : nullptr;
    });
    for (const TieBox box : {TieBox::UpperCount, TieBox::UpperSpacing, TieBox::LowerCount, TieBox::LowerSpacing}) {
        checks->OnLeave(*Box(box), [this, box, refusedNumber]() -> QWidget* {
            if (refusedNumber(box))
                return Box(box);
            // The verdict is kept so that ShowLayout runs whether or not the layout was accepted.
            // On refusal the focus goes to the box layout_ names, which need not be the one just
            // left.
            const bool accepted = layout_.LeaveBox(box);
            ShowLayout();
            return accepted ? nullptr : Box(layout_.RefusedBox());
        });
    }
    // Entry is refused while layout_ objects to another value, and the focus goes to the box it
    // names. Otherwise the whole text is selected, so typing replaces it.
    checks->OnEnter(*Box(TieBox::RemainSpacing), [this]() -> QWidget* {
        if (!layout_.EnterRemainSpacing())
            return Box(layout_.RefusedBox());
        Edit(TieBox::RemainSpacing)->selectAll();
        return nullptr;
    });
}

void frmTieBars::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Reads the basis from the project on every show, so the tabs follow a value changed since the
    // page was built.
    ShowAnalysisTab(context_.nodes, context_.project.iAnalysisBasis, this);
}

// The checks report; the dialog closes whatever they find, but for closer
// zones the cage cannot hold: refused and never stored, they keep the page
// with what was typed, whichever way it is left.
void frmTieBars::closeEvent(QCloseEvent* event)
{
    // Runs before the zone fault is read, so its messages appear even when the close is then
    // refused.
    layout_.CheckTieBars();
    if (layout_.ShownZoneFault() != ties::CloserZoneFault::None) {
        event->ignore();
        return;
    }
    // Reached only when the close goes ahead; a refused close leaves the tree's marks as they
    // were.
    MarkBranchFromChildren(context_.nodes, node_text::kConcreteDesign, parentWidget());
    QWidget::closeEvent(event);
}

}  // namespace fundara
