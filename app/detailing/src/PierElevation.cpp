#include "detailing/PierElevation.h"

#include "core/Numbers.h"
#include "model/UnitConversion.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <string>

namespace fundara {
namespace {

constexpr double kMillimetresPerInch = 25.4;
const QColor kPierFill(215, 215, 215);

// The layout stored in the design in use of the editor's basis: the picture
// shows what is stored, never a layout the boxes hold while it is refused.
const RebarDesignRecord& StoredLayout(const ProjectState& project)
{
    return (project.iAnalysisBasis == 1 ? project.udtFEDesign : project.udtRigidDesign).udtActualDesign;
}

void Write(DrawingSurface& s, double x, double y, const std::string& text)
{
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(QString::fromStdString(text));
}

// A vertical dimension line with its end ticks.
void Dimension(DrawingSurface& s, double x, double top, double bottom)
{
    s.Line({x, top}, {x, bottom});
    s.Line({x - 0.1, top}, {x + 0.1, top});
    s.Line({x - 0.1, bottom}, {x + 0.1, bottom});
}

}  // namespace

void DrawPierElevation(DrawingSurface& s, const TieLayoutEditor& layout, const ProjectState& project)
{
    s.SetScaleMode(kScaleInches);
    s.Cls();
    const ShaftRecord& si = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    const double totalInches = ConvertValueFromSI(si.rTotalLength, "Inch");
    if (!(totalInches > 0))
        return;
    const double W = s.ScaleWidth();
    const double H = s.ScaleHeight();
    const bool english = layout.Units().english;
    const double scale = 0.8 * H / totalInches;
    const float cage = StoredLayout(project).rCageLength;
    const double cageInches = english ? cage * 12.0 : cage * 1000.0 / kMillimetresPerInch;
    const double toInches = english ? 1 : 1 / kMillimetresPerInch;
    const auto atScale = [&](double spacing) { return spacing * toInches * scale; };

    s.SetDrawWidth(1);
    s.FilledBox({0.5 * W, 0.1 * H}, {0.9 * W, 0.9 * H}, kPierFill);
    s.Box({0.5 * W, 0.1 * H}, {0.9 * W, 0.9 * H});

    const double cageBottom = 0.1 * H + cageInches * scale;
    const bool small = scale <= 0.125;
    const double t1 = small ? 2 * scale : 0.04 * H;
    const double t2 = small ? 3 * scale : 0.08 * H;

    s.SetDrawWidth(2);
    s.Line({0.5 * W + 0.1, 0.1 * H + t1}, {0.5 * W + 0.1, cageBottom - t2 / 2});
    s.Line({0.9 * W - 0.1, 0.1 * H + t1}, {0.9 * W - 0.1, cageBottom - t2 / 2});

    const auto tie = [&](double y) { s.Line({0.5 * W + 0.05, y}, {0.9 * W - 0.05, y}); };
    // A zone never draws more ties than the cage can practically hold.
    const auto capped = [&](double count) { return std::min(count, static_cast<double>(layout.MaxTies())); };
    const RebarDesignRecord& stored = StoredLayout(project);
    const ties::TieZones zones = ties::TieZonesOf(stored);
    const double upperCount = zones.upperCount, upperSpacing = zones.upperSpacing, lowerCount = zones.lowerCount,
                 lowerSpacing = zones.lowerSpacing, remainCount = zones.remainCount,
                 remainSpacing = zones.remainSpacing, total = stored.iNumTies;

    // A layout whose closer zones the cage cannot hold has no ties to draw:
    // they would stand on one another or below the cage.
    const bool buildable = ties::FaultOfCloserZones(zones, layout.CageLength(), layout.Units()) ==
                           ties::CloserZoneFault::None;
    const double y0 = 0.1 * H + t2;
    if (buildable && upperCount < total)
        tie(y0);
    double zoneTop = y0;
    if (buildable && upperCount >= 1 && upperSpacing != 0) {
        for (int k = 1; k <= capped(upperCount); ++k) tie(y0 + k * atScale(upperSpacing));
        zoneTop = y0 + capped(upperCount) * atScale(upperSpacing);
    }
    // Without remaining ties drawn the lower zone follows the upper one, as
    // the ties are counted.
    double zoneBottom = zoneTop;
    if (buildable && remainCount > 1) {
        const double n = capped(remainCount);
        if (remainSpacing != 0) {
            for (int k = 1; k <= n - 1; ++k) tie(zoneTop + k * atScale(remainSpacing));
            zoneBottom = zoneTop + (n - 1) * atScale(remainSpacing);
        } else {
            for (int k = 1; k <= n; ++k) tie(zoneTop + k * (cageBottom - t2 - zoneTop) / (n + 1));
            zoneBottom = cageBottom - t2;
        }
        s.SetDrawWidth(1);
        s.Line({0.5 * W - 0.1, zoneTop}, {0.5 * W - 0.4, zoneTop});
        s.Line({0.5 * W - 0.1, zoneBottom}, {0.5 * W - 0.4, zoneBottom});
        s.Line({0.5 * W - 0.175, zoneTop}, {0.5 * W - 0.175, zoneBottom});
        s.SetDrawWidth(2);
    }
    if (buildable && lowerCount >= 1 && lowerSpacing != 0)
        for (int k = 1; k <= capped(lowerCount); ++k) tie(zoneBottom + k * atScale(lowerSpacing));

    s.SetDrawWidth(1);
    s.SetFontName(QStringLiteral("Small Fonts"));
    s.SetFontSize(7);
    s.SetFontBold(false);
    if (buildable && total > 4) {
        const double labelY = zoneTop + 0.25 * (zoneBottom - zoneTop);
        Write(s, 0.5 * W - 0.675, labelY,
              std::to_string(zones.remainCount) + " " + (english ? "#" : "-") +
                  std::to_string(stored.udtTieBar.iSize) + " " + (english ? "" : "mm"));
        if (remainSpacing != 0)
            Write(s, 0.5 * W - 0.675, labelY + 0.1, "@ " + SingleToText(zones.remainSpacing));
    }
    Dimension(s, 0.085 * W, 0.1 * H, 0.9 * H);
    const double totalShown = english ? totalInches : ConvertValueFromSI(si.rTotalLength, "Millimeter");
    Write(s, 0.025 * W, 0.5 * H, FormatNumber(totalShown, "###0") + " ");
    // The cage ends above the pier's bottom; a cage as long as the shaft in
    // another unit (40 ft against 12.192 m) is as long.
    if (cageInches < totalInches * (1 - 1e-6)) {
        Dimension(s, 0.225 * W, 0.1 * H, cageBottom);
        const double cageShown = english ? cage * 12.0 : cage * 1000.0;
        Write(s, 0.15 * W, 0.1 * H + (cageBottom - 0.1 * H) / 2, FormatNumber(cageShown, "###0") + " ");
    }
}

}  // namespace fundara
