#include "shell/ScreenBoundWindows.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace fundara {
namespace {

// A window of its own that the engineer works in: no menu, list or tip that
// opens over another window, and no main window, which is maximised.
bool IsOwnWindow(const QWidget& widget)
{
    if (!widget.isWindow() || qobject_cast<const QMainWindow*>(&widget)) return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

// The window's frame. Before the window manager frames a window it is
// unknown: its title bar is then taken as the style draws one, its sides as
// a frame's line.
QMargins FrameOf(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    if (outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    const int side = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {side, titleBar, side, side};
}

QRect AvailableFor(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QRect ScreenBoundWindows::RoomFor(const QWidget& window)
{
    return AvailableFor(window).marginsRemoved(FrameOf(window));
}

void ScreenBoundWindows::FitToScreen(QWidget& window)
{
    const QRect available = AvailableFor(window);
    const QMargins frame = FrameOf(window);
    const QRect room = available.marginsRemoved(frame);
    if (room.isEmpty()) return;
    const QSize fitted = window.size().boundedTo(room.size()).expandedTo(window.minimumSize());
    if (fitted != window.size()) window.resize(fitted);

    // A window not placed yet stands over the middle of the window it belongs
    // to (as a dialog places itself), or of the screen; and every window
    // stands on the screen, frame and all.
    const QSize framed = window.size().grownBy(frame);
    QPoint at = window.pos();
    if (!window.testAttribute(Qt::WA_Moved)) {
        const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
        const QRect over = owner && owner->isVisible() ? owner->frameGeometry() : available;
        at = over.center() - QPoint(framed.width() / 2, framed.height() / 2);
    }
    at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() + 1 - framed.width())));
    at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - framed.height())));
    if (at != window.pos() || !window.testAttribute(Qt::WA_Moved)) window.move(at);
}

bool ScreenBoundWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto& widget = static_cast<QWidget&>(*watched);
        if (IsOwnWindow(widget)) FitToScreen(widget);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace fundara
