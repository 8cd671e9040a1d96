#pragma once
// Every window the program opens beside its main window (the dialogs of its
// own, the file, print, colour and message dialogs of Qt) opens no larger
// than the room its screen leaves for it, title bar included, and wholly on
// that screen: on a small screen or at a large scale its buttons stay within
// reach. A window keeps the least size its layout allows: its content lays
// out smaller, or scrolls where it cannot.
//
// The program installs one on the application, so that every window takes
// the same rule whoever opens it.

#include <QObject>
#include <QRect>

class QWidget;

namespace fundara {

class ScreenBoundWindows : public QObject {
public:
    using QObject::QObject;

    // The room `window` has on its screen: the available area less its frame
    // (the title bar, when the window manager has not framed the window yet).
    static QRect RoomFor(const QWidget& window);
    // Shrinks `window` to that room where it is larger; places a window not
    // placed yet over the middle of its owner, and moves any in where it
    // would stand out.
    static void FitToScreen(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace fundara
