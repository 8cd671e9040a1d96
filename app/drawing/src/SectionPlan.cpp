#include "drawing/SectionPlan.h"

#include "core/Numbers.h"
#include "core/UnitDefinitions.h"
#include "drawing/BgrColor.h"
#include "drawing/DisplayImage.h"
#include "model/BarCircle.h"
#include "model/NumberFormat.h"
#include "model/ProjectState.h"

#include <cmath>

namespace fundara {
namespace {

constexpr double kFullTurn = 6.28318;
constexpr double kTieRingOutsideBars = 0.52;  // bar diameters added to the cage circle
constexpr int kTieRingPen = 4;

bool EnglishOutput(const ProjectState& project)
{
    const auto& shafts = project.udtShafts.udtShaft;
    return !shafts.Contains(project.iCurrentShaft) || shafts[project.iCurrentShaft].udtDesignParams.iOutUnits == 0;
}

std::string UnitText(const ProjectState& project) { return EnglishOutput(project) ? "in" : "mm"; }

// A size worked out in another unit (20 mm read in inches) at the design's decimals.
std::string SizeText(float size, const ProjectState& project)
{
    const auto& shafts = project.udtShafts.udtShaft;
    const int16_t decimals =
        shafts.Contains(project.iCurrentShaft) ? shafts[project.iCurrentShaft].udtDesignParams.iDecimalDisplay : -1;
    return TextWithDecimals(size, ShownDecimals(decimals));
}

// "12  # 8" for an English bar, "6 - 35mm" for a metric one, as the sketch
// labels its bars.
std::string BarLabel(const std::string& count, int16_t size, const ProjectState& project)
{
    if (EnglishOutput(project)) return count + " " + " # " + std::to_string(size);
    return count + " - " + std::to_string(size) + "mm";
}

// The drawn distance from the shaft's edge to the bar centres: the design's
// own, cover + tie + half a bar over the shaft diameter, where the design has
// bars and the current design's working copy a diameter; else the view's.
double BarInset(const SectionPlanView& v, const RebarDesignRecord& design, const ProjectState& project)
{
    const auto& shafts = project.udtShaftsSI.udtShaft;
    if (!shafts.Contains(project.iCurrentShaft) || !(design.udtLongBar.rDiameter > 0)) return v.inset;
    const ShaftRecord& si = shafts[project.iCurrentShaft];
    if (!(si.rShaftDia > 0)) return v.inset;
    // Bars and ties are held in the output system's bar table: in or mm.
    const double barUnit = si.udtDesignParams.iOutUnits == 0 ? units::kInch : units::kMillimetre;
    const double circle = BarCircleDiameter(si.rShaftDia, si.udtDesignParams.rConcCover,
                                            barUnit * design.udtTieBar.rDiameter, barUnit * design.udtLongBar.rDiameter);
    return v.diameter * (si.rShaftDia - circle) / (2 * si.rShaftDia);
}

void Circle(clsDisplayImage& image, DrawingSurface& s, double diameter, double cx, double cy)
{
    image.Diameter = static_cast<float>(diameter);
    image.CircleCenterX = static_cast<float>(cx);
    image.CircleCenterY = static_cast<float>(cy);
    image.DrawPlan(s);
}

void WriteBarText(clsDisplayImage& image, DrawingSurface& s, const SectionPlanView& v, const RebarDesignRecord& design,
                  const ProjectState& project)
{
    const std::string font = v.fontName.toStdString();
    const std::string count = std::to_string(design.iNumLongBars);
    if (project.udtAnchorTables.bUseAnchorsAsRebars != 0) {
        const std::string first =
            count + " - " + SizeText(design.udtLongBar.rDiameter, project) + " " + UnitText(project) + " dia.";
        const QString second = QStringLiteral("Anchor Bolts");
        s.SetFontName(v.fontName);
        s.SetFontSize(v.textSize);
        s.SetFontBold(true);
        const double x = v.textX - 0.15 * (v.diameter - 2 * v.inset);
        image.WriteText(s, x, v.textY - s.TextHeight(QString::fromStdString(first)), v.textColor, v.textSize, font,
                        -1, first);
        image.WriteText(s, x, v.textY + 0.5 * s.TextHeight(second), v.textColor, v.textSize, font, -1,
                        second.toStdString());
        return;
    }
    image.WriteText(s, v.textX, v.textY, v.textColor, v.textSize, font, -1,
                    BarLabel(count, design.udtLongBar.iSize, project));
}

}  // namespace

int16_t DrawSectionPlan(DrawingSurface& someobj, SectionPlanView& view, const RebarDesignRecord& design,
                        const ProjectState& project)
{
    const double D = view.diameter;
    if (!(D > 0) || !std::isfinite(D)) return -1;
    const double cx = view.left + D / 2;
    const double cy = view.top + D / 2;
    const double cage = D - 2 * BarInset(view, design, project);

    clsDisplayImage image;
    image.SetScalingMode(view.scalingMode);
    image.SetDrawingWidth(view.drawingWidth);
    image.DrawingStyle = kDrawSolid;
    image.SetFillingStyle(kFillTransparent);
    image.LblTextColor = view.textColor;
    Circle(image, someobj, D, cx, cy);

    image.SetDrawingWidth(kTieRingPen);
    image.LblTextColor = Bgr(0, 0, 0);
    Circle(image, someobj, cage + kTieRingOutsideBars * view.barDiameter, cx, cy);

    const int n = design.iNumLongBars;
    if (n > 0) {
        image.SetDrawingWidth(1);
        image.SetFillingStyle(kFillSolid);
        image.FillingColor = view.fillColor;
        const double step = kFullTurn / n;
        double angle = design.iBarOrientation == 0 ? 0 : step / 2;
        for (int i = 1; i <= n; ++i, angle += step)
            Circle(image, someobj, view.barDiameter, cx + cage / 2 * std::cos(angle), cy + cage / 2 * std::sin(angle));
    }

    if (view.barText) WriteBarText(image, someobj, view, design, project);

    if (view.caption) {
        const QString caption = QStringLiteral("SECT A-A");
        // Measured in the font the surface has before the caption's own.
        const double room = D - someobj.TextWidth(caption);
        view.textColor = Bgr(0, 0, 0);
        view.textSize = 10;
        const double x = room < 0 ? cx - 0.0175 * D : view.left + room / 2;
        image.WriteText(someobj, x, cy + 0.6 * D, view.textColor, view.textSize, view.fontName.toStdString(), -1,
                        caption.toStdString());
    }
    return 0;
}

}  // namespace fundara
