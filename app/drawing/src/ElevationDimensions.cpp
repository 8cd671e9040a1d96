// The dimensions and level labels of the shaft elevation: the overall height,
// the cage length when the cage stops short, the casing and ground, the bell,
// the top of concrete and the steel caisson label.

#include "ElevationFrame.h"

#include "core/Numbers.h"
#include "drawing/Primitives.h"

#include <algorithm>

namespace fundara {
namespace {

// The dimension columns left of the shaft, in units of the reference width.
struct Columns {
    // k1 places the overall height, k2 the cage length, k3 the casing and ground labels; a larger
    // factor stands further left.
    double k1, k2, k3;
};

Columns ColumnsOf(const ElevationFrame& f)
{
    if (!f.useCasing) return {0.7, 0.3, 0.0};
    // A casing needs a column of its own, so the other two move out by 0.3. At 0.4 its text stays
    // right of the cage column; once the cage reaches H it takes 0.6. yCage must therefore be set
    // already.
    return {1.0, 0.6, f.yCage >= f.H ? 0.6 : 0.4};
}

QString Elevation(float value) { return QString::fromStdString(SingleToText(value)); }

}  // namespace

void DrawElevationDimensions(ElevationFrame& f)
{
    DrawingSurface& s = f.surface;
    // Scaling by the bell's width keeps the columns clear of the overhang: with W 8, D 4 and no
    // casing, the height column's edge is 5.6 left of the shaft, while the bell reaches 2.
    const double Wr = f.bellHeight != 0 ? f.W : f.D;
    const Columns k = ColumnsOf(f);
    const double xE = f.x0 - 0.05 * f.W;
    const double xEb = f.x0 - f.ov - 0.05 * f.W;
    const double xD = f.x0 - k.k1 * Wr;
    const double xH = xD + 0.05 * Wr;
    const double xC = f.x0 - k.k2 * Wr;
    const double xK = f.x0 - k.k3 * Wr;

    s.SetDrawWidth(1);
    f.Dimension(xE, f.y0, xD, f.y0, false);
    f.Dimension(xEb, f.y0 + f.H, xD, f.y0 + f.H, false);

    // The default place of the left section mark, used unless the cage gets its own dimension,
    // which pushes the mark further out.
    f.sectionMarkX = f.x0 - 0.2 * f.D;
    // Compared at one decimal, so a cage of 19.96 in a pier of 20 counts as full and gets no
    // second dimension.
    const bool cageShort = RoundHalfEven(f.image.RebarCageLength, 1) < RoundHalfEven(f.image.PierHeight, 1);
    if (f.Reinforced() && f.image.RebarCageLength > 0 && cageShort) {
        f.Dimension(xC, f.y0, xC, f.y0 + f.yCage, true);
        f.Dimension(xE, f.y0 + f.yCage, xC - 0.05 * Wr, f.y0 + f.yCage, false);
        f.sectionMarkX = xC - 0.2 * Wr;
        f.Label(f.sectionMarkX, f.y0 + 0.4 * f.yCage, f.Length(f.image.RebarCageLength));
    }

    s.SetDrawWidth(1);
    s.SetFontSize(8);
    f.Dimension(xH, f.y0, xH, f.y0 + f.H, true);
    f.Label(xH - 0.2 * Wr, f.y0 + 0.5 * f.H, f.Length(f.image.PierHeight));

    // Without a drawn casing the ground label is left out too.
    if (!f.useCasing || !(f.casingLength > 0)) return;
    const double yK = f.y0 + f.gradeLine + 0.35 * f.casingLength;
    f.Dimension(xK, yK, f.x0 - f.w, yK, false);
    DrawArrowHead(s, f.x0 - f.w, yK, ArrowDirection::TowardsLargerX);
    // The three lines end short of the casing line, however narrow the shaft.
    const QString length = f.Length(f.image.CasingLength);
    const double widest = std::max({f.TW(length), f.TW(QStringLiteral("LONG")), f.TW(QStringLiteral("CASING"))});
    // The text normally starts at xK but moves left when it would come within an M of the casing
    // line. With xK 6, the line at 10, an M of 1 and a widest text of 3.5, it starts at 5.5 and
    // ends at 9.
    const double xLabel = std::min(xK, f.x0 - f.w - f.TW(QStringLiteral("M")) - widest);
    double y = yK + 0.025 * f.casingLength;
    f.Label(xLabel, y, length);
    y += 1.05 * f.TH(QStringLiteral("LONG"));
    f.Label(xLabel, y, QStringLiteral("LONG"));
    y += 1.05 * f.TH(QStringLiteral("CASING"));
    f.Label(xLabel, y, QStringLiteral("CASING"));
    // Only ground below the shaft top is marked, the name above its line and the level beneath.
    if (f.gradeLine > 0) {
        const double yG = f.y0 + f.gradeLine;
        f.Dimension(xE, yG, xK, yG, false);
        f.Label(xK, yG - 1.05 * f.TH(QStringLiteral("TOG El.")), QStringLiteral("TOG El."));
        const QString grade = Elevation(f.image.GradeElevation);
        f.Label(xK, yG + 0.05 * f.TH(grade), grade);
    }
}

void DrawElevationBellDimensions(ElevationFrame& f)
{
    const double W = f.W;
    const double xBl = f.x0 - f.ov, xBr = f.x0 + f.D + f.ov;
    const double yBase = f.y0 + f.H;
    f.Dimension(xBl, yBase + 0.05 * W, xBl, yBase + 0.15 * W, false);
    f.Dimension(xBr, yBase + 0.05 * W, xBr, yBase + 0.15 * W, false);
    f.Dimension(xBl, yBase + 0.1 * W, xBr, yBase + 0.1 * W, true);
    f.Label(xBl + 0.5 * W, yBase + 0.11 * W, f.Length(f.image.BellDiameter));
    // xBl + W is the bell's right edge, so 1.05, 1.1 and 1.15 W lie just outside it: both
    // extension lines end at 1.15 W, and the height dimension crosses them at 1.1 W.
    f.Dimension(f.x0 + f.D + 0.05 * W, f.yBell, xBl + 1.15 * W, f.yBell, false);
    f.Dimension(xBl + 1.05 * W, f.yBell + f.bellHeight, xBl + 1.15 * W, f.yBell + f.bellHeight, false);
    f.Dimension(xBl + 1.1 * W, f.yBell, xBl + 1.1 * W, f.yBell + f.bellHeight, true);
    f.Label(xBl + 1.11 * W, f.yBell + 0.5 * f.bellHeight, f.Length(f.image.BellHeight));
}

void DrawElevationTopLabels(ElevationFrame& f)
{
    DrawingSurface& s = f.surface;
    const double x0 = f.x0, y0 = f.y0, D = f.D;
    if (f.Reinforced()) {
        // With the shaft's top line this closes a low cap: for D 4 it is 0.2 high and 3.6 wide
        // along its upper edge.
        s.Line({x0 + 0.05 * D, y0 - 0.05 * D}, {x0 + 0.95 * D, y0 - 0.05 * D});
        s.Line({x0, y0}, {x0 + 0.05 * D, y0 - 0.05 * D});
        s.Line({x0 + D, y0}, {x0 + 0.95 * D, y0 - 0.05 * D});
    }
    const QString toc = QStringLiteral("TOC El. ") + Elevation(f.image.TopOfConcElevation);
    const double xT = x0 + D + 0.1 * f.W;
    // The line is as long as the text that stands on it, measured in the font the last label left
    // set.
    f.Dimension(xT, y0, xT + f.TW(toc), y0, false);
    f.Label(xT, y0 - 1.1 * f.TH(toc), toc);

    if (f.shaftType != 2) return;
    const QString caisson = QStringLiteral("Steel Caisson");
    f.Label(x0 + 1.2 * D, y0 + D, caisson);
    // The leader runs a quarter line below the text and doubles as its underline, from the wall's
    // outer face to the end of the words.
    const double yS = y0 + D + 1.25 * f.TH(caisson);
    f.Dimension(x0 + D + f.t, yS, x0 + 1.2 * D + f.TW(caisson), yS, false);
    DrawArrowHead(s, x0 + D + f.t, yS, ArrowDirection::TowardsSmallerX);
}

}  // namespace fundara
