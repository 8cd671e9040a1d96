#pragma once
// Solution of a dense linear system by Crout's LU decomposition with implicit
// partial pivoting (each row compared after scaling by its largest entry).
// Indices run from 1; element 0 of the arrays is not touched.

#include "core/BoundedArray.h"

namespace fundara::lateral {

enum class LuOutcome {
    Solved,
    NotSquareOrZeroRow,  // nothing to scale a row by
    Singular,            // a pivot vanishes against its row: no unique solution
};

// Solves a x = b; on Solved, b holds x. The matrix is taken by value: the
// caller's matrix stays as it was.
LuOutcome SolveByLu(BoundedArray2D<double> a, BoundedArray<double>& b);

}  // namespace fundara::lateral
