#include "widgets/FocusChecks.h"

#include "shell/ExplorerWidget.h"
#include "shell/PageLeave.h"

#include <QFocusEvent>
#include <QWidget>

namespace fundara {

namespace {

bool EngineerMoved(const QFocusEvent& event)
{
    switch (event.reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

}  // namespace

void FocusChecks::Watch(QWidget& box)
{
    // A filter installed twice still runs once.
    box.installEventFilter(this);
}

void FocusChecks::OnLeave(QWidget& box, Check check)
{
    leaving_[&box] = std::move(check);
    Watch(box);
}

void FocusChecks::OnEnter(QWidget& box, Check check)
{
    entering_[&box] = std::move(check);
    Watch(box);
}

bool FocusChecks::eventFilter(QObject* watched, QEvent* event)
{
    // The page is being left with the focus still in the box: it is judged as
    // on Tab, and a refusal keeps the page.
    if (event->type() == FinishEditEvent::Kind()) {
        const auto found = leaving_.find(watched);
        if (found == leaving_.end())
            return false;
        auto* finish = static_cast<FinishEditEvent*>(event);
        finish->handled = true;
        if (QWidget* keep = found->second()) {
            keep->setFocus(Qt::OtherFocusReason);
            finish->refused = true;
        }
        return true;
    }
    const bool leaving = event->type() == QEvent::FocusOut;
    if (!leaving && event->type() != QEvent::FocusIn)
        return QObject::eventFilter(watched, event);
    // A box being hidden passes the focus on as Tab does: its page is closing.
    if (!EngineerMoved(*static_cast<QFocusEvent*>(event)) || !static_cast<QWidget*>(watched)->isVisible())
        return QObject::eventFilter(watched, event);
    const auto& checks = leaving ? leaving_ : entering_;
    const auto found = checks.find(watched);
    if (found == checks.end())
        return QObject::eventFilter(watched, event);
    QWidget* keep = found->second();
    if (!keep || (!leaving && keep == watched))
        return QObject::eventFilter(watched, event);
    // Set inside the move, the focus goes back at once: the box the move was
    // going to never gets it from the engineer, and runs no check of its own.
    keep->setFocus(Qt::OtherFocusReason);
    // A move out of the page (a click on another node or tab) ends here too.
    HoldPageForRefusal(keep);
    // A box left and kept never lost the focus; a box entered and refused
    // never got it.
    return !leaving || keep == watched;
}

}  // namespace fundara
