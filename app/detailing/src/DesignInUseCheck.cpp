#include "detailing/DesignInUseCheck.h"

namespace fundara {

LongitudinalDesignInputs CheckInputsOf(ProjectState& project, RunState& run, MessageService& messages)
{
    return {project, run.feMoments.rFEDesignMoment, run.specialFactors, messages};
}

int16_t RecheckDesignInUse(ProjectState& project, const RunStateAccess& run, MessageService& messages)
{
    if (project.flags.bDesignRunDone == 0 || !run)
        return 0;
    const int16_t basis = project.iAnalysisBasis;
    if (basis != kRigidBasis && basis != kFiniteElementBasis)
        return 0;
    DesignResultRecord& result = basis == kRigidBasis ? project.udtRigidDesign : project.udtFEDesign;
    return CheckDesignInUse(basis, result, CheckInputsOf(project, run(), messages));
}

}  // namespace fundara
