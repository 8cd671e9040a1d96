// The cage of a concrete or auger-cast shaft in the elevation: the two
// visible longitudinal bars, the bar texts with their leader, the ties of the
// closer upper and lower zones at a symbolic pitch, the tie dimension and
// text, the anchor-bolt stubs, the cover dimension and the section marks.

#include "ElevationFrame.h"

#include "drawing/Primitives.h"

#include <algorithm>

namespace fundara {
namespace {

constexpr double kCoverRatio = 0.15;  // drawn cover and the base of the symbolic tie pitch

// Where the bar texts end their leader and where the tie dimension stands.
struct BarTextColumn {
    double xEQ = 0;
    double wEQ = 0;
};

BarTextColumn BarTextColumnOf(const ElevationFrame& f)
{
    const double wEQ = f.TW(QStringLiteral("EQ SPACED"));
    return {f.x0 + 1.2 * f.D + wEQ, wEQ};
}

}  // namespace

void DrawElevationReinforcement(ElevationFrame& f)
{
    DrawingSurface& s = f.surface;
    const double c = kCoverRatio * f.D;
    const double xL = f.x0 + c, xR = f.x0 + f.D - c;
    s.SetDrawWidth(4);
    s.SetForeColor(Qt::black);
    // A cage whose length is not known runs the whole length of the shaft.
    if (f.image.RebarCageLength == 0) f.image.RebarCageLength = f.image.PierHeight;
    const bool full = f.FullCage();
    const double top = f.anchorsAsBars ? f.y0 - c : f.y0 + c;

    auto bars = [&](double from, double to) {
        s.Line({xL, from}, {xL, to});
        s.Line({xR, from}, {xR, to});
    };
    if (!f.broken) {
        const double length = f.anchorsAsBars ? f.cageLength : full ? f.cageLength - 2 * c : f.cageLength - c;
        bars(top, top + length);
        f.yCage = f.cageLength;
    } else {
        bars(top, f.y0 + 0.92 * f.u);
        const double below = f.y0 + 1.08 * f.l;
        if (full) {
            bars(below, below + f.u - c - 0.08 * f.l);
            f.yCage = f.H - c;
        } else {
            bars(below, below + 0.25 * f.H);
            f.yCage = 1.08 * f.l + 0.25 * f.H;
        }
    }

    s.SetDrawWidth(1);
    s.SetFontBold(false);
    const QString longBars = QString::fromStdString(f.image.LongBarText);
    const double xText = f.x0 + 1.2 * f.D;
    double yNext = 0;
    if (f.anchorsAsBars) {
        // Anchor bolts as bars carry a long text: wrapped to three quarters of its width.
        PrintTextLines(s, SplitText(longBars, QStringLiteral(" ")), 0.75 * f.TW(longBars), xText, f.y0 + 0.2 * f.H);
        yNext = f.y0 + 0.2 * f.H + 2 * f.TH(longBars);
    } else {
        f.Label(xText, f.y0 + 0.25 * f.H, longBars);
        yNext = f.y0 + 0.25 * f.H + 1.5 * f.TH(longBars);
    }
    f.Label(xText, yNext, QStringLiteral("EQ SPACED"));
    const BarTextColumn column = BarTextColumnOf(f);
    const double yLead = yNext + 1.25 * f.TH(QStringLiteral("EQ SPACED"));
    s.SetDrawWidth(1);
    s.SetDrawStyle(kDrawSolid);
    f.Dimension(xL, yLead, column.xEQ, yLead, false);
    DrawArrowHead(s, xL, yLead, ArrowDirection::TowardsSmallerX);
    DrawArrowHead(s, xR, yLead, ArrowDirection::TowardsSmallerX);
}

void DrawElevationTies(ElevationFrame& f)
{
    // Anchor bolts as bars with no tie text: a design without ties.
    if (f.anchorsAsBarsFlag == -1 && f.image.TieBarText.empty()) return;
    DrawingSurface& s = f.surface;
    const double c = kCoverRatio * f.D;
    const double pitch = 1.5 * c;
    const double inset = 0.1 * f.D;
    auto tie = [&](double y) { s.Line({f.x0 + inset, y}, {f.x0 + f.D - inset, y}); };

    s.SetDrawWidth(4);
    const double yTop = f.y0 + pitch;
    if (f.ties.iNumTies > f.ties.iUpperTieNo) tie(yTop);
    double yBot = f.y0 + f.cageLength - pitch;
    if (f.broken) yBot = f.FullCage() ? f.y0 + f.H - pitch : f.y0 + f.l + 0.25 * f.H - pitch;
    tie(yBot);
    double yUp = yTop;
    if (f.ties.iUpperTieNo > 0 && f.ties.rUpperTieSpacing != 0) {
        for (int i = 1; i <= f.ties.iUpperTieNo; ++i) tie(yUp = yTop + pitch * i);
    }
    double yLow = yBot;
    if (f.ties.iLowerTieNo != 0 && f.ties.rLowerTieSpacing != 0) {
        for (int i = 1; i <= f.ties.iLowerTieNo; ++i) tie(yLow = yBot - pitch * i);
    }

    s.SetDrawWidth(1);
    s.SetDrawStyle(kDrawSolid);
    const BarTextColumn column = BarTextColumnOf(f);
    const double xDim = column.xEQ + 0.65 * column.wEQ;
    f.Dimension(f.x0 + 1.05 * f.D, yUp, xDim, yUp, false);
    f.Dimension(f.bellHeight == 0 ? f.x0 + 1.05 * f.D : xDim - 0.3 * column.wEQ, yLow, xDim, yLow, false);
    const double xTieDim = column.xEQ + 0.5 * column.wEQ;
    f.Dimension(xTieDim, yUp, xTieDim, yLow, true);
    // The text reads upwards beside the tie dimension, its letters one line
    // deep to the right of where it starts: it ends a quarter line short of
    // the dimension line rather than running over it.
    const QString tieText = QString::fromStdString(f.image.TieBarText);
    const double depth = s.TextHeight(tieText);
    WriteVerticalText(s, std::min(column.xEQ + 0.3 * column.wEQ, xTieDim - 1.25 * depth), f.y0 + 0.5 * f.H, tieText);

    if (!f.anchorsAsBars) {
        s.SetDrawWidth(4);
        s.LineBy({f.x0 + 0.33 * f.D, f.y0}, {0, -0.15 * f.D});
        s.LineBy({f.x0 + 0.66 * f.D, f.y0}, {0, -0.15 * f.D});
    }

    s.SetDrawWidth(1);
    const double yMid = f.y0 + 0.667 * f.H;
    const double xR = f.x0 + f.D - c;
    f.Dimension(xR, yMid, xR - 0.25 * f.D, yMid, false);
    DrawArrowHead(s, xR, yMid, ArrowDirection::TowardsLargerX);
    f.Dimension(f.x0 + f.D, yMid, f.x0 + 1.25 * f.D, yMid, false);
    DrawArrowHead(s, f.x0 + f.D, yMid, ArrowDirection::TowardsSmallerX);
    const QString cover = QString::fromStdString(f.image.RebCoverText);
    f.Label(f.x0 + 1.3 * f.D, yMid - 0.5 * f.TH(cover), cover);
}

void DrawElevationSectionMarks(ElevationFrame& f)
{
    DrawingSurface& s = f.surface;
    const double D = f.D;
    s.SetDrawWidth(6);
    const double step = 0.15 * D;
    const double yMid = f.y0 + 0.667 * f.H;
    const double yA = yMid + 0.2 * D + 2.25 * step;
    const double yP = yMid + 0.2 * D + 3.25 * step;

    auto mark = [&](double x, double side) {
        // A triangle pointing down with a stroke towards the shaft, and the letter below.
        s.Line({x, yA}, {x + side * 0.1 * D, yA});
        s.Line({x, yA}, {x + side * 0.05 * D, yP});
        s.Line({x + side * 0.1 * D, yA}, {x + side * 0.05 * D, yP});
        s.LineBy({x, yA}, {-side * 0.1 * D, 0});
        s.SetCurrentX(side < 0 ? x - 0.1 * D : x);
        s.SetCurrentY(yP + 0.05 * D);
        s.SetFontBold(true);
        s.SetFontSize(10);
        s.Print(QStringLiteral("A"));
    };
    mark(f.sectionMarkX - 0.05 * D, -1);
    mark(f.x0 + 1.25 * D, +1);
}

}  // namespace fundara
