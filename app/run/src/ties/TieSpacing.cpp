// Tie layout of one reinforcement alternative: the smallest tie the design
// code allows around the longitudinal bar (ACI 318-02 and 318M-02 7.10.5.1,
// IBC 2000 likewise; CSA A23.3-94 7.6.5.1; EN 1992-1-1 9.5.3(1); BS 8110-1
// 3.12.7.1 and CP 65 likewise; IS 456 26.5.3.2(c)), spacing within the code's
// limits (TieSpacingLimits.h) and the code's shear spacing, and the smallest
// tie bar within the design's tie sizes whose area over the whole cage
// provides the required total shear tie area; the largest permitted tie
// closes its spacing when it alone cannot. Output units: in and sq in
// (English) or mm and mm² (Metric and SI).

#include "BarTableRows.h"
#include "TieCodeFamily.h"
#include "core/UnitDefinitions.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "model/UnitConversion.h"
#include "run/ties/TieBars.h"
#include "run/ties/TieSpacingLimits.h"
#include "run/ties/TieZones.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fundara::ties {
namespace {

// A value computed through single-precision conversions may sit a few units
// of its last place off a whole number it stands for.
double RoundingAllowance(double x) { return 1e-6 * std::max(1.0, std::fabs(x)); }

// ACI 318-02 7.10.5.1 (318M-02 alike): No. 10 (#3) ties around bars up to
// No. 32 (#10), No. 13 (#4) ties around larger bars; nominal diameters, mm.
constexpr double kLargestBarForSmallTie = 32.3;
constexpr double kSmallTie = 9.5;
constexpr double kLargeTie = 12.7;
// CSA A23.3-94 7.6.5.1: 30 % of the largest longitudinal bar.
constexpr double kCanadianTieRatio = 0.3;
// EN 1992-1-1 9.5.3(1), BS 8110-1 3.12.7.1, IS 456 26.5.3.2(c): a quarter of
// the largest longitudinal bar and at least 6 mm.
constexpr double kQuarterTieRatio = 0.25;
constexpr double kLeastTie = 6;
// A nominal diameter read through single precision may fall this far (mm)
// below the one it stands for.
constexpr double kDiameterAllowance = 0.01;
// Spacing steps: whole inches, or 10 mm.
constexpr float kInchStep = 1;
constexpr float kMillimetreStep = 10;

}  // namespace

double MinimumTieDiameter(DesignCode family, double longBarDiameter)
{
    switch (family) {
    case DesignCode::Canadian: return kCanadianTieRatio * longBarDiameter;
    case DesignCode::British:
    case DesignCode::Euro:
    case DesignCode::Indian:
    case DesignCode::Singapore: return std::max(kLeastTie, kQuarterTieRatio * longBarDiameter);
    case DesignCode::American:
    case DesignCode::IBC: break;
    }
    return longBarDiameter > kLargestBarForSmallTie ? kLargeTie : kSmallTie;
}

BarTable BarTableOf(int16_t outUnits)
{
    const std::optional<UnitSystem> system = AsUnitSystem(outUnits);
    if (!system) {
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "output unit system " + std::to_string(outUnits));
    }
    return *system == UnitSystem::English ? BarTable::English : BarTable::Metric;
}

RebarData FindBarByArea(const RebarTablesRecord& tables, float area, BarTable table)
{
    const BoundedArray<RebarData>& rows = RowsOf(tables, table);
    const int32_t count = RowCountOf(tables, table);
    if (count < 1) return {};
    for (int32_t i = 1; i <= count; ++i) {
        if (rows[i].rArea >= area) return rows[i];
    }
    return rows[count];
}

int16_t RoundUpToInteger(double x)
{
    const std::optional<int16_t> whole = ToInt16(std::ceil(x - RoundingAllowance(x)));
    if (!whole) throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
    return *whole;
}

float RoundSpacingDown(float spacing, float step)
{
    const double steps = static_cast<double>(spacing) / step;
    return SingleOrOverflow(std::floor(steps + RoundingAllowance(steps)) * step);
}

bool ChooseTieBarSize(const RebarTablesRecord& tables, BarTable table, int16_t size, int16_t largestSize,
                      int16_t numTies, float requiredArea, RebarData& tie)
{
    const BoundedArray<RebarData>& rows = RowsOf(tables, table);
    const int32_t sizeRow = RowOfSize(tables, table, size);
    const int32_t largestRow = RowOfSize(tables, table, largestSize);
    const int32_t lastRow = largestRow >= sizeRow && largestRow > 0 ? largestRow : RowCountOf(tables, table);
    bool provided = false;
    for (int32_t i = std::max(sizeRow, int32_t{1}); i <= lastRow; ++i) {
        if (static_cast<double>(rows[i].rArea) * numTies > requiredArea) {
            tie = rows[i];
            provided = true;
            break;
        }
    }
    if (tie.iSize == 0 && sizeRow != 0) tie = rows[sizeRow];
    return provided;
}

namespace {

// The first row of the table whose bar is at least `diameter` mm across; the
// last row when none is.
int32_t RowOfDiameter(const RebarTablesRecord& tables, BarTable table, double diameter)
{
    const BoundedArray<RebarData>& rows = RowsOf(tables, table);
    const double perUnit = table == BarTable::English ? units::kInch / units::kMillimetre : 1.0;
    const int32_t count = RowCountOf(tables, table);
    for (int32_t i = 1; i <= count; ++i) {
        if (rows[i].rDiameter * perUnit >= diameter - kDiameterAllowance) return i;
    }
    return count;
}

// The smallest tie: the code's for the longitudinal bar, raised to the
// design's smallest tie size and to the candidate bar, which the design's
// largest tie size caps.
RebarData StartingTie(const DesignParameterRecord& p, const RebarTablesRecord& tables, BarTable table,
                      const RebarData& longBar, const RebarData& barByArea)
{
    const bool english = table == BarTable::English;
    const BoundedArray<RebarData>& rows = RowsOf(tables, table);
    const std::optional<TieCodeFamily> code = TieCodeFamilyFor(p.sCodeType, p.sCodeVersion);
    const double perUnit = english ? units::kInch / units::kMillimetre : 1.0;
    const double codeMinimum =
        MinimumTieDiameter(code ? code->family : DesignCode::American, longBar.rDiameter * perUnit);
    RebarData tie;
    if (const int32_t row = RowOfDiameter(tables, table, codeMinimum)) tie = rows[row];
    const int16_t largest = english ? p.iTieMaxEngRebarSize : p.iTieMaxMetRebarSize;
    RebarData candidate = barByArea;
    if (const int32_t row = RowOfSize(tables, table, largest); row > 0 && candidate.iSize > largest) {
        candidate = rows[row];
    }
    if (candidate.iSize != 0 && candidate.iSize > tie.iSize) tie = candidate;
    const int16_t smallest = english ? p.iTieMinEngRebarSize : p.iTieMinMetRebarSize;
    if (smallest > tie.iSize) {
        if (const int32_t row = RowOfSize(tables, table, smallest)) tie = rows[row];
    }
    return tie;
}

}  // namespace

RebarData TieForLongitudinalBar(const DesignParameterRecord& p, const RebarTablesRecord& tables, BarTable table,
                                const RebarData& longBar)
{
    return StartingTie(p, tables, table, longBar, RebarData{});
}

namespace {

// The first tie and one more at the end of every spacing over `length`.
int16_t TieCount(double length, double spacing)
{
    return std::max<int16_t>(0, RoundUpToInteger(length / spacing + 1));
}

}  // namespace

TieLayout ComputeTieSpacing(const ShaftRecord& designSI, const RebarTablesRecord& tables, float cageLength,
                            const RebarDesignRecord& option, float requiredArea, float codeSpacing,
                            const RebarData& barByArea, float euroMaxSpacing)
{
    const DesignParameterRecord& p = designSI.udtDesignParams;
    const BarTable table = BarTableOf(p.iOutUnits);
    const bool english = table == BarTable::English;
    const int16_t longSize = option.udtLongBar.iSize;

    TieLayout layout;
    RebarData& tie = layout.tie;
    tie = StartingTie(p, tables, table, option.udtLongBar, barByArea);

    const std::string_view smallUnit = english ? "Inch" : "Millimeter";
    const float step = english ? kInchStep : kMillimetreStep;
    double spacing = ConvertValueFromSI(designSI.rShaftDia, smallUnit);
    if (longSize == 0) {  // no longitudinal bars, no cage to tie
        layout.rSpacing = SingleOrOverflow(spacing);
        return layout;
    }
    const double mmPerUnit = english ? units::kInch / units::kMillimetre : 1.0;
    const std::optional<TieCodeFamily> code = TieCodeFamilyFor(p.sCodeType, p.sCodeVersion);
    const TieSpacingLimits limits = CodeTieSpacingLimits(
        code ? code->family : DesignCode::American, option.udtLongBar.rDiameter * mmPerUnit,
        tie.rDiameter * mmPerUnit, spacing * mmPerUnit, euroMaxSpacing);
    // The shear design's spacing holds where it is the tighter.
    const auto withinShearSpacing = [codeSpacing](double limit) {
        return codeSpacing > 0 ? std::min(limit, static_cast<double>(codeSpacing)) : limit;
    };
    spacing = RoundSpacingDown(SingleOrOverflow(withinShearSpacing(limits.spacing / mmPerUnit)), step);
    if (codeSpacing > 0 && codeSpacing < limits.spacing / mmPerUnit) layout.rule = TieSpacingRule::ShearDesign;
    const double headSpacing =
        RoundSpacingDown(SingleOrOverflow(withinShearSpacing(limits.headSpacing / mmPerUnit)), step);

    const double cage = ConvertValueFromSI(cageLength, smallUnit);
    const double belowHead = cage - option.rLowerTieSpacing;
    double length = belowHead - option.rUpperTieSpacing;
    // Closer ties from the head down past the head zone, in place of the
    // record's closer upper ties; none once the main spacing is as close.
    const auto placeHeadZone = [&](double mainSpacing) {
        layout.iUpperTieNo = 0;
        layout.rUpperTieSpacing = 0;
        length = belowHead - option.rUpperTieSpacing;
        if (limits.headZone <= 0 || headSpacing <= 0 || headSpacing >= mainSpacing) return;
        const int16_t headTies = RoundUpToInteger(limits.headZone / mmPerUnit / headSpacing);
        layout.iUpperTieNo = headTies;
        layout.rUpperTieSpacing = static_cast<float>(headSpacing);
        length = belowHead - headTies * headSpacing;
    };
    placeHeadZone(spacing);
    // A head zone the cage cannot hold above its end allowance is left out of
    // the cage's layout (TieZones.h): the closer ties then run throughout.
    if (layout.iUpperTieNo > 0 && length < TieUnitsFor(p.iOutUnits).endAllowance) {
        spacing = headSpacing;
        placeHeadZone(spacing);
    }
    const auto totalTies = [&layout](int16_t remaining) {
        return static_cast<int16_t>(remaining + layout.iUpperTieNo);
    };
    if (spacing > 0) layout.iNumTies = totalTies(TieCount(length, spacing));
    const int16_t largest = english ? p.iTieMaxEngRebarSize : p.iTieMaxMetRebarSize;
    bool provided = ChooseTieBarSize(tables, table, tie.iSize, largest, layout.iNumTies, requiredArea, tie);
    if (!provided && requiredArea > 0 && tie.rArea > 0 && length > 0) {
        // The largest permitted tie: more of them, closer together.
        const double needed = std::floor(requiredArea / tie.rArea) + 1;
        const auto closedSpacing = [&] {
            const double remaining = needed - layout.iUpperTieNo;
            return RoundSpacingDown(SingleOrOverflow(length / std::max(remaining - 1, 1.0)), step);
        };
        spacing = closedSpacing();
        if (layout.iUpperTieNo > 0 && spacing <= headSpacing) {
            placeHeadZone(spacing);
            spacing = closedSpacing();
        }
        if (spacing > 0) {
            layout.rule = TieSpacingRule::RequiredArea;
            layout.iNumTies = totalTies(TieCount(length, spacing));
            provided = static_cast<double>(tie.rArea) * layout.iNumTies > requiredArea;
        }
    }
    if (layout.iNumTies <= 1) spacing = 0;
    layout.rSpacing = static_cast<float>(spacing);
    layout.adequate = provided || requiredArea <= 0;
    return layout;
}

}  // namespace fundara::ties
