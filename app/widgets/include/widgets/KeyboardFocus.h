#pragma once
// The keyboard as the engineer expects it in every window, installed once on
// the application:
//   * the widget with the focus always shows it. The style draws the focus
//     frame only after a Tab in that window, so the tree, the first box of a
//     page given the focus as it opened, or a button after a click showed
//     none, and a keyboard user could not tell where a key would land;
//   * Enter or Return on a focused push or tool button presses it, as Space
//     does (Qt presses only a dialog's default buttons).

#include <QObject>

namespace fundara {

class KeyboardFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace fundara
