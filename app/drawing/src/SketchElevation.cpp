// The elevation view of the foundation sketch: its labels from the design,
// the drawing class's elevation, and the title.

#include "SketchViews.h"
#include "drawing/BgrColor.h"
#include "drawing/DisplayImage.h"
#include "drawing/FoundationSketch.h"
#include "model/SketchTakeOff.h"
#include "model/UnitConversion.h"

namespace fundara {
namespace {

// Words and units of the labels, by the output system.
struct LabelUnits {
    std::string separator;   // between a count and a size
    std::string sizeSuffix;  // after a bar size
    std::string mark;        // after a diameter or a spacing
    std::string_view length;
    std::string_view cover;
    std::string titleWord;   // the unit the elevation's lengths are shown in
};

const LabelUnits kEnglishLabels{" # ", "", "\"", "Foot", "Inch", "ft"};
// Metric lengths are given in metres and shown in millimetres by the elevation.
const LabelUnits kMetricLabels{" - ", "mm ", "mm", "Meter", "Millimeter", "mm"};

std::string Count(int16_t n) { return std::to_string(n); }

// Sizes and spacings as the design shows its numbers (`format`): an anchor
// size worked out in inches from 20 mm reads 0.79, not 0.7874016.
std::string LongBarText(const RebarDesignRecord& d, const LabelUnits& u, bool anchorsAsBars,
                        const std::string& format)
{
    if (anchorsAsBars)
        return Count(d.iNumLongBars) + " - " + sketch::Text(sketch::AsShown(d.udtLongBar.rDiameter, format)) +
               u.mark + " DIA. A.B.";
    return Count(d.iNumLongBars) + u.separator + std::to_string(d.udtLongBar.iSize) + u.sizeSuffix;
}

std::string TieBarText(const RebarDesignRecord& d, const LabelUnits& u, int16_t anchorsAsBarsFlag,
                       const std::string& format)
{
    if (anchorsAsBarsFlag == -1 && d.rTieSpacing == 0) return {};
    // With closer ties at the top or bottom the label counts the ties between them.
    const int16_t count = d.iUpperTieNo != 0 || d.iLowerTieNo != 0 ? d.iRemainTieNo : d.iNumTies;
    return Count(count) + u.separator + std::to_string(d.udtTieBar.iSize) + u.sizeSuffix + " @ " +
           sketch::Text(sketch::AsShown(d.rTieSpacing, format)) + u.mark + " o.c.";
}

}  // namespace

int16_t DrawSketchElevation(DrawingSurface& someobj, const SketchElevationGeometry& g, const ProjectState& project)
{
    const ShaftRecord* design = sketch::CurrentDesign(project);
    const ShaftRecord* si = sketch::CurrentDesignSI(project);
    if (design == nullptr || si == nullptr) return 0;
    const std::optional<UnitSystem> output = AsUnitSystem(si->udtDesignParams.iOutUnits);
    if (!output) return 0;
    const LabelUnits& u = *output == English ? kEnglishLabels : kMetricLabels;
    const std::string& format = design->udtDesignParams.sNumberFormat;
    const auto shown = [&](float valueSI, std::string_view unit) {
        return sketch::AsShown(ConvertValueFromSI(valueSI, unit), format);
    };
    const RebarDesignRecord inUse = ActualDesignInUse(project);
    const int16_t anchorsAsBars = project.udtAnchorTables.bUseAnchorsAsRebars;

    clsDisplayImage image;
    image.LblTextFont = "Times New Roman";
    image.LblTextSize = 8;
    image.SetDrawingWidth(sketch::Reinforced(project) ? 1 : 4);
    image.DrawingStyle = kDrawSolid;
    image.SetFillingStyle(kFillTransparent);
    image.LongBarText = LongBarText(inUse, u, anchorsAsBars != 0, format);
    image.LblTextColor = design->udtDesignParams.lElevColor;
    image.RebarCageLength = sketch::AsShown(inUse.rCageLength, format);
    image.RebCoverText = sketch::Text(shown(si->udtDesignParams.rConcCover, u.cover)) + u.mark + " Typ";
    image.PierHeight = shown(si->rTotalLength, u.length);
    image.BellHeight = shown(si->rLenBell, u.length);
    image.BellDiameter = shown(si->rBellDia, u.length);
    image.TieBarText = TieBarText(inUse, u, anchorsAsBars, format);
    const float grade = shown(si->rGradeElevation, u.length);
    image.GradeElevation = grade;
    image.TopOfConcElevation = grade + shown(si->rHtAboveGrade, u.length);
    image.CasingLength = shown(project.udtAxialSI.udtAxialParams.rCasingLength, u.length);
    image.DrawElevation(someobj, g.left, g.top, g.width, g.height, g.shaftDia, g.bellHeight, g.broken ? -1 : 0,
                        g.cageLength, g.casing ? -1 : 0, g.casingLength, g.aboveGrade, project);

    const std::string title = "ELEVATION  -   (All dimensions in " + u.titleWord + " except where noted)";
    someobj.SetFontName(QStringLiteral("Times New Roman"));
    someobj.SetFontSize(10);
    someobj.SetFontBold(true);
    const double x = g.left + g.shaftDia / 2 - someobj.TextWidth(QString::fromStdString(title)) / 2;
    image.WriteText(someobj, x, g.top + 1.125 * g.height, Bgr(0, 0, 0), 10, "Times New Roman", -1, title);
    return 0;
}

}  // namespace fundara
