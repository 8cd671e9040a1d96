#pragma once
// The data and analysis object of one drilled-shaft design. Everything it holds
// and computes is in SI working units (m, kN, kPa, kN/m³, kN·m, degrees); the
// caller converts at its edges.
//
// Analysis methods fill a status list (elements 0..100, codes from element 0,
// 0 where no code was stored) and set a flag (-1/0) that says whether any code
// was stored; they return their own code as well.

#include "core/BoundedArray.h"
#include "shaft/AllLoadCombStruct.h"
#include "shaft/DrilledShaftResults.h"
#include "shaft/GroupSoilProfileStruct.h"
#include "shaft/UltLoadCombStruct.h"

#include <cstdint>
#include <string>

namespace fundara {

struct LateralSoil;
struct LateralSoilInputs;

class cDrilledShaft {
public:
    // Design key given to the collection's Add.
    std::string Key;

    // Rejects a strength not above 0 with 2003 in iErr and keeps the old value.
    float ConcStrength(int16_t& iErr) const;
    void SetConcStrength(int16_t& iErr, float value);

    // Held as a 16-bit unit-system code; the setter rounds half to even and
    // throws std::overflow_error for a value that no 16-bit code can hold.
    float OutUnits() const;
    void SetOutUnits(float value);

    const std::string& CodeType() const { return mCodeType; }
    void SetCodeType(const std::string& value) { mCodeType = value; }
    const std::string& CodeVersion() const { return mCodeVersion; }
    void SetCodeVersion(const std::string& value) { mCodeVersion = value; }
    const std::string& ShaftName() const { return mShaftName; }
    void SetShaftName(const std::string& value) { mShaftName = value; }
    const std::string& SoilType() const { return mSoilType; }
    void SetSoilType(const std::string& value) { mSoilType = value; }

    // Units and code
    int16_t InpUnits() const { return mInpUnits; }
    void SetInpUnits(int16_t value) { mInpUnits = value; }
    // Concrete and reinforcement
    float ConcUnitWt() const { return mConcUnitWt; }
    void SetConcUnitWt(float value) { mConcUnitWt = value; }
    float ConcCover() const { return mConcCover; }
    void SetConcCover(float value) { mConcCover = value; }
    float RebarYieldStrength() const { return mRebarYieldStrength; }
    void SetRebarYieldStrength(float value) { mRebarYieldStrength = value; }
    float RebarUnitWt() const { return mRebarUnitWt; }
    void SetRebarUnitWt(float value) { mRebarUnitWt = value; }
    float RebarModElas() const { return mRebarModElas; }
    void SetRebarModElas(float value) { mRebarModElas = value; }
    float MinRebarSpac() const { return mMinRebarSpac; }
    void SetMinRebarSpac(float value) { mMinRebarSpac = value; }
    float PierMinReinfRatio() const { return mPierMinReinfRatio; }
    void SetPierMinReinfRatio(float value) { mPierMinReinfRatio = value; }
    int16_t MaxNumRebars() const { return mMaxNumRebars; }
    void SetMaxNumRebars(int16_t value) { mMaxNumRebars = value; }
    // kN: what the shaft's own material weighs, shaft and bell, as the caller
    // measures the shaft it designs (a steel caisson weighs its pipe, not a
    // concrete circle). The allowable analysis restores overturning with it.
    float ShaftWeight() const { return mShaftWeight; }
    void SetShaftWeight(float value) { mShaftWeight = value; }
    // Soil
    float SoilUnitWt() const { return mSoilUnitWt; }
    void SetSoilUnitWt(float value) { mSoilUnitWt = value; }
    float BasicAllSoilPressure() const { return mBasicAllSoilPressure; }
    void SetBasicAllSoilPressure(float value) { mBasicAllSoilPressure = value; }
    float UndrainedShearStrength() const { return mUndrainedShearStrength; }
    void SetUndrainedShearStrength(float value) { mUndrainedShearStrength = value; }
    float UnconfinedSoilCompStrength() const { return mUnconfinedSoilCompStrength; }
    void SetUnconfinedSoilCompStrength(float value) { mUnconfinedSoilCompStrength = value; }
    float SoilCohesion() const { return mSoilCohesion; }
    void SetSoilCohesion(float value) { mSoilCohesion = value; }
    float PassivePressure() const { return mPassivePressure; }
    void SetPassivePressure(float value) { mPassivePressure = value; }
    float IntFrictionAngle() const { return mIntFrictionAngle; }
    void SetIntFrictionAngle(float value) { mIntFrictionAngle = value; }
    // Allowable pressure increases (flags -1/0) and factors of safety
    int16_t InclAllWindSoilPressure() const { return mInclAllWindSoilPressure; }
    void SetInclAllWindSoilPressure(int16_t value) { mInclAllWindSoilPressure = value; }
    int16_t InclAllEQSoilPressure() const { return mInclAllEQSoilPressure; }
    void SetInclAllEQSoilPressure(int16_t value) { mInclAllEQSoilPressure = value; }
    int16_t InclAllTestSoilPressure() const { return mInclAllTestSoilPressure; }
    void SetInclAllTestSoilPressure(int16_t value) { mInclAllTestSoilPressure = value; }
    float AllSoilPressureWind() const { return mAllSoilPressureWind; }
    void SetAllSoilPressureWind(float value) { mAllSoilPressureWind = value; }
    float AllSoilPressureEQ() const { return mAllSoilPressureEQ; }
    void SetAllSoilPressureEQ(float value) { mAllSoilPressureEQ = value; }
    float AllSoilPressureTest() const { return mAllSoilPressureTest; }
    void SetAllSoilPressureTest(float value) { mAllSoilPressureTest = value; }
    float FSLatStability() const { return mFSLatStability; }
    void SetFSLatStability(float value) { mFSLatStability = value; }
    float FSOverturning() const { return mFSOverturning; }
    void SetFSOverturning(float value) { mFSOverturning = value; }
    float FSSoilCohesion() const { return mFSSoilCohesion; }
    void SetFSSoilCohesion(float value) { mFSSoilCohesion = value; }
    float FSUplift() const { return mFSUplift; }
    void SetFSUplift(float value) { mFSUplift = value; }
    // Bar-size limits (bar numbers)
    int16_t LongMaxEngRebarSize() const { return mLongMaxEngRebarSize; }
    void SetLongMaxEngRebarSize(int16_t value) { mLongMaxEngRebarSize = value; }
    int16_t LongMinEngRebarSize() const { return mLongMinEngRebarSize; }
    void SetLongMinEngRebarSize(int16_t value) { mLongMinEngRebarSize = value; }
    int16_t TieMaxEngRebarSize() const { return mTieMaxEngRebarSize; }
    void SetTieMaxEngRebarSize(int16_t value) { mTieMaxEngRebarSize = value; }
    int16_t TieMinEngRebarSize() const { return mTieMinEngRebarSize; }
    void SetTieMinEngRebarSize(int16_t value) { mTieMinEngRebarSize = value; }
    int16_t LongMaxMetRebarSize() const { return mLongMaxMetRebarSize; }
    void SetLongMaxMetRebarSize(int16_t value) { mLongMaxMetRebarSize = value; }
    int16_t LongMinMetRebarSize() const { return mLongMinMetRebarSize; }
    void SetLongMinMetRebarSize(int16_t value) { mLongMinMetRebarSize = value; }
    int16_t TieMaxMetRebarSize() const { return mTieMaxMetRebarSize; }
    void SetTieMaxMetRebarSize(int16_t value) { mTieMaxMetRebarSize = value; }
    int16_t TieMinMetRebarSize() const { return mTieMinMetRebarSize; }
    void SetTieMinMetRebarSize(int16_t value) { mTieMinMetRebarSize = value; }
    // Geometry, m
    float ShaftDia() const { return mShaftDia; }
    void SetShaftDia(float value) { mShaftDia = value; }
    float BellDia() const { return mBellDia; }
    void SetBellDia(float value) { mBellDia = value; }
    float LenShaft() const { return mLenShaft; }
    void SetLenShaft(float value) { mLenShaft = value; }
    float LenBell() const { return mLenBell; }
    void SetLenBell(float value) { mLenBell = value; }
    float GradeElevation() const { return mGradeElevation; }
    void SetGradeElevation(float value) { mGradeElevation = value; }
    float HtAboveGrade() const { return mHtAboveGrade; }
    void SetHtAboveGrade(float value) { mHtAboveGrade = value; }
    float DepthOfWaterTable() const { return mDepthOfWaterTable; }
    void SetDepthOfWaterTable(float value) { mDepthOfWaterTable = value; }
    float WeatheringZone() const { return mWeatheringZone; }
    void SetWeatheringZone(float value) { mWeatheringZone = value; }
    float DepthBelowWeatheringZone() const { return mDepthBelowWeatheringZone; }
    void SetDepthBelowWeatheringZone(float value) { mDepthBelowWeatheringZone = value; }
    float ShaftShapeFactor() const { return mShaftShapeFactor; }
    void SetShaftShapeFactor(float value) { mShaftShapeFactor = value; }
    float WaterUnitWt() const { return mWaterUnitWt; }
    void SetWaterUnitWt(float value) { mWaterUnitWt = value; }
    // Counts and stations
    int16_t NumLoadCase() const { return mNumLoadCase; }
    void SetNumLoadCase(int16_t value) { mNumLoadCase = value; }
    int16_t NumAllLoadComb() const { return mNumAllLoadComb; }
    void SetNumAllLoadComb(int16_t value) { mNumAllLoadComb = value; }
    int16_t NumUltLoadComb() const { return mNumUltLoadComb; }
    void SetNumUltLoadComb(int16_t value) { mNumUltLoadComb = value; }
    // kN: the lateral resistance of every layer, left by the allowable
    // analysis; a shear that reaches it has no depth of zero shear.
    float TotalLateralSoilResistance() const { return rTotalSoilResistance; }
    int16_t ShaftUnitLength() const { return mShaftUnitLength; }
    void SetShaftUnitLength(int16_t value) { mShaftUnitLength = value; }
    int16_t TotalUnitsAlongShaft() const { return mTotalUnitsAlongShaft; }
    void SetTotalUnitsAlongShaft(int16_t value) { mTotalUnitsAlongShaft = value; }
    int16_t NumShafts() const { return mNumShafts; }
    void SetNumShafts(int16_t value) { mNumShafts = value; }

    // Load cases and combinations. Arrays are indexed 1..count; element 0 is
    // ignored. The methods return 0, their own code, or -1 when an argument or
    // a list they need is missing or too short.
    int16_t RedimLoadCases();
    int16_t PopulateLoadCases(const BoundedArray<std::string>& sCases, const BoundedArray<float>& rAxialload,
                              const BoundedArray<float>& rShearX, const BoundedArray<float>& rMomZ,
                              const BoundedArray<float>& rShearZ, const BoundedArray<float>& rMomX);
    // Throws SubscriptOutOfRange for a case that is not stored.
    void GetLoadCases(int16_t iloadcase, std::string& sCase, float& rAxialload, float& rShearX, float& rMomZ,
                      float& rShearZ, float& rMomX) const;
    int16_t RedimAllLoadCombs();
    // sComb is the caller's whole name list; rAllFactors the factors of this one combination.
    int16_t PopulateAllLoadCombs(int16_t iloadcomb, const BoundedArray<std::string>& sComb,
                                 const BoundedArray<float>& rAllFactors);
    // Throws SubscriptOutOfRange for a combination that is not stored.
    void GetAllLoadCombs(int16_t iComb, std::string& sComb, BoundedArray<float>& rAllFactors) const;
    int16_t RedimUltLoadCombs();
    int16_t PopulateUltLoadCombs(int16_t iloadcomb, const BoundedArray<std::string>& sComb,
                                 const BoundedArray<float>& rAllFactors);

    // Copies the layers and derives their lateral resistance with the water
    // table, neglected zone, shaft diameter, shape factor and cohesion factor
    // of safety set at that moment. Returns 0; 2041, 2042 or 2044 for a
    // profile no analysis may run on (copied, nothing derived); 2037 after a
    // run-time failure.
    int16_t PopulateSoilProfile(const GroupSoilProfileStruct& udtSoilProfileStruct);

    // The three rigid-shaft analyses, to be run in this order on the same
    // inputs: the factored analyses use the embedded length, the soil
    // resistance and (for the design factored one) the factored loads that
    // the earlier ones leave in the object. Each returns 0 when its driver
    // ran to the end, whatever its steps reported in iErr. Inputs no analysis
    // may run on (codes 2041-2044) end it before its first step, with that
    // code alone in iErr and its results emptied to element 0.
    // The error lists name, each after one blank, the combinations whose
    // depth of largest moment came out of range.
    int16_t GetShaftParameters(DrilledShaftResults& udtGenResults, std::string& ErrLoadCaseX,
                               std::string& ErrLoadCaseZ, BoundedArray<int16_t>& iErr, int16_t& bErrorPresent);
    int16_t GetUltimateValues(DrilledShaftResults& udtGenResults, std::string& ErrorLoadCaseX,
                              std::string& ErrLoadCaseZ, BoundedArray<int16_t>& iErr, int16_t& bErrorPresent);
    // Works in the plane of the resultant shear and moment of each factored
    // combination; its results fill the Z-moment fields.
    int16_t GetDesUltimateValues(DrilledShaftResults& udtGenResults, std::string& ErrorLoadCase,
                                 BoundedArray<int16_t>& iErr, int16_t& bErrorPresent);

    // After the allowable analysis: the largest resultant base moment of the
    // allowable combinations for a shaft of the given total length, and the
    // resisting moment of the soil down to the given embedment (kN·m). Returns
    // 0; throws on a list not dimensioned to its count or on a layer of no
    // thickness that lies below the embedment.
    int16_t ComputeOverturningCapacity(float rTotalShaftLength, float rEmbedmentLength, float& rOverturningMoment,
                                       float& rResistance) const;
    // After the factored analysis: the governing tie area (per tie) and its
    // spacing for the factored combinations, in the code's own units (in² and
    // in, or mm² and mm). Returns 0, or 2036 with both results unchanged.
    int16_t GetTieBars(float& MaxTieBarArea, float& MinTieBarSpac) const;

private:
    // One load case as the caller pushed it.
    struct LoadCaseStruct {
        std::string sCase;
        float rAxialload = 0;
        float rShearX = 0;
        float rShearZ = 0;
        float rMomX = 0;
        float rMomZ = 0;
    };

    // The soil resistance model of the populated profile, and what it takes
    // from the object's properties.
    LateralSoil Soil() const;
    LateralSoilInputs SoilInputs() const;

    // Allowable analysis steps, in the order the driver runs them.
    int16_t RunAllowableAnalysis(DrilledShaftResults& udtGenResults, std::string& ErrLoadCaseX,
                                 std::string& ErrLoadCaseZ, BoundedArray<int16_t>& iErr, int16_t& bErrorPresent);
    // Refuses inputs no analysis may run on, emptying the analysis's results.
    int16_t RefuseAllowableInputs(DrilledShaftResults& udtGenResults, std::string& ErrLoadCaseX,
                                  std::string& ErrLoadCaseZ);
    int16_t ComputeAllLoadCombs();
    int16_t ComputeShaftGeometry();
    int16_t CheckSoilParameters() const;
    int16_t ComputeBearingPressures();
    int16_t AssignAllSoilPressures();
    int16_t ComputeTotalSoilResistance();
    int16_t CheckAllShearResistance() const;
    int16_t LocateMaxMoments(std::string& ErrLoadCaseX, std::string& ErrLoadCaseZ);
    int16_t ComputeMaxMoments();
    int16_t ComputeMomentsAlongShaft();
    int16_t ComputeNetUplift();
    int16_t CopyAllResults(DrilledShaftResults& udtGenResults) const;

    // Factored analysis steps.
    int16_t FactoredInputRefusal() const;
    int16_t RefuseUltInputs(DrilledShaftResults& udtGenResults, std::string& ErrorLoadCaseX,
                            std::string& ErrLoadCaseZ);
    int16_t ComputeUltLoadCombs();
    int16_t CheckUltShearResistance() const;
    int16_t LocateUltMaxMoments(std::string& ErrorLoadCaseX, std::string& ErrLoadCaseZ);
    int16_t ComputeUltMaxMoments();
    int16_t ComputeUltMomentsAlongShaft();
    int16_t CopyUltResults(DrilledShaftResults& udtGenResults) const;

    // Design factored analysis steps.
    int16_t RefuseDesInputs(DrilledShaftResults& udtGenResults, std::string& ErrorLoadCase);
    int16_t ComputeDesLoadCombs();
    int16_t CheckDesShearResistance() const;
    int16_t LocateDesMaxMoments(std::string& ErrorLoadCase);
    int16_t ComputeDesMaxMoments();
    int16_t ComputeDesMomentsAlongShaft();
    int16_t CopyDesResults(DrilledShaftResults& udtGenResults) const;

    int16_t mOutUnits = 0;
    float mConcStrength = 0;
    std::string mCodeType;
    std::string mCodeVersion;
    std::string mShaftName;
    std::string mSoilType;
    // Units and code
    int16_t mInpUnits = 0;
    // Concrete and reinforcement
    float mConcUnitWt = 0;
    float mConcCover = 0;
    float mRebarYieldStrength = 0;
    float mRebarUnitWt = 0;
    float mRebarModElas = 0;
    float mMinRebarSpac = 0;
    float mPierMinReinfRatio = 0;
    int16_t mMaxNumRebars = 0;
    float mShaftWeight = 0;
    // Soil
    float mSoilUnitWt = 0;
    float mBasicAllSoilPressure = 0;
    float mUndrainedShearStrength = 0;
    float mUnconfinedSoilCompStrength = 0;
    float mSoilCohesion = 0;
    float mPassivePressure = 0;
    float mIntFrictionAngle = 0;
    // Allowable pressure increases (flags -1/0) and factors of safety
    int16_t mInclAllWindSoilPressure = 0;
    int16_t mInclAllEQSoilPressure = 0;
    int16_t mInclAllTestSoilPressure = 0;
    float mAllSoilPressureWind = 0;
    float mAllSoilPressureEQ = 0;
    float mAllSoilPressureTest = 0;
    float mFSLatStability = 0;
    float mFSOverturning = 0;
    float mFSSoilCohesion = 0;
    float mFSUplift = 0;
    // Bar-size limits (bar numbers)
    int16_t mLongMaxEngRebarSize = 0;
    int16_t mLongMinEngRebarSize = 0;
    int16_t mTieMaxEngRebarSize = 0;
    int16_t mTieMinEngRebarSize = 0;
    int16_t mLongMaxMetRebarSize = 0;
    int16_t mLongMinMetRebarSize = 0;
    int16_t mTieMaxMetRebarSize = 0;
    int16_t mTieMinMetRebarSize = 0;
    // Geometry, m
    float mShaftDia = 0;
    float mBellDia = 0;
    float mLenShaft = 0;
    float mLenBell = 0;
    float mGradeElevation = 0;
    float mHtAboveGrade = 0;
    float mDepthOfWaterTable = 0;
    float mWeatheringZone = 0;
    float mDepthBelowWeatheringZone = 0;
    float mShaftShapeFactor = 0;
    float mWaterUnitWt = 0;
    // Counts and stations
    int16_t mNumLoadCase = 0;
    int16_t mNumAllLoadComb = 0;
    int16_t mNumUltLoadComb = 0;
    int16_t mShaftUnitLength = 0;
    int16_t mTotalUnitsAlongShaft = 0;
    int16_t mNumShafts = 0;
    // Set by the geometry step of the allowable analysis.
    float rShaftTotalLength = 0;  // embedded length + height above grade
    float rEmbeddedLength = 0;    // below grade
    float rShaftConcWeight = 0;   // kN, shaft and bell: ShaftWeight
    float rBellSoilWeight = 0;    // kN, soil in the bell-diameter cylinder less the concrete

    BoundedArray<LoadCaseStruct> udtLoadCaseIn;
    BoundedArray<AllLoadCombStruct> udtAllLoadCombIn;
    BoundedArray<AllLoadCombStruct> udtDesAllLoadCombIn;
    BoundedArray<UltLoadCombStruct> udtUltLoadCombIn;
    BoundedArray<UltLoadCombStruct> udtDesUltLoadCombIn;
    GroupSoilProfileStruct udtGroupSoilProfile;
    int16_t iZoneLayer = 0;            // layer holding the bottom of the neglected zone
    float rTotalSoilResistance = 0;    // kN, all layers
};

}  // namespace fundara
