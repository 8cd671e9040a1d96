// The set-up steps of the allowable analysis: combination loads, geometry and
// weights, the soil check, base pressures with overturning, and the allowable
// soil pressure of each combination.

#include "shaft/ShaftErrorCodes.h"
#include "shaft/cDrilledShaft.h"

#include "CombinationLoads.h"
#include "LayerResistance.h"
#include "LoadResultants.h"
#include "PressureKeywords.h"
#include "RunTimeChecks.h"

#include <algorithm>
#include <cmath>

namespace fundara {

int16_t cDrilledShaft::ComputeAllLoadCombs()
{
    return CombineLoadCases(udtAllLoadCombIn, mNumAllLoadComb, udtLoadCaseIn, mNumLoadCase,
                            ShaftError::NoAllowableCombinations, ShaftError::AllowableLoadsFailed);
}

int16_t cDrilledShaft::ComputeShaftGeometry()
{
    return StepStatus(ShaftError::GeometryFailed, [&]() -> int16_t {
        if (mBellDia < mShaftDia) {
            mBellDia = mShaftDia;
        }
        rEmbeddedLength = SingleOrOverflow(double{mDepthBelowWeatheringZone} + mWeatheringZone);
        rShaftTotalLength = SingleOrOverflow(double{rEmbeddedLength} + mHtAboveGrade);
        const double d = mShaftDia;
        const double db = mBellDia;
        rShaftConcWeight = mShaftWeight;
        const double bellVolume = kPi * mLenBell * (d * d + db * db + d * db) / 12;  // frustum
        // The soil in the cylinder of the bell diameter over the embedded
        // length is that cylinder less the concrete inside it: the shaft part
        // above grade displaces no soil, and no soil weighs less than nothing.
        const double shaftBelowGrade = kPi * d * d * std::max(rEmbeddedLength - mLenBell, 0.0f) / 4;
        const double soilVolume = kPi * db * db * rEmbeddedLength / 4 - shaftBelowGrade - bellVolume;
        rBellSoilWeight = SingleOrOverflow(std::max(soilVolume, 0.0) * mSoilUnitWt);
        return 0;
    });
}

int16_t cDrilledShaft::CheckSoilParameters() const
{
    return mFSSoilCohesion == 0 ? ShaftError::NoSoilCohesionSafetyFactor : 0;
}

int16_t cDrilledShaft::ComputeBearingPressures()
{
    if (mBellDia == 0) {
        return ShaftError::NoBellDiameter;
    }
    return StepStatus(ShaftError::BearingPressuresFailed, [&]() -> int16_t {
        const double db = mBellDia;
        const double emb = rEmbeddedLength;
        // Only combination 1 holds the buoyancy; every combination uses it.
        AllLoadCombStruct& first = udtAllLoadCombIn[1];
        AllLoadCombStruct& firstDesign = udtDesAllLoadCombIn[1];
        first.rReactionHydroStatic = 0;
        firstDesign.rReactionHydroStatic = 0;
        if (mDepthOfWaterTable < rEmbeddedLength) {
            first.rReactionHydroStatic = SingleOrOverflow(kPi * db * db * mWaterUnitWt * (emb - mDepthOfWaterTable) / 4);
            firstDesign.rReactionHydroStatic = first.rReactionHydroStatic;
        }
        const double buoyancy = first.rReactionHydroStatic;

        // The soil resists with all its layers about the base.
        const float resisting =
            SingleOrOverflow(UpperLayersMomentAbout(udtGroupSoilProfile, udtGroupSoilProfile.iNumLayers, emb));
        const double sectionModulus = kPi * db * db * db / 32;

        // Factor of safety against overturning and the moment the soil cannot take.
        struct Overturning {
            float safety;
            double excess;
        };
        const auto overturning = [&](double moment, double restoring) -> Overturning {
            if (moment == 0) {
                return {100.0f, 0.0};
            }
            return {SingleOrOverflow(Divide(resisting + restoring, std::fabs(moment))),
                    std::max(std::fabs(moment) - resisting, 0.0)};
        };

        for (int32_t i = 1; i <= mNumAllLoadComb; ++i) {
            AllLoadCombStruct& a = udtAllLoadCombIn[i];
            AllLoadCombStruct& b = udtDesAllLoadCombIn[i];
            const double net = a.rAxialload - buoyancy;
            const double average = Divide(4 * net, kPi * db * db);  // may be negative
            const PlaneMoments base = BaseMoments(a, rShaftTotalLength);
            a.rOverturnMomX = SingleOrOverflow(base.aboutX);
            a.rOverturnMomZ = SingleOrOverflow(base.aboutZ);
            b.rOverturnMomZ = SingleOrOverflow(Resultant(a.rOverturnMomX, a.rOverturnMomZ));
            a.rResistMomX = a.rResistMomZ = b.rResistMomZ = resisting;
            // Vertical loads restore about the edge of the base.
            const double restoring = (std::max(net, 0.0) + rShaftConcWeight + rBellSoilWeight) * db / 2;

            const Overturning aboutX = overturning(a.rOverturnMomX, restoring);
            const Overturning aboutZ = overturning(a.rOverturnMomZ, restoring);
            const Overturning resultant = overturning(b.rOverturnMomZ, restoring);
            a.rFSOverturningX = aboutX.safety;
            a.rFSOverturningZ = aboutZ.safety;
            b.rFSOverturningZ = resultant.safety;
            // Bending about Z loads the base along X, and about X along Z.
            a.rMaxSoilPressureX = SingleOrOverflow(std::max(average + aboutZ.excess / sectionModulus, 0.0));
            a.rMinSoilPressureX = SingleOrOverflow(average - aboutZ.excess / sectionModulus);
            a.rMaxSoilPressureZ = SingleOrOverflow(std::max(average + aboutX.excess / sectionModulus, 0.0));
            a.rMinSoilPressureZ = SingleOrOverflow(average - aboutX.excess / sectionModulus);
            b.rMaxSoilPressureX = SingleOrOverflow(std::max(average + resultant.excess / sectionModulus, 0.0));
            b.rMinSoilPressureX = SingleOrOverflow(average - resultant.excess / sectionModulus);
        }
        return 0;
    });
}

int16_t cDrilledShaft::AssignAllSoilPressures()
{
    return StepStatus(ShaftError::AllowablePressuresFailed, [&]() -> int16_t {
        for (int32_t i = 1; i <= mNumAllLoadComb; ++i) {
            AllLoadCombStruct& comb = udtAllLoadCombIn[i];
            comb.rAllSoilPressure = mBasicAllSoilPressure;
            // The first keyword found decides, even when its increase is off.
            switch (FindPressureKeyword(comb.sComb)) {
            case PressureKeyword::Wind:
                if (mInclAllWindSoilPressure) {
                    comb.rAllSoilPressure = mAllSoilPressureWind;
                }
                break;
            case PressureKeyword::Earthquake:
                if (mInclAllEQSoilPressure) {
                    comb.rAllSoilPressure = mAllSoilPressureEQ;
                }
                break;
            case PressureKeyword::Test:
                if (mInclAllTestSoilPressure) {
                    comb.rAllSoilPressure = mAllSoilPressureTest;
                }
                break;
            case PressureKeyword::None:
                break;
            }
        }
        return 0;
    });
}

}  // namespace fundara
