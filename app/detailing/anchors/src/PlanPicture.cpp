/*
 * Shows a plan from an off-screen image: drawing goes to Surface(), paintEvent only copies the
 * image, and a resize calls the redraw_ callback to draw afresh. SquareHolder keeps a picture
 * square and centred.
 */
#include "anchors/PlanPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace fundara::anchors {

PlanPicture::PlanPicture(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

ImageSurface& PlanPicture::Surface()
{
    // At least 1 by 1 pixel, as an image of no size cannot be painted on.
    const QSize pixels = size().expandedTo(QSize(1, 1));
    // A new size replaces the surface, so earlier references dangle.
    if (!surface_ || surface_->Image().size() != pixels)
        surface_ = std::make_unique<ImageSurface>(pixels);
    return *surface_;
}

void PlanPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (surface_)
        painter.drawImage(0, 0, surface_->Image());
    else
        painter.fillRect(rect(), Qt::white);
}

void PlanPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (redraw_)
        redraw_();
}

void PlanPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMovedAt(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

SquareHolder::SquareHolder(QWidget* picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    picture_->setParent(this);
    setMinimumSize(200, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SquareHolder::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int side = std::min(width(), height());
    // A 300 by 200 holder gives side 200 at x 50, y 0.
    picture_->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
}

}  // namespace fundara::anchors
