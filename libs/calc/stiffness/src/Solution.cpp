// Deflections and rotations of every node for the current head loads.

#include "DenseLu.h"
#include "ModelSteps.h"
#include "core/Numbers.h"

#include "stiffness/StiffnessStatus.h"

namespace fundara::lateral {

int16_t SolveDisplacements(GroupFlexStructure& model, FlexWorkingSystem& system)
{
    BoundedArray<double> solution = system.load;
    switch (SolveByLu(system.stiffness, solution)) {
    case LuOutcome::NotSquareOrZeroRow:
        return StiffnessStatus::ZeroRowOrNotSquare;
    case LuOutcome::Singular:
        return StiffnessStatus::SolutionFailed;
    case LuOutcome::Solved:
        break;
    }
    system.solution = solution;
    const int32_t n = solution.UBound();
    model.rDisplacementVector.Redim(0, n);
    for (int32_t dof = 1; dof <= n; ++dof) {
        model.rDisplacementVector[dof] = SingleOrOverflow(solution[dof]);
    }
    FlexAnaResultStructure& results = model.udtResultsFlexStruct;
    results.rDisplacement.Redim(0, model.iNumNodes);
    for (int32_t node = 1; node <= model.iNumNodes; ++node) {
        results.rDisplacement[node] = model.rDisplacementVector[2 * node];
    }
    return StiffnessStatus::Success;
}

}  // namespace fundara::lateral
