#include "drawing/LoadPicture.h"

#include "drawing/ImageSurface.h"

#include <QPainter>

namespace fundara {

LoadPicture::LoadPicture(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 140);
    setMaximumWidth(380);  // the grid takes the rest of a wide page
}

void LoadPicture::SetPainter(Painter painter)
{
    painter_ = std::move(painter);
    update();
}

void LoadPicture::Draw(DrawingSurface& surface) const
{
    if (!painter_) return;
    try {
        painter_(surface);
    } catch (const std::exception&) {
        // A picture that cannot be drawn stays blank; the data is unharmed.
    }
}

void LoadPicture::paintEvent(QPaintEvent*)
{
    ImageSurface surface(size().expandedTo(QSize(1, 1)));
    Draw(surface);
    QPainter(this).drawImage(0, 0, surface.Image());
}

}  // namespace fundara
