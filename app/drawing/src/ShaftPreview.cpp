/*
 * Draws a side view of a shaft in the ground, to scale, on a screen or printer surface.
 * DrawShaftPreview checks the geometry, switches the surface to inches and has MakeLayout turn the
 * lengths into inches; the soil, the shaft with its bell and, on request, the dimensions are then
 * painted in that order. Later layers paint over earlier ones, so the order matters. The steps
 * share one Layout and also the pen, fill and font held by the surface, which each step sets for
 * itself. Standard exceptions raised while drawing end as a message to the user.
 */
#include "drawing/ShaftPreview.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"

namespace fundara {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kScreenTwipsPerPixel = 15.0;  // 96 pixels an inch

const QColor kSoilScreen(250, 210, 190);
const QColor kZoneScreen(255, 175, 175);
const QColor kWaterScreen(195, 195, 255);
const QColor kConcreteScreen(225, 225, 225);
const QColor kOutlineScreen(120, 120, 120);
const QColor kCasingScreen(0, 0, 255);

// A number printed on its own: a blank for the sign of a value that is not
// negative, the value, and a blank behind.
QString PrintedNumber(float value)
{
    return QString::fromStdString((value >= 0 ? " " : "") + SingleToText(value) + " ");
}

QString TextNumber(float value) { return QString::fromStdString(SingleToText(value)); }

void PrintAt(DrawingSurface& target, double x, double y, const QString& text)
{
    target.SetCurrentX(x);
    target.SetCurrentY(y);
    target.Print(text);
}

struct Project {
    bool steelCasing = false;
    int16_t inputUnits = 0;
};

// If the current shaft is not in the project, the input units stay 0, which the printed units note
// reads as feet.
Project ReadProject(const ProjectState& project)
{
    Project facts;
    facts.steelCasing = project.udtAxial.udtAxialParams.bSteelCasing != 0;
    const auto& shafts = project.udtShafts.udtShaft;
    if (shafts.Contains(project.iCurrentShaft))
        facts.inputUnits = shafts[project.iCurrentShaft].udtDesignParams.iInpUnits;
    return facts;
}

// Every length of the picture in inches of the target.
struct Layout {
    // M is the room for the longer side of the picture; s is the scale, in inches of the target
    // per unit of the geometry.
    float M, s;
    float w, h, wb, hb, hz, ha, hw, hc;
    // Left and right sides of the shaft and left edge of the bell, then, going down, the shaft's
    // top, grade, the shaft's bottom and the tip. The bell hangs between y1 and yb.
    float x0, x1, xb, y0, yg, y1, yb;
};

Layout MakeLayout(const DrawingSurface& target, const ShaftPreviewGeometry& g)
{
    const float sw = SingleOrOverflow(target.ScaleWidth());
    const float sh = SingleOrOverflow(target.ScaleHeight());
    const float total = SingleOrOverflow(double(g.Ls) + g.Hb);
    Layout l{};
    l.M = SingleOrOverflow(0.9 * (sh < sw ? sh : sw));
    l.s = SingleOrOverflow(g.Db >= total ? double(l.M) / g.Db : double(l.M) / total);
    auto scaled = [&](float length) { return SingleOrOverflow(double(l.s) * length); };
    l.w = scaled(g.D);
    l.h = scaled(g.Ls);
    l.wb = scaled(g.Db);
    l.hb = scaled(g.Hb);
    l.hz = scaled(g.Z);
    l.ha = scaled(g.Ha);
    l.hw = scaled(g.W);
    l.hc = scaled(g.Lc);
    l.x0 = SingleOrOverflow(sw / 2.0 - l.w / 2.0);
    l.x1 = SingleOrOverflow(double(l.x0) + l.w);
    l.xb = SingleOrOverflow(sw / 2.0 - l.wb / 2.0);
    l.y0 = SingleOrOverflow(sh / 2.0 - double(l.s) * total / 2.0);
    l.yg = SingleOrOverflow(double(l.y0) + l.ha);
    l.y1 = SingleOrOverflow(double(l.y0) + l.h);
    l.yb = SingleOrOverflow(double(l.y1) + l.hb);
    return l;
}

void DrawSoil(DrawingSurface& t, const ShaftPreviewGeometry& g, const Layout& l, bool printer)
{
    const double sw = t.ScaleWidth();
    const double sh = t.ScaleHeight();
    t.SetFillStyle(kFillSolid);
    // Adding a full surface height carries the soil to the bottom edge without working out how
    // much room is left below grade.
    t.FilledBox({0, l.yg}, {sw, l.yg + sh}, printer ? QColor(Qt::white) : kSoilScreen);
    if (g.Z != 0) {
        if (printer) {
            t.Line({0.1 * l.x0, l.yg}, {l.x0 + 2.0 * l.w, l.yg});
            t.Line({0.1 * l.x0, l.yg + l.hz}, {l.x0 + 2.0 * l.w, l.yg + l.hz});
        } else {
            t.FilledBox({0, l.yg}, {sw, l.yg + l.hz}, kZoneScreen);
        }
    }
    // The water never covers the neglected zone.
    if (!printer && double(g.Ls) + g.Hb - g.Ha >= g.W) {
        // Water is drawn only if its depth below grade does not exceed the embedded length. With Z
        // 3 and W 2 it starts at the zone's bottom, at depth 3; with W 5 it starts at 5.
        const double top = l.yg + (g.W > g.Z ? l.hw : l.hz);
        t.FilledBox({0, top}, {sw, top + sh}, kWaterScreen);
    }
}

void DrawShaftAndBell(DrawingSurface& t, const ShaftPreviewGeometry& g, const Layout& l, bool printer,
                      bool steelCasing)
{
    const int bodyWidth = steelCasing ? 3 : 4;
    const QColor body = printer ? QColor(Qt::white) : kConcreteScreen;
    const bool belled = g.Db > g.D;
    t.SetDrawWidth(bodyWidth);
    t.FilledBox({l.x0, l.y0}, {l.x1, l.y1}, body);
    if (printer)
        t.SetDrawWidth(8);
    else
        t.SetForeColor(kOutlineScreen);
    t.SetFillStyle(kFillTransparent);
    // A straight shaft gets no line along y1, because its body goes on through Hb to the tip and
    // the line would cut it in two.
    if (belled) {
        t.Box({l.x0, l.y0}, {l.x1, l.y1});
    } else {
        t.Line({l.x0, l.y0}, {l.x1, l.y0});
        t.Line({l.x1, l.y0}, {l.x1, l.y1});
        t.Line({l.x0, l.y0}, {l.x0, l.y1});
    }

    if (steelCasing && g.Lc > 0) {
        const QColor casing = printer ? QColor(Qt::black) : kCasingScreen;
        if (printer) t.SetDrawWidth(8);
        // The bars stand just outside the shaft's outline, whose pen is this wide.
        const double off = kScreenTwipsPerPixel * t.DrawWidth() / kTwipsPerInch;
        t.SetDrawWidth(4);
        t.FilledBox({l.x0 - off, l.yg}, {l.x0 - off, l.yg + l.hc}, casing);
        t.FilledBox({l.x1 + off, l.yg}, {l.x1 + off, l.yg + l.hc}, casing);
        t.SetDrawWidth(bodyWidth);
    }

    t.FilledBox({l.x0, l.y1}, {l.x1, l.y1 + l.hb}, body);
    if (belled) {
        // The sloping sides are filled with vertical strokes, 50 to a side.
        const double dx = (double(l.wb) - l.w) / 2;
        // Height lost per inch outward, so a stroke shrinks from the full bell height at the
        // shaft's side towards nothing at the bell's edge. With w 0.6, wb 1.2 and hb 0.45, dx is
        // 0.3 and k is 1.5; halfway out, at run 0.15, the stroke is 0.225 high. Without a bell dx
        // would be zero, hence the test above.
        const double k = l.hb / dx;
        const double step = dx / 50;
        double x = l.x1;
        double run = 0;
        do {
            t.LineBy({x, l.yb}, {0, -(l.hb - run * k)}, body);
            run += step;
            x += step;
        } while (x < l.x1 + dx);
        x = l.x0;
        run = 0;
        do {
            // On this side run counts down from zero, so adding run * k shortens the stroke just
            // as subtracting it did on the right.
            t.LineBy({x, l.yb}, {0, -(l.hb + run * k)}, body);
            run -= step;
            x -= step;
        } while (x > l.x0 - dx);
    }

    if (printer) {
        t.SetForeColor(Qt::black);
        t.SetDrawWidth(8);
    } else {
        t.SetForeColor(kOutlineScreen);
    }
    t.SetFillStyle(kFillTransparent);
    // Drawn last so that the fills do not cover the outline. For a straight shaft xb equals x0,
    // and the two sloping lines become the vertical sides down to the tip.
    t.Line({l.x0, l.y1}, {l.xb, l.yb});
    t.Line({l.x1, l.y1}, {double(l.xb) + l.wb, l.yb});
    t.Line({l.xb, l.yb}, {double(l.xb) + l.wb, l.yb});
}

void DrawDimensions(DrawingSurface& t, const ShaftPreviewGeometry& g, const Layout& l, bool printer,
                    int16_t inputUnits)
{
    const bool belled = g.Db > g.D;
    const double sw = t.ScaleWidth();
    const double sh = t.ScaleHeight();
    t.SetDrawWidth(1);
    t.SetForeColor(Qt::black);
    const double ext = l.wb / 2.0;
    const double mid = ext / 2;
    // The dimension lines stand in the middle of the extension lines, which start 0.05 off the
    // shaft; the numbers begin another 0.05 to the right.
    const double xd = l.x1 + 0.05 + mid;
    const double xt = l.x1 + mid + 0.1;

    auto extension = [&](double y) { t.LineBy({l.x1 + 0.05, y}, {ext, 0}); };
    extension(l.y0);
    if (g.Ha != 0) extension(l.yg);
    if (g.Z != 0) extension(double(l.yg) + l.hz);
    if (belled) extension(l.y1);
    // The tip's line starts outside the bell, not the shaft, so it is shortened by half the
    // shaft's width. With w 0.6 and wb 1.2 it is 0.3 long and ends level with the others.
    t.LineBy({double(l.xb) + l.wb + 0.05, l.yb}, {belled ? ext - l.w / 2.0 : ext, 0});

    // The font has to be chosen before the labels are placed, as their positions use the measured
    // text height.
    t.SetFontName(QStringLiteral("Small Fonts"));
    t.SetFontSize(printer ? 8 : 7);
    if (g.Ha != 0) {
        t.LineBy({xd, l.y0}, {0, l.ha});
        t.SetFillStyle(kFillTransparent);
        PrintAt(t, xt, l.y0 + l.ha / 2.0, PrintedNumber(g.Ha));
        const QString grade = QStringLiteral("Grade Elev. ") + TextNumber(g.GE);
        PrintAt(t, 0.05 * sw, l.yg - 1.1 * t.TextHeight(grade), grade);
    }
    if (g.Z != 0) {
        t.LineBy({xd, l.yg}, {0, l.hz});
        PrintAt(t, xt, l.yg + l.hz / 2.0, PrintedNumber(g.Z));
        const QString neglected = QStringLiteral("Neglected Soil");
        PrintAt(t, 0.05 * sw, l.yg + 0.2 * t.TextHeight(neglected), neglected);
        const QString zone = QStringLiteral("Resistance Zone");
        PrintAt(t, 0.05 * sw, l.yg + 1.1 * t.TextHeight(zone), zone);
    }
    // The label sits above the water line, so it is left out when that line is too near the zone's
    // own labels: with Z 3, W must exceed 4.5. Unlike the blue fill, it is printed too.
    if (double(g.Ls) + g.Hb - g.Ha >= g.W && g.W > 1.5 * g.Z) {
        const QString water = QStringLiteral("Water Table Below Grade = ") + TextNumber(g.W);
        PrintAt(t, 0.03 * sw, l.yg + l.hw - 1.1 * t.TextHeight(water), water);
    }
    // The embedded length below the zone runs from the bottom of the zone
    // below grade to the top of the bell, or to the tip of a straight shaft.
    // Its value stands halfway down that line, as every dimension's does:
    // below grade however high the shaft's top stands above it.
    const double belowTop = double(l.yg) + l.hz;
    const double belowBottom = belled ? l.y1 : l.yb;
    t.Line({xd, belowTop}, {xd, belowBottom});
    // With Ls 15, Hb 3, Z 3 and Ha 1 this is 11 for a belled shaft, whose bell gets its own
    // dimension, and 14 for a straight one.
    const float below = belled ? g.Ls - g.Z - g.Ha : g.Ls + g.Hb - g.Z - g.Ha;
    PrintAt(t, xt, (belowTop + belowBottom) / 2, PrintedNumber(below));
    if (belled) {
        t.LineBy({xd, l.y1}, {0, l.hb});
        PrintAt(t, xt, l.y1 + l.hb / 2.0, PrintedNumber(g.Hb));
    }
    // The diameters and the units note below appear on paper only.
    if (!printer) return;

    t.LineBy({l.x0, l.y0 - 0.15}, {0, 0.02 * sh});
    t.LineBy({l.x1, l.y0 - 0.15}, {0, 0.02 * sh});
    t.Line({l.x0, l.y0 - 0.01 * sh}, {l.x1, l.y0 - 0.01 * sh});
    const QString diameter = PrintedNumber(g.D);
    PrintAt(t, l.x0 + (l.w - t.TextWidth(diameter)) / 2, l.y0 - 0.075 - 2 * t.TextHeight(diameter), diameter);
    if (belled) {
        const double right = double(l.xb) + l.wb;
        t.LineBy({l.xb, l.yb + 0.15}, {0, -0.02 * sh});
        t.LineBy({right, l.yb + 0.15}, {0, -0.02 * sh});
        t.Line({l.xb, l.yb + 0.01 * sh}, {right, l.yb + 0.01 * sh});
        const QString bell = PrintedNumber(g.Db);
        PrintAt(t, l.xb + (l.wb - t.TextWidth(bell)) / 2, l.yb + 0.01 * sh + t.TextHeight(bell), bell);
    }
    const QString units = inputUnits == 0 ? QStringLiteral("All dimensions in Feet")
                                          : QStringLiteral("All dimensions in Meters");
    PrintAt(t, (sw - t.TextWidth(units)) / 2, l.yb + (sh - l.yb) / 2, units);
}

}  // namespace

float DrawShaftPreview(DrawingSurface& target, ShaftPreviewGeometry& geometry, bool bDimensions,
                       const ProjectState& project, MessageService& messages)
{
    ShaftPreviewGeometry& g = geometry;
    const double total = double(g.Ls) + g.Hb;
    // Written as negated comparisons so that a NaN is refused as well. The return comes before
    // Cls, so an earlier picture stays on the screen.
    if (!(g.D > 0) || !(g.Ls > 0) || !(total > 0) || total < g.Hb) return 0;
    // This changes the caller's geometry: a Db of 0 with D 4 comes back as 4. The drawing steps
    // rely on Db being at least D.
    if (g.Db < g.D) g.Db = g.D;

    const bool printer = target.Kind() == SurfaceKind::Printer;
    const Project facts = ReadProject(project);
    float drawn = 0;
    try {
        if (!printer) target.Cls();
        // Must precede MakeLayout, which takes the surface's width and height as inches.
        target.SetScaleMode(kScaleInches);
        target.SetFillStyle(kFillTransparent);
        const Layout layout = MakeLayout(target, g);
        // Set as soon as the layout is known, so a failure in a later step still returns the drawn
        // size, while one in MakeLayout returns 0.
        drawn = layout.M;
        DrawSoil(target, g, layout, printer);
        DrawShaftAndBell(target, g, layout, printer, facts.steelCasing);
        if (bDimensions) DrawDimensions(target, g, layout, printer, facts.inputUnits);
    } catch (const RuntimeError& error) {
        messages.Show(error.Number() == RuntimeErrorNumber::Overflow
                          ? "One or more of the values entered is invalid.\nPlease enter a valid value."
                          : "There was an unknown error drawing the shaft.");
    } catch (const std::exception&) {
        messages.Show("There was an unknown error drawing the shaft.");
    }
    return drawn;
}

}  // namespace fundara
