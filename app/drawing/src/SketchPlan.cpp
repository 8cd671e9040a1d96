// The plan view and the frame of the foundation sketch.

#include "SketchViews.h"
#include "drawing/BgrColor.h"
#include "drawing/DisplayImage.h"
#include "drawing/FoundationSketch.h"
#include "drawing/Primitives.h"
#include "model/UnitConversion.h"
#include "core/Numbers.h"

#include <cmath>

namespace fundara {
namespace {

// Shrinks only the printed anchor circles, to 0.75 of their diameter; their centres stay where
// they are.
constexpr double kPrinterAnchorShare = 0.75;
const QString kFont = QStringLiteral("Times New Roman");

// The shaft diameter as the plan labels it: feet with a foot mark for English
// output, millimetres otherwise, from the diameter entered; and the mark of
// the anchor spacings (inches or millimetres).
struct DiameterLabel {
    std::string value;
    std::string diameterMark;
    std::string spacingMark;
    // Also decides how the spacings are rounded, so it has to agree with spacingMark.
    bool millimetres = false;  // the spacings too are in whole millimetres
};

// Converts only when the input and output systems differ, or from metres to millimetres. A
// diameter of 5 ft shown in metric is 5 * 0.3048 * 1000 = 1524 mm; 1.5 m shown in English is about
// 4.92 ft before the design's number format is applied.
DiameterLabel LabelOf(const ShaftRecord& design)
{
    const std::optional<UnitSystem> input = AsUnitSystem(design.udtDesignParams.iInpUnits);
    const std::optional<UnitSystem> output = AsUnitSystem(design.udtDesignParams.iOutUnits);
    // An unknown unit code gives empty texts, so the plan is still drawn but its dimensions carry
    // no unit marks and the diameter no value.
    if (!input || !output) return {};
    const bool english = *output == English;
    constexpr double kFoot = 0.3048;  // m
    double shown = design.rShaftDia;  // ft for English input, m otherwise
    if (*input == English && !english) shown *= kFoot * 1000;
    if (*input != English && english) shown /= kFoot;
    if (*input != English && !english) shown *= 1000;
    const float rounded = sketch::AsDimension(shown, !english, design.udtDesignParams.sNumberFormat);
    return {sketch::Text(rounded), english ? "'" : "mm", english ? "\"" : "mm", !english};
}

void Write(clsDisplayImage& image, DrawingSurface& s, double x, double y, const std::string& text)
{
    image.WriteText(s, x, y, Bgr(0, 0, 0), 8, "Times New Roman", 0, text);
}

// Hands on the surface's current pen width and style, so the caller must have set both before
// asking for a dimension.
void Dimension(clsDisplayImage& image, DrawingSurface& s, double x1, double y1, double x2, double y2, bool arrows)
{
    image.DrawDimensionLine(s, x1, y1, x2, y2, arrows ? -1 : 0, static_cast<int16_t>(s.DrawWidth()),
                            static_cast<int16_t>(s.DrawStyle()));
}

struct PlanFrame {
    // The square around the shaft's circle: its upper left corner, its side, which is the shaft
    // diameter as drawn, and its centre. Offsets in the dimensions are shares of D, so they grow
    // with the plan.
    double left, top, D, cx, cy;
};

// Spacing dimensions of a rectangular pattern: across above the plan between
// the first two anchors, down the left side between the first anchors of the
// first two rows.
// The spacings are written as the design shows its numbers (`format`): a
// spacing worked out in inches from 200 mm reads 7.87, not 7.874016.
void DimensionRectangularPattern(clsDisplayImage& image, DrawingSurface& s, const PlanFrame& f,
                                 const AnchorLayoutRecord& a, const DiameterLabel& label, const std::string& format)
{
    // Anchor positions are offsets from the shaft's centre. Z counts upwards while the surface's y
    // grows downwards, hence the minus. Anchors are numbered from 1.
    const auto at = [&](int i) { return QPointF(f.cx + a.udtAnchorXZ[i].rX, f.cy - a.udtAnchorXZ[i].rZ); };
    // Checks the stored positions as well as the count, since the count alone does not show that
    // anchor 2 is there.
    if (a.iNumAnchorsX >= 2 && a.udtAnchorXZ.Contains(2)) {
        const QPointF p1 = at(1), p2 = at(2);
        Dimension(image, s, p1.x(), p1.y() - 0.075 * f.D, p1.x(), f.top - 0.25 * f.D, false);
        Dimension(image, s, p2.x(), p2.y() - 0.075 * f.D, p2.x(), f.top - 0.25 * f.D, false);
        Dimension(image, s, p1.x(), f.top - 0.2 * f.D, p2.x(), f.top - 0.2 * f.D, true);
        const std::string text = sketch::Text(sketch::AsDimension(a.rSpacingX, label.millimetres, format)) +
                                 label.spacingMark;
        Write(image, s, p1.x() + 0.075 * f.D, f.top - 0.2 * f.D - 1.2 * s.TextHeight(QString::fromStdString(text)),
              text);
    }
    // Anchors are numbered row by row, so with 4 across, the second row begins at anchor 5.
    const int second = a.iNumAnchorsX + 1;
    if (a.iNumAnchorsZ >= 2 && a.udtAnchorXZ.Contains(second)) {
        const QPointF p1 = at(1), pk = at(second);
        Dimension(image, s, p1.x() - 0.075 * f.D, p1.y(), f.left - 0.25 * f.D, p1.y(), false);
        Dimension(image, s, pk.x() - 0.075 * f.D, pk.y(), f.left - 0.25 * f.D, pk.y(), false);
        Dimension(image, s, f.left - 0.2 * f.D, p1.y(), f.left - 0.2 * f.D, pk.y(), true);
        const std::string text = sketch::Text(sketch::AsDimension(a.rSpacingZ, label.millimetres, format)) +
                                 label.spacingMark;
        // The text ends left of the dimension line and starts 0.3 of the way from the first row to
        // the second: with rows at 1 and 2 it is placed at 1.3.
        Write(image, s, f.left - 0.2 * f.D - 1.2 * s.TextWidth(QString::fromStdString(text)),
              p1.y() + 0.3 * (std::abs(pk.y()) - std::abs(p1.y())), text);
    }
}

// The user's note, wrapped into the room right of the plan, above its centre.
void WriteAnchorNote(DrawingSurface& s, const PlanFrame& f, const AnchorLayoutRecord& a)
{
    s.SetForeColor(palette::kBlack);
    s.SetFontName(kFont);
    s.SetFontSize(8);
    const QString note = QString::fromStdString(a.sAnchorNote);
    // Keeps the note on the surface when the plan lies near the top. With the centre at 2, D 2 and
    // a text height of 0.12, y is 2 - 0.6 - 0.12 = 1.28; a negative result becomes 0.
    const double y = std::max(0.0, f.cy - 0.3 * f.D - s.TextHeight(note));
    const double room = 0.92 * s.ScaleWidth() - (f.cx + 0.55 * f.D);
    PrintTextLines(s, SplitText(note, QStringLiteral(" ")), room, f.cx + 0.75 * f.D, y);
    s.SetFontBold(false);
}

}  // namespace

int16_t DrawSketchBorder(DrawingSurface& someobj, float left, float top, float width, float height)
{
    clsDisplayImage image;
    image.SetDrawingWidth(2);
    image.DrawBorder(someobj, left, top, width, height);
    return 0;
}

// Draws the outline, centre lines, anchors, diameter and caption in turn. One image object serves
// both the outline and the anchors, so its pen, fill, colour and diameter are set again between
// them. Returns 0 when the plan was drawn and -1 when it was refused.
int16_t DrawSketchPlan(DrawingSurface& someobj, const SketchPlanView& view, const AnchorLayoutRecord& anchors,
                       const ProjectState& project)
{
    const double D = view.diameter;
    const ShaftRecord* design = sketch::CurrentDesign(project);
    // The first test also catches NaN, and the second an infinite diameter, which would pass the
    // first. Nothing has been drawn or changed on the surface yet.
    if (!(D > 0) || !std::isfinite(D) || design == nullptr) return -1;
    DrawingSurface& s = someobj;
    const bool printer = s.Kind() == SurfaceKind::Printer;
    const bool caisson = project.iShaftType == 2;
    const PlanFrame f{view.left, view.top, D, view.left + D / 2, view.top + D / 2};
    s.SetFontName(kFont);
    s.SetFontSize(8);
    s.SetFontBold(false);
    const DiameterLabel label = LabelOf(*design);

    clsDisplayImage image;
    image.SetScalingMode(kScaleInches);
    image.SetDrawingWidth(view.drawingWidth);
    image.DrawingStyle = kDrawSolid;
    image.SetFillingStyle(kFillTransparent);
    image.LblTextColor = view.outlineColor;
    image.CircleCenterX = static_cast<float>(f.cx);
    image.CircleCenterY = static_cast<float>(f.cy);
    image.Diameter = static_cast<float>(D);
    image.DrawPlan(s);
    if (caisson) {
        // Adds a second circle around the same centre, with a radius of 0.55 D instead of 0.5 D.
        // That is why the centre line labels and the diameter's dimension are moved further out
        // for this shaft type.
        image.Diameter = static_cast<float>(1.1 * D);
        image.DrawPlan(s);
    }

    s.SetForeColor(palette::kBlack);
    s.SetDrawWidth(1);
    s.SetDrawStyle(kDrawDashDot);
    s.Line({f.left, f.cy}, {f.left + D, f.cy});
    s.Line({f.cx, f.top}, {f.cx, f.top + D});
    const QString centreLine = QStringLiteral("C.L.");
    Write(image, s, f.cx + (caisson ? 0.575 : 0.51) * D, f.cy - s.TextHeight(centreLine) / 2, "C.L.");
    Write(image, s, f.cx, f.cy + (caisson ? 0.55 : 0.5) * D, "C.L.");
    // Back to solid, because Dimension passes on the surface's style and the dimensions would
    // otherwise come out dash-dotted.
    s.SetDrawStyle(kDrawSolid);

    if (anchors.iNumAnchors != 0 && anchors.bShowOnSketch != 0) {
        image.SetDrawingWidth(1);
        image.DrawingStyle = kDrawSolid;
        image.SetFillingStyle(kFillSolid);
        image.FillingColor = view.anchorFillColor;
        image.LblTextColor = Bgr(0, 0, 0);
        // Diameter still holds the outline's value here, so it must be replaced before the loop
        // draws the first anchor.
        image.Diameter = static_cast<float>(printer ? kPrinterAnchorShare * view.anchorDiameter : view.anchorDiameter);
        // Stops at the first number without a stored position, even if the count is higher.
        for (int i = 1; i <= anchors.iNumAnchors && anchors.udtAnchorXZ.Contains(i); ++i) {
            image.CircleCenterX = static_cast<float>(f.cx + anchors.udtAnchorXZ[i].rX);
            image.CircleCenterY = static_cast<float>(f.cy - anchors.udtAnchorXZ[i].rZ);
            image.DrawPlan(s);
        }
        s.SetForeColor(palette::kBlack);
        // Other patterns get no spacing dimensions, as those rely on anchors numbered in rows.
        if (anchors.iAnchorPattern == 0)
            DimensionRectangularPattern(image, s, f, anchors, label, design->udtDesignParams.sNumberFormat);
        if (view.anchorNote) WriteAnchorNote(s, f, anchors);
    }

    // The diameter's label stands clear below the lower "C.L.", however small
    // the plan is drawn beside its type.
    const QString diameterLabel = QString::fromStdString(label.value + label.diameterMark);
    const double belowCentreLine = f.cy + (caisson ? 0.55 : 0.5) * D + s.TextHeight(centreLine) +
                                   1.2 * s.TextHeight(diameterLabel);
    // The larger value is the lower position. With top 0, text heights of 0.12 and no outer
    // circle, a D of 2 gives 2.7 against 2.264, so the share of D decides; a D of 0.5 gives 0.675
    // against 0.764, so the type does.
    const double yDim = std::max(f.top + (caisson ? 1.5 : 1.35) * D, belowCentreLine);
    Dimension(image, s, f.left, yDim, f.left + D, yDim, true);
    // The extension lines start just below the centre line at the circle's sides and run 0.05 D
    // past the dimension line.
    Dimension(image, s, f.left, f.cy + 0.075 * D, f.left, yDim + 0.05 * D, false);
    Dimension(image, s, f.left + D, f.cy + 0.075 * D, f.left + D, yDim + 0.05 * D, false);
    const std::string diameterText = label.value + label.diameterMark;
    Write(image, s, f.cx - 0.075 * D, yDim - 1.2 * s.TextHeight(QString::fromStdString(diameterText)), diameterText);

    // Set before the caption is measured, since centring it needs its width in the bold 10 point
    // type it is written in.
    s.SetFontSize(10);
    s.SetFontBold(true);
    const QString caption = QStringLiteral("PLAN");
    image.WriteText(s, f.left + (D - s.TextWidth(caption)) / 2, yDim + 0.1 * D, Bgr(0, 0, 0), 10, "Times New Roman",
                    -1, caption.toStdString());
    s.SetFontBold(false);
    return 0;
}

}  // namespace fundara
