#pragma once
// Symmetric positive-definite band systems by the banded Cholesky method:
// A = L L^T factorised in the band's own storage, then L L^T x = b solved by
// one forward and one backward substitution. Work and memory grow linearly
// with the order for the fixed half-bandwidth of the model.

#include "stiffness/FlexModel.h"

#include "core/BoundedArray.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// Replaces the band by its Cholesky factor and, with each column of the
// factor, takes the step of the forward substitution L y = b
// (ForwardSubstitute) that needs it, so that the substitution's divisions
// overlap the factorisation's square roots. False when the matrix is not
// positive definite, or so nearly singular that a pivot is rounding noise
// (a mechanism: a shaft without soil support); band and b are then spoilt.
bool FactoriseAndForwardSubstitute(SymmetricBand& band, std::vector<double>& b);

// Throws SubscriptOutOfRange unless the factor's storage matches its order
// and b holds entries 0..order.
void CheckSolveShapes(const SymmetricBand& factor, const std::vector<double>& b);

// One step of L y = b: unknown j (0-based) of x is final with column j of
// the factor, and its share is taken from the at most three unknowns below.
inline void ForwardStep(const double* column, int32_t j, int32_t n, double* x)
{
    if (x[j] != 0.0) {
        x[j] = x[j] / column[0];
        const double value = x[j];
        const int32_t last = std::min(n - 1, j + SymmetricBand::kHalfBandwidth);
        for (int32_t i = j + 1; i <= last; ++i) {
            x[i] = x[i] - value * column[i - j];
        }
    }
}

// The two halves of solving A x = b with the factor of A, in place over
// b[1..order] (b[0] unused): L y = b, then L^T x = y.
//
// L y = b from the first unknown down; calls afterStep(i) after the step of
// unknown i (1-based). Each step waits on the division of the step before:
// work handed to afterStep that does not depend on y runs in that time.
template <class AfterStep>
void ForwardSubstitute(const SymmetricBand& factor, std::vector<double>& b, AfterStep afterStep)
{
    CheckSolveShapes(factor, b);
    const int32_t n = factor.order;
    const double* const l = factor.lower.data();
    double* const x = b.data() + 1;
    for (int32_t j = 0; j < n; ++j) {
        ForwardStep(l + static_cast<std::size_t>(j) * SymmetricBand::kRows, j, n, x);
        afterStep(j + 1);
    }
}

// L^T x = y from the last unknown up; calls onFinal(i) as soon as unknown i
// (1-based) is final. Every step of the substitution waits on the division
// of the step before, so work handed to onFinal that depends only on the
// unknowns already final runs in the time the processor would spend waiting.
template <class OnFinal>
void BackSubstitute(const SymmetricBand& factor, std::vector<double>& b, OnFinal onFinal)
{
    CheckSolveShapes(factor, b);
    constexpr int32_t kWidth = SymmetricBand::kHalfBandwidth;
    const int32_t n = factor.order;
    const double* const l = factor.lower.data();
    double* const x = b.data() + 1;
    for (int32_t j = n - 1; j >= 0; --j) {
        const double* const column = l + static_cast<std::size_t>(j) * SymmetricBand::kRows;
        double value = x[j];
        for (int32_t i = std::min(n - 1, j + kWidth); i > j; --i) {
            value = value - column[i - j] * x[i];
        }
        x[j] = value / column[0];
        onFinal(j + 1);
    }
}

// Solves A x = b with the factor of A; b[1..order] becomes x (b[0] unused).
inline void SolveWithFactor(const SymmetricBand& factor, std::vector<double>& b)
{
    ForwardSubstitute(factor, b, [](int32_t) {});
    BackSubstitute(factor, b, [](int32_t) {});
}

}  // namespace fundara::lateral
