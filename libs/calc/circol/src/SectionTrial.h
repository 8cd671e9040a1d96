#pragma once
// The section's resultant at a trial neutral-axis depth, for the search of
// the capacity point: the strain plane over the bar positions held as one
// plain array of doubles, checked once when the bars are laid out, and the
// concrete block, without touching the bar records. Each bar force counts as
// the bar record stores it (single precision), so the depth found is the one
// the stored forces of the final evaluation give. SI working units: m, kN.

#include "circol/CodeParameters.h"
#include "circol/NeutralAxisSearch.h"
#include "circol/SectionForces.h"

#include <span>

namespace fundara {

class SectionTrial {
public:
    SectionTrial(std::span<const double> barX, const SectionProperties& section, const CodeParameters& code)
        : barX_(barX), section_(section), code_(code)
    {
    }

    // Axial force (compression positive) and moment about the centre.
    TrialPoint At(double c) const;

    // The bars' forces added, in bar order, to `start` (the concrete block's
    // force and moment), and whether every bar's strain, stress and force
    // fits the single precision of its record.
    struct BarSums {
        TrialPoint sum;
        bool fitRecords = true;
    };
    BarSums BarsAt(double c, TrialPoint start) const;

private:
    template <bool kCheckRecords>
    BarSums SumBars(double c, TrialPoint start) const;

    std::span<const double> barX_;
    SectionProperties section_;
    const CodeParameters& code_;
};

}  // namespace fundara
