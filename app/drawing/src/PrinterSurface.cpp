#include "drawing/PrinterSurface.h"

#include <QPagedPaintDevice>

namespace fundara {

PrinterSurface::PrinterSurface(QPrinter& printer) : DrawingSurface(SurfaceKind::Printer), document_(printer) {}

QPaintDevice& PrinterSurface::Device() const { return document_.Device(); }

void PrinterSurface::Paint(const std::function<void(QPainter&)>& draw)
{
    if (!document_.IsOpen()) return;
    QPainter& painter = document_.Painter();
    painter.save();
    draw(painter);
    painter.restore();
}

}  // namespace fundara
