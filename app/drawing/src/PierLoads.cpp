// The oblique picture of a pier top with the five forces of one load case or
// combination: shears along X and Z, the axial load, and the moments about X
// and Z, each labelled with its value in the design's input units. Each
// arrow points the way its load acts: a negative value turns its head.

#include "core/Numbers.h"
#include "drawing/BgrColor.h"
#include "drawing/DisplayImage.h"
#include "model/ShaftRecord.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace fundara {
namespace {

constexpr double kObliqueAngle = std::numbers::pi / 8;

struct PierForces {
    float axial = 0, shearX = 0, shearZ = 0, momentX = 0, momentZ = 0;
};

template <class Record>
std::optional<PierForces> ForcesAt(const BoundedArray<Record>& list, int16_t index, int16_t count)
{
    if (index < 1 || index > count || !list.Contains(index)) return std::nullopt;
    const Record& r = list[index];
    return PierForces{r.rAxialload, r.rShearX, r.rShearZ, r.rMomX, r.rMomZ};
}

// The forces of the list the selected explorer node names; none for another node.
std::optional<PierForces> SelectedForces(const ShaftRecord& design, int16_t index, std::string_view node)
{
    if (node == "Load Cases") return ForcesAt(design.udtLoads, index, design.iNumLoadCase);
    if (node == "Unfactored Load Combinations")
        return ForcesAt(design.udtAllLoadCombs, index, design.iNumAllLoadComb);
    if (node == "Factored Load Combinations")
        return ForcesAt(design.udtUltLoadCombs, index, design.iNumUltLoadComb);
    return std::nullopt;
}

// Where a label goes: its top-left corner for the size of its text.
using LabelPlace = std::function<QPointF(QSizeF text)>;

// A label never leaves the picture: on a small one (a large scale, a small
// screen) it is moved in from the edge it would cross, so that no digit of a
// load is cut.
QPointF Inside(const DrawingSurface& surface, QPointF at, QSizeF text)
{
    return {std::max(0.0, std::min(at.x(), surface.ScaleWidth() - text.width())),
            std::max(0.0, std::min(at.y(), surface.ScaleHeight() - text.height()))};
}

void Label(DrawingSurface& surface, const std::optional<PierForces>& forces, float PierForces::*field,
           const LabelPlace& place)
{
    if (!forces) return;
    // The load as its grid shows it: a typed 1e12 is 1000000000000.00, not the
    // 999999995904 of its single's binary value, and a factored 1599998.4 is
    // 1599998.40, not the 1599998 of seven digits.
    const QString text = QString::fromStdString(FormatNumber(SingleAsDecimal((*forces).*field), "###0.00"));
    const QSizeF size(surface.TextWidth(text), surface.TextHeight(text));
    const QPointF at = Inside(surface, place(size), size);
    surface.SetCurrentX(at.x());
    surface.SetCurrentY(at.y());
    surface.Print(text);
}

// An arrowhead: its point `base` and the steps to the ends of its two barbs.
struct Head {
    QPointF base, first, second;
};

void Arrowhead(DrawingSurface& surface, const Head& head, const QColor& colour)
{
    surface.LineBy(head.base, head.first, colour);
    surface.LineBy(head.base, head.second, colour);
}

// v mirrored in a line of unit direction u.
QPointF Mirrored(QPointF v, QPointF u) { return 2 * QPointF::dotProduct(v, u) * u - v; }

// The arrows show the positive sense of each load; a negative load acts the
// other way, so its head is turned round.
bool Negative(const std::optional<PierForces>& forces, float PierForces::*field)
{
    return forces && (*forces).*field < 0;
}

// A straight arrow's head turned round on the spot: the barbs mirrored in the
// normal to the arrow (unit direction `along`).
Head TurnedOnLine(const Head& head, QPointF along)
{
    const QPointF normal(-along.y(), along.x());
    return {head.base, Mirrored(head.first, normal), Mirrored(head.second, normal)};
}

// An arc's head moved to the mirror place of the arc (in the line through its
// centre at the middle angle `middle`, counter-clockwise as the arc is drawn),
// where it turns the other way.
Head TurnedOnArc(const Head& head, QPointF centre, double middle)
{
    const QPointF bisector(std::cos(middle), -std::sin(middle));
    return {centre + Mirrored(head.base - centre, bisector), Mirrored(head.first, bisector),
            Mirrored(head.second, bisector)};
}

QPointF UnitFrom(QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? d / length : QPointF(0, 1);
}

}  // namespace

void clsDisplayImage::DrawPierEllipse(DrawingSurface& surface, double y0)
{
    const double w = surface.ScaleWidth();
    sngPierEllipseTilt = static_cast<float>(std::numbers::pi / 8);
    surface.SetDrawStyle(kDrawSolid);
    const QPointF centre(0.4 * w, y0);
    surface.SetCurrentX(centre.x());
    surface.SetCurrentY(centre.y());
    surface.SetDrawWidth(3);
    const float a = static_cast<float>(0.25 * w);
    const float b = 0.33F * a;
    sngPierEllipseA = a;
    sngPierEllipseB = b;
    if (!(a > 0)) return;  // nothing to draw on a surface without width
    const double t = sngPierEllipseTilt;
    const double tanTilt = std::tan(t);
    // Where the tilted ellipse's outline turns: about 0.623 a.
    const float s = static_cast<float>(std::sqrt(double(a) * a * b * b / (double(a) * a * tanTilt * tanTilt + b * b)));

    // The outline is drawn point by point in six runs over u, one quadrant
    // of (u, v) each or half of one: (+, +); (+, -) in two runs; (+, +)
    // reflected through the centre, which is (-, -); and (-, +) in two runs.
    struct Run {
        float from, to, step;
        int vSign;
        bool reflected;
    };
    const Run runs[] = {
        {a, 0.01F, -a / 100, +1, false}, {s, a, a / 100, -1, false},   {s, 0.01F, -s / 100, -1, false},
        {0, a, a / 100, +1, true},       {-s, -a, -a / 100, +1, false}, {-s, -0.01F, s / 100, +1, false},
    };
    for (const Run& run : runs) {
        if (!(run.step != 0) || !std::isfinite(run.step)) continue;
        for (float u = run.from; run.step < 0 ? u >= run.to : u <= run.to; u += run.step) {
            const double v = run.vSign * b * std::sqrt(std::max(0.0, 1.0 - double(u) * u / (double(a) * a)));
            const double dx = u * std::cos(t) - v * std::sin(t);
            const double dy = u * std::sin(t) + v * std::cos(t);
            const QPointF point = run.reflected ? QPointF(centre.x() - dx, centre.y() + dy)
                                                : QPointF(centre.x() + dx, centre.y() - dy);
            surface.PSet(point, palette::kBlack);
        }
    }
}

void clsDisplayImage::DrawPierLoads(DrawingSurface& someobj, int16_t Index, const ShaftRecord& design,
                                    std::string_view selectedNodeText)
{
    someobj.SetScaleMode(kScaleInches);
    const double w = someobj.ScaleWidth();
    const double h = someobj.ScaleHeight();
    const double arm = h < w ? 0.4 * h : 0.4 * w;
    DrawPierEllipse(someobj, 0.45 * h);

    someobj.SetDrawWidth(1);
    someobj.SetDrawStyle(kDrawDashDot);
    const double a = kObliqueAngle;
    const QPointF origin(0.4 * w, 0.45 * h);
    const std::optional<PierForces> forces = SelectedForces(design, Index, selectedNodeText);

    const QPointF zEnd(origin.x() - 0.9 * arm * std::sin(2 * a), origin.y() - 0.9 * arm * std::cos(2 * a));
    someobj.Line(origin, zEnd, palette::kMagenta);
    const Head zShear{zEnd, {-0.012, 0.075}, {0.07, 0.015}};
    Arrowhead(someobj, Negative(forces, &PierForces::shearZ) ? TurnedOnLine(zShear, UnitFrom(origin, zEnd)) : zShear,
              palette::kMagenta);
    // Each label stands clear of its arrow: beside its tip or outside its arc.
    constexpr double kGap = 0.04;
    Label(someobj, forces, &PierForces::shearZ, [&](QSizeF t) {
        return zEnd + QPointF(-t.width() / 2, -t.height() - 2 * kGap);
    });

    const QPointF xEnd(origin.x() + 1.35 * arm * std::cos(a), origin.y() - 1.35 * arm * std::sin(a));
    someobj.Line(origin, xEnd, palette::kMagenta);
    const Head xShear{xEnd, {-0.07, -0.02}, {-0.03, 0.065}};
    Arrowhead(someobj, Negative(forces, &PierForces::shearX) ? TurnedOnLine(xShear, UnitFrom(origin, xEnd)) : xShear,
              palette::kMagenta);
    Label(someobj, forces, &PierForces::shearX, [&](QSizeF t) {
        return xEnd + QPointF(-t.width(), -t.height() - 2 * kGap);
    });

    // Y points down: a compression presses the pier down, an uplift pulls it up.
    someobj.SetDrawWidth(2);
    someobj.SetDrawStyle(kDrawSolid);
    const QPointF axialEnd = origin + QPointF(0, -0.85 * arm);
    someobj.Line(origin, axialEnd, palette::kBlue);
    const Head axial{origin + QPointF(0, -0.35 * arm), {-0.05, -0.08}, {0.05, -0.08}};
    Arrowhead(someobj, Negative(forces, &PierForces::axial) ? TurnedOnLine(axial, QPointF(0, 1)) : axial,
              palette::kBlue);
    Label(someobj, forces, &PierForces::axial, [&](QSizeF t) {
        return axialEnd + QPointF(-t.width() / 2, -t.height() - kGap);
    });

    const QPointF zMomentCentre(origin.x() - 0.9 * arm * std::sin(a), origin.y() - 0.4 * arm * std::cos(a));
    constexpr double kZArcFrom = std::numbers::pi / 4, kZArcTo = 5 * std::numbers::pi / 4;
    someobj.Circle(zMomentCentre, 0.25 * arm, palette::kGreen, kZArcFrom, kZArcTo);
    const Head zMoment{zMomentCentre + QPointF(0.167 * arm, -0.178 * arm), {-0.07, 0.01}, {-0.004, -0.08}};
    const Head zMomentTurned = TurnedOnArc(zMoment, zMomentCentre, (kZArcFrom + kZArcTo) / 2);
    Arrowhead(someobj, Negative(forces, &PierForces::momentZ) ? zMomentTurned : zMoment, palette::kGreen);
    Label(someobj, forces, &PierForces::momentZ, [&](QSizeF t) {
        return zMomentCentre + QPointF(-0.25 * arm - kGap - t.width(), 0.25 * arm);
    });

    const QPointF xMomentCentre(origin.x() + 0.825 * arm * std::cos(a), origin.y() - 0.725 * arm * std::sin(a));
    constexpr double kXArcFrom = 2 * std::numbers::pi / 3, kXArcTo = 7 * std::numbers::pi / 4.25;
    someobj.Circle(xMomentCentre, 0.25 * arm, palette::kGreen, kXArcFrom, kXArcTo);
    const Head xMoment{xMomentCentre + QPointF(-0.175 * arm, -0.2 * arm), {0.075, 0.025}, {0.065, -0.07}};
    const Head xMomentTurned = TurnedOnArc(xMoment, xMomentCentre, (kXArcFrom + kXArcTo) / 2);
    Arrowhead(someobj, Negative(forces, &PierForces::momentX) ? xMomentTurned : xMoment, palette::kGreen);
    Label(someobj, forces, &PierForces::momentX, [&](QSizeF) {
        return xMomentCentre + QPointF(0.25 * arm + kGap, 0.1 * arm);
    });

    // The pier's sides, from the ends of the top ellipse's long axis down to the bottom face.
    someobj.SetDrawStyle(kDrawSolid);
    someobj.SetDrawWidth(3);
    const double halfAxis = sngPierEllipseA;
    const double tilt = sngPierEllipseTilt;
    // The bottom face stays inside the picture: the sides are shortened by
    // what the tilted ellipse reaches below its centre.
    const double below = std::hypot(halfAxis * std::sin(tilt), double(sngPierEllipseB) * std::cos(tilt));
    const double sideLength = std::max(0.0, std::min(0.4 * h, 0.98 * h - origin.y() - below));
    someobj.LineBy({origin.x() + halfAxis * std::cos(tilt), origin.y() - halfAxis * std::sin(tilt)},
                   {0, sideLength});
    someobj.LineBy({origin.x() - halfAxis * std::cos(tilt), origin.y() + halfAxis * std::sin(tilt)},
                   {0, sideLength});
    DrawPierEllipse(someobj, origin.y() + sideLength);
}

}  // namespace fundara
