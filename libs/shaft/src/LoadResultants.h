#pragma once
// Loads given in the two vertical planes of the shaft, X and Z, combined: the
// resultant of a pair, and the moments a combination produces at the base.

#include "shaft/AllLoadCombStruct.h"

#include <cmath>

namespace fundara {

// One way of combining the two planes everywhere, so that a pair of loads gives
// the same resultant in every check that reports it.
inline double Resultant(double x, double z)
{
    return std::hypot(x, z);
}

struct PlaneMoments {
    double aboutX = 0;  // kN·m, from the shear along Z
    double aboutZ = 0;  // kN·m, from the shear along X
};

// The shears act at the top of the shaft, `length` above the base.
inline PlaneMoments BaseMoments(const AllLoadCombStruct& comb, double length)
{
    return {.aboutX = double{comb.rShearZ} * length + comb.rMomX,
            .aboutZ = double{comb.rShearX} * length + comb.rMomZ};
}

}  // namespace fundara
