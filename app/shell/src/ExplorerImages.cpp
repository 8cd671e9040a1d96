#include "shell/ExplorerImages.h"

#include "shell/ExplorerNodes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

namespace fundara {

namespace {

constexpr int kSize = 16;

void DrawDisc(QPainter& p, QColor fill)
{
    p.setPen(fill.darker(140));
    p.setBrush(fill);
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
}

void DrawTick(QPainter& p, QColor colour)
{
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
}

// The check of a node: a small green disc with a white tick at the lower right.
void DrawCheckBadge(QPainter& p)
{
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(30, 150, 60));
    p.drawEllipse(QRectF(8, 8, 7.5, 7.5));
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(9.8, 11.8), QPointF(11.4, 13.3), QPointF(13.8, 10.2)}));
}

// A sheet with a folded corner and two lines of writing.
void DrawPage(QPainter& p, QColor paper = QColor(240, 245, 252))
{
    p.setPen(QColor(110, 130, 160));
    p.setBrush(paper);
    p.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(10, 1.5), QPointF(12.5, 4), QPointF(12.5, 14.5),
                             QPointF(3.5, 14.5)}));
    p.drawLine(QPointF(5.5, 7), QPointF(10.5, 7));
    p.drawLine(QPointF(5.5, 10), QPointF(10.5, 10));
}

QPixmap Draw(int image)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case explorer_image::kNoMark:
        DrawPage(p);
        break;
    case explorer_image::kResultsAvailable:
        DrawDisc(p, QColor(70, 130, 200));
        break;
    case explorer_image::kInputEntered:
        DrawPage(p, QColor(200, 235, 200));
        p.setPen(QPen(QColor(30, 110, 50), 1.2));
        p.drawLine(QPointF(5.5, 4.5), QPointF(9.5, 4.5));
        break;
    case explorer_image::kResultsStale: {
        p.setPen(QColor(170, 100, 0));
        p.setBrush(QColor(245, 170, 40));
        p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 14), QPointF(1.5, 14)}));
        p.setPen(QPen(Qt::black, 1.6));
        p.drawLine(QPointF(8, 6), QPointF(8, 10));
        p.drawPoint(QPointF(8, 12.2));
        break;
    }
    case explorer_image::kResultsCurrent:
        DrawDisc(p, QColor(40, 160, 70));
        DrawTick(p, Qt::white);
        break;
    case explorer_image::kResultsFailed:
        DrawDisc(p, QColor(200, 40, 40));
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        break;
    case explorer_image::kDesignComplete: {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 7.0 : 3.0;
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const QPointF point(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
            i == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        p.setPen(QColor(180, 130, 0));
        p.setBrush(QColor(250, 200, 40));
        p.drawPath(star);
        break;
    }
    case explorer_image::kCurrentTab:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 180));
        p.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(13, 8), QPointF(4, 13)}));
        break;
    case explorer_image::kOtherTab:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 170, 170));
        p.drawEllipse(QRectF(5, 5, 6, 6));
        break;
    default:
        break;
    }
    return pixmap;
}

}  // namespace

QIcon ExplorerImage(int image, bool checked)
{
    using Icons = std::array<QIcon, explorer_image::kImageCount>;
    static const std::array<Icons, 2> icons = [] {
        std::array<Icons, 2> made;
        for (int i = 0; i < explorer_image::kImageCount; ++i) {
            QPixmap plain = Draw(i);
            made[0][i] = QIcon(plain);
            QPainter p(&plain);
            p.setRenderHint(QPainter::Antialiasing);
            DrawCheckBadge(p);
            made[1][i] = QIcon(plain);
        }
        return made;
    }();
    if (image < 0 || image >= explorer_image::kImageCount)
        return {};
    return icons[checked ? 1 : 0][image];
}

}  // namespace fundara
