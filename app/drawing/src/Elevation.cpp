// The shaft elevation of the foundation sketch: set-up, outline, bell, break,
// steel caisson wall and casing, then the reinforcement and dimension steps
// in the order the sketch is built.

#include "ElevationFrame.h"

#include "core/Numbers.h"
#include "drawing/BgrColor.h"
#include "drawing/Primitives.h"
#include "model/ProjectState.h"
#include "model/SketchTakeOff.h"

#include <cmath>
#include <optional>

namespace fundara {
namespace {

const QColor kCasingBlue(0, 0, 255);

bool KnownOutputUnits(int16_t outputUnits) { return outputUnits >= 0 && outputUnits <= 2; }

// The chain stays open unless the caller repeats its first point; DrawOutline uses that to leave
// the shaft open at the break.
void Polyline(DrawingSurface& s, std::initializer_list<QPointF> points)
{
    const QPointF* previous = nullptr;
    for (const QPointF& p : points) {
        if (previous) s.Line(*previous, p);
        previous = &p;
    }
}

void HatchWalls(const ElevationFrame& f, double top, double bottom)
{
    // Each call passes the wall's right face first and its left face after the top: x0 and x0 - t
    // here, x0 + D + t and x0 + D for the other wall.
    DrawHatchLines(f.surface, f.x0, top, f.x0 - f.t, 3 * f.t, bottom);
    DrawHatchLines(f.surface, f.x0 + f.D + f.t, top, f.x0 + f.D, 3 * f.t, bottom);
}

// Picks the shape by break first, then by bell, and adds hatched walls for a steel caisson. The
// frame is not const because one branch clears the wall thickness.
void DrawOutline(ElevationFrame& f)
{
    DrawingSurface& s = f.surface;
    const double x0 = f.x0, y0 = f.y0, D = f.D, H = f.H;
    const bool caisson = f.shaftType == 2;
    const bool belled = f.bellHeight != 0;
    const double bellBase = f.yBell + f.bellHeight;
    if (!f.broken) {
        if (belled) {
            s.Line({x0, y0}, {x0 + D, y0});
            s.Line({x0, y0}, {x0, f.yBell});
            s.Line({x0 + D, y0}, {x0 + D, f.yBell});
            s.Line({x0, f.yBell}, {x0 - f.ov, bellBase});
            s.Line({x0 + D, f.yBell}, {x0 + D + f.ov, bellBase});
            // ov is half of W - D, so this base line ends at x0 + D + ov, where the right flank
            // came down.
            s.Line({x0 - f.ov, bellBase}, {x0 - f.ov + f.W, bellBase});
            // DrawElevationTopLabels reads t later, so the zero puts the caisson arrow's tip on
            // the shaft edge itself.
            f.t = 0;  // no caisson wall on a bell
            return;
        }
        s.Box({x0, y0}, {x0 + D, y0 + f.hB});
        if (caisson) {
            s.Box({x0 - f.t, y0}, {x0 + D + f.t, y0 + f.hB});
            HatchWalls(f, y0, y0 + f.hB);
        }
        return;
    }

    const double yU = y0 + f.u, yL = y0 + f.l;
    Polyline(s, {{x0, yU}, {x0, y0}, {x0 + D, y0}, {x0 + D, yU}});
    // Both lists give the corners in the same order: upper left, upper right, lower left, lower
    // right.
    DrawBreakSymbol(s, {float(x0), float(x0 + D), float(x0), float(x0 + D)},
                    {float(yU), float(yU), float(yL), float(yL)});
    if (caisson) {
        // Three sides are enough for each wall; the fourth is the shaft line already drawn.
        Polyline(s, {{x0, y0}, {x0 - f.t, y0}, {x0 - f.t, yU}, {x0, yU}});
        Polyline(s, {{x0 + D, y0}, {x0 + D + f.t, y0}, {x0 + D + f.t, yU}, {x0 + D, yU}});
        HatchWalls(f, y0, yU);
    }
    if (belled) {
        Polyline(s, {{x0, yL}, {x0, f.yBell}, {x0 - f.ov, bellBase}, {x0 + D + f.ov, bellBase}, {x0 + D, f.yBell},
                     {x0 + D, yL}});
        return;
    }
    Polyline(s, {{x0, yL}, {x0, y0 + H}, {x0 + D, y0 + H}, {x0 + D, yL}});
    if (caisson) {
        Polyline(s, {{x0, yL}, {x0 - f.t, yL}, {x0 - f.t, y0 + H}, {x0, y0 + H}});
        Polyline(s, {{x0 + D, yL}, {x0 + D + f.t, yL}, {x0 + D + f.t, y0 + H}, {x0 + D, y0 + H}});
        HatchWalls(f, yL, y0 + H);
    }
}

// A casing stroke is a box of no width: a solid bar as wide as the pen.
void CasingStrokes(const ElevationFrame& f, double top, double bottom)
{
    for (const double x : {f.x0 - f.w, f.x0 + f.D + f.w}) f.surface.FilledBox({x, top}, {x, bottom}, kCasingBlue);
}

void DrawCasing(ElevationFrame& f)
{
    if (!f.useCasing || !(f.casingLength > 0)) return;
    // The offset f.w was measured while the pen was 2 wide, so this wider pen does not move the
    // strokes.
    f.surface.SetDrawWidth(4);
    const double top = f.y0 + f.gradeLine;
    if (!f.broken) {
        CasingStrokes(f, top, top + f.casingLength);
        return;
    }
    CasingStrokes(f, top, f.y0 + f.u);
    const double yL = f.y0 + f.l;
    // Below the break the length is symbolic. With hB 20 and a cage of 12, a casing of 20 runs
    // another 0.45 H, one of 15 runs 0.35 H, and one of 10 ends at the break.
    if (f.casingLength == f.hB)
        CasingStrokes(f, yL, yL + f.u);
    else if (f.cageLength < f.casingLength && f.casingLength < f.hB)
        CasingStrokes(f, yL, yL + 0.35 * f.H);
}

}  // namespace

QString ElevationFrame::Length(float value) const { return QString::fromStdString(SingleToText(value)); }

void ElevationFrame::Label(double x, double y, const QString& text) const
{
    // This leaves the surface's font, text colour and current point changed; TW and TH measure
    // with whatever font was set last.
    image.WriteText(surface, x, y, Bgr(0, 0, 0), 8, "Times New Roman", 0, text.toStdString());
}

void ElevationFrame::Dimension(double x1, double y1, double x2, double y2, bool arrows) const
{
    // The surface's present width and style are passed back to it, so a caller sets the pen before
    // asking for a dimension.
    image.DrawDimensionLine(surface, x1, y1, x2, y2, arrows ? -1 : 0, static_cast<int16_t>(surface.DrawWidth()),
                            static_cast<int16_t>(surface.DrawStyle()));
}

// Returns -1 before anything is drawn when the current shaft is absent, its output units are not 0
// to 2, or a measure is not finite; otherwise fills the frame, draws and returns 0. BegX is the
// left edge of the shaft, not of the bell, which reaches further left.
int16_t clsDisplayImage::DrawElevation(DrawingSurface& someobj, float BegX, float BegY, float XDim, float YDim,
                                       float ShaftDia, float BellHt, int16_t bBreakPoint, float CageLength,
                                       int16_t bUseCasing, float CasingLen, float GradeLine,
                                       const ProjectState& project)
{
    const auto& shafts = project.udtShafts.udtShaft;
    if (!shafts.Contains(project.iCurrentShaft)) return -1;
    // No valid design has another unit system: there would be no unit to label with.
    if (!KnownOutputUnits(shafts[project.iCurrentShaft].udtDesignParams.iOutUnits)) return -1;
    for (const float value : {BegX, BegY, XDim, YDim, ShaftDia, BellHt, CageLength, CasingLen, GradeLine})
        if (!std::isfinite(value)) return -1;

    ElevationFrame f(someobj, *this);
    f.x0 = BegX;
    f.y0 = BegY;
    f.W = XDim;
    f.H = YDim;
    f.D = ShaftDia;
    f.bellHeight = BellHt;
    f.broken = bBreakPoint != 0;
    f.cageLength = CageLength;
    f.useCasing = bUseCasing != 0;
    f.casingLength = CasingLen;
    f.gradeLine = GradeLine;
    f.shaftType = project.iShaftType;
    f.anchorsAsBarsFlag = project.udtAnchorTables.bUseAnchorsAsRebars;
    f.anchorsAsBars = f.anchorsAsBarsFlag != 0;
    f.ties = ActualDesignInUse(project);

    someobj.SetDrawStyle(DrawingStyle);
    // The outline width must be set before DrawWidthInScale is read for f.w below.
    someobj.SetDrawWidth(2);
    someobj.SetForeColor(ColorFromBgr(LblTextColor));
    someobj.SetFillStyle(kFillTransparent);
    // With H 20, a bell of 3, W 8 and D 4, the straight shaft is 17 high and the bell overhangs by
    // 2 on each side.
    f.hB = BellHt != 0 ? f.H - BellHt : f.H;
    f.ov = BellHt != 0 ? (f.W - f.D) * 0.5 : 0;
    f.yBell = f.y0 + f.hB;
    if (f.broken) {
        f.u = 0.45 * f.H;
        f.l = 0.55 * f.H;
    }
    f.t = 0.05 * f.D;
    // The casing strokes stand one outline pen's width outside the shaft.
    f.w = someobj.DrawWidthInScale();

    // The order carries data. DrawOutline may clear t; DrawElevationReinforcement sets yCage and
    // replaces a zero RebarCageLength, which the dimensions read; DrawElevationDimensions sets
    // sectionMarkX for the section marks. A step moved ahead of its source would work with stale
    // or zero values.
    DrawOutline(f);
    DrawCasing(f);
    if (f.Reinforced()) DrawElevationReinforcement(f);
    DrawElevationDimensions(f);
    if (f.bellHeight > 0) DrawElevationBellDimensions(f);
    DrawElevationTopLabels(f);
    if (f.Reinforced()) {
        DrawElevationTies(f);
        DrawElevationSectionMarks(f);
    }
    return 0;
}

}  // namespace fundara
