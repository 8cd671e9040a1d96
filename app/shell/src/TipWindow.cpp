#include "shell/TipWindow.h"

#include "settings/SettingsKeys.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <cmath>

namespace fundara {

namespace {

QString MissingTipsText()
{
    const QString name = QString::fromLatin1(kTipsFileName);
    return QStringLiteral("That the ") + name + QStringLiteral(" file was not found? \r\n\r\n") +
           QStringLiteral("Create a text file named ") + name + QStringLiteral(" using NotePad with 1 tip per line. ") +
           QStringLiteral("Then place it in the same directory as the application. ");
}

}  // namespace

TipWindow::TipWindow(SettingsStore& settings, std::filesystem::path tipsFile, std::function<double()> random,
                     QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      tipsFile_(std::move(tipsFile)),
      random_(std::move(random)),
      chkLoadTipsAtStartup_(new QCheckBox(QStringLiteral("&Show Tips at Startup"))),
      cmdNextTip_(new QPushButton(QStringLiteral("&Next Tip"))),
      lblTipText_(new QLabel)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* tipBox = new QWidget;
    tipBox->setAutoFillBackground(true);
    QPalette white = tipBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    tipBox->setPalette(white);
    auto* didYouKnow = new QLabel(QStringLiteral("Did you know..."));
    QFont bold = didYouKnow->font();
    bold.setBold(true);
    didYouKnow->setFont(bold);
    lblTipText_->setWordWrap(true);
    lblTipText_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* tipLayout = new QVBoxLayout(tipBox);
    tipLayout->addWidget(didYouKnow);
    tipLayout->addWidget(lblTipText_, 1);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdNextTip_, &QPushButton::clicked, this, &TipWindow::ShowRandomTip);
    connect(chkLoadTipsAtStartup_, &QCheckBox::clicked, this, [this](bool ticked) {
        settings_.SaveSetting(settings::ShowTipsAtStartup, ticked ? "1" : "0");
    });

    auto* layout = new QGridLayout(this);
    layout->addWidget(tipBox, 0, 0, 3, 1);
    layout->addWidget(cmdOK, 0, 1);
    layout->addWidget(cmdNextTip_, 1, 1);
    layout->addWidget(chkLoadTipsAtStartup_, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);
    setTabOrder(cmdOK, cmdNextTip_);
    setTabOrder(cmdNextTip_, chkLoadTipsAtStartup_);
    resize(420, 240);
}

bool TipWindow::Load()
{
    const QString stored = QString::fromStdString(settings_.GetSetting(settings::ShowTipsAtStartup)).trimmed();
    bool isNumber = false;
    const double show = stored.toDouble(&isNumber);
    if (isNumber && show == 0) {
        close();
        return false;
    }
    chkLoadTipsAtStartup_->setChecked(true);
    if (!LoadTips(tipsFile_))
        lblTipText_->setText(MissingTipsText());
    return true;
}

bool TipWindow::LoadTips(const std::filesystem::path& file)
{
    QFile tips(QString::fromStdString(file.string()));
    if (file.empty() || !tips.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&tips);
    tips_.clear();
    while (!in.atEnd())
        tips_.append(in.readLine());
    ShowRandomTip();
    return true;
}

void TipWindow::ShowRandomTip()
{
    if (tips_.isEmpty())
        return;
    const int count = static_cast<int>(tips_.size());
    currentTip_ = std::min(count, static_cast<int>(std::floor(random_() * count)) + 1);
    DisplayCurrentTip();
}

void TipWindow::DisplayCurrentTip()
{
    if (currentTip_ >= 1 && currentTip_ <= tips_.size())
        lblTipText_->setText(tips_[currentTip_ - 1]);
}

QString TipWindow::TipText() const
{
    return lblTipText_->text();
}

}  // namespace fundara
