#include "widgets/NumericKeyFilter.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace fundara {

void NumericKeyFilter::Install(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
    else
        box->installEventFilter(this);
}

bool NumericKeyFilter::Accepts(QChar character)
{
    const char16_t code = character.unicode();
    // Only printable characters are filtered; codes beyond 255 pass, as the
    // filter has always let them.
    if (code < 32 || code == 127 || code > 255) return true;
    return code == u'.' || code == u',' || code == u'-' || code == u'+' || code == u'e' || code == u'E' ||
           (code >= u'0' && code <= u'9');
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString text = key->text();
        if (!shortcut && text.size() == 1 && !Accepts(text.front())) return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace fundara
