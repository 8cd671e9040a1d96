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

namespace fundara {
namespace {

const QString kFont = QStringLiteral("Times New Roman");
constexpr double kInchesPerMillimetre = 1 / 25.4;
// Shafts more slender than this are drawn with a break.
constexpr double kSlendernessForBreak = 5;

bool OnPrinter(const DrawingSurface& s) { return s.Kind() == SurfaceKind::Printer; }

// A box of three rows: a heavy line along its top and left edge (the sheet's
// border and the title block close it), thin lines between the rows.
struct RowBox {
    double x, y, width, height;
    double Row() const { return 0.33 * height; }
};

void DrawRowLines(DrawingSurface& s, const RowBox& box, int heavyPen, int heavyPrinterPen)
{
    s.SetForeColor(palette::kBlack);
    s.SetDrawWidth(OnPrinter(s) ? heavyPrinterPen : heavyPen);
    s.Line({box.x, box.y}, {box.x + box.width, box.y});
    s.Line({box.x, box.y}, {box.x, box.y + box.height});
    s.SetDrawWidth(OnPrinter(s) ? 2 : 1);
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

void DrawSection(DrawingSurface& s, const ProjectState& project, const ShaftRecord& design, double S)
{
    // The bars lie as the capacity check of the design in use placed them,
    // as on the detailing pages (the reserved third design is never written).
    const RebarDesignRecord inUse = ActualDesignInUse(project);
    if (!sketch::Reinforced(project) || inUse.iNumLongBars == 0) return;
    SectionPlanView view;
    view.drawingWidth = 2;
    view.diameter = static_cast<float>(0.2 * S);
    view.left = static_cast<float>(0.6 * s.ScaleWidth());
    view.top = static_cast<float>(0.525 * s.ScaleHeight());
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
              double S)
{
    const double drawn = 0.2 * S;
    const double shaftInches = ConvertValueFromSI(si.rShaftDia, "Inch");
    const double drawnPerInch = shaftInches > 0 ? drawn / shaftInches : 0;
    SketchPlanView view;
    view.drawingWidth = 2;
    view.diameter = static_cast<float>(drawn);
    view.left = static_cast<float>(0.6 * s.ScaleWidth());
    view.top = static_cast<float>(0.175 * s.ScaleHeight());
    view.anchorDiameter = static_cast<float>(0.0175 * s.ScaleHeight());
    view.anchorFillColor = design.udtDesignParams.lRebarColor;
    view.outlineColor = design.udtDesignParams.lPlanSketchColor;
    DrawSketchPlan(s, view, AnchorsOnPlan(project, design, si, drawnPerInch), project);
}

// The take-off rows at the sketch's 8 points, smaller where the widest row
// would run past the box's right edge (a long weight unit on a narrow page).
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

void DrawTakeOffBox(DrawingSurface& s, ProjectState& project, const ShaftRecord& design)
{
    const double SW = s.ScaleWidth();
    const double SH = s.ScaleHeight();
    const RowBox box{0.77 * SW, 0.65 * SH, 0.95 * SW - 0.77 * SW, 0.15 * SH};
    DrawRowLines(s, box, 3, 8);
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

void DrawTitleBlock(DrawingSurface& s, const ShaftRecord& design)
{
    const double SW = s.ScaleWidth();
    const double SH = s.ScaleHeight();
    const RowBox box{0.6 * SW, 0.8 * SH, 0.95 * SW - 0.6 * SW, 0.95 * SH - 0.8 * SH};
    DrawRowLines(s, box, 4, 12);
    s.SetFontBold(true);
    const std::array<std::string, 3> rows{design.udtProjectInfo.sCoName, design.udtProjectInfo.sProjName,
                                          "FOUNDATION SKETCH - " + design.sShaftName};
    for (int k = 0; k < 3; ++k) {
        const QString text = QString::fromStdString(rows[static_cast<std::size_t>(k)]);
        double x = box.x + (box.width - s.TextWidth(text)) / 2;
        if (x < 0) x = box.x + 0.025 * box.width;
        PrintAt(s, x, RowTop(s, box, k, text), text);
    }
}

// Why the design fails, in red above the sheet's frame, so that no printed
// sketch passes a failing design off as one to build: the summary broken into
// lines at blanks to the frame's width.
void DrawFailureNote(DrawingSurface& s, const ProjectState& project)
{
    const std::string summary = FailureSummary(DesignFailureLines(project, project.iAnalysisBasis));
    if (summary.empty()) return;
    const double SW = s.ScaleWidth();
    const double SH = s.ScaleHeight();
    const double left = 0.05 * SW;
    const double width = 0.9 * SW;
    s.SetFontName(kFont);
    s.SetFontSize(8);
    s.SetFontBold(true);
    s.SetForeColor(QColor(255, 0, 0));
    double y = 0.015 * SH;
    QString line;
    for (const QString& word : QString::fromStdString(summary).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && s.TextWidth(longer) > width) {
            PrintAt(s, left, y, line);
            y += s.TextHeight(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) PrintAt(s, left, y, line);
    s.SetForeColor(palette::kBlack);
    s.SetFontBold(false);
}

}  // namespace

std::optional<SketchElevationGeometry> ElevationOnPage(const ProjectState& project, double SW, double SH)
{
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
    g.top = static_cast<float>(0.15 * SH);
    g.bellHeight = static_cast<float>(inUnit(si->rLenBell) * v);
    g.shaftDia = static_cast<float>(inUnit(si->rShaftDia) * h);
    g.broken = L / widest > kSlendernessForBreak;
    g.width = static_cast<float>(g.broken ? 0.15 * SW : Db != 0 ? Db * h : g.shaftDia);
    g.height = static_cast<float>(0.675 * SH);
    g.cageLength = static_cast<float>((inUse.rCageLength != 0 ? inUse.rCageLength : L) * v);
    g.casing = SteelCasingInForce(project);
    g.casingLength = static_cast<float>(g.casing ? casing * v : casing);
    g.aboveGrade = static_cast<float>(g.casing ? above * v : above);
    return g;
}

int16_t DrawFoundationSketch(DrawingSurface& someobj, ProjectState& project)
{
    try {
        const ShaftRecord* design = sketch::CurrentDesign(project);
        const ShaftRecord* si = sketch::CurrentDesignSI(project);
        if (design == nullptr || si == nullptr) return -1;
        DrawingSurface& s = someobj;
        DrawSketchBorder(s, static_cast<float>(0.05 * s.ScaleWidth()), static_cast<float>(0.1 * s.ScaleHeight()),
                         static_cast<float>(0.9 * s.ScaleWidth()), static_cast<float>(0.85 * s.ScaleHeight()));
        s.SetScaleMode(kScaleInches);
        // The section and plan take the shorter side, so that they fit an upright page too.
        const double S = std::min(s.ScaleWidth(), s.ScaleHeight());
        DrawSection(s, project, *design, S);
        DrawPlan(s, project, *design, *si, S);
        if (const auto elevation = ElevationOnPage(project, s.ScaleWidth(), s.ScaleHeight())) {
            s.SetFontName(kFont);
            s.SetFontSize(8);
            DrawSketchElevation(s, *elevation, project);
        }
        DrawTakeOffBox(s, project, *design);
        DrawTitleBlock(s, *design);
        DrawFailureNote(s, project);
        s.SetFontSize(8);
        s.SetFontBold(false);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace fundara
