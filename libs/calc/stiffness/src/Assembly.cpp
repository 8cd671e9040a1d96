// The global system: element matrices and node springs, the head loads, and
// the head restraint. Node i has its rotation at 2i - 1 and its deflection at
// 2i. The system is kept in double precision for the solver.

#include "BeamStiffness.h"
#include "ModelSteps.h"
#include "StoredCount.h"
#include "core/Numbers.h"

namespace fundara::lateral {

void AssembleGlobalMatrix(GroupFlexStructure& model, FlexWorkingSystem& system)
{
    const int16_t n = StoreCount(2 * static_cast<int64_t>(model.iNumNodes));
    system.stiffness.Redim(n, n);
    for (int32_t e = 1; e <= model.iNumElements; ++e) {
        const ElementStructure& element = model.udtElement[e];
        const ElementMatrix k =
            BeamStiffness(element.rModulusOfElasticity, element.rMomentOfInertia, element.rLength);
        const int32_t first = 2 * element.iNode2 - 4;  // dof before the upper node's rotation
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                system.stiffness(first + row + 1, first + column + 1) += k[row][column];
            }
        }
    }
    for (int32_t node = 1; node <= model.iNumNodes; ++node) {
        system.stiffness(2 * node, 2 * node) += model.udtNode[node].rNodeSpringConstant;
    }
}

void BuildLoadVector(GroupFlexStructure& model, FlexWorkingSystem& system, double lateralForce, double moment)
{
    // The head loads are held as single-precision values like every other input.
    system.load.Redim(0, 2 * model.iNumNodes);
    system.load[2] = SingleOrOverflow(lateralForce);
    system.load[1] = SingleOrOverflow(-moment);
}

void ApplyHeadRestraint(GroupFlexStructure& model, FlexWorkingSystem& system, int16_t supportCondition)
{
    const int32_t n = 2 * model.iNumNodes;
    const int32_t restrained = supportCondition == 1 ? 1 : supportCondition == 2 ? 2 : 0;
    if (restrained == 0) {
        return;  // free head
    }
    // The row becomes the equation "dof = 0"; its column is left as it is, so
    // the restrained load (moment or force) is discarded, not carried.
    system.load[restrained] = 0.0;
    for (int32_t column = 1; column <= n; ++column) {
        system.stiffness(restrained, column) = 0.0;
    }
    system.stiffness(restrained, restrained) = 1.0;
}

}  // namespace fundara::lateral
