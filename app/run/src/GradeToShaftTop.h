#pragma once
// The shaft library refers its results to grade; the stored results are
// referred to the top of the shaft, which stands rHtAboveGrade above it.

#include "core/BoundedArray.h"
#include "core/Numbers.h"
#include "model/CombinationRecords.h"

#include <algorithm>
#include <cmath>

namespace fundara {

// A depth below grade as a depth below the shaft top. 0 (the station at
// grade, or no such point) and below stay as they are.
inline float DepthBelowTop(float depthBelowGrade, float heightAboveGrade)
{
    if (depthBelowGrade <= 0) return depthBelowGrade;
    return SingleOrOverflow(static_cast<double>(depthBelowGrade) + heightAboveGrade);
}

// The depth below grade at which a moment changes sign, as the rigid analyses
// state it: the station's depth rounded to a whole metre (half to even),
// never past the embedded length (the last station's depth), which a moment
// that keeps its sign reports as it is. The rigid-basis cage takes the
// station's own depth, so that rounding never shortens it.
inline float WholeMetreCrossOver(float depthBelowGrade, const BoundedArray<float>& stationDepths)
{
    const float embedded = stationDepths[kLastMomentStation];
    if (depthBelowGrade <= 0 || depthBelowGrade >= embedded) return depthBelowGrade;
    return std::min(static_cast<float>(RoundHalfEven(depthBelowGrade)), embedded);
}

// The moment the shear at the shaft top adds over the height above grade.
// The library reports moments in the sense of the shear, s·(V·d + M0) with
// s = sgn V, so V·h adds in that sense: |V|·h.
inline float AboveGradeMoment(float shear, float heightAboveGrade)
{
    return SingleOrOverflow(std::fabs(static_cast<double>(shear)) * heightAboveGrade);
}

inline float Plus(float moment, float aboveGrade)
{
    return SingleOrOverflow(static_cast<double>(moment) + aboveGrade);
}

// Station arrays 0..20, created anew.
inline void NewStations(BoundedArray<float>& first, BoundedArray<float>& second)
{
    first.Redim(kLastMomentStation);
    second.Redim(kLastMomentStation);
}

// One moment diagram from the library's stations: depths below the top and
// moments with the above-grade term. A library diagram with fewer stations
// throws SubscriptOutOfRange.
inline void StoreStations(const BoundedArray<float>& libraryDepths, const BoundedArray<float>& libraryMoments,
                          float heightAboveGrade, float aboveGradeMoment, BoundedArray<float>& depths,
                          BoundedArray<float>& moments)
{
    // Every diagram of a run passes here: with all four arrays holding the
    // stations the subscripts are checked once, not per station.
    const auto holdsStations = [](const BoundedArray<float>& array) {
        return array.Contains(0) && array.Contains(kLastMomentStation);
    };
    if (holdsStations(libraryDepths) && holdsStations(libraryMoments) && holdsStations(depths) &&
        holdsStations(moments)) {
        const float* const fromDepths = &libraryDepths[0];
        const float* const fromMoments = &libraryMoments[0];
        float* const toDepths = &depths[0];
        float* const toMoments = &moments[0];
        for (int32_t j = 0; j <= kLastMomentStation; ++j) {
            toDepths[j] = DepthBelowTop(fromDepths[j], heightAboveGrade);
            toMoments[j] = Plus(fromMoments[j], aboveGradeMoment);
        }
        return;
    }
    for (int32_t j = 0; j <= kLastMomentStation; ++j) {
        depths[j] = DepthBelowTop(libraryDepths[j], heightAboveGrade);
        moments[j] = Plus(libraryMoments[j], aboveGradeMoment);
    }
}

// The depth below the top of the largest moment the library reports. The
// library keeps its depth of zero shear even where the moment applied at
// grade is the larger and is the one it reports (|M0|, with a head moment
// opposing the shear): that moment stands at grade, the diagram's first
// station.
inline float MaxMomentDepthBelowTop(float maximum, float appliedAtGrade, float zeroShearDepth,
                                    float heightAboveGrade)
{
    const bool atGrade = maximum != 0 && maximum == SingleOrOverflow(std::fabs(double{appliedAtGrade}));
    return DepthBelowTop(atGrade ? 0.0F : zeroShearDepth, heightAboveGrade);
}

// The X and Z moment diagrams of a combination with their extremes, the
// depths of their largest moments and their cross-overs, from the library's
// record `lib` into the stored record `stored`.
template <class Library, class Stored>
void StoreMomentDiagrams(const Library& lib, float heightAboveGrade, float aboutX, float aboutZ, Stored& stored)
{
    const float h = heightAboveGrade;
    stored.rLocMaxMomX = MaxMomentDepthBelowTop(lib.rMaxMomentX, lib.rMomX, lib.rLocMaxMomX, h);
    stored.rLocMaxMomZ = MaxMomentDepthBelowTop(lib.rMaxMomentZ, lib.rMomZ, lib.rLocMaxMomZ, h);
    stored.rMaxMomentX = Plus(lib.rMaxMomentX, aboutX);
    stored.rMaxMomentZ = Plus(lib.rMaxMomentZ, aboutZ);
    stored.rMinMomentX = Plus(lib.rMinMomentX, aboutX);
    stored.rMinMomentZ = Plus(lib.rMinMomentZ, aboutZ);
    stored.rMomCrossOverDistX = DepthBelowTop(WholeMetreCrossOver(lib.rMomCrossOverDistX, lib.rLocMomentsX), h);
    stored.rMomCrossOverDistZ = DepthBelowTop(WholeMetreCrossOver(lib.rMomCrossOverDistZ, lib.rLocMomentsZ), h);
    StoreStations(lib.rLocMomentsX, lib.rMomentsX, h, aboutX, stored.rLocMomentsX, stored.rMomentsX);
    StoreStations(lib.rLocMomentsZ, lib.rMomentsZ, h, aboutZ, stored.rLocMomentsZ, stored.rMomentsZ);
}

}  // namespace fundara
