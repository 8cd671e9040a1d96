// The system of the whole shaft: beam and soil element matrices assembled
// into one symmetric band, the head restraint, and the head loads. Node i has
// its rotation at 2i - 1 and its deflection at 2i, so element e couples the
// degrees of freedom 2e - 1 to 2e + 2 and the half-bandwidth is 3.

#include "BandedCholesky.h"
#include "ModelSteps.h"
#include "StoredCount.h"
#include "core/Numbers.h"

#include <algorithm>

namespace fundara::lateral {

void AssembleBand(const GroupFlexStructure& model, FlexWorkingSystem& system)
{
    SymmetricBand& band = system.stiffness;
    ClearBand(band, StoreCount(2 * static_cast<int64_t>(model.iNumNodes)));
    if (system.elementStiffness.size() != static_cast<std::size_t>(model.iNumElements)) {
        throw SubscriptOutOfRange("element matrices do not match the elements");
    }
    const auto elements = ElementRecords(model);
    for (int32_t e = 1; e <= model.iNumElements; ++e) {
        const ElementMatrix& k = system.elementStiffness[static_cast<std::size_t>(e - 1)];
        const int32_t first = 2 * elements[e].iNode2 - 4;  // dof before the upper node's rotation
        // The element's lower triangle lies in columns first + 1 .. first + 4;
        // checked once here for the whole element.
        BandOffset(band, first + 4, first + 1);
        double* columns = band.lower.data() + static_cast<std::size_t>(first) * SymmetricBand::kRows;
        for (std::size_t entry = 0; entry < ElementMatrix::kLowerPositions.size(); ++entry) {
            const auto [row, column] = ElementMatrix::kLowerPositions[entry];
            columns[column * SymmetricBand::kRows + (row - column)] += k.Lower()[entry];
        }
    }
}

int32_t RestrainedDof(int16_t supportCondition)
{
    return supportCondition == 1 ? 1 : supportCondition == 2 ? 2 : 0;
}

void RestrainBand(const SymmetricBand& stiffness, int32_t restrainedDof, SymmetricBand& band)
{
    band.order = stiffness.order;
    band.lower = stiffness.lower;
    if (restrainedDof == 0) {
        return;  // free head
    }
    // The equation of the restrained degree of freedom becomes x = 0. Its
    // column is cleared as well: with the value held at 0 the column adds
    // nothing to the other equations, and the matrix stays symmetric for the
    // Cholesky factorisation.
    const int32_t j = restrainedDof;
    for (int32_t column = std::max(1, j - SymmetricBand::kHalfBandwidth); column < j; ++column) {
        BandEntry(band, j, column) = 0.0;
    }
    for (int32_t row = j + 1; row <= std::min(band.order, j + SymmetricBand::kHalfBandwidth); ++row) {
        BandEntry(band, row, j) = 0.0;
    }
    BandEntry(band, j, j) = 1.0;
}

void BuildLoadVector(const GroupFlexStructure& model, FlexWorkingSystem& system, double lateralForce,
                     double moment, int32_t restrainedDof)
{
    // The head loads are held as single-precision values like every other
    // input. A restrained degree of freedom discards its load (the moment
    // under a fixed rotation, the force under a fixed translation).
    const double force = SingleOrOverflow(lateralForce);
    const double headMoment = SingleOrOverflow(-moment);
    system.solution.assign(2 * static_cast<std::size_t>(model.iNumNodes) + 1, 0.0);
    system.solution.at(2) = force;
    system.solution.at(1) = headMoment;
    if (restrainedDof != 0) {
        system.solution.at(static_cast<std::size_t>(restrainedDof)) = 0.0;
    }
}

}  // namespace fundara::lateral
