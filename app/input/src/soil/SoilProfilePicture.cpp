#include "input/soil/SoilProfilePicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace fundara::soil {

SoilProfilePicture::SoilProfilePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picSoilProfile"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(480, 360);  // room for the value texts beside the column
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("Soil profile"));
    MakeSurface();
}

QColor SoilProfilePicture::Background() const { return palette().color(QPalette::Window); }
QColor SoilProfilePicture::Foreground() const { return palette().color(QPalette::WindowText); }

void SoilProfilePicture::MakeSurface()
{
    surface_ = std::make_unique<ImageSurface>(size(), Background());
    surface_->SetForeColor(Foreground());
    surface_->Scale(0, 0, WidthTwips(), HeightTwips());
}

void SoilProfilePicture::RequestPaint()
{
    paintPending_ = true;
    update();
}

void SoilProfilePicture::Draw(DrawingSurface& surface) const
{
    surface.Scale(0, 0, WidthTwips(), HeightTwips());
    if (painter_) painter_(surface);
}

void SoilProfilePicture::paintEvent(QPaintEvent*)
{
    if (paintPending_ && painter_) {
        paintPending_ = false;
        surface_->Cls();
        Draw(*surface_);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, surface_->Image());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void SoilProfilePicture::resizeEvent(QResizeEvent*)
{
    MakeSurface();
    paintPending_ = true;
    emit Resized();
    update();
}

void SoilProfilePicture::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit Released(at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
}

void SoilProfilePicture::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up) {
        emit StepRequested(-1);
    } else if (event->key() == Qt::Key_Down) {
        emit StepRequested(+1);
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SoilProfilePicture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void SoilProfilePicture::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace fundara::soil
