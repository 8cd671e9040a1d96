/*
 * Backs a drawing surface with an in-memory image and lets a recorded drawing be queried for its
 * texts. Each paint call opens a short-lived painter on the one image, so drawings accumulate
 * there. The recording variant fixes a white background and answers its queries from the log of
 * drawn primitives, not from the pixels.
 */
#include "drawing/ImageSurface.h"

#include <QPainter>

#include <cmath>

namespace fundara {
namespace {

constexpr double kInchesPerMetre = 1.0 / 0.0254;

// Qt stores resolution per metre, so the density is converted and rounded: 96 dots per inch gives
// 96 / 0.0254 = 3779.5, stored as 3780.
QImage MakeImage(QSize pixels, const QColor& background, int dotsPerInch)
{
    // An empty size would give a null image, which no painter can open; at least one pixel is
    // kept.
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
    // Pen, font and transform end with this painter, so the callback must set whatever it needs on
    // each call.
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

RecordingSurface::RecordingSurface(QSize pixels, int dotsPerInch)
    : ImageSurface(SurfaceKind::Screen, pixels, Qt::white, dotsPerInch)
{
}

std::vector<DrawnPrimitive> RecordingSurface::Texts() const
{
    std::vector<DrawnPrimitive> texts;
    for (const DrawnPrimitive& p : log_)
        if (p.type == DrawnPrimitive::Type::Text) texts.push_back(p);
    return texts;
}

// Matches the whole text exactly, skips vertical texts and returns the earliest entry, or null.
// The pointer refers into the log and lasts only as long as that entry.
const DrawnPrimitive* RecordingSurface::FindText(const QString& text) const
{
    for (const DrawnPrimitive& p : log_)
        if (p.type == DrawnPrimitive::Type::Text && p.text == text) return &p;
    return nullptr;
}

std::vector<std::string> RecordingSurface::OverprintedTexts() const
{
    // A pixel of overlap is the rounding of two texts set line under line.
    constexpr double kTouchingPixels = 1.0;
    std::vector<const DrawnPrimitive*> texts;
    for (const DrawnPrimitive& p : log_) {
        const bool text = p.type == DrawnPrimitive::Type::Text || p.type == DrawnPrimitive::Type::VerticalText;
        if (text && !p.text.trimmed().isEmpty()) texts.push_back(&p);
    }
    std::vector<std::string> overprinted;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            // Disjoint boxes intersect in an empty rectangle and fail the test below. An overlap
            // of 5 by 1 pixels passes as touching, while 5 by 2 is reported.
            const QRectF shared = texts[i]->deviceBox.intersected(texts[j]->deviceBox);
            if (shared.width() > kTouchingPixels && shared.height() > kTouchingPixels)
                overprinted.push_back((texts[i]->text + QStringLiteral(" / ") + texts[j]->text).toStdString());
        }
    return overprinted;
}

}  // namespace fundara
