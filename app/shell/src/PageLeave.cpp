#include "shell/PageLeave.h"

#include <QApplication>
#include <QWidget>

namespace fundara {

FinishEditEvent::FinishEditEvent() : QEvent(Kind()) {}

QEvent::Type FinishEditEvent::Kind()
{
    static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
}

bool FinishEditOnPage(QWidget* page)
{
    QWidget* focus = QApplication::focusWidget();
    if (!page || !focus || !page->isAncestorOf(focus))
        return true;
    // The rule may sit on the box's editor, on the box around its line (an
    // editable list), or on the grid around a cell's editor.
    FinishEditEvent finish;
    for (QWidget* box = focus; box && box != page; box = box->parentWidget()) {
        QCoreApplication::sendEvent(box, &finish);
        if (finish.handled)
            break;
    }
    return !finish.refused;
}

std::string UnappliedEditsQuestion(std::string_view caption)
{
    return "The data on dialog " + std::string(caption) +
           " has changed since the last save.\rTo save changes, click Yes. Save Changes?";
}

PageLeave AskToApplyEdits(std::string_view caption, MessageService& messages, const std::function<bool()>& apply,
                          const std::function<void()>& discard)
{
    switch (messages.Show(UnappliedEditsQuestion(caption), MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case MessageAnswer::Yes: return apply() ? PageLeave::Applied : PageLeave::Refused;
    case MessageAnswer::No:
        if (discard)
            discard();
        return PageLeave::Discarded;
    default: return PageLeave::Refused;
    }
}

}  // namespace fundara
