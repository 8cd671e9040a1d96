#include "shell/AboutBox.h"

#include "settings/ProgramMessage.h"
#include "settings/SettingsKeys.h"
#include "shell/LocalizeForm.h"
#include "shell/ProgramVersion.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fundara {

namespace {

constexpr const char* kDescription =
    "Fundara is a foundation design program providing an integrated "
    "solution for drilled shaft (drilled pier) foundations. It designs a drilled shaft "
    "and interfaces directly with CAD engines to produce a complete construction drawing.";
constexpr const char* kDisclaimer =
    "Warning: this program is protected by copyright law and international treaties. "
    "Reproduction or distribution of this program, or of any part of it, without the maker's "
    "permission may result in severe civil and criminal penalties. "
    "Offenders will be prosecuted to the maximum extent possible under the law.";

QFrame* Separator()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

AboutBox::AboutBox(MessageService& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), lblVersion_(new QLabel), cmdSysInfo_(new QPushButton)
{
    setObjectName(QStringLiteral("frmAbout"));
    const QString title = QString::fromUtf8(settings::kApplicationName.data(),
                                            static_cast<qsizetype>(settings::kApplicationName.size()));
    setWindowTitle(QStringLiteral("About ") + title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* picIcon = new QLabel;
    picIcon->setPixmap(QIcon(QStringLiteral(":/fundara/icons/CurrProj.png")).pixmap(48, 48));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* lblTitle = new QLabel(title);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    lblTitle->setFont(titleFont);
    lblVersion_->setText(QString::fromStdString(VersionText()));
    auto* lblDescription = new QLabel(QString::fromLatin1(kDescription));
    lblDescription->setWordWrap(true);
    auto* lblDisclaimer = new QLabel(QString::fromLatin1(kDisclaimer));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdSysInfo_->setText(QStringLiteral("&System Info..."));
    connect(cmdSysInfo_, &QPushButton::clicked, this,
            [this] { ShowProgramMessage(messages_, kSystemInfoUnavailable); });

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion_);
    text->addWidget(lblDescription);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon);
    top->addLayout(text, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo_);
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Separator());
    layout->addLayout(bottom);
    setTabOrder(cmdOK, cmdSysInfo_);
    resize(460, 330);
    LocalizeForm(*this);
}

}  // namespace fundara
