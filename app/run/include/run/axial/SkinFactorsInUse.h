#pragma once
// The α and β that the axial capacity takes for a layer, as the soil profile
// dialog shows them in its boxes and on its picture and the HTML report
// prints them: the FHWA method's when the method is on (0 for a layer below the shaft tip, which the method does
// not reach), the program's computed factors when it computes them, the
// engineer's otherwise.

#include "model/ProjectState.h"
#include "run/axial/FHWAMethod.h"

#include <cstdint>
#include <optional>

namespace fundara {

struct SkinFactors {
    float alpha = 0;
    float beta = 0;
    bool computed = false;  // the program's (or the method's), not the engineer's
};

// `fhwa` is the method of the last axial computation. None for a layer the
// computation gives no factors (below the tip of an FHWA design, or no FHWA
// computation at hand).
std::optional<SkinFactors> SkinFactorsInUse(const ProjectState& project, const clsFHWAMethod* fhwa, int16_t layer);

}  // namespace fundara
