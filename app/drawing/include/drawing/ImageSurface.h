#pragma once
// A drawing surface over an image in memory: what a picture box on screen
// shows, and what the recorder of the tests measures text on.

#include "drawing/DrawingSurface.h"

#include <QImage>

#include <string>
#include <vector>

namespace fundara {

class ImageSurface : public DrawingSurface {
public:
    // A screen picture of the given size in pixels at the screen's resolution.
    ImageSurface(QSize pixels, const QColor& background = Qt::white, int dotsPerInch = kScreenDotsPerInch);

    const QImage& Image() const { return image_; }
    QColor Background() const { return background_; }

    static constexpr int kScreenDotsPerInch = 96;

protected:
    ImageSurface(SurfaceKind kind, QSize pixels, const QColor& background, int dotsPerInch);
    QPaintDevice& Device() const override { return image_; }
    void Paint(const std::function<void(QPainter&)>& draw) override;
    void Clear() override { image_.fill(background_); }

private:
    mutable QImage image_;
    QColor background_;
};

// An image surface that also keeps every primitive it was asked to draw, so
// that tests can check the geometry of a picture. It can pose as a printer
// page to test what the drawing code does differently there.
class RecordingSurface : public ImageSurface {
public:
    RecordingSurface(double widthInches, double heightInches, SurfaceKind kind = SurfaceKind::Screen);
    // A picture of the given size in pixels at the given resolution, as a window shows it.
    RecordingSurface(QSize pixels, int dotsPerInch);

    const std::vector<DrawnPrimitive>& Primitives() const { return log_; }
    void ForgetPrimitives() { log_.clear(); }
    // The texts drawn, in order; the first that reads `text`, or nullptr.
    std::vector<DrawnPrimitive> Texts() const;
    const DrawnPrimitive* FindText(const QString& text) const;
    // Each pair of texts drawn over one another ("first / second"): their
    // boxes on the device share more than a pixel each way.
    std::vector<std::string> OverprintedTexts() const;

protected:
    void Record(const DrawnPrimitive& primitive) override { log_.push_back(primitive); }

private:
    std::vector<DrawnPrimitive> log_;
};

}  // namespace fundara
