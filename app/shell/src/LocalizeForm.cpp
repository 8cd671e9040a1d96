/*
 * Turns the numbers a form carries in its texts into the strings numbered by them. LocalizeForm
 * walks the form's actions and widgets and passes their titles, texts and tips through Localized,
 * which gives other text back as it was, so a form may mix numbers and plain words.
 */
#include "shell/LocalizeForm.h"

#include "shell/StringTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

namespace fundara {

namespace {

// The text numbered by `design`, when it is a number the table holds.
QString Localized(const QString& design)
{
    bool isNumber = false;
    // Blanks around the number are ignored, so " 120 " is read as 120; "0", "-5" and "12 m" stay
    // as they are.
    const int number = design.trimmed().toInt(&isNumber);
    if (!isNumber || number <= 0)
        return design;
    return LocalizedText(number, design);
}

template <typename Item>
void LocalizeText(Item& item)
{
    item.setText(Localized(item.text()));
}

}  // namespace

void LocalizeForm(QWidget& form)
{
    form.setWindowTitle(Localized(form.windowTitle()));
    for (QAction* action : form.findChildren<QAction*>()) {
        // Read before the text changes, since an action without its own tip derives it from the
        // text.
        const QString tip = action->toolTip();
        LocalizeText(*action);
        // A tip never set is the text without its access-key mark.
        action->setToolTip(Localized(tip).remove(u'&'));
    }
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    // findChildren leaves out the form itself, whose own tip needs the same treatment.
    widgets.prepend(&form);
    for (QWidget* widget : widgets) {
        widget->setToolTip(Localized(widget->toolTip()));
        if (auto* label = qobject_cast<QLabel*>(widget))
            LocalizeText(*label);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            LocalizeText(*button);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(Localized(group->title()));
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setTabText(i, Localized(tabs->tabText(i)));
                tabs->setTabToolTip(i, Localized(tabs->tabToolTip(i)));
            }
    }
}

}  // namespace fundara
