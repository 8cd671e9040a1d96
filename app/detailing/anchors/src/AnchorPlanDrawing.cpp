/*
 * Draws the plan of a round shaft with its tie, bars and numbered anchors, and words the cursor's
 * position. The scale is set from the shaft diameter first, so that all later drawing uses the
 * layout's own lengths, with the origin at the shaft's centre and Z upwards. The shaft comes
 * before the anchors because drawing it clears the picture. Anchor colours come from the statuses
 * in the check state, which must be worked out beforehand.
 */
#include "anchors/AnchorPlanDrawing.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <cmath>
#include <exception>

namespace fundara::anchors {

namespace {

constexpr int kDashDotDot = 4;

QColor StatusColour(int16_t status)
{
    switch (status) {
    case kAnchorConflictsWithRebar: return plan_colour::kConflict;
    case kAnchorOutsideCage:
    case kAnchorOutsideShaft: return plan_colour::kOutside;
    default: return plan_colour::kValid;
    }
}

QString DiameterCaption(float diameter, int16_t outputUnits)
{
    switch (outputUnits) {
    // Inches are rounded to one decimal, so 36.04 reads as 36; millimetres are shown as stored.
    case 0: return QString::fromStdString(SingleToText(static_cast<float>(RoundHalfEven(diameter, 1)))) +
                   QStringLiteral(" in. Shaft Diameter");
    case 1:
    case 2: return QString::fromStdString(SingleToText(diameter)) + QStringLiteral(" mm Shaft Diameter");
    default: return {};
    }
}

void DrawAxes(DrawingSurface& picture, double d)
{
    // Both axes run past the shaft's edge, to 1.1 radii on the negative side and 1.05 on the
    // positive. The fill stays transparent afterwards, so a caller that draws filled circles next
    // must set it again.
    picture.SetFillStyle(kFillTransparent);
    picture.SetDrawStyle(kDashDotDot);
    picture.Line({-1.1 * d / 2, 0}, {1.05 * d / 2, 0}, plan_colour::kTie);
    picture.Line({0, -1.1 * d / 2}, {0, 1.05 * d / 2}, plan_colour::kTie);
    picture.SetDrawStyle(kDrawSolid);
    picture.SetFontBold(true);
    picture.SetCurrentX(-picture.TextWidth(QStringLiteral("Z")) / 2);
    picture.SetCurrentY(1.1 * d / 2);
    picture.Print(QStringLiteral("Z"));
    picture.SetCurrentX(1.05 * d / 2);
    picture.SetCurrentY(-picture.TextHeight(QStringLiteral("X")) / 2);
    picture.Print(QStringLiteral("X"));
    picture.SetFontBold(false);
}

}  // namespace

QRectF PlanScale(QSize pixels, double shaftDiameter)
{
    // For 200 by 220 pixels and a diameter of 20, half is 11 and k is (220 - 100) / 100 = 1.2, so
    // the bottom lies at -13.2. Then 22 units over 200 pixels and 24.2 over 220 both give 0.11 a
    // pixel.
    const double half = 1.1 * shaftDiameter / 2;
    // The bottom edge gives one unit the same length on both axes.
    const double k = (pixels.height() - pixels.width() / 2.0) / (pixels.width() / 2.0);
    // The top is greater than the bottom, which makes Z grow upwards; normalising this rectangle
    // would turn the plan over.
    return QRectF(QPointF(-half, half), QPointF(half, -k * half));
}

int16_t DrawShaftPlan(DrawingSurface& picture, const AnchorPlan& plan, AnchorPlanFrame& frame)
{
    const AnchorLayoutRecord& layout = plan.layout;
    const double d = layout.udtPierData.rPierDiameter;
    const RebarLayoutRecord& cage = layout.udtRebarLayout;
    picture.Cls();
    // Pixel mode comes before the size is read, because PlanScale needs the size in pixels.
    picture.SetScaleMode(kScalePixels);
    const QSize pixels(static_cast<int>(picture.ScaleWidth()), static_cast<int>(picture.ScaleHeight()));
    // A diameter of 0 gives no scale, and a width of 0 would be a divisor in PlanScale. The
    // picture is already cleared by then.
    if (d == 0 || !std::isfinite(d) || pixels.width() <= 0)
        return ErrorCode(RuntimeErrorNumber::InvalidArgument);
    const QRectF scale = PlanScale(pixels, d);
    picture.Scale(scale.left(), scale.top(), scale.right(), scale.bottom());

    const QColor remembered = picture.FillColor();
    // Discs are painted from the outside in, each covering the middle of the last. With a diameter
    // of 36, a cover of 3 and a tie of 0.5 the radii are 18, 15 and 14.5, which leaves the tie as
    // a ring.
    picture.SetFillStyle(kFillSolid);
    picture.SetFillColor(plan_colour::kSection);
    picture.SetDrawWidth(1);
    picture.Circle({0, 0}, d * 0.5);
    // The tie hoop: a dark ring of width dt inside the clear cover, round the
    // bars' outer faces.
    picture.SetFillColor(plan_colour::kTie);
    picture.Circle({0, 0}, d / 2 - cage.rCover, plan_colour::kTie);
    picture.SetFillColor(plan_colour::kSection);
    picture.Circle({0, 0}, d / 2 - cage.rCover - cage.rTieDiameter, plan_colour::kTie);
    picture.SetFillColor(remembered);
    DrawAxes(picture, d);

    picture.SetFillStyle(kFillSolid);
    picture.SetFillColor(plan_colour::kBar);
    for (int32_t j = 1; j <= plan.state.iNumCageBars && cage.udtBarXZ.Contains(j); ++j)
        picture.Circle({cage.udtBarXZ[j].rX, cage.udtBarXZ[j].rZ}, cage.rBarDiameter / 2.0, plan_colour::kBar);
    frame.SetDiameterCaption(DiameterCaption(layout.udtPierData.rPierDiameter, plan.outputUnits));
    return 0;
}

int16_t DrawAnchorLayout(DrawingSurface& picture, const AnchorPlan& plan, AnchorPlanFrame& frame)
{
    const AnchorLayoutRecord& layout = plan.layout;
    // Shape 1 clears the picture and draws the shaft, shape 0 keeps the picture as it is found,
    // and other shapes only clear it.
    if (layout.udtPierData.iPierShape == 1)
        DrawShaftPlan(picture, plan, frame);
    else if (layout.udtPierData.iPierShape != 0)
        picture.Cls();
    picture.SetFillStyle(kFillSolid);
    picture.SetFillColor(plan_colour::kValid);
    const QFont remembered = picture.Font();
    const QColor rememberedColour = picture.ForeColor();
    picture.SetFontName(QStringLiteral("Small Fonts"));
    picture.SetFontSize(7);
    picture.SetFontBold(true);
    QString outside;
    try {
        // This is 1.1 shaft radii, the half width of the plan's scale.
        const double reach = double{layout.udtPierData.rPierDiameter} * 1.1 / 2;
        for (int32_t i = 1; i <= layout.iNumAnchors; ++i) {
            const PlanPoint centre = layout.udtAnchorXZ[i];
            const double radius = layout.udtAnchorGeom[i].rAnchorDia / 2.0;
            // Without a limit the statuses are not read and each anchor keeps the valid colour set
            // above. An anchor outside the shaft is noted before the reach test, so the warning
            // names it even when it is not drawn.
            if (plan.state.bConflictLimitSet) {
                const int16_t status = plan.state.iAnchorStatus[i];
                picture.SetFillColor(StatusColour(status));
                if (status == kAnchorOutsideShaft)
                    outside += QStringLiteral(" ") + QString::number(i);
            }
            if (!(std::hypot(double{centre.rX}, double{centre.rZ}) < reach))
                continue;
            picture.Circle({centre.rX, centre.rZ}, radius);
            const QString number = QString::number(i);
            const double width = picture.ScaleWidth();
            // The number goes inside a circle large enough for it, otherwise beside it. For a
            // shaft of 36 the width is 39.6, so the radius must exceed 0.72.
            if (radius > width / 55) {
                picture.SetForeColor(plan_colour::kNumberInside);
                picture.SetCurrentX(centre.rX - picture.TextWidth(number) / 2);
                picture.SetCurrentY(centre.rZ - picture.TextHeight(number) / 2);
            } else {
                picture.SetForeColor(plan_colour::kNumberBeside);
                picture.SetCurrentX(centre.rX + width / 50);
                picture.SetCurrentY(centre.rZ + width / 50);
            }
            picture.Print(number);
            picture.SetForeColor(rememberedColour);
        }
    } catch (const std::exception&) {
        return 0;  // the picture stays as far as it got
    }
    picture.SetFontName(remembered.family());
    picture.SetFontSize(remembered.pointSizeF());
    picture.SetForeColor(rememberedColour);
    picture.SetFontBold(false);
    frame.ShowLegend(layout.bConsiderConflict != 0);
    // Each number brings its own leading space: anchors 2 and 5 read "( 2 5 )".
    if (outside.isEmpty())
        frame.HideWarning();
    else
        frame.ShowWarning(QStringLiteral("(") + outside + QStringLiteral(" )"));
    picture.SetFillStyle(kFillTransparent);
    return 0;
}

QString CursorReadout(QPointF at, double scaleWidth)
{
    // Low in the picture the readout is blank: with a width of 40, below -16. Elsewhere both
    // values are rounded to whole units, so 3.6 and -2.2 read "(4, -2)".
    if (at.y() < -0.4 * scaleWidth)
        return QStringLiteral(" ");
    const auto whole = [](double v) { return QString::number(static_cast<long long>(RoundHalfEven(v))); };
    return QStringLiteral("(") + whole(at.x()) + QStringLiteral(", ") + whole(at.y()) + QStringLiteral(")");
}

}  // namespace fundara::anchors
