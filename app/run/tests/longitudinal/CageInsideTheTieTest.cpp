// The bars of a design lie inside its tie, cover + tie from the concrete face:
// the design in use inside its own tie, a program alternative inside the tie
// the tie rule gives its bar, or inside the larger tie the tie design gave
// it. Each capacity is compared with the independent strain-compatibility
// model of the 36 in test shaft (AciCircularSection.h), 1330 kip at
// e = 0.2 m (872.7 kip·ft).

#include "AciCircularSection.h"
#include "LongitudinalDesigns.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using testing::AstmBarTable;
using testing::CageBars;
using testing::DesignHarness;
using testing::DesignStrength;
using testing::EnglishShaftDesign;
using testing::kKNmPerKipFt;
using testing::kKNPerKip;
using testing::LeastAciCircularSection;

constexpr testing::KipLoads kHeavy{1330, 872.7};

double Eccentricity(ProjectState& project)
{
    const ShaftRecord& si = testing::DesignSI(project);
    return si.udtDesUltLoadCombs[1].rMaxMomentZ / double{si.udtUltLoadCombs[1].rAxialload};
}

// The recorded capacity (kip, kip·ft) against the model's (kN, kN·m).
void ExpectModelCapacity(const UltCapacityCheck& check, const DesignStrength& model)
{
    EXPECT_NEAR(check.rAllowedAxialLoad, model.axialKN / kKNPerKip, 0.002 * check.rAllowedAxialLoad);
    EXPECT_NEAR(check.rAllowedMoment, model.momentKNm / kKNmPerKipFt, 0.002 * check.rAllowedMoment);
}

// 10 #9 bars in a #4 (0.5 in) and in a #6 (0.75 in) tie: the larger tie moves
// the bars a quarter inch inwards, 0.44 % off the capacity at this
// eccentricity, twice the tolerance.
TEST(CageInsideTheTie, TheDesignInUseIsCheckedInsideItsOwnTie)
{
    struct Case {
        int16_t tieRow;
        double tieIn;
    };
    for (const Case c : {Case{2, 0.5}, Case{4, 0.75}}) {
        SCOPED_TRACE(c.tieIn);
        DesignHarness run{EnglishShaftDesign(36, {kHeavy})};
        RebarDesignRecord& inUse = run.project.udtRigidDesign.udtActualDesign;
        inUse.udtLongBar = AstmBarTable()[7];
        inUse.iNumLongBars = 10;
        inUse.udtTieBar = AstmBarTable()[c.tieRow];
        ASSERT_EQ(run.Check(), 0);
        ExpectModelCapacity(inUse.udtUltCapacity[1],
                            LeastAciCircularSection(CageBars{10, 1.128, 1.0, c.tieIn}, Eccentricity(run.project)));
        EXPECT_FLOAT_EQ(inUse.rReinfRatio, 10 * 1.0F / (3.14159F * 18 * 18));
    }
}

// The smallest tie allowed is #3; ACI 318-05 7.10.5.1 asks for #4 ties round
// bars larger than #10. The #11 alternative lies inside a #4 tie, the #10 one
// inside a #3.
TEST(CageInsideTheTie, EachAlternativeLiesInsideTheTieRulesTieForItsBar)
{
    DesignHarness run{EnglishShaftDesign(36, {kHeavy})};
    DesignParameterRecord& params = testing::DesignSI(run.project).udtDesignParams;
    params.iLongMaxEngRebarSize = 11;
    params.iTieMinEngRebarSize = 3;
    ASSERT_EQ(run.Design(), 0);
    const double e = Eccentricity(run.project);
    struct Case {
        int alternative;
        CageBars cage;
    };
    for (const Case c : {Case{1, {0, 1.41, 1.56, 0.5}}, Case{2, {0, 1.27, 1.27, 0.375}}}) {
        SCOPED_TRACE(c.alternative);
        const RebarDesignRecord& option = run.project.udtRigidDesign.udtOptions[c.alternative];
        CageBars cage = c.cage;
        cage.bars = option.iNumLongBars;
        ExpectModelCapacity(option.udtUltCapacity[1], LeastAciCircularSection(cage, e));
    }
}

// The tie design gave the #9 alternative a #6 tie where the tie rule gives
// #4: designed anew, its count is the least that the model finds adequate
// inside the #6 tie, and the other alternatives stay as they were.
TEST(CageInsideTheTie, AnAlternativeIsDesignedAnewInsideALargerDesignedTie)
{
    DesignHarness run{EnglishShaftDesign(36, {kHeavy})};
    ASSERT_EQ(run.Design(), 0);
    // An alternative of smaller bars cannot carry the load: the first design
    // says so, the second has nothing new to say.
    ASSERT_EQ(run.messages.Messages().size(), 1U);
    run.messages.Clear();
    DesignResultRecord& result = run.project.udtRigidDesign;
    result.udtOptions[1].udtTieBar = AstmBarTable()[4];
    result.udtOptions[1].iNumTies = 21;
    const DesignResultRecord before = result;

    ASSERT_EQ(DesignInsideDesignedTies(kRigidBasis, result, run.Inputs()), 0);
    EXPECT_TRUE(run.messages.Messages().empty());
    const RebarDesignRecord& redesigned = result.udtOptions[1];
    EXPECT_EQ(redesigned.udtTieBar, AstmBarTable()[4]);
    EXPECT_EQ(redesigned.iNumTies, 21);
    const double e = Eccentricity(run.project);
    const double load = kHeavy.axialKip * kKNPerKip;
    const int count = redesigned.iNumLongBars;
    EXPECT_GE(LeastAciCircularSection(CageBars{count, 1.128, 1.0, 0.75}, e).axialKN, load);
    EXPECT_LT(LeastAciCircularSection(CageBars{count - 2, 1.128, 1.0, 0.75}, e).axialKN, load);
    ExpectModelCapacity(redesigned.udtUltCapacity[1], LeastAciCircularSection(CageBars{count, 1.128, 1.0, 0.75}, e));
    EXPECT_EQ(result.udtOptions[2], before.udtOptions[2]);
    EXPECT_EQ(result.udtOptions[3], before.udtOptions[3]);
}

}  // namespace
}  // namespace fundara
