#pragma once
// Longitudinal reinforcement of the circular shaft section for every factored
// load combination of the current design, by the design capacity (φPn, φMn)
// of the section at each combination's own eccentricity e = M / P, as the
// column-capacity library computes it by strain compatibility for the
// design's code (ACI 318 10.2-10.3 and the other codes' equivalents).
//
// The bars lie inside the tie of their design (cover + tie diameter from the
// concrete face to the bars): check mode takes the design's own tie, design
// mode the tie rule's for each bar size (see DesignInsideDesignedTies).
//
// Design mode chooses three alternatives: the largest permitted bar size and
// the two table rows below it, each with the smallest even number of bars,
// from the minimum ratio up to 8 % of the gross area (ACI 318 10.9.1) and
// the number the minimum clear spacing lets on the bar circle, for which
// every combination is adequate. Check mode checks the design in use.
//
// Reads the SI working copy of the current design (m, kN, kN·m, kPa),
// computes in those units and writes its results into a DesignResultRecord
// in the design's output units: bars, areas and spacing in in and in² or mm
// and mm², forces in kip | kgf | kN, moments in kip·ft | kgf·m | kN·m.

#include "core/BoundedArray.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "rebarinfo/RebarData.h"
#include "run/longitudinal/EurocodeDesignFactors.h"

#include <cstdint>

namespace fundara {

class BarPatternStore;

inline constexpr int16_t kRebarDesignMode = 0;  // choose the three alternatives
inline constexpr int16_t kRebarCheckMode = 1;   // check udtActualDesign

inline constexpr int16_t kNumRebarAlternatives = 3;  // udtOptions 1..3 of design mode

inline constexpr int16_t kRigidBasis = 0;          // design moments |rMaxMomentZ| of the design factored results
inline constexpr int16_t kFiniteElementBasis = 1;  // design moments of the finite-element analysis

// What the longitudinal design reads and whom it speaks to besides its result.
struct LongitudinalDesignInputs {
    // The SI working copy of the current design, the input-unit record (for
    // the output units and the combination count), the bar and anchor tables.
    const ProjectState& project;
    // Finite-element design moment of each factored combination (kN·m,
    // elements 1..n), read on the finite-element basis only.
    const BoundedArray<float>& rFEDesignMoment;
    // The program's Eurocode factors, read for Eurocode designs only.
    SpecialFactorsInstance& objSpecialFactors;
    MessageService& messages;
    // The bar patterns and capacities the bar designs and checks of one run
    // share (they evaluate the same sections on both bases and again in the
    // check of the design in use); each call keeps its own few when none.
    BarPatternStore* sharedPatterns = nullptr;
};

// mode kRebarDesignMode or kRebarCheckMode, basis kRigidBasis or
// kFiniteElementBasis. Returns 0 when the sweep ran to its end, whatever it
// found; -1 when an input check refused the design or the minimum number of
// bars cannot be placed (both after their message), or on a run-time failure
// (no message); the code of the column-capacity library (7001-7009) when it
// refused a value of the section or of a bar (no message; in check mode every
// combination is then recorded as not adequate); the status of
// SizeUltCapacityArrays when that failed.
int16_t DesignLongitudinalRebar(int16_t mode, int16_t basis, DesignResultRecord& result,
                                const LongitudinalDesignInputs& inputs);

// Design mode places the bars of each alternative inside the tie the tie
// rule gives their bar (the code's smallest tie around it, raised to the
// design's smallest tie size); the tie design, which follows, may choose a
// larger tie for shear. Once it has, this designs anew, inside its own tie,
// every alternative whose tie is not the tie rule's, keeping its ties: the
// tie design depends on the bar size and the shear alone, never on the
// number of bars, so the ties stand and one pass settles the design. The
// inadequate-capacity message is shown only for an alternative that was
// adequate before. For a result whose design mode returned 0 (its input
// checks, and their messages, passed). Returns as DesignLongitudinalRebar.
int16_t DesignInsideDesignedTies(int16_t basis, DesignResultRecord& result, const LongitudinalDesignInputs& inputs);

// The design in use of the basis (the engineer's, or an alternative put in
// use) checked in check mode for every factored combination of this run, as
// the capacity page's check does, so that its capacities belong to the run
// shown beside it. Nothing is checked for a design without bars, nor for one
// whose bar is not the row of its size in the output system's table (a
// design kept from other output units, which the capacity page offers to
// replace): the check would read another bar. 0 then; else the status of
// DesignLongitudinalRebar.
int16_t CheckDesignInUse(int16_t basis, DesignResultRecord& result, const LongitudinalDesignInputs& inputs);

// The iId of the first row 1.. of the table whose iSize equals size; 0 when no
// row matches or the table has no row 1.
int16_t FindBarIndex(const BoundedArray<RebarData>& table, int16_t size);

// Prepares the per-combination checks of the record for numUltLoadComb
// factored combinations. Design mode: three fresh alternatives, each with a
// cleared list; the design in use keeps the checks that remain when the count
// has dropped, else gets a cleared list. Check mode: the design in use gets a
// cleared list. Another mode changes nothing; a count of 0 leaves the lists as
// they are. Returns 0, or -1 after its message when the count is negative.
int16_t SizeUltCapacityArrays(int16_t mode, DesignResultRecord& result, int16_t numUltLoadComb,
                              MessageService& messages);

}  // namespace fundara
