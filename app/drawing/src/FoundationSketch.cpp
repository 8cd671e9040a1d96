// The page of the foundation sketch: where each view goes, the take-off box
// and the title block.

#include "drawing/FoundationSketch.h"

#include "SketchViews.h"
#include "drawing/BgrColor.h"
#include "drawing/SectionPlan.h"
#include "model/BarCircle.h"
#include "model/DesignFailures.h"
#include "model/ShaftType.h"
#include "model/SketchTakeOff.h"
#include "model/UnitConversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

namespace fundara {
namespace {

const QString kFont = QStringLiteral("Times New Roman");
constexpr double kInchesPerMillimetre = 1 / 25.4;
// Shafts more slender than this are drawn with a break.
constexpr double kSlendernessForBreak = 5;

// The sketch's pens and dashes in millimetres, the same on screen and on
// paper: a pen of width n draws n × 0.25 mm (the thin line of technical
// drawings; the drawing code's widths were chosen as pixels of a 96-dpi
// screen, which these give back there), a centre line 3 mm dashes.
constexpr double kPenUnitMm = 0.25;
constexpr double kDashUnitMm = 0.75;

// The frame's top, and the note of a failing design above it, as shares of
// the page's height; the gap under the note, in its lines.
constexpr double kFrameTop = 0.1;
constexpr double kNoteTop = 0.015;
constexpr double kNoteGapLines = 0.5;

bool OnPrinter(const DrawingSurface& s) { return s.Kind() == SurfaceKind::Printer; }

void SetNoteFont(DrawingSurface& s)
{
    s.SetFontName(kFont);
    s.SetFontSize(8);
    s.SetFontBold(true);
}

// A box of three rows: a heavy line along its top and left edge (the sheet's
// border and the title block close it), thin lines between the rows.
struct RowBox {
    double x, y, width, height;
    double Row() const { return 0.33 * height; }
};

void DrawRowLines(DrawingSurface& s, const RowBox& box, int heavyPen)
{
    s.SetForeColor(palette::kBlack);
    s.SetDrawWidth(heavyPen);
    s.Line({box.x, box.y}, {box.x + box.width, box.y});
    s.Line({box.x, box.y}, {box.x, box.y + box.height});
    s.SetDrawWidth(1);
    for (const double share : {0.33, 0.67}) {
        const double y = box.y + share * box.height;
        s.Line({box.x, y}, {box.x + box.width, y});
    }
}

// Row k's text, its top placed so that the text sits in the middle of the row.
double RowTop(const DrawingSurface& s, const RowBox& box, int k, const QString& text)
{
    const double h = box.Row();
    double gap = h - s.TextHeight(text);
    if (gap < 0) gap = 0.1 * h;
    return box.y + k * h + gap / 2;
}

void PrintAt(DrawingSurface& s, double x, double y, const QString& text)
{
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(text);
}

void DrawSection(DrawingSurface& s, const ProjectState& project, const ShaftRecord& design, const SketchSheet& sheet,
                 double S)
{
    // The bars lie as the capacity check of the design in use placed them,
    // as on the detailing pages (the reserved third design is never written).
    const RebarDesignRecord inUse = ActualDesignInUse(project);
    if (!sketch::Reinforced(project) || inUse.iNumLongBars == 0) return;
    SectionPlanView view;
    view.drawingWidth = 2;
    view.diameter = static_cast<float>(0.2 * S);
    view.left = static_cast<float>(sheet.X(0.6));
    view.top = static_cast<float>(sheet.Y(0.525));
    view.inset = static_cast<float>(0.03 * S);
    view.barDiameter = static_cast<float>((OnPrinter(s) ? 0.013125 : 0.0175) * S);
    view.fillColor = design.udtDesignParams.lRebarColor;
    view.textColor = design.udtDesignParams.lPlanSketchColor;
    view.caption = true;
    DrawSectionPlan(s, view, inUse, project);
}

// The anchors on the plan: coordinates in inches (English output) or
// millimetres, to the plan's scale of drawn inches per inch of shaft.
AnchorLayoutRecord AnchorsOnPlan(const ProjectState& project, const ShaftRecord& design, const ShaftRecord& si,
                                 double drawnPerInch)
{
    // Without a shaft size there is no scale to place them by.
    if (!sketch::Reinforced(project) || !(drawnPerInch > 0)) return {};
    AnchorLayoutRecord anchors = project.udtAnchorLayout;
    // Anchors that are the bars stand where the section draws the bars.
    if (project.udtAnchorTables.bUseAnchorsAsRebars != 0) LayAnchorsOnBars(anchors, ActualDesignInUse(project), design);
    const double toInches = si.udtDesignParams.iOutUnits == English ? 1.0 : kInchesPerMillimetre;
    for (int i = 1; i <= anchors.iNumAnchors && anchors.udtAnchorXZ.Contains(i); ++i) {
        PlanPoint& p = anchors.udtAnchorXZ[i];
        p.rX = static_cast<float>(toInches * p.rX * drawnPerInch);
        p.rZ = static_cast<float>(toInches * p.rZ * drawnPerInch);
    }
    return anchors;
}

void DrawPlan(DrawingSurface& s, const ProjectState& project, const ShaftRecord& design, const ShaftRecord& si,
              const SketchSheet& sheet, double S)
{
    const double drawn = 0.2 * S;
    const double shaftInches = ConvertValueFromSI(si.rShaftDia, "Inch");
    const double drawnPerInch = shaftInches > 0 ? drawn / shaftInches : 0;
    SketchPlanView view;
    view.drawingWidth = 2;
    view.diameter = static_cast<float>(drawn);
    view.left = static_cast<float>(sheet.X(0.6));
    view.top = static_cast<float>(sheet.Y(0.175));
    view.anchorDiameter = static_cast<float>(0.0175 * sheet.height);
    view.anchorFillColor = design.udtDesignParams.lRebarColor;
    view.outlineColor = design.udtDesignParams.lPlanSketchColor;
    DrawSketchPlan(s, view, AnchorsOnPlan(project, design, si, drawnPerInch), project);
}

// A box's rows at the sketch's 8 points, smaller where the widest row would
// run past the box's edges (a long weight unit, a long design name, a
// narrow page).
void FitRowsToBox(DrawingSurface& s, const RowBox& box, const std::array<QString, 3>& rows)
{
    constexpr double kSmallestPoints = 4;
    const double room = 0.9 * box.width;
    for (double points = 8; points >= kSmallestPoints; points -= 0.5) {
        s.SetFontSize(points);
        double widest = 0;
        for (const QString& row : rows) widest = std::max(widest, s.TextWidth(row));
        if (widest <= room) return;
    }
}

void DrawTakeOffBox(DrawingSurface& s, ProjectState& project, const ShaftRecord& design, const SketchSheet& sheet)
{
    const RowBox box{sheet.X(0.77), sheet.Y(0.65), sheet.X(0.95) - sheet.X(0.77), 0.15 * sheet.height};
    DrawRowLines(s, box, 3);
    s.SetFontBold(false);

    const std::optional<SketchTakeOff> takeOff = ComputeSketchTakeOff(project);
    std::array<QString, 3> rows;
    if (takeOff && sketch::Reinforced(project)) {
        const QuantityRecord& q = project.udtShaftsSI.udtShaft[project.iCurrentShaft].udtQuantities;
        rows[0] = QString::fromStdString("Concrete = " + sketch::Text(q.rTotalConcVol) + takeOff->volumeText);
        rows[1] = QString::fromStdString("Reinf. Steel = " + sketch::Text(q.rTotalRebarWt) + takeOff->weightText);
    } else if (takeOff && IsSteelCaisson(project)) {
        const QuantityRecord& q = project.udtShaftsSI.udtShaft[project.iCurrentShaft].udtQuantities;
        rows[1] = QString::fromStdString("Caisson Steel = " + sketch::Text(q.rTotalRebarWt) + takeOff->weightText);
    }
    const float cost = sketch::AsShown(takeOff ? takeOff->cost : 0.0F, design.udtDesignParams.sNumberFormat);
    rows[2] = QString::fromStdString("Cost = " + sketch::Text(cost) + " (Units)");
    FitRowsToBox(s, box, rows);
    for (int k = 0; k < 3; ++k) PrintAt(s, box.x + 0.05 * box.width, RowTop(s, box, k, rows[k]), rows[k]);
    s.SetFontSize(8);
}

void DrawTitleBlock(DrawingSurface& s, const ShaftRecord& design, const SketchSheet& sheet)
{
    const RowBox box{sheet.X(0.6), sheet.Y(0.8), sheet.X(0.95) - sheet.X(0.6), sheet.Y(0.95) - sheet.Y(0.8)};
    DrawRowLines(s, box, 4);
    s.SetFontBold(true);
    const std::array<QString, 3> rows{QString::fromStdString(design.udtProjectInfo.sCoName),
                                      QString::fromStdString(design.udtProjectInfo.sProjName),
                                      QString::fromStdString("FOUNDATION SKETCH - " + design.sShaftName)};
    FitRowsToBox(s, box, rows);
    for (int k = 0; k < 3; ++k) {
        const QString& text = rows[static_cast<std::size_t>(k)];
        // Centred; a row too long even in the smallest type starts inside the block.
        const double x = std::max(box.x + 0.025 * box.width, box.x + (box.width - s.TextWidth(text)) / 2);
        PrintAt(s, x, RowTop(s, box, k, text), text);
    }
    s.SetFontSize(8);
}

// Why the design fails, in red above the sheet's frame, so that no printed
// sketch passes a failing design off as one to build: the summary broken
// into lines at blanks to the frame's width, in the sketch's bold 8 points.
std::vector<QString> FailureNoteLines(DrawingSurface& s, const ProjectState& project, double width)
{
    const std::string summary = FailureSummary(DesignFailureLines(project, project.iAnalysisBasis));
    std::vector<QString> lines;
    if (summary.empty()) return lines;
    SetNoteFont(s);
    QString line;
    for (const QString& word : QString::fromStdString(summary).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && s.TextWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines.push_back(line);
    return lines;
}

// The page below the note: the frame's top margin holds the note when it
// can; a longer note pushes the frame and the views down, never under it.
SketchSheet SheetBelow(const std::vector<QString>& note, DrawingSurface& s, double pageWidth, double pageHeight)
{
    SetNoteFont(s);
    const double band = kNoteTop * pageHeight + (static_cast<double>(note.size()) + kNoteGapLines) *
                                                    s.TextHeight(QStringLiteral("X"));
    if (note.empty() || band <= kFrameTop * pageHeight) return {0, pageWidth, pageHeight};
    const double height = (pageHeight - band) / (1 - kFrameTop);
    return {pageHeight - height, pageWidth, height};
}

void DrawFailureNote(DrawingSurface& s, const std::vector<QString>& lines, double left, double top)
{
    SetNoteFont(s);
    s.SetForeColor(QColor(255, 0, 0));
    double y = top;
    for (const QString& line : lines) {
        PrintAt(s, left, y, line);
        y += s.TextHeight(line);
    }
    s.SetForeColor(palette::kBlack);
    s.SetFontBold(false);
}

}  // namespace

std::optional<SketchElevationGeometry> ElevationOnPage(const ProjectState& project, const SketchSheet& sheet)
{
    const double SW = sheet.width;
    const double SH = sheet.height;
    const ShaftRecord* design = sketch::CurrentDesign(project);
    const ShaftRecord* si = sketch::CurrentDesignSI(project);
    if (design == nullptr || si == nullptr) return std::nullopt;
    const std::optional<UnitSystem> output = AsUnitSystem(si->udtDesignParams.iOutUnits);
    if (!output) return std::nullopt;
    // English lengths are taken as the design shows them; metric ones as they are.
    const bool english = *output == English;
    const std::string_view unit = english ? "Foot" : "Meter";
    const std::string& format = design->udtDesignParams.sNumberFormat;
    const auto inUnit = [&](float valueSI) { return ConvertValueFromSI(valueSI, unit); };
    const auto shown = [&](float valueSI) { return sketch::AsShown(inUnit(valueSI), format); };
    const auto shownIfEnglish = [&](float valueSI) { return english ? shown(valueSI) : inUnit(valueSI); };
    const double L = shownIfEnglish(si->rTotalLength);
    const double D = shownIfEnglish(si->rShaftDia);
    const double Db = shownIfEnglish(si->rBellDia);
    const double casing = shown(project.udtAxialSI.udtAxialParams.rCasingLength);
    const double above = shown(si->rHtAboveGrade);
    const double widest = Db != 0 ? Db : D;
    if (!(L > 0) || !(widest > 0)) return std::nullopt;  // nothing to scale

    const double v = 0.675 * SH / L;
    const double h = 0.15 * SW / widest;
    const RebarDesignRecord inUse = ActualDesignInUse(project);
    SketchElevationGeometry g;
    g.left = static_cast<float>(0.25 * SW);
    g.top = static_cast<float>(sheet.Y(0.15));
    g.bellHeight = static_cast<float>(inUnit(si->rLenBell) * v);
    g.shaftDia = static_cast<float>(inUnit(si->rShaftDia) * h);
    g.broken = L / widest > kSlendernessForBreak;
    g.width = static_cast<float>(g.broken ? 0.15 * SW : Db != 0 ? Db * h : g.shaftDia);
    g.height = static_cast<float>(0.675 * SH);
    g.cageLength = static_cast<float>((inUse.rCageLength != 0 ? inUse.rCageLength : L) * v);
    g.casing = SteelCasingInForce(project);
    g.casingLength = static_cast<float>(g.casing ? casing * v : casing);
    g.aboveGrade = static_cast<float>(g.casing ? above * v : above);
    constexpr double kTitleMargin = 0.01;  // of the sheet's width, off the frame and the title block
    g.titleLeft = static_cast<float>(sheet.X(0.05 + kTitleMargin));
    g.titleRight = static_cast<float>(sheet.X(0.6 - kTitleMargin));
    return g;
}

int16_t DrawFoundationSketch(DrawingSurface& someobj, ProjectState& project)
{
    try {
        const ShaftRecord* design = sketch::CurrentDesign(project);
        const ShaftRecord* si = sketch::CurrentDesignSI(project);
        if (design == nullptr || si == nullptr) return -1;
        DrawingSurface& s = someobj;
        s.SetScaleMode(kScaleInches);
        s.SetPenUnits(kPenUnitMm, kDashUnitMm);
        const double pageWidth = s.ScaleWidth();
        const double pageHeight = s.ScaleHeight();
        const std::vector<QString> note = FailureNoteLines(s, project, 0.9 * pageWidth);
        const SketchSheet sheet = SheetBelow(note, s, pageWidth, pageHeight);
        DrawFailureNote(s, note, 0.05 * pageWidth, kNoteTop * pageHeight);
        DrawSketchBorder(s, static_cast<float>(sheet.X(0.05)), static_cast<float>(sheet.Y(kFrameTop)),
                         static_cast<float>(0.9 * sheet.width), static_cast<float>(sheet.Y(0.95) - sheet.Y(kFrameTop)));
        // The section and plan take the shorter side, so that they fit an upright page too.
        const double S = std::min(sheet.width, sheet.height);
        DrawSection(s, project, *design, sheet, S);
        DrawPlan(s, project, *design, *si, sheet, S);
        if (const auto elevation = ElevationOnPage(project, sheet)) {
            s.SetFontName(kFont);
            s.SetFontSize(8);
            DrawSketchElevation(s, *elevation, project);
        }
        DrawTakeOffBox(s, project, *design, sheet);
        DrawTitleBlock(s, *design, sheet);
        s.SetFontSize(8);
        s.SetFontBold(false);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace fundara
