// The system of the whole shaft: beam and soil element matrices assembled
// into one symmetric band, the head restraint, and the head loads. Node i has
// its rotation at 2i - 1 and its deflection at 2i, so element e couples the
// degrees of freedom 2e - 1 to 2e + 2 and the half-bandwidth is 3.

#include "BandedCholesky.h"
#include "ModelSteps.h"
#include "SingleCopies.h"
#include "StoredCount.h"
#include "core/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fundara::lateral {

namespace {

// Elements of one section and length have one beam matrix: within a layer
// the mesh spaces its nodes evenly.
bool SameBeam(const ElementStructure& a, const ElementStructure& b)
{
    return SameBits(a.rLength, b.rLength) && SameBits(a.rModulusOfElasticity, b.rModulusOfElasticity) &&
           SameBits(a.rMomentOfInertia, b.rMomentOfInertia);
}

// Where each entry of an element's lower triangle (ElementMatrix::Lower())
// lies in the band, counted from the element's first column.
constexpr std::array<std::size_t, 10> kBandOffsets = [] {
    std::array<std::size_t, 10> offsets{};
    for (std::size_t entry = 0; entry < offsets.size(); ++entry) {
        const auto [row, column] = ElementMatrix::kLowerPositions[entry];
        offsets[entry] = static_cast<std::size_t>(column * SymmetricBand::kRows + (row - column));
    }
    return offsets;
}();

void AddElements(GroupFlexStructure& model, FlexWorkingSystem& system)
{
    SymmetricBand& band = system.stiffness;
    const std::size_t count = static_cast<std::size_t>(model.iNumElements);
    system.elementStiffness.resize(count);
    const auto elements = ElementRecords(model);
    ElementMatrix beam;
    for (std::size_t i = 0; i < count; ++i) {
        ElementStructure& element = elements[static_cast<std::ptrdiff_t>(i) + 1];
        if (i > 0 && SameBeam(element, elements[static_cast<std::ptrdiff_t>(i)])) {
            element.rMemberStiffnessMatrix = elements[static_cast<std::ptrdiff_t>(i)].rMemberStiffnessMatrix;
        } else {
            beam = BeamStiffnessOf(element);
            StoreMemberSingles(beam, element.rMemberStiffnessMatrix);
        }
        const int32_t first = 2 * element.iNode2 - 4;  // dof before the upper node's rotation
        // The element's lower triangle lies in columns first + 1 .. first + 4;
        // checked once here for the whole element.
        BandOffset(band, first + 4, first + 1);
        double* columns = band.lower.data() + static_cast<std::size_t>(first) * SymmetricBand::kRows;
        // Each sum goes to the element's matrix and to the band at once: read
        // back from the element's matrix it would wait on the store just made.
        const std::array<double, 10>& soil = system.soilStiffness[i].Lower();
        std::array<double, 10>& k = system.elementStiffness[i].Lower();
        for (std::size_t entry = 0; entry < kBandOffsets.size(); ++entry) {
            const double sum = beam.Lower()[entry] + soil[entry];
            k[entry] = sum;
            columns[kBandOffsets[entry]] += sum;
        }
    }
}

}  // namespace

void AssembleElements(GroupFlexStructure& model, FlexWorkingSystem& system)
{
    if (system.soilStiffness.size() != static_cast<std::size_t>(model.iNumElements)) {
        throw SubscriptOutOfRange("soil stiffness does not match the elements");
    }
    SymmetricBand& band = system.stiffness;
    ClearBand(band, StoreCount(2 * static_cast<int64_t>(model.iNumNodes)));
    try {
        AddElements(model, system);
    } catch (...) {
        band.order = 0;  // a band assembled in part is no band: the next case must not solve it
        throw;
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
