#include "LongitudinalDesigns.h"
#include "LongitudinalMessages.h"

#include <gtest/gtest.h>

#include <array>

namespace fundara {
namespace {

using testing::DesignHarness;
using testing::DesignSI;
using testing::EnglishShaftDesign;
using testing::KipLoads;

const KipLoads kLightLoad{100, 10};

std::vector<std::string> Texts(const ScriptedMessageService& messages)
{
    std::vector<std::string> texts;
    for (const auto& shown : messages.Messages()) texts.push_back(shown.text);
    return texts;
}

TEST(LongitudinalRebar, CircleDiameterOfZeroIsRefusedBeforeAnythingIsWritten)
{
    DesignHarness run{EnglishShaftDesign(6, {kLightLoad})};  // 6 in shaft, 3 in cover
    EXPECT_EQ(run.Design(), -1);
    EXPECT_EQ(Texts(run.messages), std::vector<std::string>{longitudinal::CircleDiameterMessage()});
    EXPECT_EQ(run.project.udtRigidDesign, DesignResultRecord{});
}

TEST(LongitudinalRebar, ZeroSpacingIsRefused)
{
    DesignHarness run{EnglishShaftDesign(36, {kLightLoad})};
    DesignSI(run.project).udtDesignParams.rMinRebarSpac = 0;
    EXPECT_EQ(run.Check(), -1);
    EXPECT_EQ(Texts(run.messages), std::vector<std::string>{longitudinal::ZeroSpacingMessage()});
}

TEST(LongitudinalRebar, FiveBarsOnTheCircleGiveFourThreeGiveTheRefusal)
{
    // 6 in spacing: a 10.5 in circle holds floor(3.14159 x 10.5 / 6) = 5 bars,
    // a 6.5 in circle 3.
    DesignHarness five{EnglishShaftDesign(16.5, {kLightLoad})};
    EXPECT_EQ(five.Design(), 0);
    EXPECT_TRUE(five.messages.Messages().empty());
    EXPECT_EQ(five.project.udtRigidDesign.udtOptions[1].iNumLongBars, 4);

    DesignHarness three{EnglishShaftDesign(12.5, {kLightLoad})};
    EXPECT_EQ(three.Design(), -1);
    EXPECT_EQ(Texts(three.messages), std::vector<std::string>{longitudinal::TooFewBarsMessage()});
}

TEST(LongitudinalRebar, MinimumRatioNeedingSevenBarsStartsAtEight)
{
    // 0.0065 x 1017.9 in² = 6.6 in² of 1.0 in² bars: 7, made even.
    DesignHarness run{EnglishShaftDesign(36, {kLightLoad})};
    DesignSI(run.project).udtDesignParams.rPierMinReinfRatio = 0.0065f;
    EXPECT_EQ(run.Design(), 0);
    EXPECT_EQ(run.project.udtRigidDesign.udtOptions[1].iNumLongBars, 8);
    EXPECT_EQ(run.project.udtRigidDesign.udtOptions[1].udtUltCapacity[1].iStatus, -1);
}

TEST(LongitudinalRebar, MinimumBarsBeyondTheCircleKeepTheAlternativesBefore)
{
    // 0.005 x 1017.9 in² needs 6 #9 bars (fits 14), 7 #8 (made 8) and 9 #7
    // (made 10): a 14 in spacing leaves room for 6 only.
    DesignHarness run{EnglishShaftDesign(36, {kLightLoad})};
    DesignSI(run.project).udtDesignParams.rMinRebarSpac = 14 * 0.0254f;
    EXPECT_EQ(run.Design(), -1);
    EXPECT_EQ(Texts(run.messages), std::vector<std::string>{longitudinal::MinimumBarsMessage(8, 6)});
    EXPECT_EQ(run.project.udtRigidDesign.udtOptions[1].iNumLongBars, 6);
    EXPECT_EQ(run.project.udtRigidDesign.udtOptions[2].iNumLongBars, 0);
}

TEST(LongitudinalRebar, LargeBarsInASmallShaftSayInadequateOncePerCall)
{
    // 0.08 x 213.8 in² over 5, 6 and 7 in² bars: fewer than 4 bars each.
    DesignHarness run{EnglishShaftDesign(16.5, {kLightLoad})};
    BoundedArray<RebarData>& bars = run.project.udtRebarTables.udtEngBars;
    bars.Redim(3);
    bars[1] = {1, 14, 2.5f, 5, 0};
    bars[2] = {2, 18, 2.75f, 6, 0};
    bars[3] = {3, 20, 3, 7, 0};
    DesignSI(run.project).udtDesignParams.iLongMaxEngRebarSize = 20;
    DesignSI(run.project).udtDesignParams.iTieMinEngRebarSize = 4;  // not in this table: no tie
    EXPECT_EQ(run.Design(), 0);
    EXPECT_EQ(Texts(run.messages), std::vector<std::string>{longitudinal::InadequateCapacityMessage()});
    EXPECT_EQ(run.project.udtRigidDesign.udtOptions[1].iNumLongBars, 0);
}

TEST(LongitudinalRebar, LargestSizeInRowTwoDesignsTwoAlternativesThenStops)
{
    DesignHarness run{EnglishShaftDesign(36, {kLightLoad})};
    DesignParameterRecord& params = DesignSI(run.project).udtDesignParams;
    params.iLongMaxEngRebarSize = 4;
    params.rPierMinReinfRatio = 0;
    EXPECT_EQ(run.Design(), 7005);
    const DesignResultRecord& result = run.project.udtRigidDesign;
    EXPECT_EQ(result.udtOptions[1].udtLongBar.iSize, 4);
    EXPECT_EQ(result.udtOptions[1].iNumLongBars, 4);
    EXPECT_EQ(result.udtOptions[2].udtLongBar.iSize, 3);
    EXPECT_EQ(result.udtOptions[3].iNumLongBars, 0);
    EXPECT_EQ(result.udtOptions[3].udtUltCapacity, BoundedArray<UltCapacityCheck>(1));
    EXPECT_TRUE(run.messages.Messages().empty());
}

// The 36 in shaft reported in SI with the metric bars 25 to 40 mm (areas of
// the round bar, mm²) and a 10 mm tie.
DesignHarness MetricDesign(const char* codeType, int16_t minimumSize, int16_t maximumSize)
{
    DesignHarness run{EnglishShaftDesign(36, {{1000, 300}})};
    BoundedArray<RebarData>& bars = run.project.udtRebarTables.udtMetBars;
    const int16_t sizes[] = {10, 25, 28, 30, 32, 35, 40};
    bars.Redim(7);
    for (int16_t row = 1; row <= 7; ++row) {
        const float d = sizes[row - 1];
        bars[row] = {row, sizes[row - 1], d, 3.14159f * d * d / 4, 0};
    }
    DesignParameterRecord& params = DesignSI(run.project).udtDesignParams;
    params.iOutUnits = UnitSystem::SI;
    params.sCodeType = codeType;
    params.iLongMinMetRebarSize = minimumSize;
    params.iLongMaxMetRebarSize = maximumSize;
    params.iTieMinMetRebarSize = 10;
    run.project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = UnitSystem::SI;
    run.objSpecialFactors = DefaultSpecialFactors();
    return run;
}

// The alternatives run down the table from the largest permitted size and
// stop at the smallest: a range of two sizes gives two designs and an empty
// third, never a bar outside the range.
TEST(LongitudinalRebar, EveryAlternativeKeepsToTheRangeOfSizes)
{
    struct Case {
        int16_t minimum, maximum;
        std::array<int16_t, 3> sizes;  // 0: no design
    };
    const Case cases[] = {{32, 35, {35, 32, 0}}, {35, 35, {35, 0, 0}}, {25, 35, {35, 32, 30}}};
    for (const char* code : {"American", "Euro"}) {
        for (const Case& c : cases) {
            DesignHarness run = MetricDesign(code, c.minimum, c.maximum);
            EXPECT_EQ(run.Design(), 0) << code << " " << c.minimum;
            EXPECT_TRUE(run.messages.Messages().empty()) << code << " " << c.minimum;
            for (int16_t k = 1; k <= 3; ++k) {
                const RebarDesignRecord& option = run.project.udtRigidDesign.udtOptions[k];
                EXPECT_EQ(option.udtLongBar.iSize, c.sizes[k - 1]) << code << " " << c.minimum << " option " << k;
                EXPECT_EQ(option.iNumLongBars > 0, c.sizes[k - 1] != 0) << code << " " << c.minimum << " option " << k;
            }
        }
    }
}

// A minimum above the maximum (a project written before the dialog refused
// one) leaves nothing to design: the run says so and offers no alternative.
TEST(LongitudinalRebar, ARangeWithoutASizeIsRefusedWithItsLimits)
{
    DesignHarness run = MetricDesign("American", 50, 35);
    run.project.udtRigidDesign.iNumOptions = 3;
    run.project.udtRigidDesign.udtOptions.Redim(3);
    run.project.udtRigidDesign.udtOptions[1].iNumLongBars = 6;  // from an earlier run
    EXPECT_EQ(run.Design(), -1);
    EXPECT_EQ(Texts(run.messages), std::vector<std::string>{longitudinal::NoSizeWithinLimitsMessage(50, 35)});
    for (int16_t k = 1; k <= 3; ++k) EXPECT_EQ(run.project.udtRigidDesign.udtOptions[k].iNumLongBars, 0) << k;
}

TEST(LongitudinalRebar, AFailedCapacityIsNotAdequateWhateverCameBefore)
{
    // The second combination carries 100 kip·ft on a vanishing axial load:
    // its eccentricity is beyond single precision, and the capacity library
    // refuses it. The first combination's capacity must not stand in for it.
    DesignHarness run{EnglishShaftDesign(36, {{1000, 300}, {1e-38, 100}})};
    EXPECT_EQ(run.Design(), 0);
    EXPECT_EQ(Texts(run.messages), std::vector<std::string>{longitudinal::InadequateCapacityMessage()});
    const RebarDesignRecord& largest = run.project.udtRigidDesign.udtOptions[1];
    EXPECT_EQ(largest.iNumLongBars, 14);  // the last count tried
    EXPECT_EQ(largest.udtUltCapacity[1].iStatus, -1);
    EXPECT_EQ(largest.udtUltCapacity[2].iStatus, 0);
    EXPECT_EQ(largest.udtUltCapacity[2].rAllowedMoment, 0.0f);

    run.project.udtRigidDesign.udtActualDesign = largest;
    EXPECT_EQ(run.Check(), 0);
    const RebarDesignRecord& actual = run.project.udtRigidDesign.udtActualDesign;
    EXPECT_EQ(actual.udtUltCapacity[1].iStatus, -1);
    EXPECT_EQ(actual.udtUltCapacity[2].iStatus, 0);
    EXPECT_EQ(actual.udtUltCapacity[2].rAllowedAxialLoad, 0.0f);
}

TEST(LongitudinalRebar, UnknownEditionLeavesEveryCombinationWithoutCapacity)
{
    DesignHarness run{EnglishShaftDesign(36, {kLightLoad})};
    DesignSI(run.project).udtDesignParams.sCodeVersion = "ACI 318 - 1983";
    EXPECT_EQ(run.Design(), 0);
    EXPECT_EQ(Texts(run.messages), std::vector<std::string>{longitudinal::InadequateCapacityMessage()});
    EXPECT_EQ(run.project.udtRigidDesign.udtOptions[1].udtUltCapacity[1].iStatus, 0);
}

TEST(LongitudinalRebar, CombinationWithoutLoadDoesNotStopTheDesign)
{
    // Factors that cancel: P = 0 and M = 0 needs no capacity.
    DesignHarness run{EnglishShaftDesign(36, {kLightLoad, {0, 0}})};
    EXPECT_EQ(run.Design(), 0);
    EXPECT_TRUE(run.messages.Messages().empty());
    const RebarDesignRecord& largest = run.project.udtRigidDesign.udtOptions[1];
    EXPECT_EQ(largest.iNumLongBars, 6);
    EXPECT_EQ(largest.udtUltCapacity[2], (UltCapacityCheck{0, 0, 0, 0, -1}));

    run.project.udtRigidDesign.udtActualDesign = largest;
    EXPECT_EQ(run.Check(), 0);
    EXPECT_EQ(run.project.udtRigidDesign.udtActualDesign.udtUltCapacity[2].iStatus, -1);
}

TEST(LongitudinalRebar, CheckRewritesTheBarFromTheTableAndSaysNothing)
{
    DesignHarness run{EnglishShaftDesign(36, {{1000, 300}, {-50, 20}})};
    RebarDesignRecord& actual = run.project.udtRigidDesign.udtActualDesign;
    actual.udtLongBar.iSize = 9;
    actual.iNumLongBars = 10;
    actual.rLongBarSpacing = 9;
    EXPECT_EQ(run.Check(), 0);
    EXPECT_TRUE(run.messages.Messages().empty());
    EXPECT_EQ(actual.udtLongBar, testing::AstmBarTable()[7]);
    EXPECT_FLOAT_EQ(actual.rAreaProvided, 10.0f);
    EXPECT_EQ(actual.rLongBarSpacing, 9.0f);
    ASSERT_EQ(actual.iNumUltChecks, 2);
    for (int16_t i = 1; i <= 2; ++i) EXPECT_EQ(actual.udtUltCapacity[i].iStatus, -1) << i;
    EXPECT_NEAR(actual.udtUltCapacity[1].rAppliedAxialLoad, 1000, 0.01);
    EXPECT_NEAR(actual.udtUltCapacity[1].rAppliedMoment, 300, 0.01);
    EXPECT_LT(actual.udtUltCapacity[2].rAllowedAxialLoad, -50);  // a tension capacity
}

TEST(LongitudinalRebar, CheckOfABarNotInTheTableReadsAsNotAdequate)
{
    DesignHarness run{EnglishShaftDesign(36, {kLightLoad})};
    RebarDesignRecord& actual = run.project.udtRigidDesign.udtActualDesign;
    actual.udtLongBar.iSize = 12;
    actual.iNumLongBars = 10;
    EXPECT_EQ(run.Check(), 7005);
    EXPECT_NEAR(actual.udtUltCapacity[1].rAppliedAxialLoad, 100, 0.01);
    EXPECT_EQ(actual.udtUltCapacity[1].rAllowedAxialLoad, 0.0f);
    EXPECT_EQ(actual.udtUltCapacity[1].iStatus, 0);
}

// A run checks the design in use as the capacity page does, but leaves a
// design without bars, or one whose bar is not its size's row of the output
// table (a #9 of 645 sq mm kept from metric output), as it stands.
TEST(LongitudinalRebar, TheRunChecksTheDesignInUseOfTheOutputTableOnly)
{
    RebarData metricArea = testing::AstmBarTable()[7];
    metricArea.rArea = 645;
    struct Case {
        RebarData bar;
        int16_t count;
        bool checked;
    };
    const Case cases[] = {{testing::AstmBarTable()[7], 10, true},
                          {testing::AstmBarTable()[7], 0, false},
                          {metricArea, 10, false}};
    for (const Case& c : cases) {
        DesignHarness run{EnglishShaftDesign(36, {{1000, 300}, {-50, 20}})};
        RebarDesignRecord& inUse = run.project.udtRigidDesign.udtActualDesign;
        inUse.udtLongBar = c.bar;
        inUse.iNumLongBars = c.count;
        const RebarDesignRecord before = inUse;
        EXPECT_EQ(CheckDesignInUse(kRigidBasis, run.project.udtRigidDesign, run.Inputs()), 0);
        EXPECT_TRUE(run.messages.Messages().empty());
        if (!c.checked) {
            EXPECT_EQ(inUse, before) << c.bar.rArea << " " << c.count;
            continue;
        }
        ASSERT_EQ(inUse.iNumUltChecks, 2);
        EXPECT_NEAR(inUse.udtUltCapacity[1].rAppliedAxialLoad, 1000, 0.01);
        const RebarDesignRecord checked = inUse;
        inUse = before;
        ASSERT_EQ(run.Check(), 0);
        EXPECT_EQ(inUse, checked);  // the page's own check gives the same
    }
}

TEST(LongitudinalRebar, FiniteElementBasisDesignsForItsOwnMoments)
{
    DesignHarness run{EnglishShaftDesign(36, {{1330, 10}})};
    run.rFEDesignMoment.Redim(1);
    run.rFEDesignMoment[1] = static_cast<float>(872.7 * testing::kKNmPerKipFt);
    EXPECT_EQ(run.Design(kFiniteElementBasis), 0);
    EXPECT_EQ(run.Design(kRigidBasis), 0);
    const RebarDesignRecord& fe = run.project.udtFEDesign.udtOptions[1];
    EXPECT_NEAR(fe.udtUltCapacity[1].rAppliedMoment, 872.7, 0.01);
    EXPECT_GT(fe.iNumLongBars, run.project.udtRigidDesign.udtOptions[1].iNumLongBars);
}

TEST(LongitudinalRebar, FiniteElementBasisWithoutItsMomentsFails)
{
    DesignHarness run{EnglishShaftDesign(36, {kLightLoad})};
    EXPECT_EQ(run.Design(kFiniteElementBasis), -1);
    EXPECT_TRUE(run.messages.Messages().empty());
    EXPECT_EQ(run.project.udtFEDesign, DesignResultRecord{});
}

// A Eurocode design of the 36 in shaft whose design in use is 10 #9 bars.
DesignHarness EurocodeDesign(const SpecialFactorsInstance& factors)
{
    DesignHarness run{EnglishShaftDesign(36, {{1100, 700}})};
    DesignSI(run.project).udtDesignParams.sCodeType = "Euro";
    RebarDesignRecord& actual = run.project.udtRigidDesign.udtActualDesign;
    actual.udtLongBar.iSize = 9;
    actual.iNumLongBars = 10;
    run.objSpecialFactors = factors;
    return run;
}

TEST(LongitudinalRebar, EurocodeWithoutStoredFactorsDesignsWithTheDefaultsAndSaysSoOnce)
{
    DesignHarness unset = EurocodeDesign(std::nullopt);
    EXPECT_EQ(unset.Design(), 0);
    EXPECT_EQ(unset.Check(), 0);
    ASSERT_EQ(unset.messages.Messages().size(), 1u);
    EXPECT_EQ(unset.objSpecialFactors, DefaultSpecialFactors());

    // EN 1992-1-1 Table 2.1N and 3.1.6(1): γc 1.5, γs 1.15, αcc 1.0.
    clsSpecialFactors en1992;
    en1992.SetConcMaterialSafetyFactorPersistent(1.5f);
    en1992.SetReinfSteelMaterialSafetyFactorPersistent(1.15f);
    en1992.SetLongTermCompStrengthEffectFactor(1.0f);
    DesignHarness stored = EurocodeDesign(en1992);
    EXPECT_EQ(stored.Design(), 0);
    EXPECT_EQ(stored.Check(), 0);
    EXPECT_TRUE(stored.messages.Messages().empty());
    EXPECT_EQ(unset.project.udtRigidDesign, stored.project.udtRigidDesign);

    // The factors reach the section: a lower γc gives a stronger section.
    en1992.SetConcMaterialSafetyFactorPersistent(1.0f);
    DesignHarness stronger = EurocodeDesign(en1992);
    EXPECT_EQ(stronger.Check(), 0);
    EXPECT_GT(stronger.project.udtRigidDesign.udtActualDesign.udtUltCapacity[1].rAllowedAxialLoad,
              stored.project.udtRigidDesign.udtActualDesign.udtUltCapacity[1].rAllowedAxialLoad);
}

// The 0.6 m shaft in use with 10 x 35 mm bars inside a 10 mm tie, under
// 4000 kN at e = 0, 10 and 30 mm.
DesignHarness ShortColumnUnderCode(const char* codeType)
{
    DesignHarness run = MetricDesign(codeType, 25, 40);
    ShaftRecord& si = DesignSI(run.project);
    si.rShaftDia = 0.6F;
    const float axial = 4000;  // kN
    const float eccentricities[] = {0, 0.010F, 0.030F};
    si.iNumUltLoadComb = 3;
    run.project.udtShafts.udtShaft[1].iNumUltLoadComb = 3;
    si.udtUltLoadCombs.Redim(3);
    si.udtDesUltLoadCombs.Redim(3);
    for (int16_t i = 1; i <= 3; ++i) {
        si.udtUltLoadCombs[i].rAxialload = axial;
        si.udtDesUltLoadCombs[i].rAxialload = axial;
        si.udtDesUltLoadCombs[i].rMaxMomentZ = axial * eccentricities[i - 1];
    }
    RebarDesignRecord& actual = run.project.udtRigidDesign.udtActualDesign;
    actual.udtLongBar = run.project.udtRebarTables.udtMetBars[6];  // 35 mm
    actual.iNumLongBars = 10;
    actual.udtTieBar = run.project.udtRebarTables.udtMetBars[1];  // 10 mm
    return run;
}

// EN 1992-1-1 6.1(4): a compressive load is checked at an eccentricity of at
// least e0 = max(h/30, 20 mm), whatever its moment. The 0.6 m shaft with
// 10 x 35 mm bars inside a 10 mm tie under a 76.2 mm cover, fck 27.58 MPa,
// fyk 413.7 MPa, Es 199.9 GPa, γc 1.5, γs 1.15, αcc 1.0: strain
// compatibility by hand (0.9 η fcd over 0.8 x, εcu3 0.0035, bars at fyd, the
// concrete they displace given back; the less favourable of the two bar
// patterns) gives NRd = 7233.0 kN at e0 = 20 mm, against 7976.2 kN on the axis.
TEST(LongitudinalRebar, EurocodeChecksACompressiveLoadAtTheLeastEccentricityAtLeast)
{
    DesignHarness euro = ShortColumnUnderCode("Euro");
    ASSERT_EQ(euro.Check(), 0);
    const BoundedArray<UltCapacityCheck>& checks = euro.project.udtRigidDesign.udtActualDesign.udtUltCapacity;
    for (int16_t i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(checks[i].rAllowedAxialLoad, 7233.0, 0.001 * 7233.0);
        EXPECT_NEAR(checks[i].rAllowedMoment / checks[i].rAllowedAxialLoad, 0.020, 1e-4);
    }
    // A moment beyond N e0 is checked at its own eccentricity.
    EXPECT_NEAR(checks[3].rAllowedMoment / checks[3].rAllowedAxialLoad, 0.030, 1e-4);

    // Every other code checks the load where it acts.
    DesignHarness british = ShortColumnUnderCode("British");
    ASSERT_EQ(british.Check(), 0);
    const BoundedArray<UltCapacityCheck>& bs = british.project.udtRigidDesign.udtActualDesign.udtUltCapacity;
    EXPECT_NEAR(bs[2].rAllowedMoment / bs[2].rAllowedAxialLoad, 0.010, 1e-4);
}

}  // namespace
}  // namespace fundara
