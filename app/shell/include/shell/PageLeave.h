#pragma once
// The one question a design page answers before anything leaves it (another
// node or tab, its window's close box, Run, Save, a report, New, Open, Exit):
// are there edits not yet applied? The page applies them, or says why not.
//
// First the box being edited is finished: its text has not been judged yet
// when a shortcut or a menu command, rather than a move of the focus, comes
// (Ctrl+S with a cell's editor open). The box's own rule judges it as on Tab;
// a refusal keeps the box and its text, and the page with it.
//
// Then a page holding edits asks whether to apply them: Yes applies (the
// page's own checks may still refuse), No gives them up and leaves the design
// as it was before the page was opened, and Cancel (Esc too) stays on the page
// with its edits. Esc never throws an edit away.

#include "model/MessageService.h"

#include <QEvent>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace fundara {

// Sent to the box holding the focus on a page about to be left. A box whose
// rule refuses what it holds shows its message and sets `refused`.
class FinishEditEvent : public QEvent {
public:
    FinishEditEvent();
    static QEvent::Type Kind();

    bool refused = false;
    bool handled = false;  // a box's rule answered; the boxes around it are not asked
};

// Finishes the edit of the box with the focus, when it sits on `page`. False
// when the box refused what it holds.
bool FinishEditOnPage(QWidget* page);

enum class PageLeave {
    Applied,    // nothing to apply, or applied
    Refused,    // the page stays: an apply refused, or the engineer chose to stay
    Discarded,  // the engineer gave the edits up
};

// "The data on dialog <caption> has changed since the last save. ..."
std::string UnappliedEditsQuestion(std::string_view caption);

// The question of a page with unapplied edits, through the message service,
// with Yes, No and Cancel. `apply` answers false after its own message;
// `discard` gives back what the page stored while it was edited.
PageLeave AskToApplyEdits(std::string_view caption, MessageService& messages, const std::function<bool()>& apply,
                          const std::function<void()>& discard = {});

}  // namespace fundara
