/*
 * Gives one form the same text in its title, label, button, tab and action, runs LocalizeForm over
 * it and checks what each of them shows.
 */
#include "shell/LocalizeForm.h"

#include "ShellTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace fundara {
namespace {

// A number the table holds takes its text; a number it lacks and a text that
// is no number stay as they were given.
TEST(LocalizeForm, ReplacesNumbersTheTableHoldsAndKeepsEverythingElse)
{
    // Must come first: Qt widgets cannot be created without an application object.
    testing::FreshApplicationAndSettings();
    struct Case {
        const char* given;
        const char* shown;
    };
    const Case cases[] = {{"1013", "&View"}, {"1093", "Current Design"}, {"9999", "9999"}, {"Web", "Web"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const QString given = QString::fromLatin1(c.given);
        const QString shown = QString::fromLatin1(c.shown);
        QWidget form;
        form.setWindowTitle(given);
        auto* label = new QLabel(given);
        auto* button = new QPushButton(given);
        button->setToolTip(given);
        auto* tabs = new QTabWidget;
        tabs->addTab(new QWidget, given);
        // The layout hands the widgets to the form as their parent, so they are deleted with it at
        // the end of each round.
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(label);
        layout->addWidget(button);
        layout->addWidget(tabs);
        QAction* action = form.addAction(given);
        action->setToolTip(given);

        LocalizeForm(form);
        EXPECT_EQ(form.windowTitle(), shown);
        EXPECT_EQ(label->text(), shown);
        EXPECT_EQ(button->text(), shown);
        EXPECT_EQ(button->toolTip(), shown);
        EXPECT_EQ(tabs->tabText(0), shown);
        EXPECT_EQ(action->text(), shown);
        // An action's tool tip loses the shortcut mark, "&View" becoming "View", while the
        // button's tool tip above keeps it.
        EXPECT_EQ(action->toolTip(), QString(shown).remove(u'&'));
    }
}

}  // namespace
}  // namespace fundara
