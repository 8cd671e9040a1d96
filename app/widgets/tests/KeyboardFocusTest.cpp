#include "WidgetApplication.h"
#include "widgets/KeyboardFocus.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace fundara {
namespace {

class KeyboardFocusTest : public ::testing::Test {
protected:
    struct ApplicationFirst {
        ApplicationFirst()
        {
            test::EnsureWidgetApplication();
            QApplication::instance()->installEventFilter(&keyboard);
        }
        ~ApplicationFirst() { QApplication::instance()->removeEventFilter(&keyboard); }
        KeyboardFocus keyboard;
    } application;
};

// Enter and Return press a focused button once, on a page as in a dialog
// whose buttons Qt already presses on Enter; a check box keeps its state.
TEST_F(KeyboardFocusTest, EnterPressesTheFocusedButtonOnce)
{
    for (const bool inDialog : {false, true}) {
        std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
        auto* layout = new QVBoxLayout(window.get());
        auto* apply = new QPushButton(QStringLiteral("Apply"));
        auto* tool = new QToolButton;
        auto* check = new QCheckBox(QStringLiteral("Bell"));
        for (QWidget* widget : {static_cast<QWidget*>(apply), static_cast<QWidget*>(tool), static_cast<QWidget*>(check)}) {
            widget->setFocusPolicy(Qt::StrongFocus);
            layout->addWidget(widget);
        }
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QSignalSpy applied(apply, &QPushButton::clicked);
        QSignalSpy tooled(tool, &QToolButton::clicked);
        apply->setFocus();
        QTest::keyClick(apply, Qt::Key_Return);
        QTest::keyClick(apply, Qt::Key_Enter, Qt::KeypadModifier);
        tool->setFocus();
        QTest::keyClick(tool, Qt::Key_Return);
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Return);
        // In a dialog, Return on the check box presses the default button.
        EXPECT_EQ(applied.count(), inDialog ? 3 : 2) << (inDialog ? "dialog" : "page");
        EXPECT_EQ(tooled.count(), 1) << (inDialog ? "dialog" : "page");
        EXPECT_FALSE(check->isChecked());
    }
}

// The focus given by the program or a click shows as a Tab's would: the
// window tells the style to draw the focus frame.
TEST_F(KeyboardFocusTest, TheFocusShowsHoweverItCame)
{
    for (const Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::MouseFocusReason, Qt::ActiveWindowFocusReason}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box = new QLineEdit;
        layout->addWidget(new QLineEdit);  // the focus goes here as the window opens
        layout->addWidget(box);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.setAttribute(Qt::WA_KeyboardFocusChange, false);
        box->setFocus(reason);
        EXPECT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange)) << reason;
    }
}

}  // namespace
}  // namespace fundara
