#include "DenseLu.h"

#include <cmath>
#include <utility>
#include <vector>

namespace fundara::lateral {

namespace {

// A pivot smaller than this fraction of its row's largest entry is rounding
// noise, not stiffness: the model is a mechanism (for example a shaft with no
// soil spring), measured near 1e-16. A 3 m shaft of EI = 1e9 kN-m2 in soil of
// k.D = 5000 kN/m2, far stiffer than any real shaft, still keeps 4e-10.
constexpr double kSingularPivot = 1e-14;

}  // namespace

LuOutcome SolveByLu(BoundedArray2D<double> a, BoundedArray<double>& b)
{
    const int32_t n = a.UBound(1);
    if (a.UBound(2) != n || b.UBound() != n) {
        return LuOutcome::NotSquareOrZeroRow;
    }
    std::vector<double> scale(static_cast<std::size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        double big = 0.0;
        for (int32_t j = 1; j <= n; ++j) {
            big = std::max(big, std::fabs(a(i, j)));
        }
        if (big == 0.0) {
            return LuOutcome::NotSquareOrZeroRow;
        }
        scale[i] = 1.0 / big;
    }

    std::vector<int32_t> interchange(static_cast<std::size_t>(n) + 1);
    for (int32_t j = 1; j <= n; ++j) {
        for (int32_t i = 1; i < j; ++i) {
            double sum = a(i, j);
            for (int32_t k = 1; k < i; ++k) {
                sum -= a(i, k) * a(k, j);
            }
            a(i, j) = sum;
        }
        double best = 0.0;
        int32_t pivotRow = j;
        for (int32_t i = j; i <= n; ++i) {
            double sum = a(i, j);
            for (int32_t k = 1; k < j; ++k) {
                sum -= a(i, k) * a(k, j);
            }
            a(i, j) = sum;
            const double merit = scale[i] * std::fabs(sum);
            if (merit >= best) {  // a later row wins a tie
                best = merit;
                pivotRow = i;
            }
        }
        if (pivotRow != j) {
            for (int32_t k = 1; k <= n; ++k) {
                std::swap(a(pivotRow, k), a(j, k));
            }
            scale[pivotRow] = scale[j];
        }
        interchange[j] = pivotRow;
        if (best <= kSingularPivot) {
            return LuOutcome::Singular;
        }
        for (int32_t i = j + 1; i <= n; ++i) {
            a(i, j) /= a(j, j);
        }
    }

    for (int32_t i = 1; i <= n; ++i) {
        const int32_t row = interchange[i];
        double sum = b[row];
        b[row] = b[i];
        for (int32_t k = 1; k < i; ++k) {
            sum -= a(i, k) * b[k];
        }
        b[i] = sum;
    }
    for (int32_t i = n; i >= 1; --i) {
        double sum = b[i];
        for (int32_t k = i + 1; k <= n; ++k) {
            sum -= a(i, k) * b[k];
        }
        b[i] = sum / a(i, i);
    }
    return LuOutcome::Solved;
}

}  // namespace fundara::lateral
