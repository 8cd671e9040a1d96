#pragma once
// The checks a page runs as the engineer moves through its boxes: a box's
// leave check when the focus leaves it, an enter check when the focus comes
// to it. Only the engineer's own moves count (Tab, Shift+Tab, a click, an
// Alt shortcut). The focus that a message box takes and gives back, a list
// popping up, another window, the program placing the focus or a page
// closing runs no check: otherwise a check's own message would judge the box
// again behind it, over and over.
//
// A check answers the box that keeps the focus after its refusal, or nullptr
// to let the focus go. A refused box keeps what was typed and gets the focus
// back, so the engineer can correct it; the move is undone within itself, so
// the box it was going to runs no check of its own.
//
// A page left while a box holds the focus (a shortcut, a menu command, the
// close box) runs the box's leave check first; its refusal keeps the page.
//
// Watch the control that takes the focus: for an editable list box that is
// the list box, not its line.

#include <QObject>

#include <functional>
#include <map>

class QWidget;

namespace fundara {

class FocusChecks : public QObject {
public:
    using Check = std::function<QWidget*()>;

    explicit FocusChecks(QObject* parent = nullptr) : QObject(parent) {}

    void OnLeave(QWidget& box, Check check);
    void OnEnter(QWidget& box, Check check);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget& box);

    std::map<const QObject*, Check> leaving_;
    std::map<const QObject*, Check> entering_;
};

}  // namespace fundara
