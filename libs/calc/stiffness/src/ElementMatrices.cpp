// Beam element stiffness: the Euler-Bernoulli beam with cubic (Hermite)
// deflection, degrees of freedom (rotation, deflection) of the upper node, then
// of the lower node, the rotation being the slope of the deflection with depth
// (e.g. Przemieniecki, Theory of Matrix Structural Analysis, 1968, ch. 5).
// The double-precision matrix, with the element's soil stiffness added, is
// what the system is assembled from and the end moments are taken from; the
// single-precision copy of the beam matrix is what the stored records show.
// The records hold it 0..4 x 0..4 by rows, row and column 0 left at 0.

#include "ModelSteps.h"
#include "SingleCopies.h"

#include <algorithm>
#include <array>
#include <cstddef>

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

void StoreMemberSingles(const ElementMatrix& beam, BoundedArray2D<float>& stored)
{
    // Every other entry is one of these, its negative or half the first.
    RequireSingleRange(std::array{beam(0, 0), beam(1, 0), beam(1, 1)});
    const float twiceC = static_cast<float>(beam(0, 0));
    const float c = static_cast<float>(beam(2, 0));
    const float rotationDeflection = static_cast<float>(beam(1, 0));
    const float deflection = static_cast<float>(beam(1, 1));
    stored.Redim(kStoredMatrixUpper, kStoredMatrixUpper);
    float* row1 = &stored(1, 0);
    constexpr std::ptrdiff_t kRow = kStoredMatrixUpper + 1;
    const std::array<std::array<float, 4>, 4> rows{{{twiceC, rotationDeflection, c, -rotationDeflection},
                                                     {rotationDeflection, deflection, rotationDeflection, -deflection},
                                                     {c, rotationDeflection, twiceC, -rotationDeflection},
                                                     {-rotationDeflection, -deflection, -rotationDeflection, deflection}}};
    for (std::ptrdiff_t row = 0; row < 4; ++row) {
        std::copy(rows[static_cast<std::size_t>(row)].begin(), rows[static_cast<std::size_t>(row)].end(),
                  row1 + kRow * row + 1);
    }
}

}  // namespace fundara::lateral
