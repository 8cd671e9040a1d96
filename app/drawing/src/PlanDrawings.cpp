// The plan circle, the plan axes and the load sign convention.

#include "drawing/BgrColor.h"
#include "drawing/DisplayImage.h"
#include "drawing/PlanPictures.h"

#include <cmath>
#include <numbers>

namespace fundara {
namespace {

constexpr double kObliqueAngle = std::numbers::pi / 8;  // 22.5 degrees

// The arm length of the oblique drawings: 0.4 of the smaller side.
double ObliqueArm(const DrawingSurface& surface)
{
    const double w = surface.ScaleWidth();
    const double h = surface.ScaleHeight();
    return h < w ? 0.4 * h : 0.4 * w;
}

void PrintBoldAt(DrawingSurface& surface, double x, double y, const QString& text)
{
    surface.SetFontBold(true);
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(text);
}

}  // namespace

int16_t clsDisplayImage::DrawPlan(DrawingSurface& someobj)
{
    someobj.SetDrawStyle(DrawingStyle);
    someobj.SetDrawWidth(drawingWidth_);
    someobj.SetFillStyle(fillingStyle_);
    if (someobj.FillStyle() == kFillSolid) someobj.SetFillColor(ColorFromBgr(FillingColor));
    someobj.SetForeColor(ColorFromBgr(LblTextColor));
    return someobj.Circle({CircleCenterX, CircleCenterY}, Diameter * 0.5) ? 0 : -1;
}

void clsDisplayImage::DrawPlanAxes(DrawingSurface& someobj)
{
    const double w = someobj.ScaleWidth();
    const double h = someobj.ScaleHeight();
    if (!(w > 0) || !(h > 0)) return;
    someobj.SetForeColor(palette::kBlack);
    someobj.SetDrawWidth(2);
    someobj.SetDrawStyle(kDrawSolid);
    const QPointF origin(0.15 * w, 0.85 * h);

    const QPointF xEnd = origin + QPointF(0.6 * w, 0);
    someobj.Line(origin, xEnd, palette::kBlack);
    someobj.LineBy(xEnd, {-0.1 * w, -0.05 * w}, palette::kBlack);
    someobj.LineBy(xEnd, {-0.1 * w, 0.05 * w}, palette::kBlack);
    someobj.SetFontBold(true);
    someobj.SetCurrentX(xEnd.x() + 0.045 * w);
    someobj.SetCurrentY(xEnd.y() - 0.5 * someobj.TextHeight(QStringLiteral("X")));
    someobj.Print(QStringLiteral("X"));

    // The Z axis is as long as the X axis where the picture is tall enough;
    // on a wide, low picture it is shortened so that it and its label stay
    // inside the top edge.
    const double zLabelRoom = 1.1 * someobj.TextHeight(QStringLiteral("Z"));
    const double zLength = std::min(0.6 * w, 0.85 * h - zLabelRoom);
    if (zLength <= 0) return;
    const QPointF zEnd = origin + QPointF(0, -zLength);
    someobj.Line(origin, zEnd, palette::kBlack);
    const double barb = std::min(0.05 * w, 0.5 * zLength);
    someobj.LineBy(zEnd, {-barb, 2 * barb}, palette::kBlack);
    someobj.LineBy(zEnd, {barb, 2 * barb}, palette::kBlack);
    someobj.SetFontBold(true);
    someobj.SetCurrentX(zEnd.x() - 0.5 * someobj.TextWidth(QStringLiteral("Z")));
    someobj.SetCurrentY(zEnd.y() - zLabelRoom);
    someobj.Print(QStringLiteral("Z"));
}

int16_t clsDisplayImage::DrawSignConvention(DrawingSurface& someobj)
{
    someobj.SetScaleMode(kScaleInches);
    const double w = someobj.ScaleWidth();
    const double h = someobj.ScaleHeight();
    const double arm = ObliqueArm(someobj);
    someobj.SetDrawWidth(2);
    someobj.SetDrawStyle(kDrawSolid);
    const double a = kObliqueAngle;
    const QPointF origin(0.425 * w, 0.425 * h);

    const QPointF zEnd(origin.x() - 0.9 * arm * std::sin(2 * a), origin.y() - 0.9 * arm * std::cos(2 * a));
    someobj.Line(origin, zEnd, palette::kBlack);
    someobj.LineBy(zEnd, {0.012, 0.075}, palette::kBlack);
    someobj.LineBy(zEnd, {0.07, 0.015}, palette::kBlack);
    PrintBoldAt(someobj, zEnd.x() - 0.125, zEnd.y() - 0.1, QStringLiteral("Z"));

    const QPointF xEnd(origin.x() + arm * std::cos(a), origin.y() - arm * std::sin(a));
    someobj.Line(origin, xEnd, palette::kBlack);
    someobj.LineBy(xEnd, {-0.07, -0.02}, palette::kBlack);
    someobj.LineBy(xEnd, {-0.03, 0.065}, palette::kBlack);
    PrintBoldAt(someobj, xEnd.x() + 0.055, xEnd.y() - 0.1, QStringLiteral("X"));

    const QPointF yEnd = origin + QPointF(0, 0.85 * arm);
    someobj.Line(origin, yEnd, palette::kBlack);
    someobj.LineBy(yEnd, {-0.04, -0.08}, palette::kBlack);
    someobj.LineBy(yEnd, {0.04, -0.08}, palette::kBlack);
    PrintBoldAt(someobj, yEnd.x() - 0.025, yEnd.y() + 0.015, QStringLiteral("Y"));
    return 0;
}

void DrawLoadSignConvention(DrawingSurface& picture)
{
    picture.Cls();
    clsDisplayImage().DrawSignConvention(picture);
}

void DrawAnchorPlanAxes(DrawingSurface& picture)
{
    picture.Cls();
    clsDisplayImage().DrawPlanAxes(picture);
}

}  // namespace fundara
