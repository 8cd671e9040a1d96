// The per-combination capacity lists of a design result record, sized for
// the design's factored combinations before a design or a check.

#include "run/longitudinal/LongitudinalRebar.h"

#include "settings/ProgramMessage.h"

namespace fundara {

namespace {

void ClearedChecks(RebarDesignRecord& design, int16_t count)
{
    design.iNumUltChecks = count;
    design.udtUltCapacity.Redim(count);
}

}  // namespace

int16_t SizeUltCapacityArrays(int16_t mode, DesignResultRecord& result, int16_t numUltLoadComb,
                              MessageService& messages)
{
    if (mode != kRebarDesignMode && mode != kRebarCheckMode) return 0;
    if (numUltLoadComb < 0) {
        ShowProgramMessage(messages, "There was an unknown error assigning dimensions to ult capacity.");
        return -1;
    }
    RebarDesignRecord& actual = result.udtActualDesign;
    if (mode == kRebarCheckMode) {
        if (numUltLoadComb > 0) ClearedChecks(actual, numUltLoadComb);
        return 0;
    }

    result.iNumOptions = kNumRebarAlternatives;
    result.udtOptions.Redim(kNumRebarAlternatives);
    if (numUltLoadComb == 0) return 0;
    for (int16_t alternative = 1; alternative <= kNumRebarAlternatives; ++alternative) {
        ClearedChecks(result.udtOptions[alternative], numUltLoadComb);
    }
    // The design in use keeps the checks of the combinations that remain.
    if (actual.iNumUltChecks >= numUltLoadComb) {
        actual.udtUltCapacity.RedimPreserve(numUltLoadComb);
        actual.iNumUltChecks = numUltLoadComb;
    } else {
        ClearedChecks(actual, numUltLoadComb);
    }
    return 0;
}

}  // namespace fundara
