#pragma once
// A moment plane of a combination: the shear and applied moment that act in
// it and the fields that receive its results. The shear along X bends the
// shaft about Z, the shear along Z about X; the zero-shear layer is named
// after the shear, everything else after the moment axis.

#include "LateralSoilResistance.h"
#include "ShearSenseMoment.h"
#include "shaft/AllLoadCombStruct.h"
#include "shaft/UltLoadCombStruct.h"

namespace fundara {

template <class Comb>
struct MomentPlane {
    float Comb::*shear;
    float Comb::*appliedMoment;
    int16_t Comb::*zeroShearLayer;
    float Comb::*maxMomentDepth;
    float Comb::*maxMoment;
    float Comb::*minMoment;
    BoundedArray<float> Comb::*moments;
    BoundedArray<float> Comb::*stationDepths;
    float Comb::*crossOverDepth;
};

using AllComb = AllLoadCombStruct;
using UltComb = UltLoadCombStruct;

inline constexpr MomentPlane<AllComb> kAllAboutZ{
    &AllComb::rShearX,    &AllComb::rMomZ,     &AllComb::iAllZeroShearLayerX, &AllComb::rLocMaxMomZ,
    &AllComb::rMaxMomentZ, &AllComb::rMinMomentZ, &AllComb::rMomentsZ,     &AllComb::rLocMomentsZ,
    &AllComb::rMomCrossOverDistZ};
inline constexpr MomentPlane<AllComb> kAllAboutX{
    &AllComb::rShearZ,    &AllComb::rMomX,     &AllComb::iAllZeroShearLayerZ, &AllComb::rLocMaxMomX,
    &AllComb::rMaxMomentX, &AllComb::rMinMomentX, &AllComb::rMomentsX,     &AllComb::rLocMomentsX,
    &AllComb::rMomCrossOverDistX};
inline constexpr MomentPlane<UltComb> kUltAboutZ{
    &UltComb::rShearX,    &UltComb::rMomZ,     &UltComb::iUltZeroShearLayerX, &UltComb::rLocMaxMomZ,
    &UltComb::rMaxMomentZ, &UltComb::rMinMomentZ, &UltComb::rMomentsZ,     &UltComb::rLocMomentsZ,
    &UltComb::rMomCrossOverDistZ};
inline constexpr MomentPlane<UltComb> kUltAboutX{
    &UltComb::rShearZ,    &UltComb::rMomX,     &UltComb::iUltZeroShearLayerZ, &UltComb::rLocMaxMomX,
    &UltComb::rMaxMomentX, &UltComb::rMinMomentX, &UltComb::rMomentsX,     &UltComb::rLocMomentsX,
    &UltComb::rMomCrossOverDistX};
// The design factored plane of the resultant shear and moment.
inline constexpr MomentPlane<UltComb> kDesResultant{
    &UltComb::rShearX,    &UltComb::rMomZ,     &UltComb::iDesZeroShearLayerX, &UltComb::rLocMaxMomZ,
    &UltComb::rMaxMomentZ, &UltComb::rMinMomentZ, &UltComb::rMomentsZ,     &UltComb::rLocMomentsZ,
    &UltComb::rMomCrossOverDistZ};

// Moment in the plane at depth d below grade, in the sense of the shear.
template <class Comb>
double MomentAtDepth(const Comb& comb, const MomentPlane<Comb>& plane, const LateralSoil& soil, float depth)
{
    const double shear = comb.*plane.shear;
    const double applied = comb.*plane.appliedMoment;
    if (depth == 0) {
        return MomentAtGrade(shear, applied);
    }
    float soilMoment = 0;
    SoilMomentAtDepth(soil, depth, soilMoment);
    return MomentBelowGrade(shear, applied, depth, soilMoment);
}

}  // namespace fundara
