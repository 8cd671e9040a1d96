#pragma once
// The tie zones along a rebar cage, from its top down: a zone of closer upper
// ties, the remaining ties and a zone of closer lower ties. The first tie
// stands at the top of the zones; the closer upper ties follow at their
// spacing, the remaining ties at theirs and the closer lower ties at theirs,
// all within the cage less an end allowance (6 in | 150 mm). The remaining
// count is the whole remaining spacings that fit in what the closer zones and
// the end allowance leave of the cage, plus the first tie; the total is the
// three counts together.
//
// One layout for the whole program: the design run stores the program layout
// for every program design and for the design in use, and the tie page counts
// the engineer's edits with the same rule, so the sketch, its take-off, the
// reports and every page show the same ties.
//
// The program layout puts closer upper ties at the top of the cage for
// ACI 318-02 and -05 designs: those are the ties 7.10.5.6 asks around anchor
// bolts at the top of a column or pedestal, at least two #4 or three #3
// within 5 in of the top (two #4 at 2 in or three #3 at 1 in below the top
// tie, itself at half the end allowance, 3 in).
//
// A Eurocode design's program layout puts the closer ties the run designed
// below the head (EN 1992-1-1 9.5.3(4): 0.6 of the spacing limit over the
// larger dimension of the section) in the upper zone.
//
// Lengths are in the small unit u of the output units: in for English output,
// mm for metric and SI; the cage length of a record is in ft or m.

#include "model/AnalysisRecords.h"
#include "model/ShaftRecord.h"

#include <cstdint>
#include <string>

namespace fundara::ties {

// The constants of one output unit system (u = in or mm).
struct TieUnits {
    bool english = true;
    double toSmallUnit = 12;   // cage length (ft | m) to u
    double maxCountStep = 1;   // the practical maximum is one tie per step of the cage
    float smallestSpacing = 1;
    float largestSpacing = 36;
    double endAllowance = 6;
    double cageTolerance = 3;
    const char* note = "Note: All dimensions in inches, area in sq inches";
};
TieUnits TieUnitsFor(int16_t outUnits);

// A length in u as the tie messages give it: "9850 mm", "118.5 in".
std::string TieLengthText(double length, const TieUnits& units);

// The counts and spacings (u) of the three zones.
struct TieZones {
    int16_t upperCount = 0;
    float upperSpacing = 0;
    int16_t lowerCount = 0;
    float lowerSpacing = 0;
    int16_t remainCount = 0;
    float remainSpacing = 0;
};

// The remaining ties of a cage `cageLength` u long below closer zones of
// `upperZone` and `lowerZone` u (count × spacing): one tie without a
// remaining spacing (0 or less), none when the zones leave no room, 0 for a
// count that 16 bits cannot hold. Counted as ⌊free / spacing⌋ + 1, the free
// length being the cage less the zones and the end allowance: the first of
// the remaining ties is the top tie of the layout, each further one stands a
// spacing below the tie before it, so the remaining ties take (count − 1)
// spacings, never more than the free length, and one more would not fit.
int16_t RemainingTieCount(double cageLength, double upperZone, double lowerZone, double remainSpacing,
                          const TieUnits& units);

// What keeps the closer zones of a layout from being built along a cage
// `cageLength` u long, the upper zone judged first: ties at no spacing (a
// spacing of 0 or less puts them on one another), or zones that take more
// of the cage than the end allowance leaves, so that the first tie of the
// layout has no room. A zone of no ties is no zone.
enum class CloserZoneFault { None, UpperWithoutSpacing, UpperTooLong, LowerWithoutSpacing, ZonesTooLong };
CloserZoneFault FaultOfCloserZones(const TieZones& zones, double cageLength, const TieUnits& units);

// The length of a closer zone, count × spacing, u; 0 for no ties.
double CloserZoneLength(int16_t count, float spacing);

// The total of the three counts; throws RuntimeError(Overflow) beyond 16 bits.
int16_t TotalTies(const TieZones& zones);

// The program layout of the ties of `program` (its tie size and remaining
// spacing as the run designed them) along a cage `cageLength` ft | m long,
// for the design code and output units of `params`: the closer upper zone of
// the code, no closer lower ties, and the remaining ties that fit. A program
// design without ties lays none (its spacing is kept).
TieZones ProgramTieZones(const RebarDesignRecord& program, float cageLength, const DesignParameterRecord& params);

// The zones as `design` holds them.
TieZones TieZonesOf(const RebarDesignRecord& design);

// Writes the zones and their total into the tie fields of `design`.
void StoreTieZones(const TieZones& zones, RebarDesignRecord& design);

// The program layout of `program` into `design` along `design`'s own cage:
// the tie bar, the remaining spacing and the zones. `design` may be `program`.
void LayOutProgramTies(const RebarDesignRecord& program, const DesignParameterRecord& params,
                       RebarDesignRecord& design);

// The remaining ties of `design` counted again along its cage, its zones and
// spacings kept, and the total with them.
void RecountRemainingTies(const DesignParameterRecord& params, RebarDesignRecord& design);

// A new cage for `design`, `cageLength` ft | m: its ties are counted again
// along it (zones and spacings kept), so that the counts, and the tie area
// they provide, are always those of the cage the design holds. Every change
// of a design's cage goes through here.
void ChangeCageLength(const DesignParameterRecord& params, float cageLength, RebarDesignRecord& design);

}  // namespace fundara::ties
