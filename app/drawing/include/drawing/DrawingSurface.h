#pragma once
// The one drawing surface of the program: a picture on screen, the printer
// page, or a recorder for tests. It keeps the state the drawing code works
// with (scale, current point, pen, fill, font) and maps user coordinates to
// the device. x grows to the right and y downwards in every scale mode.
//
// Every primitive guards itself: a coordinate or size that is not finite
// (a division by a zero size upstream) draws nothing and the primitive
// reports false, so one bad statement never smears NaN over a picture.

#include <QColor>
#include <QPen>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QPaintDevice;
class QPainter;

namespace fundara {

enum class SurfaceKind { Screen, Printer };

enum ScaleModeValue : int {
    kScaleUser = 0,
    kScalePixels = 3,
    kScaleInches = 5,
};

enum DrawStyleValue : int {
    kDrawSolid = 0,
    kDrawDashDot = 3,
};

enum FillStyleValue : int {
    kFillSolid = 0,
    kFillTransparent = 1,
};

// One primitive as the drawing code asked for it, in user coordinates.
struct DrawnPrimitive {
    enum class Type { Line, Box, FilledBox, Circle, Arc, Point, Text, VerticalText, Clear };
    Type type = Type::Line;
    QPointF a;  // start, corner, centre or text position
    QPointF b;  // end or opposite corner
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
    QColor color;
    int width = 1;
    int style = kDrawSolid;
    int fillStyle = kFillTransparent;
    QColor fillColor;
    QString text;
    QFont font;
    QRectF deviceBox;  // where a text stands on the device, in device pixels
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    SurfaceKind Kind() const { return kind_; }

    // Scale.
    void SetScaleMode(int mode);
    int ScaleMode() const { return scaleMode_; }
    // User coordinates from the top-left corner (x1, y1) to the bottom-right (x2, y2).
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Current point.
    double CurrentX() const { return current_.x(); }
    double CurrentY() const { return current_.y(); }
    void SetCurrentX(double x);
    void SetCurrentY(double y);

    // Pen, fill and font. A width is in device pixels, or in pen units once
    // SetPenUnits gave them.
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width; }
    // Pens sized in millimetres, which each device converts by its own
    // resolution: a DrawWidth of n then draws n × penUnitMm wide (never less
    // than one device pixel), and the dashes and gaps of a dashed style are
    // whole dashUnitMm long. A line then has one weight and one dash on
    // screen and on a 1200-dpi printer, where a width in dots printed as a
    // hairline and a dash of a few dots as a solid line.
    void SetPenUnits(double penUnitMm, double dashUnitMm);
    // The width of the pen in the current scale.
    double DrawWidthInScale() const { return PenPixels() * PixelWidth(); }
    int DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int style) { drawStyle_ = style; }
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style) { fillStyle_ = style; }
    QColor FillColor() const { return fillColor_; }
    void SetFillColor(const QColor& color) { fillColor_ = color; }
    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& color) { foreColor_ = color; }
    void SetFontName(const QString& name) { font_.setFamily(name); }
    void SetFontSize(double points);
    void SetFontBold(bool bold) { font_.setBold(bold); }
    const QFont& Font() const { return font_; }

    // Primitives. Points are in the current scale; `to` of the relative
    // forms is a step from the first point. A missing colour is ForeColor.
    bool Line(QPointF from, QPointF to, std::optional<QColor> color = std::nullopt);
    bool LineFromCurrent(QPointF to, std::optional<QColor> color = std::nullopt);
    bool LineBy(QPointF from, QPointF step, std::optional<QColor> color = std::nullopt);
    // Outline box, its inside filled as FillStyle and FillColor say.
    bool Box(QPointF corner, QPointF oppositeCorner, std::optional<QColor> color = std::nullopt);
    // Box filled with its own colour.
    bool FilledBox(QPointF corner, QPointF oppositeCorner, std::optional<QColor> color = std::nullopt);
    // Circle, or an arc from startAngle to endAngle counter-clockwise
    // (radians from the positive x axis, as the eye sees it). The current
    // point becomes the centre. A whole circle is filled as FillStyle says.
    bool Circle(QPointF centre, double radius, std::optional<QColor> color = std::nullopt,
                std::optional<double> startAngle = std::nullopt, std::optional<double> endAngle = std::nullopt);
    bool PSet(QPointF point, std::optional<QColor> color = std::nullopt);
    // Text with its top-left corner at the current point; the current point
    // then moves to the left edge of the next line.
    bool Print(const QString& text);
    // Text turned through 90 degrees so that it reads upwards, starting at
    // the current point; font and size given, the surface's font kept.
    bool PrintVertical(const QString& text, const QString& fontName, double points);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    void Cls();

    // One pixel of the device in the current scale.
    double PixelWidth() const { return 1.0 / UnitsToPixels(); }

protected:
    explicit DrawingSurface(SurfaceKind kind);

    // The device the surface paints on, and how a primitive reaches it.
    virtual QPaintDevice& Device() const = 0;
    virtual void Paint(const std::function<void(QPainter&)>& draw) = 0;
    virtual void Clear() = 0;

    // Every primitive drawn, for surfaces that keep a log.
    virtual void Record(const DrawnPrimitive&) {}

private:
    double UnitsToPixels() const;
    double UnitsToPixelsY() const;
    QPointF ToDevice(QPointF user) const;
    QPointF ToDeviceStep(QPointF step) const;
    QPen MakePen(const QColor& color) const;
    double PenPixels() const;
    double DevicePixelsPerMm() const;
    QColor Resolve(const std::optional<QColor>& color) const { return color.value_or(foreColor_); }

    SurfaceKind kind_;
    int scaleMode_ = kScalePixels;
    QPointF userOrigin_;
    QPointF userSize_{1, 1};
    QPointF current_;
    int drawWidth_ = 1;
    std::optional<double> penUnitMm_;
    double dashUnitMm_ = 0;
    int drawStyle_ = kDrawSolid;
    int fillStyle_ = kFillTransparent;
    QColor fillColor_{Qt::black};
    QColor foreColor_{Qt::black};
    QFont font_;
};

}  // namespace fundara
