#pragma once
// Symmetric positive-definite band systems by the banded Cholesky method:
// A = L L^T factorised in the band's own storage, then L L^T x = b solved by
// one forward and one backward substitution. Work and memory grow linearly
// with the order for the fixed half-bandwidth of the model.

#include "stiffness/FlexModel.h"

#include "core/BoundedArray.h"

#include <cstddef>
#include <vector>

namespace fundara::lateral {

// Makes `band` a zero band of the given order, in the storage it has.
void ClearBand(SymmetricBand& band, int32_t order);

// Offset of entry (row, column) of the lower triangle, 1-based,
// row - 3 <= column <= row; SubscriptOutOfRange outside the band.
inline std::size_t BandOffset(const SymmetricBand& band, int32_t row, int32_t column)
{
    if (column < 1 || row < column || row > band.order || row - column > SymmetricBand::kHalfBandwidth) {
        throw SubscriptOutOfRange("entry outside the band");
    }
    return static_cast<std::size_t>(column - 1) * SymmetricBand::kRows + static_cast<std::size_t>(row - column);
}

inline double& BandEntry(SymmetricBand& band, int32_t row, int32_t column)
{
    return band.lower[BandOffset(band, row, column)];
}

inline double BandEntry(const SymmetricBand& band, int32_t row, int32_t column)
{
    return band.lower[BandOffset(band, row, column)];
}

// Replaces the band by its Cholesky factor. False when the matrix is not
// positive definite, or so nearly singular that a pivot is rounding noise
// (a mechanism: a shaft without soil support); the band is then spoilt.
bool FactoriseBand(SymmetricBand& band);

// Solves A x = b with the factor of A; b[1..order] becomes x (b[0] unused).
void SolveWithFactor(const SymmetricBand& factor, std::vector<double>& b);

}  // namespace fundara::lateral
