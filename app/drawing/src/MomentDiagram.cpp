#include "drawing/MomentDiagram.h"

#include "core/Numbers.h"
#include "drawing/Primitives.h"
#include "model/ProjectState.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace fundara {
namespace {

constexpr int16_t kGridDivisions = 5;
const QColor kNoDesignMomentColour(128, 128, 128);
constexpr const char* kNoDesignMomentsBelow = "No design moments below";

struct Diagram {
    float maximum = 0;
    const BoundedArray<float>* moments = nullptr;
    const BoundedArray<float>* depths = nullptr;
    float zeroShearDepth = 0;  // where the largest moment lies; 0 when none was placed
};

template <class Record>
std::optional<Diagram> DiagramOf(const BoundedArray<Record>& combinations, int16_t number, bool aboutX)
{
    if (!combinations.Contains(number) || number < 1) return std::nullopt;
    const Record& r = combinations[number];
    if (aboutX) return Diagram{r.rMaxMomentX, &r.rMomentsX, &r.rLocMomentsX, r.rLocMaxMomX};
    return Diagram{r.rMaxMomentZ, &r.rMomentsZ, &r.rLocMomentsZ, r.rLocMaxMomZ};
}

std::optional<Diagram> SelectDiagram(const ShaftRecord& design, int16_t number, std::string_view axis,
                                     std::string_view kind)
{
    if (axis != "X Axis" && axis != "Z Axis") return std::nullopt;
    const bool aboutX = axis == "X Axis";
    if (kind == "All") return DiagramOf(design.udtAllLoadCombs, number, aboutX);
    if (kind == "Ult") return DiagramOf(design.udtUltLoadCombs, number, aboutX);
    return std::nullopt;
}

void PrintAt(DrawingSurface& s, double x, double y, const std::string& text)
{
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(QString::fromStdString(text));
}

// The words of the output units the diagram's values are held in.
struct ChartUnits {
    std::string length;
    std::string moment;
};

ChartUnits UnitsOf(const ShaftRecord& design)
{
    switch (design.udtDesignParams.iOutUnits) {
    case 0: return {"ft", "kip-ft"};
    case 1: return {"m", "kg-m"};
    case 2: return {"m", "kN-m"};
    default: return {};
    }
}

std::string WithUnit(const std::string& number, const std::string& unit)
{
    return unit.empty() ? number : number + " " + unit;
}

// Below the depth of zero shear the rigid analyses keep the passive pressure
// on the face it acted on above, so the station moments there are no design
// moments (they fall steeply to large values at the tip). The design part of
// a diagram runs from the head down to that depth; with no depth placed, or
// one at the tip, it is the whole shaft.
bool MarksZeroShear(const Diagram& d, float length) { return d.zeroShearDepth > 0 && d.zeroShearDepth < length; }

// The depth of the deepest station of the design diagram. Stations within a
// hundred-thousandth of the length below the depth of zero shear, or below
// the tip, are on it: they are laid out in single precision, and the last
// station of a whole shaft may land a rounding below its tip.
double DeepestDesignStation(const Diagram& d, float length)
{
    return (MarksZeroShear(d, length) ? d.zeroShearDepth : double(length)) + 1e-5 * length;
}

// The moment range the chart is scaled to: the design moments (the largest
// moment and the stations from the head to the depth of zero shear), and 0.
struct MomentRange {
    double low = 0;
    double high = 0;
};

MomentRange DesignMomentRange(const Diagram& d, float length)
{
    const double deepest = DeepestDesignStation(d, length);
    MomentRange range{std::min(0.0, double(d.maximum)), std::max(0.0, double(d.maximum))};
    const BoundedArray<float>& moments = *d.moments;
    const BoundedArray<float>& depths = *d.depths;
    for (int32_t j = 0; moments.Contains(j) && depths.Contains(j) && depths[j] <= deepest; ++j) {
        range.low = std::min(range.low, double(moments[j]));
        range.high = std::max(range.high, double(moments[j]));
    }
    return range;
}

// The chart of one diagram over a length L: a light grey square grid of
// 0.9 of the picture's smaller side, centred; the moment axis over the design
// moments (or 0), its two ends labelled above the grid; the shaft as a red
// line down its full height at moment 0, depth labels in tenths of L with
// their unit beside it on the side with the more room, each just below its
// depth, so that no grid line strikes a label through;
// the design moments in blue sideways from the shaft. Below the depth of zero
// shear the shaft goes on without values, under a note at that depth. A wide
// picture keeps the whole square inside.
void DrawMomentChart(DrawingSurface& s, const std::optional<Diagram>& d, float length, const ChartUnits& units)
{
    s.Cls();
    s.SetScaleMode(kScaleInches);
    const double W = s.ScaleWidth();
    const double H = s.ScaleHeight();
    const double side = 0.9 * std::min(W, H);
    if (!(side > 0)) return;
    DrawChartGrid(s, kScaleInches, 0.5 * W, 0.5 * H, side / 2, side / 2, kGridDivisions, kGridDivisions);

    if (!d) return;
    const MomentRange axis = DesignMomentRange(*d, length);
    const double low = axis.low;
    const double high = axis.high;
    const double range = high - low;
    // No moment anywhere leaves nothing to scale: the grid alone.
    if (!(range > 0) || !std::isfinite(range)) return;
    const double kx = side / range;
    const double ky = side / length;
    const double gridLeft = 0.5 * (W - side);
    const double gridTop = 0.5 * (H - side);
    const double x0 = gridLeft - low * kx;
    const double y0 = gridTop;
    const double depthStep = length * 0.5 / kGridDivisions;
    constexpr double kGap = 0.04;

    s.SetDrawWidth(3);
    s.SetForeColor(QColor(255, 0, 0));
    s.LineBy({x0, y0}, {0, side});

    s.SetDrawWidth(1);
    s.SetForeColor(Qt::black);
    s.SetFontName(QStringLiteral("Times New Roman"));
    s.SetFontSize(8);
    s.SetFontBold(false);
    // Negative moments put the shaft on the right: its labels go to its left.
    const bool labelsLeft = x0 - gridLeft > 0.5 * side;
    // Every label hangs just below its line, the last one too: in the margin
    // under the grid, as the moment labels stand in the margin above it, its
    // gap narrowed where the margin is short so that it stays in the picture.
    for (int i = 0; i <= 2 * kGridDivisions; ++i) {
        const std::string text = WithUnit(FormatNumber(static_cast<float>(i * depthStep), "#,##0.00"), units.length);
        const QString label = QString::fromStdString(text);
        const double lineY = y0 + i * depthStep * ky;
        const double y = std::min(lineY + kGap, H - s.TextHeight(label));
        PrintAt(s, labelsLeft ? x0 - kGap - s.TextWidth(label) : x0 + kGap, y, text);
    }

    const BoundedArray<float>& moments = *d->moments;
    const BoundedArray<float>& depths = *d->depths;
    const bool marksZeroShear = MarksZeroShear(*d, length);
    const double deepest = DeepestDesignStation(*d, length);
    s.SetDrawWidth(3);
    s.SetForeColor(QColor(0, 0, 255));
    const float top = moments.Contains(0) ? moments[0] : 0.0F;
    s.LineBy({x0, y0}, {top * kx, 0});
    for (int32_t j = 0; j < depths.UBound(); ++j) {
        if (!moments.Contains(j) || !moments.Contains(j + 1) || depths[j + 1] > deepest) break;
        s.Line({x0 + moments[j] * kx, y0 + depths[j] * ky}, {x0 + moments[j + 1] * kx, y0 + depths[j + 1] * ky});
    }
    if (marksZeroShear) {
        const double y = y0 + d->zeroShearDepth * ky;
        s.SetDrawWidth(1);
        s.SetForeColor(kNoDesignMomentColour);
        s.SetDrawStyle(kDrawDashDot);
        s.Line({gridLeft, y}, {gridLeft + side, y});
        s.SetDrawStyle(kDrawSolid);
        s.SetFontSize(7);
        const QString note = QString::fromLatin1(kNoDesignMomentsBelow);
        // At the grid's edge away from the shaft and its depth labels.
        PrintAt(s, labelsLeft ? gridLeft + kGap : gridLeft + side - kGap - s.TextWidth(note), y + kGap,
                kNoDesignMomentsBelow);
        s.SetFontSize(8);
    } else {
        const float last = moments.UBound() >= 0 ? moments[moments.UBound()] : 0.0F;
        s.LineBy({x0, y0 + side}, {last * kx, 0});
    }

    s.SetDrawWidth(1);
    s.SetForeColor(Qt::black);
    s.SetFontBold(true);
    const std::string highText = WithUnit(FormatNumber(high, "#,###0"), units.moment);
    const double labelY = y0 - kGap - s.TextHeight(QString::fromStdString(highText));
    PrintAt(s, gridLeft + side - s.TextWidth(QString::fromStdString(highText)), labelY, highText);
    PrintAt(s, gridLeft, labelY, FormatNumber(low, "#,###0"));
}

bool HasRunLength(float length) { return length != 0 && std::isfinite(length); }

}  // namespace

void DrawMomentDiagram(DrawingSurface& objPicture, const ProjectState& project, int16_t iShaftIndex,
                       int16_t iCombNumber, std::string_view sAxis, std::string_view sCombType)
{
    const float length = project.rLastTotalLengthSI;
    if (!HasRunLength(length)) return;  // no run since the project was opened
    const auto& shafts = project.udtShafts.udtShaft;
    std::optional<Diagram> diagram;
    if (shafts.Contains(iShaftIndex)) diagram = SelectDiagram(shafts[iShaftIndex], iCombNumber, sAxis, sCombType);
    DrawMomentChart(objPicture, diagram, length,
                    shafts.Contains(iShaftIndex) ? UnitsOf(shafts[iShaftIndex]) : ChartUnits{});
}

void DrawMaxDesignMoments(DrawingSurface& picture, const ProjectState& project, int16_t iShaftIndex,
                          int16_t iCombNumber)
{
    const float length = project.rLastTotalLengthSI;
    if (!HasRunLength(length)) return;
    const auto& shafts = project.udtShafts.udtShaft;
    std::optional<Diagram> diagram;
    if (shafts.Contains(iShaftIndex))
        diagram = DiagramOf(shafts[iShaftIndex].udtDesUltLoadCombs, iCombNumber, false);
    DrawMomentChart(picture, diagram, length,
                    shafts.Contains(iShaftIndex) ? UnitsOf(shafts[iShaftIndex]) : ChartUnits{});
}

}  // namespace fundara
