// Beam element stiffness: the Euler-Bernoulli beam with cubic (Hermite)
// deflection, degrees of freedom (rotation, deflection) of the upper node, then
// of the lower node, the rotation being the slope of the deflection with depth
// (e.g. Przemieniecki, Theory of Matrix Structural Analysis, 1968, ch. 5).
// The double-precision matrix, with the element's soil stiffness added, is
// what the system is assembled from and the end moments are taken from; the
// single-precision copy of the beam matrix is what the stored records show.

#include "ModelSteps.h"
#include "SingleCopies.h"

#include <array>
#include <vector>

namespace fundara::lateral {

ElementMatrix BeamStiffness(double elasticModulus, double momentOfInertia, double length)
{
    const double c = 2.0 * elasticModulus * momentOfInertia / length;  // 2EI/L
    const double rotationDeflection = 3.0 * c / length;                  // 6EI/L^2
    const double deflection = 6.0 * c / (length * length);               // 12EI/L^3
    ElementMatrix k;
    k(0, 0) = 2.0 * c;
    k(1, 0) = rotationDeflection;
    k(1, 1) = deflection;
    k(2, 0) = c;
    k(2, 1) = rotationDeflection;
    k(2, 2) = 2.0 * c;
    k(3, 0) = -rotationDeflection;
    k(3, 1) = -deflection;
    k(3, 2) = -rotationDeflection;
    k(3, 3) = deflection;
    return k;
}

ElementMatrix BeamStiffnessOf(const ElementStructure& element)
{
    return BeamStiffness(element.rModulusOfElasticity, element.rMomentOfInertia, element.rLength);
}

void BuildElementMatrices(const GroupFlexStructure& model, FlexWorkingSystem& system)
{
    const std::size_t count = static_cast<std::size_t>(model.iNumElements);
    if (system.soilStiffness.size() != count) {
        throw SubscriptOutOfRange("soil stiffness does not match the elements");
    }
    std::vector<ElementMatrix>& combined = system.elementStiffness;
    std::vector<std::array<float, 25>>& singles = system.memberSingles;
    combined.resize(count);
    singles.resize(count);
    const auto elements = ElementRecords(model);
    for (std::size_t i = 0; i < count; ++i) {
        const ElementMatrix k = BeamStiffnessOf(elements[static_cast<std::ptrdiff_t>(i) + 1]);
        // Every other entry is one of these, its negative or half the first.
        RequireSingleRange(std::array{k(0, 0), k(1, 0), k(1, 1)});
        std::array<float, 25>& stored = singles[i];
        stored = {};
        for (std::size_t entry = 0; entry < ElementMatrix::kLowerPositions.size(); ++entry) {
            const auto [row, column] = ElementMatrix::kLowerPositions[entry];
            const float single = static_cast<float>(k.Lower()[entry]);
            stored[static_cast<std::size_t>(5 * (row + 1) + column + 1)] = single;
            stored[static_cast<std::size_t>(5 * (column + 1) + row + 1)] = single;
        }
        combined[i] = k + system.soilStiffness[i];
    }
}

}  // namespace fundara::lateral
