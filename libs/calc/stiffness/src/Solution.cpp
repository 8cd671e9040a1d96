// Deflections and rotations of every node for the current head loads: one
// back-substitution with the factor of the restrained band, in place.

#include "BandedCholesky.h"
#include "ModelSteps.h"
#include "SingleCopies.h"

namespace fundara::lateral {

void SolveDisplacements(FlexWorkingSystem& system, const SymmetricBand& factor)
{
    SolveWithFactor(factor, system.solution);
    RequireSingleRange(system.solution);
}

}  // namespace fundara::lateral
