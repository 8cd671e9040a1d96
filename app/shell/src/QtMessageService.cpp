#include "shell/QtMessageService.h"

#include "settings/SettingsKeys.h"

#include <QInputDialog>
#include <QMessageBox>

namespace fundara {

namespace {

QString TitleOrApplication(const std::string& title)
{
    return QString::fromStdString(title.empty() ? std::string(settings::kApplicationName) : title);
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    default:
        return MessageAnswer::Ok;
    }
}

}  // namespace

std::string MessageTextForDisplay(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            shown += text[i];
            continue;
        }
        shown += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return shown;
}

MessageAnswer QtMessageService::Show(const std::string& text, MessageButtons buttons, MessageIcon icon,
                                     const std::string& title)
{
    QMessageBox box(IconOf(icon), TitleOrApplication(title), QString::fromStdString(MessageTextForDisplay(text)),
                    ButtonsOf(buttons), parent_);
    return AnswerOf(box.exec());
}

std::optional<std::string> QtMessageService::Input(const std::string& prompt, const std::string& title,
                                                   const std::string& defaultText)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(parent_, TitleOrApplication(title), QString::fromStdString(MessageTextForDisplay(prompt)),
                              QLineEdit::Normal, QString::fromStdString(defaultText), &accepted);
    if (!accepted)
        return std::nullopt;
    return text.toStdString();
}

}  // namespace fundara
