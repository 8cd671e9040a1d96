/*
 * Maps drawing calls in the caller's units to device pixels, hands each to Record as a primitive
 * and paints it with QPainter. A shape method converts its points through ToDevice and returns
 * false, with nothing recorded, painted or moved, when a result is not finite or is too large.
 * Otherwise it records, paints and moves the current point, which PrintVertical alone leaves where
 * it was. Pen, fill, font and colours are state that lasts between calls and is read at the moment
 * a shape is drawn.
 */
#include "drawing/DrawingSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fundara {
namespace {

// Beyond this a device coordinate means a degenerate scale, not a picture.
constexpr double kLargestDeviceCoordinate = 1.0e7;

bool Finite(double value) { return std::isfinite(value) && std::abs(value) < kLargestDeviceCoordinate; }
bool Finite(QPointF point) { return Finite(point.x()) && Finite(point.y()); }

constexpr double kMillimetresPerInch = 25.4;

Qt::PenStyle PenStyleFor(int drawStyle, int width)
{
    // A wide pen always draws solid, as the drawing code expects of its surfaces.
    if (width > 1) return Qt::SolidLine;
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case kDrawDashDot: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    // The width test above comes first, so style 5 hides the outline only for widths up to 1.
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Qt's dashes and gaps of a dashed style, in dash units.
QList<qreal> DashesOf(Qt::PenStyle style)
{
    switch (style) {
    case Qt::DashLine: return {4, 2};
    case Qt::DotLine: return {1, 2};
    case Qt::DashDotLine: return {4, 2, 1, 2};
    case Qt::DashDotDotLine: return {4, 2, 1, 2, 1, 2};
    default: return {};
    }
}

}  // namespace

DrawingSurface::DrawingSurface(SurfaceKind kind) : kind_(kind)
{
    font_.setFamily(QStringLiteral("Sans Serif"));
    font_.setPointSizeF(8.25);
}

void DrawingSurface::SetScaleMode(int mode)
{
    if (mode != kScalePixels && mode != kScaleInches && mode != kScaleUser) return;
    if (mode == kScaleUser) {
        // Switching to user mode by itself keeps the present mapping.
        userOrigin_ = {};
        // ScaleWidth and ScaleHeight depend on scaleMode_, so they are read before the mode
        // changes: a device 960 pixels wide at 96 dpi, in inches until now, gets a user width of
        // 10.
        userSize_ = {ScaleWidth(), ScaleHeight()};
    }
    scaleMode_ = mode;
}

void DrawingSurface::Scale(double x1, double y1, double x2, double y2)
{
    // Equal edges would make UnitsToPixels divide by zero, so such a call leaves the former scale
    // in force. Reversed edges are allowed: Scale(0, 10, 20, 0) on a device 200 pixels high gives
    // a y extent of -10, which puts y = 10 at pixel 0 and y = 0 at pixel 200.
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2) || x2 == x1 || y2 == y1) return;
    userOrigin_ = {x1, y1};
    userSize_ = {x2 - x1, y2 - y1};
    scaleMode_ = kScaleUser;
}

double DrawingSurface::UnitsToPixels() const
{
    switch (scaleMode_) {
    case kScaleInches: return Device().logicalDpiX();
    case kScaleUser: return Device().width() / userSize_.x();
    default: return 1.0;
    }
}

double DrawingSurface::UnitsToPixelsY() const
{
    switch (scaleMode_) {
    case kScaleInches: return Device().logicalDpiY();
    case kScaleUser: return Device().height() / userSize_.y();
    default: return 1.0;
    }
}

double DrawingSurface::ScaleWidth() const { return Device().width() / UnitsToPixels(); }
double DrawingSurface::ScaleHeight() const { return Device().height() / UnitsToPixelsY(); }

QPointF DrawingSurface::ToDevice(QPointF user) const
{
    const QPointF origin = scaleMode_ == kScaleUser ? userOrigin_ : QPointF();
    return {(user.x() - origin.x()) * UnitsToPixels(), (user.y() - origin.y()) * UnitsToPixelsY()};
}

QPointF DrawingSurface::ToDeviceStep(QPointF step) const
{
    // A step is a difference between two points, so the origin must not be subtracted as in
    // ToDevice.
    return {step.x() * UnitsToPixels(), step.y() * UnitsToPixelsY()};
}

void DrawingSurface::SetCurrentX(double x)
{
    // A NaN or infinite value is ignored, so the former coordinate stays in use.
    if (std::isfinite(x)) current_.setX(x);
}

void DrawingSurface::SetCurrentY(double y)
{
    if (std::isfinite(y)) current_.setY(y);
}

void DrawingSurface::SetFontSize(double points)
{
    if (std::isfinite(points) && points > 0) font_.setPointSizeF(points);
}

void DrawingSurface::SetPenUnits(double penUnitMm, double dashUnitMm)
{
    // Both units are taken or neither. Once set, widths count in millimetre-based units instead of
    // device pixels.
    if (!(std::isfinite(penUnitMm) && penUnitMm > 0 && std::isfinite(dashUnitMm) && dashUnitMm > 0)) return;
    penUnitMm_ = penUnitMm;
    dashUnitMm_ = dashUnitMm;
}

double DrawingSurface::DevicePixelsPerMm() const { return Device().logicalDpiX() / kMillimetresPerInch; }

double DrawingSurface::PenPixels() const
{
    if (!penUnitMm_) return drawWidth_;
    // Width 2 with a unit of 0.25 mm at 300 dpi gives 2 * 0.25 * 300 / 25.4, about 5.9 pixels. The
    // floor of 1 keeps a thin line visible on a coarse device.
    return std::max(1.0, drawWidth_ * *penUnitMm_ * DevicePixelsPerMm());
}

QPen DrawingSurface::MakePen(const QColor& color) const
{
    const double width = PenPixels();
    // The style follows the nominal width, not the pixel width: a line of width 1 keeps its dashes
    // even where pen units make it several pixels thick.
    const Qt::PenStyle style = PenStyleFor(drawStyle_, drawWidth_);
    QPen pen(color, width, style, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);  // widths are device pixels whatever the scale
    const QList<qreal> dashes = DashesOf(style);
    if (penUnitMm_ && !dashes.isEmpty()) {
        // Qt counts a pattern in pen widths; a round cap would close the gaps.
        const double unit = dashUnitMm_ * DevicePixelsPerMm() / width;
        QList<qreal> pattern;
        // With a dash unit of 0.25 mm at 300 dpi and a pen 3 pixels wide, unit is about 0.98; a
        // dash of 4 becomes 3.94 pen widths, which Qt draws as 11.8 pixels, or 1 mm.
        for (const qreal dash : dashes) pattern.push_back(dash * unit);
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(pattern);
    }
    return pen;
}

bool DrawingSurface::Line(QPointF from, QPointF to, std::optional<QColor> color)
{
    const QPointF a = ToDevice(from);
    const QPointF b = ToDevice(to);
    if (!Finite(a) || !Finite(b)) return false;
    const QColor c = Resolve(color);
    // The primitive keeps the points in the caller's units, while the painter below gets the
    // converted ones.
    Record({DrawnPrimitive::Type::Line, from, to, 0, 0, 0, c, drawWidth_, drawStyle_, fillStyle_, fillColor_, {}, {},
            {}});
    Paint([&](QPainter& p) {
        p.setPen(MakePen(c));
        p.drawLine(a, b);
    });
    // Ending on `to` lets LineFromCurrent continue the path: after a line to (2, 0),
    // LineFromCurrent({2, 3}) starts there.
    current_ = to;
    return true;
}

bool DrawingSurface::LineFromCurrent(QPointF to, std::optional<QColor> color) { return Line(current_, to, color); }

bool DrawingSurface::LineBy(QPointF from, QPointF step, std::optional<QColor> color)
{
    return Line(from, from + step, color);
}

bool DrawingSurface::Box(QPointF corner, QPointF oppositeCorner, std::optional<QColor> color)
{
    // Corners may come in any order, and a reversed scale may swap them; normalizing gives a
    // rectangle of non-negative size. The current point still ends on the opposite corner as
    // passed.
    const QRectF rect = QRectF(ToDevice(corner), ToDevice(oppositeCorner)).normalized();
    if (!Finite(rect.topLeft()) || !Finite(rect.bottomRight())) return false;
    const QColor c = Resolve(color);
    Record({DrawnPrimitive::Type::Box, corner, oppositeCorner, 0, 0, 0, c, drawWidth_, drawStyle_, fillStyle_,
            fillColor_, {}, {}, {}});
    Paint([&](QPainter& p) {
        p.setPen(MakePen(c));
        p.setBrush(fillStyle_ == kFillSolid ? QBrush(fillColor_) : QBrush(Qt::NoBrush));
        p.drawRect(rect);
    });
    current_ = oppositeCorner;
    return true;
}

bool DrawingSurface::FilledBox(QPointF corner, QPointF oppositeCorner, std::optional<QColor> color)
{
    const QRectF rect = QRectF(ToDevice(corner), ToDevice(oppositeCorner)).normalized();
    if (!Finite(rect.topLeft()) || !Finite(rect.bottomRight())) return false;
    const QColor c = Resolve(color);
    Record({DrawnPrimitive::Type::FilledBox, corner, oppositeCorner, 0, 0, 0, c, drawWidth_, drawStyle_,
            fillStyle_, fillColor_, {}, {}, {}});
    Paint([&](QPainter& p) {
        p.setPen(MakePen(c));
        // The brush takes the outline's colour and ignores fillStyle_ and fillColor_, which affect
        // Box and full circles.
        p.setBrush(c);
        p.drawRect(rect);
    });
    current_ = oppositeCorner;
    return true;
}

bool DrawingSurface::Circle(QPointF centre, double radius, std::optional<QColor> color,
                            std::optional<double> startAngle, std::optional<double> endAngle)
{
    const QPointF c = ToDevice(centre);
    // The radius is measured along x, so a circle stays round on any scale.
    const double r = radius * UnitsToPixels();
    if (!Finite(c) || !Finite(r) || r < 0) return false;
    // One angle is enough to make an arc; the other then defaults to 0 or to a full turn.
    const bool arc = startAngle.has_value() || endAngle.has_value();
    const double start = startAngle.value_or(0.0);
    const double end = endAngle.value_or(2 * std::numbers::pi);
    if (!std::isfinite(start) || !std::isfinite(end)) return false;
    const QColor colour = Resolve(color);
    Record({arc ? DrawnPrimitive::Type::Arc : DrawnPrimitive::Type::Circle, centre, {}, radius, start, end, colour,
            drawWidth_, drawStyle_, fillStyle_, fillColor_, {}, {}, {}});
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    Paint([&](QPainter& p) {
        p.setPen(MakePen(colour));
        if (!arc) {
            p.setBrush(fillStyle_ == kFillSolid ? QBrush(fillColor_) : QBrush(Qt::NoBrush));
            p.drawEllipse(box);
            return;
        }
        // fmod keeps the sign of its first argument, so a turn is added to make the sweep
        // positive, which Qt draws counter-clockwise. From 3π/2 to π/2 the difference -π becomes
        // π, passing through angle 0; equal angles give the full turn.
        double span = std::fmod(end - start, 2 * std::numbers::pi);
        if (span <= 0) span += 2 * std::numbers::pi;
        // drawArc counts in sixteenths of a degree: π/2 becomes 1440.
        constexpr double kSixteenthsPerRadian = 16.0 * 180.0 / std::numbers::pi;
        p.drawArc(box, static_cast<int>(std::lround(start * kSixteenthsPerRadian)),
                  static_cast<int>(std::lround(span * kSixteenthsPerRadian)));
    });
    current_ = centre;
    return true;
}

bool DrawingSurface::PSet(QPointF point, std::optional<QColor> color)
{
    const QPointF d = ToDevice(point);
    if (!Finite(d)) return false;
    const QColor c = Resolve(color);
    Record({DrawnPrimitive::Type::Point, point, {}, 0, 0, 0, c, drawWidth_, drawStyle_, fillStyle_, fillColor_, {},
            {}, {}});
    Paint([&](QPainter& p) {
        QPen pen = MakePen(c);
        // Style 5 gives a pen that draws nothing; a point is drawn solid whatever the line style.
        pen.setStyle(Qt::SolidLine);
        p.setPen(pen);
        p.drawPoint(d);
    });
    current_ = point;
    return true;
}

bool DrawingSurface::Print(const QString& text)
{
    const QPointF d = ToDevice(current_);
    if (!Finite(d)) return false;
    // Metrics are taken for this device, because one point size covers different numbers of pixels
    // on a screen and on a printer.
    const QFontMetricsF metrics(font_, &Device());
    DrawnPrimitive drawn{DrawnPrimitive::Type::Text, current_, {}, 0, 0, 0, foreColor_, drawWidth_, drawStyle_,
                         fillStyle_, fillColor_, text, font_, {}};
    drawn.deviceBox = QRectF(d, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    Record(drawn);
    Paint([&](QPainter& p) {
        p.setFont(font_);
        p.setPen(foreColor_);
        // drawText expects the baseline, while the current point is the top of the line, hence the
        // added ascent.
        p.drawText(QPointF(d.x(), d.y() + QFontMetricsF(font_, &Device()).ascent()), text);
    });
    const double height = TextHeight(text);
    // The next text starts at the scale's left edge, not below the start of this one, so a caller
    // printing an indented column sets x again before each Print.
    current_ = {scaleMode_ == kScaleUser ? userOrigin_.x() : 0.0, current_.y() + height};
    return true;
}

bool DrawingSurface::PrintVertical(const QString& text, const QString& fontName, double points)
{
    const QPointF d = ToDevice(current_);
    if (!Finite(d)) return false;
    // The font is local, so font_ and what TextWidth and TextHeight measure do not change.
    QFont font(fontName);
    font.setPointSizeF(points);
    const QFontMetricsF metrics(font, &Device());
    DrawnPrimitive drawn{DrawnPrimitive::Type::VerticalText, current_, {}, 0, 0, 0, foreColor_, drawWidth_,
                         drawStyle_, fillStyle_, fillColor_, text, font, {}};
    // Read upwards: the line runs up from the start, its letters stand to the right.
    drawn.deviceBox = QRectF(d.x(), d.y() - metrics.horizontalAdvance(text), metrics.height(),
                             metrics.horizontalAdvance(text));
    Record(drawn);
    Paint([&](QPainter& p) {
        p.save();
        p.setFont(font);
        p.setPen(foreColor_);
        // The origin moves to the start point before the turn, so the text pivots there. After the
        // turn x runs up the device and y to the right, so the ascent shifts the baseline
        // rightwards. The save and restore around it keep the transform from reaching later
        // drawing.
        p.translate(d);
        p.rotate(-90);  // reads upwards; the top of the letters faces left
        p.drawText(QPointF(0, QFontMetricsF(font, &Device()).ascent()), text);
        p.restore();
    });
    return true;
}

double DrawingSurface::TextWidth(const QString& text) const
{
    // Dividing by the scale gives units a caller can add to its own coordinates.
    return QFontMetricsF(font_, &Device()).horizontalAdvance(text) / UnitsToPixels();
}

// One line of the current font, whatever the text: an empty string has the same height as a full
// one.
double DrawingSurface::TextHeight(const QString&) const
{
    return QFontMetricsF(font_, &Device()).height() / UnitsToPixelsY();
}

void DrawingSurface::Cls()
{
    Record({DrawnPrimitive::Type::Clear, {}, {}, 0, 0, 0, {}, drawWidth_, drawStyle_, fillStyle_, fillColor_, {},
            {}, {}});
    Clear();
    // This is (0, 0) in the present units, which on a user scale need not be the top-left corner.
    current_ = {};
}

}  // namespace fundara
