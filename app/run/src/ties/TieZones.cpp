#include "run/ties/TieZones.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace fundara::ties {
namespace {

// ACI 318-02 and -05 ask for closer ties around anchor bolts at the top of
// the cage (7.10.5.6).
bool AciWithAnchorTies(const DesignParameterRecord& params)
{
    return params.sCodeType == "American" &&
           (params.sCodeVersion == "ACI 318 - 2002" || params.sCodeVersion == "ACI 318 - 2005");
}

// A count computed through single-precision spacings may fall a few units
// of its last place below the whole number it stands for.
double WholeSpacings(double ratio) { return std::floor(ratio + 1e-6 * std::max(1.0, std::fabs(ratio))); }

// A length computed through single-precision spacings may stand a few units
// of its last place above the room it exactly fills.
bool Exceeds(double length, double room) { return length > room + 1e-6 * std::max(1.0, std::fabs(room)); }

}  // namespace

std::string TieLengthText(double length, const TieUnits& units)
{
    return FormatNumber(length, "#0.##") + (units.english ? " in" : " mm");
}

TieUnits TieUnitsFor(int16_t outUnits)
{
    if (outUnits == 0) return {};
    return {false, 1000, 25, 25, 900, 150, 75, "Note: All dimensions in mm, area in sq mm"};
}

int16_t RemainingTieCount(double cageLength, double upperZone, double lowerZone, double remainSpacing,
                          const TieUnits& units)
{
    if (!(remainSpacing > 0)) return 1;
    // Whole spacings only: a count rounded up would put its last tie below
    // the end of the cage.
    const double count =
        WholeSpacings((cageLength - upperZone - lowerZone - units.endAllowance) / remainSpacing) + 1;
    return std::max<int16_t>(ToInt16(count).value_or(0), 0);
}

double CloserZoneLength(int16_t count, float spacing)
{
    return count > 0 ? count * static_cast<double>(spacing) : 0.0;
}

CloserZoneFault FaultOfCloserZones(const TieZones& zones, double cageLength, const TieUnits& units)
{
    const double room = cageLength - units.endAllowance;
    const double upper = CloserZoneLength(zones.upperCount, zones.upperSpacing);
    if (zones.upperCount > 0 && !(zones.upperSpacing > 0)) return CloserZoneFault::UpperWithoutSpacing;
    if (Exceeds(upper, room)) return CloserZoneFault::UpperTooLong;
    if (zones.lowerCount > 0 && !(zones.lowerSpacing > 0)) return CloserZoneFault::LowerWithoutSpacing;
    if (Exceeds(upper + CloserZoneLength(zones.lowerCount, zones.lowerSpacing), room))
        return CloserZoneFault::ZonesTooLong;
    return CloserZoneFault::None;
}

int16_t TotalTies(const TieZones& zones)
{
    const std::optional<int16_t> total =
        ToInt16(static_cast<double>(zones.remainCount) + zones.upperCount + zones.lowerCount);
    if (!total) throw RuntimeError(RuntimeErrorNumber::Overflow, "Overflow");
    return *total;
}

TieZones ProgramTieZones(const RebarDesignRecord& program, float cageLength, const DesignParameterRecord& params)
{
    const TieUnits units = TieUnitsFor(params.iOutUnits);
    TieZones zones;
    zones.remainSpacing = program.rTieSpacing;
    if (program.iNumTies <= 0) return zones;
    const double cage = static_cast<double>(cageLength) * units.toSmallUnit;
    TieZones head = zones;
    if (AciWithAnchorTies(params)) {
        // Three #3 (10 mm) or two larger ties within 5 in (125 mm) of the top.
        const bool small = program.udtTieBar.iSize == (units.english ? 3 : 10);
        head.upperCount = small ? 2 : 1;
        head.upperSpacing = units.english ? (small ? 1.0F : 2.0F) : (small ? 25.0F : 50.0F);
    } else {
        // The closer ties below the head that the code's spacing limit asks
        // for, as the run designed them (EN 1992-1-1 9.5.3(4)).
        head.upperCount = program.iUpperTieNo;
        head.upperSpacing = program.rUpperTieSpacing;
    }
    // Only where the cage holds them below the first tie.
    if (head.upperCount > 0 && FaultOfCloserZones(head, cage, units) == CloserZoneFault::None) zones = head;
    zones.remainCount =
        RemainingTieCount(cage, CloserZoneLength(zones.upperCount, zones.upperSpacing), 0, zones.remainSpacing, units);
    return zones;
}

TieZones TieZonesOf(const RebarDesignRecord& design)
{
    return {design.iUpperTieNo,      design.rUpperTieSpacing, design.iLowerTieNo,
            design.rLowerTieSpacing, design.iRemainTieNo,     design.rTieSpacing};
}

void StoreTieZones(const TieZones& zones, RebarDesignRecord& design)
{
    const int16_t total = TotalTies(zones);
    design.iUpperTieNo = zones.upperCount;
    design.rUpperTieSpacing = zones.upperSpacing;
    design.iLowerTieNo = zones.lowerCount;
    design.rLowerTieSpacing = zones.lowerSpacing;
    design.iRemainTieNo = zones.remainCount;
    design.rTieSpacing = zones.remainSpacing;
    design.iNumTies = total;
}

void LayOutProgramTies(const RebarDesignRecord& program, const DesignParameterRecord& params,
                       RebarDesignRecord& design)
{
    const TieZones zones = ProgramTieZones(program, design.rCageLength, params);
    design.udtTieBar = program.udtTieBar;
    StoreTieZones(zones, design);
}

void RecountRemainingTies(const DesignParameterRecord& params, RebarDesignRecord& design)
{
    const TieUnits units = TieUnitsFor(params.iOutUnits);
    TieZones zones = TieZonesOf(design);
    zones.remainCount = RemainingTieCount(design.rCageLength * units.toSmallUnit,
                                          CloserZoneLength(zones.upperCount, zones.upperSpacing),
                                          CloserZoneLength(zones.lowerCount, zones.lowerSpacing),
                                          zones.remainSpacing, units);
    StoreTieZones(zones, design);
}

void ChangeCageLength(const DesignParameterRecord& params, float cageLength, RebarDesignRecord& design)
{
    design.rCageLength = cageLength;
    // A design without ties stays without them.
    if (design.iNumTies > 0) RecountRemainingTies(params, design);
}

}  // namespace fundara::ties
