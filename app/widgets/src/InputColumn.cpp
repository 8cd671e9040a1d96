#include "widgets/InputColumn.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace fundara {

InputColumn::InputColumn(QWidget* inputs, QWidget* parent) : QScrollArea(parent)
{
    setWidget(inputs);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    inputs->installEventFilter(this);
}

int InputColumn::WidthFor(int inputsWidth) const
{
    // Room for the vertical scroll bar, so that its showing never covers a box.
    return inputsWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

QSize InputColumn::minimumSizeHint() const
{
    const QSize own = QScrollArea::minimumSizeHint();
    return widget() ? QSize(std::max(own.width(), WidthFor(widget()->minimumSizeHint().width())), own.height()) : own;
}

QSize InputColumn::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const QSize inputs = widget()->sizeHint();
    return {WidthFor(inputs.width()), inputs.height() + 2 * frameWidth()};
}

bool InputColumn::eventFilter(QObject* watched, QEvent* event)
{
    // The inputs' layout changed: the page's layout asks this column again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace fundara
