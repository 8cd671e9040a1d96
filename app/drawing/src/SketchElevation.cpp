// The elevation view of the foundation sketch: its labels from the design,
// the drawing class's elevation, and the title.

#include "SketchViews.h"
#include "drawing/BgrColor.h"
#include "drawing/DisplayImage.h"
#include "drawing/FoundationSketch.h"
#include "model/SketchTakeOff.h"
#include "model/UnitConversion.h"

#include <algorithm>
#include <vector>

namespace fundara {
namespace {

// Words and units of the labels, by the output system.
struct LabelUnits {
    std::string separator;   // between a count and a size
    std::string sizeSuffix;  // after a bar size
    std::string mark;        // after a diameter or a spacing
    std::string_view length; // the unit the elevation's lengths are written in
    std::string_view cover;
    std::string_view level;  // the unit of the levels (TOC El., TOG El.)
    std::string titleWord;   // the unit the elevation's lengths are shown in
    bool millimetres;        // lengths in whole millimetres
};

const LabelUnits kEnglishLabels{" # ", "", "\"", "Foot", "Inch", "Foot", "ft", false};
// Metric lengths are written in millimetres, the levels in metres.
const LabelUnits kMetricLabels{" - ", "mm ", "mm", "Millimeter", "Millimeter", "Meter", "mm", true};

std::string Count(int16_t n) { return std::to_string(n); }

// Sizes and spacings as the design shows its numbers (`format`): an anchor
// size worked out in inches from 20 mm reads 0.79, not 0.7874016.
std::string LongBarText(const RebarDesignRecord& d, const LabelUnits& u, bool anchorsAsBars,
                        const std::string& format)
{
    if (anchorsAsBars)
        return Count(d.iNumLongBars) + " - " +
               sketch::Text(sketch::AsDimension(d.udtLongBar.rDiameter, u.millimetres, format)) +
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
           sketch::Text(sketch::AsDimension(d.rTieSpacing, u.millimetres, format)) + u.mark + " o.c.";
}

// The title below the elevation, centred on the shaft axis but kept between
// the frame and the title block; on a sheet too narrow for it, the unit note
// goes on a second line and the two end where the one would.
void WriteTitle(DrawingSurface& s, clsDisplayImage& image, const SketchElevationGeometry& g,
                const std::string& unitWord)
{
    const QString heading = QStringLiteral("ELEVATION");
    const QString units = QString::fromStdString("(All dimensions in " + unitWord + " except where noted)");
    s.SetFontName(QStringLiteral("Times New Roman"));
    s.SetFontSize(10);
    s.SetFontBold(true);
    const QString whole = heading + QStringLiteral("  -   ") + units;
    std::vector<QString> lines{whole};
    if (s.TextWidth(whole) > g.titleRight - g.titleLeft) lines = {heading, units};
    const double axis = g.left + g.shaftDia / 2;
    double y = g.top + 1.125 * g.height - (static_cast<double>(lines.size()) - 1) * s.TextHeight(heading);
    for (const QString& line : lines) {
        const double width = s.TextWidth(line);
        const double x = std::max<double>(g.titleLeft, std::min<double>(axis - width / 2, g.titleRight - width));
        image.WriteText(s, x, y, Bgr(0, 0, 0), 10, "Times New Roman", -1, line.toStdString());
        y += s.TextHeight(line);
    }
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
    // Each length from the shaft's own value, straight into the unit it is
    // written in: a metric length rounded in metres first read 7320 for 7315.
    const auto length = [&](float valueSI) {
        return sketch::AsDimension(ConvertValueFromSI(valueSI, u.length), u.millimetres, format);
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
    // The cage is kept in the output system's feet or metres.
    constexpr double kMillimetresPerMetre = 1000;
    image.RebarCageLength =
        sketch::AsDimension(u.millimetres ? kMillimetresPerMetre * inUse.rCageLength : inUse.rCageLength,
                            u.millimetres, format);
    image.RebCoverText =
        sketch::Text(sketch::AsDimension(ConvertValueFromSI(si->udtDesignParams.rConcCover, u.cover), u.millimetres,
                                         format)) +
        u.mark + " Typ";
    image.PierHeight = length(si->rTotalLength);
    image.BellHeight = length(si->rLenBell);
    image.BellDiameter = length(si->rBellDia);
    image.TieBarText = TieBarText(inUse, u, anchorsAsBars, format);
    const float grade = shown(si->rGradeElevation, u.level);
    image.GradeElevation = grade;
    image.TopOfConcElevation = grade + shown(si->rHtAboveGrade, u.level);
    image.CasingLength = length(project.udtAxialSI.udtAxialParams.rCasingLength);
    image.DrawElevation(someobj, g.left, g.top, g.width, g.height, g.shaftDia, g.bellHeight, g.broken ? -1 : 0,
                        g.cageLength, g.casing ? -1 : 0, g.casingLength, g.aboveGrade, project);

    WriteTitle(someobj, image, g, u.titleWord);
    return 0;
}

}  // namespace fundara
