#include "RunTestSupport.h"

#include "model/DesignToSI.h"
#include "run/DevelopmentLength.h"
#include "run/ResultStores.h"

namespace fundara::testing {
namespace {

// Library results with stations at 0.5 m steps below grade and station
// moments equal to the station number.
template <class Struct>
Struct LibraryCombination()
{
    Struct lib;
    for (BoundedArray<float>* a : {&lib.rMomentsX, &lib.rMomentsZ, &lib.rLocMomentsX, &lib.rLocMomentsZ})
        a->Redim(kLastMomentStation);
    for (int32_t j = 0; j <= kLastMomentStation; ++j) {
        lib.rLocMomentsX[j] = lib.rLocMomentsZ[j] = 0.5f * static_cast<float>(j);
        lib.rMomentsX[j] = lib.rMomentsZ[j] = static_cast<float>(j);
    }
    lib.rMaxMomentX = lib.rMaxMomentZ = 20;
    lib.rLocMaxMomX = lib.rLocMaxMomZ = 6;
    return lib;
}

class ResultStores : public RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        ASSERT_EQ(ConvertInputToSI(project), 0);
        results.udtAllLoadCombOut.Redim(1);
        results.udtDesAllLoadCombOut.Redim(1);
        results.udtUltLoadCombOut.Redim(1);
        results.udtDesUltLoadCombOut.Redim(1);
        results.udtAllLoadCombOut[1] = LibraryCombination<AllLoadCombStruct>();
        results.udtUltLoadCombOut[1] = LibraryCombination<UltLoadCombStruct>();
        results.udtDesUltLoadCombOut[1] = LibraryCombination<UltLoadCombStruct>();
        Allowable().rAllSoilPressure = Design().udtDesignParams.rBasicAllSoilPressure;
        Allowable().rFSOverturningX = Allowable().rFSOverturningZ = 100;
        results.udtDesAllLoadCombOut[1].rFSOverturningZ = 100;
        DesignSI().udtAllLoadCombs[1].rAxialload = 500;
    }
    AllLoadCombStruct& Allowable() { return results.udtAllLoadCombOut[1]; }
    int16_t StoreAllowable() { return StoreAllowableResults(project, results); }
    void SetSkinResistance(float kN) { project.udtAxial.udtAxialParams.rAllowSkinResistance = kN; }

    DrilledShaftResults results;
};

struct BearingCase {
    const char* name;
    float axialLoad;       // kN
    float skin;            // kN
    float bellDiameter;    // m; the shaft is 1 m across
    float allowable;       // kPa
    float pressure;        // kPa
    bool exceeded;
};

class BaseBearing : public ResultStores, public ::testing::WithParamInterface<BearingCase> {};

TEST_P(BaseBearing, IsTheLoadTheSkinDoesNotCarryOverTheBase)
{
    const BearingCase& c = GetParam();
    DesignSI().udtAllLoadCombs[1].rAxialload = c.axialLoad;
    DesignSI().rBellDia = c.bellDiameter;
    SetSkinResistance(c.skin);
    Allowable().rAllSoilPressure = c.allowable;
    results.udtDesAllLoadCombOut[1].rAllSoilPressure = c.allowable;
    ASSERT_EQ(StoreAllowable(), 0);

    const UnfactoredCombRecord& stored = DesignSI().udtAllLoadCombs[1];
    EXPECT_NEAR(stored.rMaxSoilPressureX, c.pressure, 0.01);
    EXPECT_EQ(stored.rMaxSoilPressureZ, stored.rMaxSoilPressureX);
    const int16_t flag = c.exceeded ? -1 : 0;
    for (const ShaftRecord* d : {&DesignSI(), &Design()}) {
        EXPECT_EQ(d->udtAllLoadCombs[1].bBearingExceededX, flag);
        EXPECT_EQ(d->udtAllLoadCombs[1].bBearingExceededZ, flag);
        EXPECT_EQ(d->udtDesAllLoadCombs[1].bBearingExceededX, flag);
        EXPECT_EQ(d->bWarningsPresent, flag);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BaseBearing,
    ::testing::Values(BearingCase{"SkinCarriesAll", 150, 150, 0, 0, 0, false},
                      BearingCase{"ShaftBase", 500, 100, 0, 600, 400 / (3.14159f / 4), false},  // 509.30
                      BearingCase{"BellBase", 500, 100, 2, 100, 400 / 3.14159f, true},          // 127.32
                      BearingCase{"EqualIsNoExcess", 500, 100, 2, 400 / 3.14159f, 400 / 3.14159f, false}),
    [](const ::testing::TestParamInfo<BearingCase>& info) { return std::string(info.param.name); });

TEST_F(ResultStores, AnOverturningFactorBelowItsLimitWarnsWithoutAFlag)
{
    const float limit = DesignSI().udtDesignParams.rFSOverturning;
    Allowable().rAllSoilPressure = 1e6f;
    results.udtDesAllLoadCombOut[1].rAllSoilPressure = 1e6f;
    Allowable().rFSOverturningX = limit;
    ASSERT_EQ(StoreAllowable(), 0);
    EXPECT_EQ(Design().bWarningsPresent, 0);

    Allowable().rFSOverturningZ = limit - 0.01f;
    ASSERT_EQ(StoreAllowable(), 0);
    EXPECT_EQ(Design().bWarningsPresent, -1);
    EXPECT_EQ(DesignSI().bWarningsPresent, -1);
    EXPECT_EQ(Design().udtAllLoadCombs[1].bBearingExceededX, 0);

    // A second run on changed input clears the warning.
    Allowable().rFSOverturningZ = limit;
    ASSERT_EQ(StoreAllowable(), 0);
    EXPECT_EQ(Design().bWarningsPresent, 0);
}

TEST_F(ResultStores, ASecondRunClearsABearingFlagThatNoLongerApplies)
{
    Allowable().rAllSoilPressure = 1;
    ASSERT_EQ(StoreAllowable(), 0);
    EXPECT_EQ(Design().udtAllLoadCombs[1].bBearingExceededZ, -1);
    Allowable().rAllSoilPressure = 1e6f;
    results.udtDesAllLoadCombOut[1].rAllSoilPressure = 1e6f;
    ASSERT_EQ(StoreAllowable(), 0);
    EXPECT_EQ(Design().udtAllLoadCombs[1].bBearingExceededX, 0);
    EXPECT_EQ(Design().udtAllLoadCombs[1].bBearingExceededZ, 0);
    EXPECT_EQ(Design().bWarningsPresent, 0);
}

// The shaft stands 2 m above grade; shear Z of −30 kN and shear X of +20 kN.
TEST_F(ResultStores, AboveGradeEveryDepthMovesDownAndEveryMomentGainsTheShearTimesTheHeight)
{
    ShaftRecord& si = DesignSI();
    si.rHtAboveGrade = 2;
    si.udtAllLoadCombs[1].rShearZ = si.udtUltLoadCombs[1].rShearZ = -30;
    si.udtAllLoadCombs[1].rShearX = si.udtUltLoadCombs[1].rShearX = 20;
    ASSERT_EQ(StoreAllowable(), 0);
    ASSERT_EQ(StoreUltimateResults(project, results), 0);

    const UnfactoredCombRecord& a = si.udtAllLoadCombs[1];
    const FactoredCombRecord& u = si.udtUltLoadCombs[1];
    const FactoredCombRecord& d = si.udtDesUltLoadCombs[1];
    for (int32_t j = 0; j <= kLastMomentStation; ++j) {
        const float depth = j == 0 ? 0.0f : 0.5f * static_cast<float>(j) + 2;
        EXPECT_FLOAT_EQ(a.rLocMomentsX[j], depth);
        EXPECT_FLOAT_EQ(u.rLocMomentsZ[j], depth);
        EXPECT_FLOAT_EQ(a.rMomentsX[j], static_cast<float>(j) + 60);  // |−30| × 2
        EXPECT_FLOAT_EQ(a.rMomentsZ[j], static_cast<float>(j) + 40);  // 20 × 2
        EXPECT_FLOAT_EQ(u.rMomentsX[j], static_cast<float>(j) + 60);
        EXPECT_FLOAT_EQ(d.rMomentsZ[j], static_cast<float>(j) + 72.111f);  // √(20² + 30²) × 2
    }
    EXPECT_FLOAT_EQ(a.rMaxMomentX, 80);
    EXPECT_FLOAT_EQ(a.rLocMaxMomZ, 8);
    EXPECT_EQ(Design().udtAllLoadCombs[1].rMomentsX.UBound(), kLastMomentStation);
    EXPECT_EQ(d.sComb, "1.2Dead + 1.6Wind");
    EXPECT_EQ(Design().udtDesUltLoadCombs[1].sComb, "1.2Dead + 1.6Wind");
}

// The location stored is that of the moment stored: the library reports
// |M0| = 48 at grade where the head moment opposing the shear is the larger,
// and keeps its depth of zero shear (3 m), so the location is grade (the
// first station); where the moment at zero shear is the larger, its depth.
TEST_F(ResultStores, TheMaxMomentLocationIsThatOfTheValueStored)
{
    struct Case { float maximum, applied, location; };
    for (const Case& c : {Case{48, -48, 0}, Case{48, 48, 0}, Case{20, -15, 3}, Case{0, 0, 3}}) {
        AllLoadCombStruct& allowable = Allowable();
        allowable.rMaxMomentX = allowable.rMaxMomentZ = c.maximum;
        allowable.rMomX = allowable.rMomZ = c.applied;
        allowable.rLocMaxMomX = allowable.rLocMaxMomZ = 3;
        for (UltLoadCombStruct* lib : {&results.udtUltLoadCombOut[1], &results.udtDesUltLoadCombOut[1]}) {
            lib->rMaxMomentX = lib->rMaxMomentZ = c.maximum;
            lib->rMomX = lib->rMomZ = c.applied;
            lib->rLocMaxMomX = lib->rLocMaxMomZ = 3;
        }
        ASSERT_EQ(StoreAllowable(), 0);
        ASSERT_EQ(StoreUltimateResults(project, results), 0);
        const ShaftRecord& si = DesignSI();
        for (const float location : {si.udtAllLoadCombs[1].rLocMaxMomX, si.udtAllLoadCombs[1].rLocMaxMomZ,
                                     si.udtUltLoadCombs[1].rLocMaxMomX, si.udtUltLoadCombs[1].rLocMaxMomZ,
                                     si.udtDesUltLoadCombs[1].rLocMaxMomZ})
            EXPECT_FLOAT_EQ(location, c.location) << c.maximum << " " << c.applied;
    }
}

TEST_F(ResultStores, MissingLibraryStationsFailWithTheStoresCode)
{
    Allowable().rMomentsZ.Redim(kLastMomentStation - 1);
    EXPECT_EQ(StoreAllowable(), ResultStoreError::Allowable);
    results.udtUltLoadCombOut.Redim(0);
    EXPECT_EQ(StoreUltimateResults(project, results), ResultStoreError::Ultimate);
}

class RigidCage : public ResultStores {
protected:
    float CageFor(const char* code, float crossOver)
    {
        Design().udtDesignParams.sCodeType = code;
        results.udtDesUltLoadCombOut[1].rMomCrossOverDistZ = crossOver;
        EXPECT_EQ(StoreUltimateResults(project, results), 0);
        // The parts kept for the engineer to check give the same cage.
        EXPECT_FLOAT_EQ(project.cageRule.rigidCage, DesignSI().rRebarCageLength);
        return DesignSI().rRebarCageLength;
    }
};

TEST_F(RigidCage, RunsToTheDeepestSignChangeWithoutDevelopmentLength)
{
    EXPECT_FLOAT_EQ(CageFor("Euro", 6), 6);
    EXPECT_FLOAT_EQ(CageFor("Indian", 0), 10);  // no sign change: the whole shaft
}

TEST_F(RigidCage, AddsTheDevelopmentLengthAndStopsAtTheTip)
{
    project.udtRebarTables.iNumMetBars = 1;
    project.udtRebarTables.udtMetBars.Redim(1);
    project.udtRebarTables.udtMetBars[1] = {1, 25, 25.2f, 500, 3.85f};
    Design().udtDesignParams.sCodeType = "Canadian";
    const float development = ComputeDevelopmentLength(project).value_or(-1);
    ASSERT_GT(development, 0.5f);
    EXPECT_FLOAT_EQ(CageFor("Canadian", 6), 6 + development);
    EXPECT_EQ(project.cageRule.developmentLength, development);
    EXPECT_FLOAT_EQ(CageFor("Canadian", 9.8f), 10);
}

TEST(ArrayMaximum, TakesTheLaterOfEqualValues)
{
    BoundedArray<float> list(3);
    list[1] = 3;
    list[2] = 7;
    list[3] = 7;
    int16_t position = -1;
    EXPECT_FLOAT_EQ(ArrayMaximum(list, 2, 1, 1, position), 7);
    EXPECT_EQ(position, 3);
    EXPECT_FLOAT_EQ(ArrayMaximum(list, 0, 1, 1, position), 3);  // last below first
    EXPECT_EQ(position, 1);
    EXPECT_THROW(ArrayMaximum(list, 3, 1, 1, position), SubscriptOutOfRange);
}

}  // namespace
}  // namespace fundara::testing
