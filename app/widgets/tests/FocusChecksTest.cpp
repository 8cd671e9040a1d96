// The checks of a page's boxes through real focus changes: the keyboard, the
// mouse and message boxes that take the focus and give it back.

#include "widgets/FocusChecks.h"

#include "ModalMessageBoxes.h"
#include "WidgetApplication.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace fundara {
namespace {

// A page of three boxes: the first refuses "bad" when it is left; the third,
// when it is entered, sends the focus to the first while that holds "bad".
class FocusChecksTest : public ::testing::Test {
protected:
    FocusChecksTest()
    {
        auto* layout = new QVBoxLayout(&page);
        for (QLineEdit* box : {&first, &second, &third}) layout->addWidget(box);
        layout->addWidget(&button);
        auto* checks = new FocusChecks(&page);
        checks->OnLeave(first, [this]() -> QWidget* {
            if (first.text() != QStringLiteral("bad"))
                return nullptr;
            messages.Show("First: refused");
            return &first;
        });
        checks->OnEnter(third, [this]() -> QWidget* {
            if (first.text() != QStringLiteral("bad"))
                return nullptr;
            messages.Show("Third: the first box is refused");
            return &first;
        });
        page.show();
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    }

    void TypeIntoFirst(const char* text)
    {
        first.setFocus(Qt::OtherFocusReason);
        first.clear();
        QTest::keyClicks(&first, QString::fromLatin1(text));
        messages.Clear();
    }

    // Before the widgets, which need the application.
    struct Application {
        Application() { test::EnsureWidgetApplication(); }
    } application;
    QWidget page;
    QLineEdit first, second, third;
    QPushButton button{QStringLiteral("Button")};
    test::ModalMessageBoxes messages;
};

// Each way of leaving a refused box gives its one message and leaves the
// focus, and the text typed, in the box; the box moved to runs no check.
TEST_F(FocusChecksTest, ARefusedBoxKeepsTheFocusWithOneMessagePerMove)
{
    struct Move {
        const char* name;
        std::function<void()> leave;
    };
    const Move moves[] = {
        {"Tab", [this] { QTest::keyClick(&first, Qt::Key_Tab); }},
        {"Shift+Tab", [this] { QTest::keyClick(&first, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"click on a box", [this] { QTest::mouseClick(&second, Qt::LeftButton); }},
        {"click on a box that checks its entry", [this] { QTest::mouseClick(&third, Qt::LeftButton); }},
    };
    TypeIntoFirst("bad");
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        messages.Clear();
        move.leave();
        QApplication::processEvents();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"First: refused"});
        EXPECT_EQ(QApplication::focusWidget(), &first);
        EXPECT_EQ(first.text(), QStringLiteral("bad"));
    }

    // Corrected, the box lets the focus go.
    first.setText(QStringLiteral("good"));
    QTest::keyClick(&first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &second);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"First: refused"});
}

// A message, or another window, taking the focus and giving it back is no
// move of the engineer: nothing is judged, however often it happens.
TEST_F(FocusChecksTest, TheFocusAMessageTakesAndGivesBackJudgesNothing)
{
    TypeIntoFirst("bad");
    messages.Show("Something else");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Something else"});
    EXPECT_EQ(QApplication::focusWidget(), &first);
}

// A box refused on entry sends the focus to the box its message names.
TEST_F(FocusChecksTest, ABoxRefusedOnEntrySendsTheFocusToTheBoxNamed)
{
    second.setFocus(Qt::OtherFocusReason);
    first.setText(QStringLiteral("bad"));
    QTest::keyClick(&second, Qt::Key_Tab);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Third: the first box is refused"});
    EXPECT_EQ(QApplication::focusWidget(), &first);
}

}  // namespace
}  // namespace fundara
