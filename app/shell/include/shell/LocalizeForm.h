#pragma once
// A window's captions, labels and tips are given as string-table numbers when
// it is built; LocalizeForm replaces each by its text. A text that is no
// number, or a number the table has no entry for, stays as it is.

class QWidget;

namespace fundara {

// The window's title, the texts and tips of its actions (menus, menu items,
// toolbar buttons), the texts and tips of its labels, buttons and group
// boxes, the tab captions and tips of its tab widgets, and the tip of every
// other widget.
void LocalizeForm(QWidget& form);

}  // namespace fundara
