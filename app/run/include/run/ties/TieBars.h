#pragma once
// Tie selection and spacing of the three reinforcement alternatives of one
// analysis basis: the tie bar, its spacing and count along the rebar cage,
// the required total shear tie area and the cage length, all in the design's
// output units (English: in, sq in, ft; Metric and SI: mm, mm², m).
//
// Spacing within the design code's limits for the ties of a compression
// member (TieSpacingLimits.h) and the code's shear spacing; a Eurocode design
// gets closer ties over a shaft diameter below the head. Spacings are rounded
// down to 1 in or 10 mm and the counts of ties up, so the ties are never
// farther apart than the limit.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "tiebar/KorvanTiebarArea.h"

#include <cstdint>

namespace fundara {

namespace ties {

enum class BarTable { English, Metric };

// The bar table of the output units: English for English output, else metric.
BarTable BarTableOf(int16_t outUnits);

// The row of equal or next larger area, clamped to the first and last rows
// (the table is ordered by area); the all-zero row for an empty table.
RebarData FindBarByArea(const RebarTablesRecord& tables, float area, BarTable table);

// The smallest whole number not below x (a value a rounding error above a
// whole number counts as that number). Throws RuntimeError(Overflow) beyond
// 16 bits.
int16_t RoundUpToInteger(double x);

// The largest multiple of `step` not above `spacing` (within a rounding error).
float RoundSpacingDown(float spacing, float step);

// From the row of bar size `size` up to that of `largestSize` (the whole
// table when the table lacks it or it lies below `size`), the first bar whose
// area times `numTies` exceeds `requiredArea` becomes the tie. False when
// none does (the tie is then left as it was, or the row of `size` when it had
// no size).
bool ChooseTieBarSize(const RebarTablesRecord& tables, BarTable table, int16_t size, int16_t largestSize,
                      int16_t numTies, float requiredArea, RebarData& tie);
// The smallest tie diameter (mm) the design code allows around longitudinal
// bars of `longBarDiameter` mm.
double MinimumTieDiameter(DesignCode family, double longBarDiameter);

// The tie the design code and the design's tie sizes give longitudinal bar
// `longBar` (a row of the output bar table) before any shear demand: the
// smallest the code allows around it, raised to the design's smallest tie
// size. The tie design starts from it and only ever raises it.
RebarData TieForLongitudinalBar(const DesignParameterRecord& p, const RebarTablesRecord& tables, BarTable table,
                                const RebarData& longBar);

// What closes the spacing of the ties of a layout: the design code's limit
// for a compression member (TieSpacingLimits.h), the spacing of the shear
// design, or the required total shear tie area, which the largest permitted
// tie alone cannot provide at the other two.
enum class TieSpacingRule { CodeLimit, ShearDesign, RequiredArea };

// The ties of one alternative.
struct TieLayout {
    RebarData tie;
    int16_t iNumTies = 0;   // every tie of the cage, the closer upper ones too
    float rSpacing = 0;     // in | mm; 0 when the cage holds one tie or none
    int16_t iUpperTieNo = 0;      // closer ties below the head the code asks for
    float rUpperTieSpacing = 0;   // in | mm
    bool adequate = true;   // the ties provide the required total area
    TieSpacingRule rule = TieSpacingRule::CodeLimit;  // what set rSpacing
};

// The ties of alternative `option` of the current design `designSI` (SI
// working copy) along a cage `cageLength` (m) long: `requiredArea` the total
// shear tie area (sq in | mm²), `codeSpacing` the code's shear spacing (in |
// mm; 0 for none), `barByArea` a candidate tie of the output table (size 0
// for none; the run passes the bar of the shear design's area per tie),
// `euroMaxSpacing` the Eurocode Scl,tmax setting (mm; 0 for the recommended
// 400 mm). An alternative without longitudinal bars gets the starting tie,
// the shaft diameter as spacing and no ties.
TieLayout ComputeTieSpacing(const ShaftRecord& designSI, const RebarTablesRecord& tables, float cageLength,
                            const RebarDesignRecord& option, float requiredArea, float codeSpacing,
                            const RebarData& barByArea, float euroMaxSpacing);

// The bar one tie must at least be for the requirement that `design`
// carries: the area its required total shear tie area asks per length of its
// cage, at its required tie spacing (the shear design's own), found in the
// output table `table`; size 0 without a requirement or its spacing.
RebarData RequiredTieCandidate(const RebarTablesRecord& tables, BarTable table, const RebarDesignRecord& design);

}  // namespace ties

// Ties of the three alternatives of basis `iBasis` (0 rigid, 1 finite element)
// from the results of DesignTieBarArea (`rTieArea` sq in/ft or mm²/m,
// `rTieSpacing` in or mm by the code family), laid out in the zones of the
// cage (run/ties/TieZones.h); a bar whose laid-out ties fall short of the
// required area gives way to the next one within the design's largest tie.
// A required area sets both cage lengths, the SI copy's rRebarCageLength and
// `rFECageLength`, to the total length. Returns 0, or -1 after showing an
// unexpected failure; ties short of the required area are shown to the user
// too. `euroMaxSpacing` as for ComputeTieSpacing.
int16_t DesignTieBars(ProjectState& project, int16_t iBasis, float rTieArea, float rTieSpacing,
                      float euroMaxSpacing, float& rFECageLength, DesignResultRecord& design,
                      MessageService& messages);

}  // namespace fundara
