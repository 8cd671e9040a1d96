// Cholesky factorisation and substitution for the band of half-bandwidth 3,
// written out for that width. They follow LAPACK's reference dpbtf2 and
// dtbsv step for step (the column scaled by the reciprocal of its pivot, the
// rank-one update of the trailing block column by column, the same order of
// every sum), so they give the same bits as dpbtrf and dpbtrs; at this width
// the reference routines spend most of their time in the calls and argument
// checks of each column, not in the arithmetic.

#include "BandedCholesky.h"

#include "core/RuntimeError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace fundara::lateral {

namespace {

// A pivot whose square falls below this fraction of its diagonal entry is
// rounding noise, not stiffness: the model is a mechanism (a shaft without
// soil, free or with its rotation held), measured up to 2e-14 when the
// factorisation does not already meet a negative pivot. A 3 m shaft of
// EI = 1e9 kN-m2 standing 5 m above soil of k.D = 30 kN/m2, far stiffer
// against its soil than any real shaft, still keeps 1e-10; 1914 elements on
// 39 m of such a shaft 3e-7.
constexpr double kSingularPivot = 1e-12;

constexpr int32_t kWidth = SymmetricBand::kHalfBandwidth;
constexpr std::size_t kRows = SymmetricBand::kRows;

void CheckStorage(const SymmetricBand& band)
{
    if (band.order < 0 || band.lower.size() != static_cast<std::size_t>(band.order) * kRows) {
        throw SubscriptOutOfRange("band storage does not match its order");
    }
}

}  // namespace

bool FactoriseAndForwardSubstitute(SymmetricBand& band, std::vector<double>& b)
{
    CheckSolveShapes(band, b);
    const int32_t n = band.order;
    double* const x = b.data() + 1;
    double* const ab = band.lower.data();
    // The diagonal entries as assembled, for the pivot check: column j is
    // first changed by the update of column j - 3, so four are held at a time.
    std::array<double, kRows> diagonal{};
    for (int32_t j = 0; j < std::min(n, kWidth); ++j) {
        diagonal[static_cast<std::size_t>(j)] = ab[static_cast<std::size_t>(j) * kRows];
    }
    for (int32_t j = 0; j < n; ++j) {
        if (j + kWidth < n) {
            diagonal[static_cast<std::size_t>(j + kWidth) % kRows] =
                ab[static_cast<std::size_t>(j + kWidth) * kRows];
        }
        double* const column = ab + static_cast<std::size_t>(j) * kRows;
        if (!(column[0] > 0.0)) {
            return false;  // not positive definite
        }
        const double pivot = std::sqrt(column[0]);
        column[0] = pivot;
        if (!(pivot * pivot > kSingularPivot * diagonal[static_cast<std::size_t>(j) % kRows])) {
            return false;
        }
        const int32_t below = std::min(kWidth, n - 1 - j);
        const double reciprocal = 1.0 / pivot;
        for (int32_t i = 1; i <= below; ++i) {
            column[i] = reciprocal * column[i];
        }
        ForwardStep(column, j, n, x);  // column j of the factor is final
        // Trailing block minus the outer product of the scaled column.
        for (int32_t c = 1; c <= below; ++c) {
            if (column[c] != 0.0) {
                const double factor = -column[c];
                double* const target = column + static_cast<std::size_t>(c) * kRows;  // column j + c
                for (int32_t r = c; r <= below; ++r) {
                    target[r - c] = target[r - c] + column[r] * factor;
                }
            }
        }
    }
    return true;
}

void ClearBand(SymmetricBand& band, int32_t order)
{
    band.order = order;
    band.lower.assign(static_cast<std::size_t>(order) * kRows, 0.0);
}

void CheckSolveShapes(const SymmetricBand& factor, const std::vector<double>& b)
{
    CheckStorage(factor);
    if (b.size() != static_cast<std::size_t>(factor.order) + 1) {
        throw SubscriptOutOfRange("right-hand side does not match the factor");
    }
}

}  // namespace fundara::lateral
