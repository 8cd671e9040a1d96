#include "BandedCholesky.h"

#include "core/RuntimeError.h"

#include <cstddef>
#include <vector>

// LAPACK's Fortran entry points (no LAPACKE header is needed for two calls).
// The trailing size_t is the hidden length of the character argument.
extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
             std::size_t uploLength);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab,
             double* b, const int* ldb, int* info, std::size_t uploLength);
}

namespace fundara::lateral {

namespace {

// A pivot whose square falls below this fraction of its diagonal entry is
// rounding noise, not stiffness: the model is a mechanism (a shaft without
// soil, free or with its rotation held), measured up to 2e-14 when dpbtrf does
// not already meet a negative pivot. A 3 m shaft of EI = 1e9 kN-m2 standing
// 5 m above soil of k.D = 30 kN/m2, far stiffer against its soil than any real
// shaft, still keeps 1e-10; 1914 elements on 39 m of such a shaft 3e-7.
constexpr double kSingularPivot = 1e-12;

int Int(int32_t value) { return static_cast<int>(value); }

}  // namespace

void ClearBand(SymmetricBand& band, int32_t order)
{
    band.order = order;
    band.lower.assign(static_cast<std::size_t>(order) * SymmetricBand::kRows, 0.0);
}

bool FactoriseBand(SymmetricBand& band)
{
    std::vector<double> diagonal(static_cast<std::size_t>(band.order) + 1);
    for (int32_t i = 1; i <= band.order; ++i) {
        diagonal[i] = BandEntry(band, i, i);
    }
    const int n = Int(band.order);
    const int kd = SymmetricBand::kHalfBandwidth;
    const int ldab = SymmetricBand::kRows;
    int info = 0;
    dpbtrf_("L", &n, &kd, band.lower.data(), &ldab, &info, 1);
    if (info != 0) {
        return false;
    }
    for (int32_t i = 1; i <= band.order; ++i) {
        const double pivot = BandEntry(band, i, i);
        if (!(pivot * pivot > kSingularPivot * diagonal[i])) {
            return false;
        }
    }
    return true;
}

void SolveWithFactor(const SymmetricBand& factor, std::vector<double>& b)
{
    if (b.size() != static_cast<std::size_t>(factor.order) + 1) {
        throw SubscriptOutOfRange("right-hand side does not match the factor");
    }
    const int n = Int(factor.order);
    const int kd = SymmetricBand::kHalfBandwidth;
    const int ldab = SymmetricBand::kRows;
    const int nrhs = 1;
    int info = 0;
    dpbtrs_("L", &n, &kd, &nrhs, factor.lower.data(), &ldab, b.data() + 1, &n, &info, 1);
    if (info != 0) {
        throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "banded back-substitution refused its arguments");
    }
}

}  // namespace fundara::lateral
