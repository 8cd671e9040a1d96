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
    ElementMatrix k{};
    k[0] = {2.0 * c, rotationDeflection, c, -rotationDeflection};
    k[1][1] = deflection;
    k[1][2] = rotationDeflection;
    k[1][3] = -deflection;
    k[2][2] = 2.0 * c;
    k[2][3] = -rotationDeflection;
    k[3][3] = deflection;
    for (int row = 1; row < 4; ++row) {
        for (int column = 0; column < row; ++column) {
            k[row][column] = k[column][row];
        }
    }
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
        RequireSingleRange(std::array{k[0][0], k[0][1], k[0][2], k[0][3], k[1][1], k[1][2], k[1][3], k[2][2],
                                      k[2][3], k[3][3]});  // the rest mirrors these
        const ElementMatrix& soil = system.soilStiffness[i];
        singles[i] = {};
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                singles[i][5 * (row + 1) + column + 1] = static_cast<float>(k[row][column]);
                combined[i][row][column] = k[row][column] + soil[row][column];
            }
        }
    }
}

}  // namespace fundara::lateral
