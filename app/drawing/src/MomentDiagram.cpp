#include "drawing/MomentDiagram.h"

#include "core/Numbers.h"
#include "drawing/Primitives.h"
#include "model/ProjectState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <QRectF>

namespace fundara {
namespace {

constexpr int16_t kGridDivisions = 5;
const QColor kCrossOverColour(128, 128, 128);
constexpr const char* kCrossOverNote = "Moment CrossOver";

struct Diagram {
    float maximum = 0;
    const BoundedArray<float>* moments = nullptr;
    const BoundedArray<float>* depths = nullptr;
    float crossOverDepth = 0;  // where the moment changes sign; 0 when none was placed
};

template <class Record>
std::optional<Diagram> DiagramOf(const BoundedArray<Record>& combinations, int16_t number, bool aboutX)
{
    if (!combinations.Contains(number) || number < 1) return std::nullopt;
    const Record& r = combinations[number];
    if (aboutX) return Diagram{r.rMaxMomentX, &r.rMomentsX, &r.rLocMomentsX, r.rMomCrossOverDistX};
    return Diagram{r.rMaxMomentZ, &r.rMomentsZ, &r.rLocMomentsZ, r.rMomCrossOverDistZ};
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

std::string DepthText(double depth, const ChartUnits& units)
{
    return WithUnit(FormatNumber(static_cast<float>(depth), "#,##0.00"), units.length);
}

// The moment axis runs over every station from the head to the tip, the
// largest moment and 0: the whole diagram is drawn, since the cage length is
// read from the moments below the largest one (down to the cross-over and
// beyond it).
struct MomentRange {
    double low = 0;
    double high = 0;
};

MomentRange StationMomentRange(const Diagram& d)
{
    MomentRange range{std::min(0.0, double(d.maximum)), std::max(0.0, double(d.maximum))};
    const BoundedArray<float>& moments = *d.moments;
    for (int32_t j = 0; moments.Contains(j) && d.depths->Contains(j); ++j) {
        range.low = std::min(range.low, double(moments[j]));
        range.high = std::max(range.high, double(moments[j]));
    }
    return range;
}

// A cross-over to mark lies inside the shaft: at the head or at (or below)
// the tip it says nothing the curve does not show.
bool MarksCrossOver(const Diagram& d, float length) { return d.crossOverDepth > 0 && d.crossOverDepth < length; }

// The depth labels, in tenths of L with their unit, on the side of the shaft
// with the more room. Each stands centred on its grid line on a blank patch
// that keeps the lines drawn before it (the grid, the curve's closing lines,
// the cross-over) from striking it through; the head's label hangs below the
// top line, and below the moment labels where a small picture leaves them no
// margin above the grid; no label leaves the picture. Where the lines stand
// closer than a label is tall (a small picture, large type), labels are left
// out from the head down so that none runs into the next or into a text
// already on the chart (`taken`); the head's and the tip's are always shown.
void DrawDepthLabels(DrawingSurface& s, double x0, double y0, double ky, double length, bool labelsLeft,
                     const ChartUnits& units, const std::vector<QRectF>& taken)
{
    constexpr double kGap = 0.04;
    constexpr int kLabels = 2 * kGridDivisions + 1;
    const double depthStep = length * 0.5 / kGridDivisions;
    struct Label {
        std::string text;
        QRectF box;
    };
    std::vector<Label> labels;
    for (int i = 0; i < kLabels; ++i) {
        std::string text = DepthText(i * depthStep, units);
        const QString label = QString::fromStdString(text);
        const double width = s.TextWidth(label);
        const double height = s.TextHeight(label);
        const double lineY = y0 + i * depthStep * ky;
        double y = i == 0 ? lineY + kGap : std::clamp(lineY - height / 2, 0.0, s.ScaleHeight() - height);
        const double x = labelsLeft ? x0 - kGap - width : x0 + kGap;
        if (i == 0)
            for (const QRectF& other : taken)
                if (other.intersects(QRectF(x, y, width, height))) y = std::max(y, other.bottom());
        labels.push_back({std::move(text), QRectF(x, y, width, height)});
    }
    const auto free = [&](const QRectF& box) {
        return std::none_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(box); });
    };
    const QRectF& tip = labels.back().box;
    double clearBelow = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < kLabels; ++i) {
        const QRectF& box = labels[static_cast<std::size_t>(i)].box;
        const bool last = i == kLabels - 1;
        if (i > 0 && !last && (box.top() < clearBelow || box.bottom() > tip.top() || !free(box))) continue;
        s.FilledBox(box.topLeft(), box.bottomRight(), QColor(Qt::white));
        PrintAt(s, box.left(), box.top(), labels[static_cast<std::size_t>(i)].text);
        clearBelow = box.bottom();
    }
}

// The chart of one diagram over a length L: a light grey square grid of
// 0.9 of the picture's smaller side, centred; the moment axis over every
// station's moment (or 0), its two ends labelled above the grid; the shaft as
// a red line down its full height at moment 0 with its depth labels; the
// moments in blue sideways from the shaft from the head down to the tip,
// closed by a line at each end; the cross-over as a dash-dot line with its
// depth. A wide picture keeps the whole square inside.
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
    const MomentRange axis = StationMomentRange(*d);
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

    const BoundedArray<float>& moments = *d->moments;
    const BoundedArray<float>& depths = *d->depths;
    s.SetDrawWidth(3);
    s.SetForeColor(QColor(0, 0, 255));
    const float top = moments.Contains(0) ? moments[0] : 0.0F;
    s.LineBy({x0, y0}, {top * kx, 0});
    int32_t last = moments.Contains(0) && depths.Contains(0) ? 0 : -1;
    for (int32_t j = 0; moments.Contains(j + 1) && depths.Contains(j + 1); ++j) {
        s.Line({x0 + moments[j] * kx, y0 + depths[j] * ky}, {x0 + moments[j + 1] * kx, y0 + depths[j + 1] * ky});
        last = j + 1;
    }
    if (last >= 0) s.Line({x0, y0 + depths[last] * ky}, {x0 + moments[last] * kx, y0 + depths[last] * ky});

    std::vector<QRectF> texts;  // on the chart before its depth labels
    if (MarksCrossOver(*d, length)) {
        const double y = y0 + d->crossOverDepth * ky;
        s.SetDrawWidth(1);
        s.SetForeColor(kCrossOverColour);
        s.SetDrawStyle(kDrawDashDot);
        s.Line({gridLeft, y}, {gridLeft + side, y});
        s.SetDrawStyle(kDrawSolid);
        s.SetFontSize(7);
        const std::string text = std::string(kCrossOverNote) + " " + DepthText(d->crossOverDepth, units);
        const QString note = QString::fromStdString(text);
        // At the grid's edge away from the shaft and its depth labels, just
        // above the line.
        const QPointF at(labelsLeft ? gridLeft + kGap : gridLeft + side - kGap - s.TextWidth(note),
                         std::max(0.0, y - kGap - s.TextHeight(note)));
        PrintAt(s, at.x(), at.y(), text);
        texts.emplace_back(at, QSizeF(s.TextWidth(note), s.TextHeight(note)));
        s.SetFontSize(8);
    }

    s.SetDrawWidth(1);
    s.SetForeColor(Qt::black);
    s.SetFontBold(true);
    const QString highText = QString::fromStdString(WithUnit(FormatNumber(high, "#,###0"), units.moment));
    const QString lowText = QString::fromStdString(FormatNumber(low, "#,###0"));
    // In the margin above the grid; where the margin is shorter than a line
    // of text (a small picture, large type), at the picture's top edge, never
    // cut by it.
    const double labelY = std::max(0.0, y0 - kGap - s.TextHeight(highText));
    const QRectF highBox(QPointF(gridLeft + side - s.TextWidth(highText), labelY),
                         QSizeF(s.TextWidth(highText), s.TextHeight(highText)));
    const QRectF lowBox(QPointF(gridLeft, labelY), QSizeF(s.TextWidth(lowText), s.TextHeight(lowText)));
    texts.push_back(highBox);
    texts.push_back(lowBox);
    // Over every line, on their patches.
    s.SetFontBold(false);
    DrawDepthLabels(s, x0, y0, ky, length, labelsLeft, units, texts);
    s.SetFontBold(true);
    PrintAt(s, highBox.left(), highBox.top(), highText.toStdString());
    PrintAt(s, lowBox.left(), lowBox.top(), lowText.toStdString());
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
