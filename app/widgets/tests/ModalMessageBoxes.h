#pragma once
// A message service for the tests that count messages through real focus
// changes: every message is a real modal box, as on screen, which takes the
// focus from the page while it is up and gives it back to the page's window
// when it closes. Each box is answered with its first button (Ok, Yes or
// Retry) once it is the active window. A page that would show message after
// message gets no more boxes after `kMostBoxes`, so a loop fails the test
// instead of hanging it.

#include "shell/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace fundara::test {

class ModalMessageBoxes : public MessageService {
public:
    static constexpr std::size_t kMostBoxes = 10;

    const std::vector<std::string>& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

    MessageAnswer Show(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                       MessageIcon icon = MessageIcon::None, const std::string& title = {}) override
    {
        texts_.push_back(text);
        if (texts_.size() > kMostBoxes)
            return MessageAnswer::Ok;
        QWidget* page = QApplication::activeWindow();
        QTimer::singleShot(0, [] { AnswerWhenActive(); });
        const MessageAnswer answer = screen_.Show(text, buttons, icon, title);
        // The window manager gives the focus back to the window the box came from.
        if (page)
            page->activateWindow();
        QApplication::processEvents();
        return answer;
    }

    std::optional<std::string> Input(const std::string&, const std::string&, const std::string& defaultText) override
    {
        return defaultText;
    }

private:
    static void AnswerWhenActive()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !QTest::qWaitForWindowActive(box)) {
            QTimer::singleShot(1, [] { AnswerWhenActive(); });
            return;
        }
        const QMessageBox::StandardButtons shown = box->standardButtons();
        box->done(shown & QMessageBox::Yes     ? QMessageBox::Yes
                  : shown & QMessageBox::Retry ? QMessageBox::Retry
                                               : QMessageBox::Ok);
    }

    QtMessageService screen_;
    std::vector<std::string> texts_;
};

}  // namespace fundara::test
