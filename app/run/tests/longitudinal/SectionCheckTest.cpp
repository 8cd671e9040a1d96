#include "SectionCheck.h"

#include "LongitudinalDesigns.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using longitudinal::IsAdequate;
using longitudinal::SectionCheck;
using longitudinal::SectionLoads;

TEST(LongitudinalLoadEccentricity, FollowsTheSignAndTheLimitsOfTheLoad)
{
    struct Case {
        float axialLoad, moment, least, eccentricity;
    };
    const Case cases[] = {
        {200, 50, 0, 0.25f},          // compression
        {-200, 50, 0, -0.25f},        // tension: negative
        {100, 0, 0, 0.0001f},         // axial load alone
        {-100, 0, 0, -0.0001f},       // axial tension alone
        {0, 50, 0, 10000.0f},         // moment alone
        {100, 0, 0.02f, 0.02f},       // a least eccentricity: the axial load at it
        {100, 1, 0.02f, 0.02f},       // a moment below N e0 too
        {100, 5, 0.02f, 0.05f},       // a larger one where it acts
        {-100, 0, 0.02f, -0.0001f},   // tension keeps its own
        {0, 50, 0.02f, 10000.0f},
    };
    for (const Case& c : cases) {
        CircColCapacity column;
        longitudinal::SetLoadEccentricity(column, c.axialLoad, c.moment, c.least);
        EXPECT_FLOAT_EQ(column.ColEccentricity(), c.eccentricity) << c.axialLoad << " " << c.moment;
    }
}

// EN 1992-1-1 6.1(4): e0 = max(h/30, 20 mm); no other code asks one here.
TEST(LongitudinalLoadEccentricity, LeastEccentricityOfEachCode)
{
    EXPECT_FLOAT_EQ(longitudinal::LeastEccentricity("Euro", 0.6f), 0.020f);
    EXPECT_FLOAT_EQ(longitudinal::LeastEccentricity("Euro", 0.3f), 0.020f);
    EXPECT_FLOAT_EQ(longitudinal::LeastEccentricity("Euro", 1.5f), 0.050f);
    for (const char* code : {"American", "British", "Canadian", "IBC", "Indian", "Singapore"})
        EXPECT_EQ(longitudinal::LeastEccentricity(code, 1.5f), 0) << code;
}

TEST(LongitudinalAdequacy, EachLoadAgainstItsOwnCapacity)
{
    struct Case {
        int16_t mode;
        float axialLoad, moment;
        bool computed;
        float axialCapacity, momentCapacity;
        bool adequate;
    };
    const int16_t design = kRebarDesignMode;
    const int16_t check = kRebarCheckMode;
    const Case cases[] = {
        {design, 100, 0, true, 100, 0.01f, true},     // axial load alone: the axial ratio only
        {design, 100, 0, true, 99.9f, 50, false},
        {design, -100, 0, true, -120, 0.012f, true},  // tension capacity at least the load
        {design, -100, 0, true, -80, 0.008f, false},
        {design, 0, 50, true, 0.1f, 60, true},        // moment alone: the moment ratio only
        {check, 0, 50, true, 0.1f, 40, false},
        {design, 100, 50, true, 120, 45, false},
        {design, 0, 0, false, 0, 0, true},            // no load needs no capacity
        {check, 0, 0, false, 0, 0, true},
        {check, 100, 50, true, 120, -60, false},      // check mode takes the moment ratio as it is
        {design, 100, 50, true, 120, -60, true},      // design mode its magnitude
        {design, 100, 50, false, 500, 500, false},    // no capacity computed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAdequate(c.mode, c.axialLoad, c.moment, c.computed, c.axialCapacity, c.momentCapacity),
                  c.adequate)
            << c.mode << " P " << c.axialLoad << " M " << c.moment << " Pn " << c.axialCapacity;
    }
}

TEST(LongitudinalColumnCode, ByFamilyAndAmericanEdition)
{
    EXPECT_EQ(longitudinal::ColumnCode("American", "ACI 318 - 2002"), "ACI 318 - 2002");
    EXPECT_EQ(longitudinal::ColumnCode("American", "ACI 318 - 1983"), std::nullopt);
    EXPECT_EQ(longitudinal::ColumnCode("British", "anything"), "BSI 8110 - 1985");
    EXPECT_EQ(longitudinal::ColumnCode("Euro", ""), "EURO 2 - 2004");
    EXPECT_EQ(longitudinal::ColumnCode("Singapore", ""), "CP 65 - 1999");
    EXPECT_EQ(longitudinal::ColumnCode("euro", ""), std::nullopt);
}

TEST(LongitudinalSectionCheck, SpacingAndRatioOfTheBarsProvided)
{
    // 36 in shaft, 30 in bar circle, 8 bars of 1.0 in²:
    // spacing floor(3.14159 x 30 / 8) = 11 in; ratio 8 / (3.14159 x 36² / 4) = 0.00786.
    SectionLoads loads;
    loads.mode = kRebarDesignMode;
    loads.rShaftDia = 36 * 0.0254f;
    loads.rCircleDia = 30 * 0.0254f;
    SectionCheck check(loads);
    RebarDesignRecord target;
    const RebarData bar{7, 9, 1.128f, 1.0f, 3.4f};
    EXPECT_TRUE(check.CheckCount(8, bar, target));
    EXPECT_EQ(target.udtLongBar, bar);
    EXPECT_EQ(target.iNumLongBars, 8);
    EXPECT_FLOAT_EQ(target.rAreaProvided, 8.0f);
    EXPECT_FLOAT_EQ(target.rLongBarSpacing, 11.0f);
    EXPECT_NEAR(target.rReinfRatio, 0.00786f, 0.000005f);
}

// A design in use checked on another shaft: 4 bars on the circle 100 mm
// inside the face, floor(3.14159 x dc / 4) mm, whatever pitch it held before.
TEST(LongitudinalSectionCheck, ACheckedDesignTakesThePitchOfItsShaft)
{
    struct Case {
        float diameter;  // m
        float spacing;   // mm
    };
    for (const Case c : {Case{0.6f, 392}, Case{0.45f, 274}, Case{0.35f, 196}}) {
        SectionLoads loads;
        loads.mode = kRebarCheckMode;
        loads.outUnits = UnitSystem::SI;
        loads.rShaftDia = c.diameter;
        loads.rCircleDia = c.diameter - 0.1f;
        SectionCheck check(loads);
        RebarDesignRecord target;
        target.rLongBarSpacing = 392;  // the pitch of the 0.6 m shaft
        check.CheckCount(4, RebarData{6, 35, 35, 962, 7.5f}, target);
        EXPECT_FLOAT_EQ(target.rLongBarSpacing, c.spacing) << c.diameter;
    }
}

// The 36 in ACI 318-05 section with #9 bars, set up as the design sets it up.
class SectionWithNineBars : public ::testing::Test {
protected:
    void SetUp() override
    {
        project_ = testing::EnglishShaftDesign(36, {});
        params_ = testing::DesignSI(project_).udtDesignParams;
        loads_.mode = kRebarDesignMode;
        loads_.rShaftDia = testing::DesignSI(project_).rShaftDia;
        loads_.rCircleDia = loads_.rShaftDia - 2 * params_.rConcCover;
    }
    void SetLoads(std::initializer_list<std::pair<float, float>> kNAndKNm)
    {
        loads_.iNumCombs = static_cast<int16_t>(kNAndKNm.size());
        loads_.rAxialLoad.Redim(loads_.iNumCombs);
        loads_.rMoment.Redim(loads_.iNumCombs);
        int16_t i = 0;
        for (const auto& [p, m] : kNAndKNm) {
            ++i;
            loads_.rAxialLoad[i] = p;
            loads_.rMoment[i] = m;
        }
    }
    int16_t SetUp(SectionCheck& check)
    {
        const RebarData bar{7, 9, 1.128f * 0.0254f, 0.00064516f, 0};
        const float coverToCage = params_.rConcCover + 0.0127f;
        if (const int16_t refused = check.SetUpSection(params_, params_.rRebarYieldStrength, nullptr)) {
            return refused;
        }
        return check.SetUpBar(bar, coverToCage);
    }

    ProjectState project_;
    DesignParameterRecord params_;
    SectionLoads loads_;
    const RebarData bar_{7, 9, 1.128f, 1.0f, 3.4f};
};

TEST_F(SectionWithNineBars, EachCountStartsFromClearedChecks)
{
    // The first combination is beyond 6 bars; the second would pass. A mark
    // left by an earlier count must not survive this one.
    SetLoads({{12000, 1200}, {100, 10}});
    SectionCheck check(loads_);
    ASSERT_EQ(SetUp(check), 0);
    RebarDesignRecord target;
    target.udtUltCapacity.Redim(2);
    target.udtUltCapacity[2].iStatus = -1;
    EXPECT_FALSE(check.CheckCount(6, bar_, target));
    EXPECT_EQ(target.udtUltCapacity[1].iStatus, 0);
    EXPECT_GT(target.udtUltCapacity[1].rAllowedAxialLoad, 0.0f);
    EXPECT_EQ(target.udtUltCapacity[2], UltCapacityCheck{});
}

TEST_F(SectionWithNineBars, AFailedCapacityIsNotTheCapacityOfTheCombinationBefore)
{
    // The second combination's axial load is so small beside its moment that
    // its eccentricity is beyond single precision: the library cannot compute
    // it. The first combination's capacity would carry it easily.
    loads_.mode = kRebarCheckMode;
    SetLoads({{1000, 100}, {1e-38f, 10}});
    SectionCheck check(loads_);
    ASSERT_EQ(SetUp(check), 0);
    RebarDesignRecord target;
    target.udtUltCapacity.Redim(2);
    EXPECT_FALSE(check.CheckCount(12, bar_, target));
    EXPECT_EQ(target.udtUltCapacity[1].iStatus, -1);
    const UltCapacityCheck& failed = target.udtUltCapacity[2];
    EXPECT_EQ(failed.iStatus, 0);
    EXPECT_EQ(failed.rAllowedAxialLoad, 0.0f);
    EXPECT_EQ(failed.rAllowedMoment, 0.0f);
    EXPECT_FLOAT_EQ(failed.rAppliedMoment, 10 / 1.3558179f);
}

TEST_F(SectionWithNineBars, NoLoadIsAdequateWithoutACapacity)
{
    SetLoads({{0, 0}});
    for (const int16_t mode : {kRebarDesignMode, kRebarCheckMode}) {
        loads_.mode = mode;
        SectionCheck check(loads_);
        ASSERT_EQ(SetUp(check), 0);
        RebarDesignRecord target;
        target.udtUltCapacity.Redim(1);
        EXPECT_TRUE(check.CheckCount(8, bar_, target));
        EXPECT_EQ(target.udtUltCapacity[1], (UltCapacityCheck{0, 0, 0, 0, -1})) << mode;
    }
}

// Factored loads that cancel (1.2 Dead + 0.8 Wind with Wind = -1.5 Dead)
// leave an axial load of a rounding remainder, of either sign. Below 1e-6 of
// the squash load it is no load: the combination is judged on its moment,
// with one verdict over the whole sweep, the verdict of P = 0.
TEST_F(SectionWithNineBars, ARemainderOfAxialLoadIsJudgedInBending)
{
    constexpr float kKipsToKN = 4.4482216f;
    for (const float moment : {167.77f, 5000.0f}) {  // 123.74 kip-ft, and beyond the section's bending capacity
        for (const int16_t mode : {kRebarDesignMode, kRebarCheckMode}) {
            SetLoads({{0, moment}});
            loads_.mode = mode;
            SectionCheck pure(loads_);
            ASSERT_EQ(SetUp(pure), 0);
            RebarDesignRecord record;
            record.udtUltCapacity.Redim(1);
            const bool verdict = pure.CheckCount(8, bar_, record);
            EXPECT_EQ(verdict, moment < 1000) << moment;
            for (int step = -10; step <= 10; ++step) {
                const float kips = 1e-4f * static_cast<float>(step);  // -1e-3 .. 1e-3 kips
                SetLoads({{kips * kKipsToKN, moment}});
                SectionCheck check(loads_);
                ASSERT_EQ(SetUp(check), 0);
                record = RebarDesignRecord{};
                record.udtUltCapacity.Redim(1);
                EXPECT_EQ(check.CheckCount(8, bar_, record), verdict) << moment << " kN m, P " << kips << " kips";
                SectionCheck count(loads_);
                ASSERT_EQ(SetUp(count), 0);
                EXPECT_EQ(count.IsCountAdequate(8), verdict) << moment << " kN m, P " << kips << " kips";
            }
        }
    }
    // 8 #9 on the 36 in section: P0 = 0.85 x 27579 x (0.65669 - 0.00516) + 413685 x 0.00516
    // = 17408 kN, so loads below 0.0174 kN are remainders.
    EXPECT_NEAR(longitudinal::NegligibleAxialLoad(0.9144f, 27579, 413685, 8 * 0.00064516), 0.017408, 1e-5);
}

TEST_F(SectionWithNineBars, RefusedValuesComeBackAsTheLibrarysCodes)
{
    params_.rConcStrength = 0;
    SectionCheck check(loads_);
    EXPECT_EQ(SetUp(check), 7009);
    SectionCheck barCheck(loads_);
    params_.rConcStrength = 27579;
    ASSERT_EQ(SetUp(barCheck), 0);
    EXPECT_EQ(barCheck.SetUpBar({1, 3, 0.01f, 0, 0}, params_.rConcCover), 7006);  // a bar without area
}

TEST_F(SectionWithNineBars, TooFewBarsLeaveEveryCombinationWithoutCapacity)
{
    loads_.mode = kRebarCheckMode;
    SetLoads({{100, 10}});
    SectionCheck check(loads_);
    ASSERT_EQ(SetUp(check), 0);
    RebarDesignRecord target;
    target.udtUltCapacity.Redim(1);
    EXPECT_FALSE(check.CheckCount(3, bar_, target));
    EXPECT_EQ(target.udtUltCapacity[1].iStatus, 0);
    EXPECT_EQ(target.udtUltCapacity[1].rAllowedAxialLoad, 0.0f);
}

// The count check may settle a combination on the first bar pattern alone;
// it must still agree with the full check for loads about the capacity,
// among them loads that one pattern carries and the other does not (the
// first pattern of 10 bars here is about 1 % stronger than the turned one).
TEST_F(SectionWithNineBars, TheCountCheckAgreesWithTheFullCheckAboutTheCapacity)
{
    constexpr int16_t kBars = 10;
    constexpr float kEccentricity = 0.3f;  // m
    constexpr float kKipsToKN = 4.4482216f;
    SetLoads({{1000, 1000 * kEccentricity}});
    SectionCheck probe(loads_);
    ASSERT_EQ(SetUp(probe), 0);
    RebarDesignRecord record;
    record.udtUltCapacity.Redim(1);
    probe.CheckCount(kBars, bar_, record);
    const float capacity = record.udtUltCapacity[1].rAllowedAxialLoad * kKipsToKN;  // the less favourable pattern's
    ASSERT_GT(capacity, 0.0f);

    int adequate = 0;
    constexpr int kSteps = 60;
    for (int step = -kSteps; step <= kSteps; ++step) {
        const float axialLoad = capacity * (1 + step * 0.0005f);
        SetLoads({{axialLoad, axialLoad * kEccentricity}});
        SectionCheck counted(loads_);
        SectionCheck full(loads_);
        ASSERT_EQ(SetUp(counted), 0);
        ASSERT_EQ(SetUp(full), 0);
        RebarDesignRecord target;
        target.udtUltCapacity.Redim(1);
        const bool expected = full.CheckCount(kBars, bar_, target);
        EXPECT_EQ(counted.IsCountAdequate(kBars), expected) << step;
        adequate += expected ? 1 : 0;
    }
    EXPECT_GT(adequate, 0);
    EXPECT_LT(adequate, 2 * kSteps + 1);
}

}  // namespace
}  // namespace fundara
