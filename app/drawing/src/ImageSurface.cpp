#include "drawing/ImageSurface.h"

#include <QPainter>

#include <cmath>

namespace fundara {
namespace {

constexpr double kInchesPerMetre = 1.0 / 0.0254;

QImage MakeImage(QSize pixels, const QColor& background, int dotsPerInch)
{
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(background);
    return image;
}

}  // namespace

ImageSurface::ImageSurface(QSize pixels, const QColor& background, int dotsPerInch)
    : ImageSurface(SurfaceKind::Screen, pixels, background, dotsPerInch)
{
}

ImageSurface::ImageSurface(SurfaceKind kind, QSize pixels, const QColor& background, int dotsPerInch)
    : DrawingSurface(kind), image_(MakeImage(pixels, background, dotsPerInch)), background_(background)
{
}

void ImageSurface::Paint(const std::function<void(QPainter&)>& draw)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
}

RecordingSurface::RecordingSurface(double widthInches, double heightInches, SurfaceKind kind)
    : ImageSurface(kind,
                   QSize(static_cast<int>(std::lround(widthInches * kScreenDotsPerInch)),
                         static_cast<int>(std::lround(heightInches * kScreenDotsPerInch))),
                   Qt::white, kScreenDotsPerInch)
{
}

std::vector<DrawnPrimitive> RecordingSurface::Texts() const
{
    std::vector<DrawnPrimitive> texts;
    for (const DrawnPrimitive& p : log_)
        if (p.type == DrawnPrimitive::Type::Text) texts.push_back(p);
    return texts;
}

const DrawnPrimitive* RecordingSurface::FindText(const QString& text) const
{
    for (const DrawnPrimitive& p : log_)
        if (p.type == DrawnPrimitive::Type::Text && p.text == text) return &p;
    return nullptr;
}

}  // namespace fundara
