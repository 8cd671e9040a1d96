#pragma once
// Moments at stations along the embedded shaft, their smallest value and the
// depth where the moment first changes sign. U equal intervals run from grade
// to the depth of the largest moment and U more from there to the base; with
// no such depth the N stations lie evenly over the embedded length.

#include "MinimumIndex.h"
#include "MomentPlanes.h"
#include "RunTimeChecks.h"

#include <algorithm>
#include <limits>
#include <span>

namespace fundara {

struct StationCodes {
    int16_t stationsFailed;
    int16_t minimumFailed;
    int16_t crossOverFailed;
};

template <class Comb>
using PlaneList = std::span<const MomentPlane<Comb>* const>;

template <class Comb>
int16_t ComputeMinMoments(BoundedArray<Comb>& combinations, int16_t count, PlaneList<Comb> planes,
                          int16_t totalUnits, int16_t failureCode)
{
    return StepStatus(failureCode, [&]() -> int16_t {
        if (totalUnits == std::numeric_limits<int16_t>::min()) {
            throw RuntimeError(RuntimeErrorNumber::Overflow, "overflow");
        }
        for (int32_t i = 1; i <= count; ++i) {
            Comb& comb = combinations[i];
            for (const MomentPlane<Comb>* plane : planes) {
                const BoundedArray<float>& moments = comb.*plane->moments;
                // The moment at grade is no candidate; a failed search leaves
                // the index it reached.
                int16_t index = 0;
                FindMinIndex(moments, static_cast<int16_t>(totalUnits - 1), 1, 1, index);
                comb.*plane->minMoment = moments[index];
            }
        }
        return 0;
    });
}

// Stations 0..totalUnits into a fresh array of the caller's results. A
// source that lacks some of them fails at the first one missing, with the
// stations before it copied.
inline void CopyStationArray(const BoundedArray<float>& from, BoundedArray<float>& to, int16_t totalUnits)
{
    to.Redim(0, totalUnits);
    if (totalUnits >= 0 && from.Contains(0) && from.Contains(totalUnits)) {
        const auto first = from.begin() + (0 - from.LBound());
        std::copy(first, first + totalUnits + 1, to.begin());
        return;
    }
    for (int32_t k = 0; k <= totalUnits; ++k) {
        to[k] = from[k];
    }
}

inline int SignOf(float value)
{
    return (value > 0) - (value < 0);
}

template <class Comb>
int16_t ComputeMomentCrossOver(BoundedArray<Comb>& combinations, int16_t count, PlaneList<Comb> planes,
                               float embeddedLength, int16_t failureCode)
{
    return StepStatus(failureCode, [&]() -> int16_t {
        for (int32_t i = 1; i <= count; ++i) {
            Comb& comb = combinations[i];
            for (const MomentPlane<Comb>* plane : planes) {
                const BoundedArray<float>& moments = comb.*plane->moments;
                // An applied moment that opposes the shear can hold the whole
                // diagram below 0: that moment never changes sign either.
                const bool belowZeroThroughout =
                    std::all_of(moments.begin(), moments.end(), [](float moment) { return moment < 0; });
                if (comb.*plane->minMoment > 0 || belowZeroThroughout) {
                    comb.*plane->crossOverDepth = embeddedLength;
                    continue;
                }
                const BoundedArray<float>& depths = comb.*plane->stationDepths;
                // A zero counts as a change of sign, except at grade.
                for (int32_t k = moments[0] == 0 ? 1 : 0; k < moments.UBound(); ++k) {
                    if (SignOf(moments[k]) != SignOf(moments[k + 1])) {
                        comb.*plane->crossOverDepth = std::min(depths[k + 1], embeddedLength);
                        break;
                    }
                }
            }
        }
        return 0;
    });
}

template <class Comb>
int16_t ComputeMomentsAlongShaft(BoundedArray<Comb>& combinations, int16_t count, PlaneList<Comb> planes,
                                 const LateralSoil& soil, int16_t unitLength, int16_t totalUnits,
                                 float embeddedLength, StationCodes codes)
{
    const int16_t code = StepStatus(codes.stationsFailed, [&]() -> int16_t {
        for (int32_t i = 1; i <= count; ++i) {
            for (const MomentPlane<Comb>* plane : planes) {
                (combinations[i].*plane->stationDepths).Redim(0, totalUnits);
                (combinations[i].*plane->moments).Redim(0, totalUnits);
            }
        }
        for (int32_t i = 1; i <= count; ++i) {
            Comb& comb = combinations[i];
            for (const MomentPlane<Comb>* plane : planes) {
                BoundedArray<float>& depths = comb.*plane->stationDepths;
                BoundedArray<float>& moments = comb.*plane->moments;
                const double peak = comb.*plane->maxMomentDepth;
                const float atGrade = SingleOrOverflow(MomentAtGrade(comb.*plane->shear, comb.*plane->appliedMoment));
                depths[0] = 0;
                moments[0] = atGrade;
                for (int32_t k = 1; k <= totalUnits || k <= unitLength; ++k) {
                    if (peak > 0) {
                        const double depth =
                            k <= unitLength ? Divide(peak, unitLength) * k
                                            : peak + Divide(embeddedLength - peak, unitLength) * (k - unitLength);
                        depths[k] = SingleOrOverflow(depth);
                        moments[k] = SingleOrOverflow(MomentAtDepth(comb, *plane, soil, depths[k]));
                    } else {
                        depths[k] = SingleOrOverflow(Divide(embeddedLength, totalUnits) * k);
                        moments[k] = atGrade;
                    }
                }
            }
        }
        return 0;
    });
    if (code != 0) {
        return code;
    }
    const int16_t minimum = ComputeMinMoments(combinations, count, planes, totalUnits, codes.minimumFailed);
    if (minimum != 0) {
        return minimum;
    }
    return ComputeMomentCrossOver(combinations, count, planes, embeddedLength, codes.crossOverFailed);
}

}  // namespace fundara
