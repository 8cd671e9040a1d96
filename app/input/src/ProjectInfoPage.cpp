#include "input/ProjectInfoPage.h"

#include "input/InputApply.h"
#include "widgets/InputWidgets.h"
#include "shell/ExplorerWidget.h"
#include "shell/PageLeave.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace fundara {
namespace {

// A multi-line box two lines high; its lines are kept with CR LF in the record.
QPlainTextEdit* LinesBox(const char* name)
{
    auto* box = new QPlainTextEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setTabChangesFocus(true);
    const int line = box->fontMetrics().lineSpacing();
    box->setFixedHeight(2 * line + 2 * int(box->document()->documentMargin()) + 4);
    return box;
}

std::string LinesOf(const QPlainTextEdit* box)
{
    return FromQ(box->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

void ShowLines(QPlainTextEdit* box, const std::string& text)
{
    box->setPlainText(ToQ(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace

frmProjinfo::frmProjinfo(const DesignPageContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setWindowTitle(QString::fromLatin1(kCaption));
    BuildLayout();
    Load();
}

void frmProjinfo::BuildLayout()
{
    txtCoName_ = MakeTextBox("txtCoName");
    txtCoAdd_ = LinesBox("txtCoAdd");
    txtEngineer_ = MakeTextBox("txtEngineer");
    txtChecker_ = MakeTextBox("txtChecker");
    txtProjname_ = MakeTextBox("txtProjname");
    txtlocation_ = LinesBox("txtlocation");
    cboClient_ = MakeEditableCombo("cboClient");
    txtProjno_ = MakeTextBox("txtProjno");
    cboPlantype_ = MakeEditableCombo("cboPlantype", ProjectTypeItems());
    txtPlantcap_ = MakeTextBox("txtPlantcap");
    cboJobtype_ = MakeEditableCombo("cboJobtype", ProjectCategoryItems());
    txtPlantyear_ = MakeTextBox("txtPlantyear");
    cmdApply_ = MakeBoldButton(QStringLiteral("Apply"));
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    // The company's own texts stand out in purple.
    for (QWidget* box : std::initializer_list<QWidget*>{txtCoName_, txtCoAdd_}) {
        QPalette colours = box->palette();
        colours.setColor(QPalette::Text, QColor(128, 0, 128));
        box->setPalette(colours);
    }

    auto* company = MakeFrame(QStringLiteral("COMPANY INFORMATION:"));
    auto* companyGrid = new QGridLayout(company);
    companyGrid->addWidget(new QLabel(QStringLiteral("Name:")), 0, 0);
    companyGrid->addWidget(txtCoName_, 0, 1, 1, 3);
    companyGrid->addWidget(new QLabel(QStringLiteral("Address:")), 1, 0, Qt::AlignTop);
    companyGrid->addWidget(txtCoAdd_, 1, 1, 1, 3);
    companyGrid->addWidget(new QLabel(QStringLiteral("Designed By:")), 2, 0);
    companyGrid->addWidget(txtEngineer_, 2, 1);
    companyGrid->addWidget(new QLabel(QStringLiteral("Checked By:")), 2, 2);
    companyGrid->addWidget(txtChecker_, 2, 3);
    companyGrid->setColumnStretch(1, 1);
    companyGrid->setColumnStretch(3, 1);

    auto* project = MakeFrame(QStringLiteral("PROJECT INFORMATION:"));
    auto* form = new QFormLayout(project);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("Name:"), txtProjname_);
    form->addRow(QStringLiteral("Location:"), txtlocation_);
    form->addRow(QStringLiteral("Client:"), cboClient_);
    form->addRow(QStringLiteral("Number:"), txtProjno_);
    form->addRow(QStringLiteral("Type:"), cboPlantype_);
    form->addRow(QStringLiteral("Cost:"), txtPlantcap_);
    form->addRow(QStringLiteral("Category:"), cboJobtype_);
    form->addRow(QStringLiteral("Year Engineered:"), txtPlantyear_);

    auto* lower = new QHBoxLayout;
    lower->addWidget(project, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdApply_);
    lower->addLayout(buttons);

    auto* page = new QVBoxLayout(this);
    page->addWidget(company);
    page->addLayout(lower);
    page->addStretch();

    QWidget* order[] = {txtCoName_,  txtCoAdd_,   txtEngineer_, txtChecker_,  txtProjname_,
                        txtlocation_, cboClient_, txtProjno_,   cboPlantype_, txtPlantcap_,
                        cboJobtype_, txtPlantyear_, cmdApply_};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Every edit counts: a change in any box is asked about before it is lost.
    const auto dirty = [this] { bDirty_ = true; };
    for (QLineEdit* box : {txtCoName_, txtEngineer_, txtChecker_, txtProjname_, txtProjno_, txtPlantcap_,
                           txtPlantyear_})
        connect(box, &QLineEdit::textChanged, this, dirty);
    for (QPlainTextEdit* box : {txtCoAdd_, txtlocation_}) connect(box, &QPlainTextEdit::textChanged, this, dirty);
    for (QComboBox* box : {cboClient_, cboPlantype_, cboJobtype_})
        connect(box, &QComboBox::editTextChanged, this, dirty);
    connect(cmdApply_, &QPushButton::clicked, this, &frmProjinfo::Apply);
    // Apply is the page's default command: Enter outside the address boxes presses it.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, cmdApply_, &QPushButton::click);
    }
}

void frmProjinfo::Load()
{
    SettingsStore settings;
    clients_ = LoadClientList(settings);
    cboClient_->clear();
    for (const std::string& client : clients_) cboClient_->addItem(ToQ(client));
    const auto& designs = context_.project.udtShafts.udtShaft;
    const ProjectInfoRecord stored =
        designs.Contains(context_.project.iCurrentShaft) ? designs[context_.project.iCurrentShaft].udtProjectInfo
                                                         : ProjectInfoRecord{};
    Show(ProjectInfoForDisplay(stored, settings));
    bDirty_ = false;
}

void frmProjinfo::Show(const ProjectInfoRecord& info)
{
    txtCoName_->setText(ToQ(info.sCoName));
    ShowLines(txtCoAdd_, info.sCoAdd);
    txtEngineer_->setText(ToQ(info.sEngineer));
    txtChecker_->setText(ToQ(info.sChecker));
    txtProjname_->setText(ToQ(info.sProjName));
    ShowLines(txtlocation_, info.sProjLoc);
    cboClient_->setEditText(ToQ(info.sClientName));
    txtProjno_->setText(ToQ(info.sProjNo));
    cboPlantype_->setEditText(ToQ(info.sPlantType));
    txtPlantcap_->setText(ToQ(info.sProjDesc));
    txtPlantyear_->setText(ToQ(info.sProjYear));
    cboJobtype_->setEditText(ToQ(info.sJobType));
}

ProjectInfoRecord frmProjinfo::Shown() const
{
    return {FromQ(txtCoName_->text()),      LinesOf(txtCoAdd_),
            FromQ(txtEngineer_->text()),    FromQ(txtChecker_->text()),
            FromQ(txtProjname_->text()),    LinesOf(txtlocation_),
            FromQ(cboClient_->currentText()), FromQ(txtProjno_->text()),
            FromQ(cboPlantype_->currentText()), FromQ(txtPlantcap_->text()),
            FromQ(txtPlantyear_->text()),   FromQ(cboJobtype_->currentText())};
}

void frmProjinfo::Apply()
{
    const ProjectInfoRecord shown = Shown();
    SettingsStore settings;
    ApplyProjectInfo(shown, clients_, settings, {context_.project, context_.shell, context_.nodes, context_.messages});
    // The list takes a new client in its sorted place; the typed text stays.
    cboClient_->clear();
    for (const std::string& client : clients_) cboClient_->addItem(ToQ(client));
    cboClient_->setEditText(ToQ(shown.sClientName));
    bDirty_ = false;
    RefreshExplorerMarks(this);
}

void frmProjinfo::closeEvent(QCloseEvent* event)
{
    const bool stay = bDirty_ && AskToApplyEdits(kCaption, context_.messages, [this] {
                                     Apply();
                                     return true;
                                 }) == PageLeave::Refused;
    event->setAccepted(!stay);
}

}  // namespace fundara
