#include "run/RigidShearFailures.h"

#include "model/RigidShearFailureText.h"

#include <cmath>

namespace fundara {

void RecordRigidShearFailures(ProjectState& project, float totalSoilResistance)
{
    std::vector<int16_t> failed;
    const ShaftRecord& si = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    for (int16_t i = 1; i <= si.iNumUltLoadComb; ++i) {
        const FactoredCombRecord& c = si.udtUltLoadCombs[i];
        // The design analysis works on the resultant, taken in double as it does.
        const double shear = std::hypot(double{c.rShearX}, double{c.rShearZ});
        if (shear > 0 && shear >= totalSoilResistance) failed.push_back(i);
    }
    SetRigidShearFailures(project, failed);
}

}  // namespace fundara
